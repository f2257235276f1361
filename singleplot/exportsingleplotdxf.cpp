#include "singleplot/exportsingleplotdxf.h"
#include "data/variables.h"
#include "plots/exportdxf.h"
#include "plots/reportunwrittenfile.h"
#include "singleplot/loadcptsingleplot.h"
#include "ui/graphics.h"

namespace {

constexpr const char *NAME = "ExportSingle_default.dxf";

} // namespace

void EXPORTSINGLEPLOTDXF() {
    EXPORTDXF(NAME, [] { LOADCPTSINGLEPLOT(SINGLEPLOTTYPE); });
    if (GraphicsInfo(InfoHardcopyFailed) != 0) REPORTUNWRITTENFILE(NAME);
}
