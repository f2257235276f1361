#pragma once
// The design approach chosen in the options dialog holds at once, with its default factors
// in the stored options and the dialog; the other fields but the head depth are refilled.
void CLICKDESIGNAPPROACH();
