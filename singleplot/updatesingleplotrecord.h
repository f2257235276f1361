#pragma once
// A shown single-parameter plot follows the current record: its parameter redrawn for that
// record, in the record's automatic range unless the user applied a range of their own.
void UPDATESINGLEPLOTRECORD();
