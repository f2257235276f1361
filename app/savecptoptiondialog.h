#pragma once
// Stores the panel's values into the working settings and the selected record. Text that is
// not a number, or a value outside what the setting accepts, is refused with a message
// naming the field: nothing is stored, the levels check box shows what the record holds
// again, and the result is false.
bool SAVECPTOPTIONDIALOG();
