#pragma once
// Data > Export: writes the general results grid as a CSV file chosen in a save picker.
void EXPORTGENERALCPTDATA();
