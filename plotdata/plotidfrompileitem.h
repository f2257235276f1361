#pragma once

// Plot id of item P of the pile plot layout list (1..12); 0 for any other P.
int PLOTIDFROMPILEITEM(int P);
