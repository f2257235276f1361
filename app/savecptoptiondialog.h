#pragma once
// Stores the panel's values into the working settings and the selected record. A water unit
// weight or atmospheric pressure of 0 or less, a cone factor outside 1 to 50 or a negative
// drill-out depth is refused with a message naming the field; nothing is stored and the
// result is false.
bool SAVECPTOPTIONDIALOG();
