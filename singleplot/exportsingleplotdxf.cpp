/*
 * Exports the single-parameter plot by running LOADCPTSINGLEPLOT for SINGLEPLOTTYPE inside
 * EXPORTDXF, then names the file in a report if the hardcopy left a problem.
 */
#include "singleplot/exportsingleplotdxf.h"
#include "data/variables.h"
#include "plots/exportdxf.h"
#include "plots/reportunwrittenfile.h"
#include "singleplot/loadcptsingleplot.h"
#include "ui/output.h"

#include <string>

namespace {

constexpr const char *NAME = "ExportSingle_default.dxf";

} // namespace

void EXPORTSINGLEPLOTDXF() {
    EXPORTDXF(NAME, [] { LOADCPTSINGLEPLOT(SINGLEPLOTTYPE); });
    // An empty problem text means nothing is reported.
    const std::string problem = HardcopyProblem();
    if (!problem.empty()) REPORTUNWRITTENFILE(NAME, problem);
}
