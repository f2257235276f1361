/*
 * Calls each state struct's reset, in STATESTRUCTS order, restoring start-up values.
 */
#include "app/initialisevariables.h"
#include "app/statestructs.h"

void INITIALISEVARIABLES() {
    for (const StateStruct &s : STATESTRUCTS)
        s.reset();
}
