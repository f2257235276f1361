/*
 * Directs hardcopy to a DXF file, runs draw once, then finishes.
 */
#include "plots/exportdxf.h"
#include "ui/output.h"

void EXPORTDXF(const std::string &name, void (*draw)()) {
    HardcopyDevice(1, HardcopyDxf);
    IGrHardcopy(name);
    draw();
    IGrHardcopy("S");
}
