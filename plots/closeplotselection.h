#pragma once
// Stores the parameter and range of the plot layout dialog into the main plot column FIGID.
// A range field that holds no acceptable number, or a changed range whose minimum is not
// below its maximum, is refused with a message and nothing is stored: returns false then.
bool CLOSEPLOTSELECTION();
