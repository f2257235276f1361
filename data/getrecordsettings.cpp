/*
 * Copies record k's stored settings into their working copies, optionally only loaded ones.
 */
#include "data/getrecordsettings.h"
#include "data/recordsettings.h"

void GETRECORDSETTINGS(int k, bool loadedOnly) {
    for (const RecordSetting &s : RECORDSETTINGS)
        if (s.loaded || !loadedOnly) s.setCurrent(s.stored(k));
}
