#pragma once

// The settings panel's field of setting I (0-based, in the order of the settings table).
int RECORDSETTINGFIELD(int I);
