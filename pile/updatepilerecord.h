#pragma once
// The pile tool window follows the current record: retitled, its results recomputed from the
// page (from the page of the last run when the page's dimensions cannot be used, without a
// message) and redrawn, an open results table refilled and an open load-settlement dialog
// recomputed, or hidden when the record gives no curve. Nothing when no pile tool is open.
void UPDATEPILERECORD();
