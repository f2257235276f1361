#pragma once
#include <string>
#include <vector>

// Which caption list of the pile plot layout dialog.
enum class PileCaptions {
    Opening, // on opening and Apply, by design approach
    Reset,   // on Reset, by design approach
    Change,  // the dialog's caption after a change of the list, under every approach
};

// The captions of the parameter list: 12 under design approach 1, 11 under 2 and 3, none
// under any other approach (the change list has 12 always).
std::vector<std::string> PILELAYOUTCAPTIONS(PileCaptions LIST, int APPROACH);
