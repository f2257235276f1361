#pragma once
// View > SBTn: shows the SBTn chart window semi-modeless (built the first time, the same
// window later) and draws it.
void SHOWSBTNPLOT();
