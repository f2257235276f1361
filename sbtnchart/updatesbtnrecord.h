#pragma once
// A shown SBTn chart follows the current record: redrawn with its points and titled with it.
void UPDATESBTNRECORD();
