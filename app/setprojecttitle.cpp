#include "app/setprojecttitle.h"
#include "data/variables.h"
#include "ui/trimmedtext.h"
#include "ui/window.h"

#include <string>

void SETPROJECTTITLE() {
    WindowMakeCurrent(0);
    WindowTitle("TERVOX - [" + TRIMMEDTEXT(PROJECTPATH.str()) + "]");
}
