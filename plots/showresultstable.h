#pragma once
#include "plots/fillresultsgrid.h"

#include <span>
#include <string>

// Loads DIALOG afresh as a dialog of the tool page OWNER, fills its grid GRID with COLUMNS for
// points 1..CPTLINE (row headings in "(I4)"), shades the first SHADED columns as inputs, titles the
// dialog TITLE unless it is empty, and shows it without blocking. A table already shown is
// refilled where it stands.
void SHOWRESULTSTABLE(int DIALOG, int OWNER, int GRID, std::span<const ResultsColumn> COLUMNS,
                      int SHADED, const std::string &TITLE = {});
