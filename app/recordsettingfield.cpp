#include "app/recordsettingfield.h"
#include "data/recordsettings.h"
#include "resources/resourceids.h"

#include <iterator>

namespace {
constexpr int fields[] = {IDF_SURFACELEVEL, IDF_WATERDEPTH,   IDF_GAMMAWATER, IDF_GAMMASOIL,
                          IDF_ARF,          IDF_PAPRESSURE,   IDF_NKT,        IDF_AVERAGEOPTION,
                          IDF_PLOTINLEVEL,  IDF_DRILLOUTDEPTH};
static_assert(std::size(fields) == RECORDSETTINGCOUNT);
} // namespace

int RECORDSETTINGFIELD(int I) {
    return fields[I];
}
