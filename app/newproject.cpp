#include "app/newproject.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/menu.h"
#include "ui/window.h"

void NEWPROJECT() {
    WindowMakeCurrent(0);
    WindowRevert();
    WMenu(0);
    WMenu(IDM_START);
    WindowTitle("TERVOX");
    CPTFILENUM = 0;
    // The next project starts from the section's modulus, not the one open before.
    PILESECTIONDATA(1) = PILEMODULUS;
    PILEE = PILEMODULUS;
    // A Save after New asks for a file instead of overwriting the project open before.
    PROJECTPATH.clear();
}
