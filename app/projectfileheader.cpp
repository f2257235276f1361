#include "app/projectfileheader.h"

Name PROJECTFILEHEADER() {
    Name header;
    header.set("viZIV Version 1.1");
    return header;
}
