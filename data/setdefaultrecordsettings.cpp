/*
 * Resets record k's slot of every per-record setting to its table default.
 */
#include "data/setdefaultrecordsettings.h"
#include "data/recordsettings.h"

void SETDEFAULTRECORDSETTINGS(int k) {
    for (const RecordSetting &s : RECORDSETTINGS)
        s.store(k, s.defaultValue);
}
