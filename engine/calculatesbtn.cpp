#include "engine/calculatesbtn.h"
#include "engine/sbtnpolygons.h"
#include "engine/sbtnzone.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

// A raster of the chart whose cells are 1/32 of a binary octave of Fr and of Qtn, cut
// straight from the bits of the 32-bit values. A cell that no polygon edge, polygon box side
// or border-rule line comes near holds its zone; any other cell holds MIXED and its points
// take the exact walk, so every point gets the zone the walk would give it.
constexpr int SHIFT = 18; // 23 mantissa bits less 5 for 32 cells an octave
constexpr float FRLOW = 0.0625f, FRHIGH = 16.0f, QTNLOW = 0.5f, QTNHIGH = 1024.0f;
constexpr int FRCELLS = 8 << 5, QTNCELLS = 11 << 5;
constexpr unsigned char MIXED = 255;
// Far more than the rounding of the walk's float arithmetic near an edge.
constexpr float MARGIN = 1e-5f;

std::uint32_t Bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

int Cell(float x, float low) {
    return int((Bits(x) - Bits(low)) >> SHIFT);
}

// Cells from the one holding a to the one holding b, widened by the margin and clipped.
void CellRange(float a, float b, float low, float high, int cells, int &first, int &last) {
    const float from = std::max(std::min(a, b) * (1.0f - MARGIN), low);
    const float to = std::min(std::max(a, b) * (1.0f + MARGIN), high);
    first = from >= high ? cells : Cell(from, low);
    last = to <= low ? -1 : std::min(Cell(to, low), cells - 1);
}

struct Raster {
    unsigned char zone[QTNCELLS][FRCELLS];

    void Mark(float fr1, float qtn1, float fr2, float qtn2) {
        int f0, f1, q0, q1;
        CellRange(fr1, fr2, FRLOW, FRHIGH, FRCELLS, f0, f1);
        CellRange(qtn1, qtn2, QTNLOW, QTNHIGH, QTNCELLS, q0, q1);
        for (int q = q0; q <= q1; ++q)
            for (int f = f0; f <= f1; ++f)
                zone[q][f] = MIXED;
    }
    void MarkFr(float fr) { Mark(fr, QTNLOW, fr, QTNHIGH); }
    void MarkQtn(float qtn) { Mark(FRLOW, qtn, FRHIGH, qtn); }

    void MarkPolygon(const SbtnPolygon &p) {
        float frmin = p.fr[0], frmax = p.fr[0], qtnmin = p.qtn[0], qtnmax = p.qtn[0];
        for (int i = 0, j = p.count - 1; i < p.count; j = i++) {
            Mark(p.fr[j], p.qtn[j], p.fr[i], p.qtn[i]);
            frmin = std::min(frmin, p.fr[i]);
            frmax = std::max(frmax, p.fr[i]);
            qtnmin = std::min(qtnmin, p.qtn[i]);
            qtnmax = std::max(qtnmax, p.qtn[i]);
        }
        MarkFr(frmin);
        MarkFr(frmax);
        MarkQtn(qtnmin);
        MarkQtn(qtnmax);
    }

    // Two neighbouring clear cells together make a rectangle that nothing crosses, so they
    // share a zone; only a cell without a clear neighbour to its left or below is walked.
    void Fill() {
        for (int q = 0; q < QTNCELLS; ++q) {
            for (int f = 0; f < FRCELLS; ++f) {
                if (zone[q][f] == MIXED) continue;
                if (f > 0 && zone[q][f - 1] != MIXED)
                    zone[q][f] = zone[q][f - 1];
                else if (q > 0 && zone[q - 1][f] != MIXED)
                    zone[q][f] = zone[q - 1][f];
                else
                    zone[q][f] = static_cast<unsigned char>(
                        SBTNZONE(std::bit_cast<float>(Bits(FRLOW) + (std::uint32_t(f) << SHIFT)),
                                 std::bit_cast<float>(Bits(QTNLOW) + (std::uint32_t(q) << SHIFT))));
            }
        }
    }

    Raster() : zone{} {
        for (const SbtnPolygon &p : SBTNPOLYGONS)
            MarkPolygon(p);
        for (float fr : SBTNBORDERFR)
            MarkFr(fr);
        for (float qtn : SBTNBORDERQTN)
            MarkQtn(qtn);
        Fill();
    }
};

int LookUp(float fr, float qtn) {
    static const Raster raster;
    if (!(fr >= FRLOW && fr < FRHIGH && qtn >= QTNLOW && qtn < QTNHIGH)) return MIXED;
    return raster.zone[Cell(qtn, QTNLOW)][Cell(fr, FRLOW)];
}

} // namespace

void CALCULATESBTN(double qtn, double fr, int &zone) {
    zone = 0;
    const float q = float(qtn);
    const float f = float(fr);
    const int cell = LookUp(f, q);
    zone = cell == MIXED ? SBTNZONE(f, q) : cell;
}
