#pragma once

// Plot id of item M of the plot layout list (1..48); 0 for any other M.
int PLOTIDFROMLAYOUTINDEX(int M);
