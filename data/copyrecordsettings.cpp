/*
 * Walks RECORDSETTINGS, storing each setting's value from record from under record to.
 */
#include "data/copyrecordsettings.h"
#include "data/recordsettings.h"

void COPYRECORDSETTINGS(int from, int to) {
    for (const RecordSetting &s : RECORDSETTINGS)
        s.store(to, s.stored(from));
}
