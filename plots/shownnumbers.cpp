/*
 * The one shared store of the numbers last written into range fields, keyed by dialog and field.
 */
#include "plots/shownnumbers.h"

std::map<std::pair<int, int>, ShownNumber> SHOWNNUMBERS;
