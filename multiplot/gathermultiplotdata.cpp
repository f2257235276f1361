/*
 * Builds a MultiPlotData by loading each record into the shared working set in turn and copying
 * one parameter's values and depths into that record's column. Because this overwrites the working
 * set, the function ends by reinterpreting the selected record.
 */
#include "multiplot/gathermultiplotdata.h"
#include "data/variables.h"
#include "engine/calculatemultipledisplaycptdata.h"
#include "engine/loadcptworkingset.h"
#include "multiplot/multiplotkeyname.h"
#include "multiplot/multiplotparameter.h"
#include "multiplot/multiplotvalue.h"
#include "plots/selectedrecord.h"

#include <algorithm>

void GATHERMULTIPLOTDATA(const std::vector<int> &RECORDS, int INDEX, int ROWS,
                         MultiPlotData &DATA) {
    // Resetting first means a reused object carries no sets from an earlier call.
    DATA = MultiPlotData();
    // LINENUMMAX gives the smallest int when there are no records; the clamp makes the matrices
    // empty then.
    DATA.LINENUMMAX = std::max(ROWS, 0);
    DATA.NSETS = static_cast<int>(RECORDS.size());
    // The inputs as read need the record loaded, not interpreted.
    const MultiPlotParameter *parameter = MULTIPLOTPARAMETER(INDEX);
    // Positive and PorePressure parameters are read as loaded; Copy and Integer parameters, and a
    // null parameter, use the interpreted record.
    const bool raw = parameter && parameter->rule != MultiPlotRule::Copy &&
                     parameter->rule != MultiPlotRule::Integer;
    const size_t cells = static_cast<size_t>(DATA.LINENUMMAX) * RECORDS.size();
    DATA.XDATA.assign(cells, 0.0f);
    DATA.YDATA.assign(cells, 0.0f);
    for (int i = 1; i <= DATA.NSETS; ++i) {
        const int k = RECORDS[static_cast<size_t>(i - 1)];
        // The count as stored, before the load; never more rows than the matrices hold.
        const int c = std::min(CPTLINEALL(k), DATA.LINENUMMAX);
        DATA.RECORD.push_back(k);
        // The unclamped count is kept; readers clamp it to LINENUMMAX.
        DATA.PLOTNUM.push_back(CPTLINEALL(k));
        DATA.COLOUR.push_back(CPTCOLOR(k));
        DATA.LINETHK.push_back(MULTIPLOTLINETHK(k));
        DATA.LINETYPE.push_back(CPTLINETYPE(k));
        DATA.NAME.push_back(MULTIPLOTKEYNAME(k));
        if (raw)
            LOADCPTWORKINGSET(k);
        else
            CALCULATEMULTIPLEDISPLAYCPTDATA(k);
        for (int j = 1; j <= c; ++j) {
            DATA.X(j, i) = MULTIPLOTVALUE(INDEX, j);
            DATA.Y(j, i) = static_cast<float>(CPTDEPTH(j));
        }
    }
    // With no records nothing was loaded, so the working set is left as it was.
    if (RECORDS.empty()) return;
    int kept = SELECTEDRECORD();
    // An invalid selection falls back to the last record gathered.
    if (kept < 1 || kept > CPTFILENUM) kept = RECORDS.back();
    // The loop already left the last record interpreted when the parameter was not raw, so only
    // the other cases reinterpret.
    if (raw || kept != RECORDS.back()) CALCULATEMULTIPLEDISPLAYCPTDATA(kept);
}
