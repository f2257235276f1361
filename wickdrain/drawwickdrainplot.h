#pragma once
// Draws the last applied run's degrees of consolidation into the wick drain plot field, from
// the stored series; nothing when no run has filled them.
void DRAWWICKDRAINPLOT();
