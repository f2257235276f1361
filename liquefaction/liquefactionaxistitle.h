#pragma once
// The x title of a liquefaction panel showing PLOTID; empty for an id no panel shows.
const char *LIQUEFACTIONAXISTITLE(int PLOTID);
