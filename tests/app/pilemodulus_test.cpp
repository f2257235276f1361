// The pile modulus a project file holds is the one in force in a later run of the program.
#include "../support/importsounding.h"
#include "../support/programwindows.h"
#include "app/initialisevariables.h"
#include "app/openmycptfile.h"
#include "app/savemycptinputbinaryfile.h"
#include "data/variables.h"
#include "pile/loadpileanalysis.h"
#include "pile/loadpileoption.h"
#include "pile/savepileoption.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <string>

TEST(PileModulus, SavedModulusIsKeptInANewRun) {
    StartProgramWindows();
    ImportSounding("1.0 0.8 30 60\n2.0 1.0 35 120\n3.0 6.0 40 30\n4.0 12.0 60 40\n");
    LOADPILEANALYSIS();
    LOADPILEOPTION();
    WDialogSelect(IDD_PILEOPTION);
    WDialogPutString(IDF_PILEMODULUS, "20000000");
    ASSERT_TRUE(SAVEPILEOPTION());
    PathName path;
    path.set("e.viZIV");
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(path, problem)) << problem;
    if (const int w = WindowOfDialog(IDD_PILETOOL)) WindowCloseChild(w);

    // The start-up state of a new run: options and section at the section's modulus.
    INITIALISEVARIABLES();
    EXPECT_EQ(PILEE, 3.48e7);
    EXPECT_EQ(PILESECTIONDATA(1), 3.48e7);
    ASSERT_TRUE(OPENMYCPTFILE(path));
    EXPECT_EQ(PILEE, 2e7);
    LOADPILEANALYSIS();
    EXPECT_EQ(PILEE, 2e7);
    EXPECT_EQ(PILESECTIONDATA(1), 2e7);
}
