#include "plots/exportmainplotdxf.h"
#include "plots/exportdxf.h"
#include "plots/repaintplotcptdatatab1.h"
#include "plots/reportunwrittenfile.h"
#include "ui/graphics.h"

namespace {

constexpr const char *NAME = "export_default.dxf";

} // namespace

void EXPORTMAINPLOTDXF() {
    EXPORTDXF(NAME, REPAINTPLOTCPTDATATAB1);
    if (GraphicsInfo(InfoHardcopyFailed) != 0) REPORTUNWRITTENFILE(NAME);
}
