/*
 * Reruns the open tool page without tracing, on behalf of the page's routes.
 */
#include "wickdrain/updatewickdraindesigntool.h"
#include "wickdrain/runwickdraindesigntool.h"

void UPDATEWICKDRAINDESIGNTOOL() {
    RUNWICKDRAINDESIGNTOOL(false);
}
