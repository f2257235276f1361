/*
 * Writes the main plot to a fixed DXF name by replaying its repaint routine. It then reports any
 * problem the hardcopy device recorded.
 */
#include "plots/exportmainplotdxf.h"
#include "plots/exportdxf.h"
#include "plots/repaintplotcptdatatab1.h"
#include "plots/reportunwrittenfile.h"
#include "ui/output.h"

#include <string>

namespace {

constexpr const char *NAME = "export_default.dxf";

} // namespace

void EXPORTMAINPLOTDXF() {
    EXPORTDXF(NAME, REPAINTPLOTCPTDATATAB1);
    const std::string problem = HardcopyProblem();
    if (!problem.empty()) REPORTUNWRITTENFILE(NAME, problem);
}
