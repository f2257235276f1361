/*
 * Accepts what INextDouble reads only when no error is raised and only spaces remain.
 */
#include "ui/wholenumber.h"
#include "ui/numbers.h"

bool WHOLENUMBER(std::string text, double &value) {
    INextDouble(text, value);
    if (KitTakeError() != ErrNone) return false;
    return text.find_first_not_of(' ') == std::string::npos;
}
