#include "app/setprojecttitle.h"
#include "data/variables.h"
#include "ui/window.h"

#include <string>

void SETPROJECTTITLE() {
    std::string path = PROJECTPATH.str();
    size_t first = path.find_first_not_of(' ');
    path = first == std::string::npos ? std::string() : path.substr(first);
    WindowMakeCurrent(0);
    WindowTitle("TERVOX - [" + path + "]");
}
