#pragma once
// Shows the stored segments in the segment grid again, the read-only tops included.
void APPLYUSERDATACOMPARISON();
