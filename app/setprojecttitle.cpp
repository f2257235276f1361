/*
 * Makes the main window current before setting its title, so the title never lands on another
 * window.
 */
#include "app/setprojecttitle.h"
#include "data/variables.h"
#include "ui/window.h"

#include <string>

void SETPROJECTTITLE() {
    WindowMakeCurrent(0);
    WindowTitle("TERVOX - [" + PROJECTPATH.str() + "]");
}
