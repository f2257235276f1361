/*
 * Builds the header text from PROJECTFILEVERSION in a Name.
 */
#include "app/projectfileheader.h"
#include "data/projectfilelayout.h"

Name PROJECTFILEHEADER() {
    Name header;
    header.set(PROJECTFILEVERSION);
    return header;
}
