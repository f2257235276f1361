/*
 * Writes the working copy of each per-record setting into record k's slot.
 */
#include "data/putrecordsettings.h"
#include "data/recordsettings.h"

void PUTRECORDSETTINGS(int k) {
    for (const RecordSetting &s : RECORDSETTINGS)
        s.store(k, s.current());
}
