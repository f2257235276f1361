/*
 * Builds the import's past-the-limit sentence around the comma-grouped line limit.
 */
#include "app/importpastlimittext.h"
#include "app/importlimittext.h"

std::string IMPORTPASTLIMITTEXT() {
    return "Only the first " + IMPORTLIMITTEXT() + " lines of the file were read";
}
