/*
 * Writes display lists as DXF drawings in the AC1009 layout and keeps the capture that collects
 * primitives for such a file. While DXF is the chosen device, IGrHardcopy with a path opens a
 * capture, and graphics recording appends each primitive to it through HardcopyCapture. A later
 * "S" writes it at the selected field's size, drops it and keeps any write problem for
 * HardcopyProblem. DxfOut turns primitives into group-code pairs and scales field fractions to
 * field pixels, keeping y upward. Fills become SOLID triangles from ear clipping, and colours
 * become both a nearest colour index and a true colour.
 */
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/output.h"
#include "ui/system.h"

#include <QFont>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Chosen hardcopy device; a capture starts only while this is HardcopyDxf.
int device = HardcopyDxf;
// Lives from a path command until "S" or a reset.
std::unique_ptr<DisplayList> capture;
std::string capturePath;
std::string hardcopyProblem; // why the last capture was not written

// Approximate colours of the DXF colour index, for the nearest match.
std::array<std::array<int, 3>, 256> AciTable() {
    // Indices 10 to 249 run in groups of ten, one group per 15-degree hue; pairs in a group share
    // a brightness from values, and each odd index is paled halfway toward white; 21 comes out as
    // (255, 159, 128).
    std::array<std::array<int, 3>, 256> t{};
    const int basic[10][3] = {{0, 0, 0},       {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                              {0, 255, 255},   {0, 0, 255},    {255, 0, 255}, {0, 0, 0},
                              {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 10; ++i)
        t[i] = {basic[i][0], basic[i][1], basic[i][2]};
    const double values[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int i = 10; i < 250; ++i) {
        const double hue = ((i - 10) / 10) * 15.0, v = values[((i - 10) % 10) / 2];
        const bool pale = (i % 2) == 1;
        const double h = hue / 60.0, x = 1.0 - std::abs(std::fmod(h, 2.0) - 1.0);
        double rgb[3] = {0, 0, 0};
        const int sector = int(h) % 6;
        // The full and the partial primary of each 60-degree sector, red to magenta.
        const int order[6][3] = {{0, 1, 2}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}, {0, 2, 1}};
        rgb[order[sector][0]] = 1.0;
        rgb[order[sector][1]] = x;
        for (int k = 0; k < 3; ++k) {
            const double c = pale ? 0.5 + 0.5 * rgb[k] : rgb[k];
            t[i][k] = int(std::lround(255.0 * v * c));
        }
    }
    const int greys[6] = {51, 80, 105, 130, 190, 255};
    for (int i = 0; i < 6; ++i)
        t[250 + i] = {greys[i], greys[i], greys[i]};
    return t;
}

// Nearest index by squared RGB distance over 1 to 255, with 7 kept for black; ties keep the lower
// index, so (250, 0, 0) picks 1 over the equal 10.
int Aci(int packed) {
    static const auto table = AciTable();
    const QColor c = UiColour(packed);
    const int r = c.red(), g = c.green(), b = c.blue();
    if (r == 0 && g == 0 && b == 0) return 7; // black on a white sheet, white on a dark one
    int best = 1;
    long bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
        if (i == 7) continue;
        const long dr = r - table[i][0], dg = g - table[i][1], db = b - table[i][2];
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

int TrueColour(int packed) {
    // The colour as 0xRRGGBB; black gives 0.
    return int(UiColour(packed).rgb() & 0xFFFFFF);
}

const char *LineTypeName(int type) {
    static const char *names[] = {"CONTINUOUS", "DOT", "DASHED", "DASHDOT", "DIVIDE"};
    // These names match the LTYPE entries written by Tables; types outside 0 to 4 are CONTINUOUS.
    return type >= 0 && type < 5 ? names[type] : names[0];
}

// One character in the drawing's code page, Windows-1252, whose upper half from 0xA0 holds
// the Latin-1 letters; any other as the \U+XXXX escape that DXF readers decode. Control
// characters, and those beyond the escape's four digits, become "?".
std::string DxfCharacter(char32_t c) {
    // A caret starts a control code in DXF text; a caret and a blank is the caret.
    if (c == U'^') return "^ ";
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return std::string(1, char(c));
    // 0x7F to 0x9F also fall here with the controls.
    if (c < 0x100 || c > 0xFFFF) return "?";
    // Eight bytes fit a backslash, "U+", four hex digits and the terminator; U+20AC gives
    // "\U+20AC".
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\U+%04X", unsigned(c));
    return escape;
}

std::string DxfText(const QString &shown) {
    std::string text;
    // toUcs4 joins surrogate pairs into one code point, which DxfCharacter then turns to "?"
    // because it is beyond 0xFFFF.
    for (char32_t c : shown.toUcs4())
        text += DxfCharacter(c);
    return text;
}

// Appends group-code lines ended by CRLF to a string it does not own, so its caller can flush and
// clear that string between entities; w and h turn field fractions into pixels.
class DxfOut {
    std::string &out;

  public:
    DxfOut(std::string &text, double width, double height) : out(text), w(width), h(height) {}
    void Group(int code, const std::string &value) {
        out += std::to_string(code) + "\r\n" + value + "\r\n";
    }
    void Group(int code, int value) { Group(code, std::to_string(value)); }
    // Six fixed decimals, so 0.5 is "0.500000"; a non-finite value is written as 0.
    void Number(int code, double value) {
        char buffer[64];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(value) ? value : 0.0,
                          std::chars_format::fixed, 6);
        Group(code, std::string(buffer, result.ptr));
    }
    // x goes under the code given and y under the code plus 10, so 10 pairs with 20 and 11 with
    // 21.
    void Point(int code, const QPointF &f) {
        Number(code, f.x() * w);
        Number(code + 10, f.y() * h);
    }
    // Every entity goes on layer "0" with its line type and colour index.
    void Entity(const char *kind, const Primitive &p) {
        Group(0, kind);
        Group(8, "0");
        Group(6, LineTypeName(p.lineType));
        Group(62, Aci(p.colour));
        // The index is coarse; readers that know true colour take the exact one. Black keeps
        // the index alone, so that it shows white on a dark screen.
        if (const int rgb = TrueColour(p.colour)) Group(420, rgb);
    }
    void Line(const Primitive &p, const QPointF &a, const QPointF &b) {
        Entity("LINE", p);
        Point(10, a);
        Point(11, b);
    }
    // Group 66 says vertices follow and 70 holds the closed flag; each point becomes a VERTEX and
    // SEQEND ends the run.
    void Polyline(const Primitive &p, const std::vector<QPointF> &points, bool closed) {
        Entity("POLYLINE", p);
        Group(66, 1);
        Point(10, QPointF(0, 0));
        Group(70, closed ? 1 : 0);
        for (const QPointF &v : points) {
            Group(0, "VERTEX");
            Group(8, "0");
            Point(10, v);
        }
        Group(0, "SEQEND");
        Group(8, "0");
    }
    // WriteShape passes the same point as c and d, so a triangle is a SOLID with its third and
    // fourth corners equal.
    void Solid(const Primitive &p, const QPointF &a, const QPointF &b, const QPointF &c,
               const QPointF &d) {
        Entity("SOLID", p);
        Point(10, a);
        Point(11, b);
        Point(12, d); // the solid's third and fourth corners run crosswise
        Point(13, c);
    }
    void Circle(const Primitive &p, const QPointF &centre, double radius) {
        Entity("CIRCLE", p);
        Point(10, centre);
        Number(40, radius);
    }
    void Text(const Primitive &p) {
        const std::string text = DxfText(p.text);
        // Baseline 0, Bottom 1, Centre 2, Top 3.
        const int vertical = p.base == TextBase::Baseline ? 0
                             : p.base == TextBase::Bottom ? 1
                             : p.base == TextBase::Centre ? 2
                                                          : 3;
        Entity("TEXT", p);
        Point(10, p.points[0]);
        Number(40, 0.7 * p.charHeight * h); // capital height of the font size
        Group(1, text);
        // Degrees, the same angle that PaintText rotates by.
        Number(50, p.angle);
        Group(7, "STANDARD");
        Group(72, p.justify);
        // The alignment point is written only for text not left-aligned on its baseline, and it is
        // the same as the insertion point.
        if (p.justify != 0 || vertical != 0) Point(11, p.points[0]);
        Group(73, vertical);
    }
    double w, h;
};

double Cross(const QPointF &o, const QPointF &a, const QPointF &b) {
    // z of (a - o) × (b - o); positive when o, a, b turn counter-clockwise with y upward.
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

bool InTriangle(const QPointF &p, const QPointF &a, const QPointF &b, const QPointF &c) {
    // Works on a counter-clockwise triangle; points on an edge count as inside.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping: a simple polygon, convex or not, as triangles.
std::vector<std::array<QPointF, 3>> Triangles(std::vector<QPointF> ring) {
    // Shoelace sum, twice the signed area; a clockwise ring is reversed so that ears turn
    // counter-clockwise.
    double area = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        area += Cross(QPointF(0, 0), ring[i], ring[(i + 1) % ring.size()]);
    if (area < 0) std::reverse(ring.begin(), ring.end());
    std::vector<std::array<QPointF, 3>> out;
    // Caps the passes at size squared plus 8.
    std::size_t guard = ring.size() * ring.size() + 8;
    while (ring.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (std::size_t i = 0; i < ring.size() && !cut; ++i) {
            const std::size_t prev = (i + ring.size() - 1) % ring.size(),
                              next = (i + 1) % ring.size();
            // Reflex and straight corners are never ears.
            if (Cross(ring[prev], ring[i], ring[next]) <= 0) continue;
            bool empty = true;
            for (std::size_t j = 0; j < ring.size() && empty; ++j)
                if (j != prev && j != i && j != next &&
                    InTriangle(ring[j], ring[prev], ring[i], ring[next]))
                    empty = false;
            if (!empty) continue;
            out.push_back({ring[prev], ring[i], ring[next]});
            ring.erase(ring.begin() + long(i));
            cut = true;
        }
        // No ear found: the loop stops with the triangles cut so far, and the last ring is added
        // only if three points are left; a square gives one ear and then its last triangle.
        if (!cut) break;
    }
    if (ring.size() == 3) out.push_back({ring[0], ring[1], ring[2]});
    return out;
}

// Rectangle corners in order around the ring, a circle as 48 points on its ellipse, and any other
// shape as its own points.
std::vector<QPointF> Ring(const Primitive &p) {
    if (p.kind == PrimKind::Rectangle) {
        const QPointF a = p.points[0], c = p.points[1];
        return {a, QPointF(c.x(), a.y()), c, QPointF(a.x(), c.y())};
    }
    if (p.kind == PrimKind::Circle) {
        std::vector<QPointF> ring;
        for (int k = 0; k < 48; ++k) {
            const double t = k * 2.0 * M_PI / 48;
            ring.push_back(p.points[0] + QPointF(p.radiusX * std::cos(t), p.radiusY * std::sin(t)));
        }
        return ring;
    }
    return p.points;
}

void WriteShape(DxfOut &dxf, const Primitive &p) {
    // Only a hollow circle whose radii are equal in pixels is a true CIRCLE; others become closed
    // polylines, or SOLID triangles when filled, so a filled circle gives 46.
    if (p.kind == PrimKind::Circle && !p.filled &&
        std::abs(p.radiusX * dxf.w - p.radiusY * dxf.h) < 1e-6) {
        dxf.Circle(p, p.points[0], p.radiusX * dxf.w);
        return;
    }
    const std::vector<QPointF> ring = Ring(p);
    if (!p.filled) {
        dxf.Polyline(p, ring, true);
        return;
    }
    for (const auto &t : Triangles(ring))
        dxf.Solid(p, t[0], t[1], t[2], t[2]);
}

void WriteEntity(DxfOut &dxf, const Primitive &p) {
    switch (p.kind) {
    case PrimKind::Line:
        dxf.Line(p, p.points[0], p.points[1]);
        break;
    case PrimKind::Polyline:
        dxf.Polyline(p, p.points, false);
        break;
    case PrimKind::Marker:
        // At least 1.5 pixels, as on screen.
        dxf.Circle(p, p.points[0], std::max(1.5, p.radiusY * dxf.h));
        break;
    case PrimKind::Text:
        dxf.Text(p);
        break;
    case PrimKind::Clear:
        // A clear has no entity in the drawing.
        break;
    default:
        WriteShape(dxf, p);
    }
}

// Five line types, with dashes positive, gaps negative and dots 0; group 40 is the total, so
// DASHDOT is 8 + 2 + 0 + 2 = 12. Layer 0 is colour 7 and continuous, and STANDARD has height 0 so
// each text sets its own.
void Tables(DxfOut &dxf) {
    dxf.Group(0, "SECTION");
    dxf.Group(2, "TABLES");
    dxf.Group(0, "TABLE");
    dxf.Group(2, "LTYPE");
    dxf.Group(70, 5);
    const std::vector<std::vector<double>> patterns = {
        {}, {0.0, -2.0}, {6.0, -3.0}, {8.0, -2.0, 0.0, -2.0}, {8.0, -2.0, 0.0, -2.0, 0.0, -2.0}};
    for (int type = 0; type < 5; ++type) {
        dxf.Group(0, "LTYPE");
        dxf.Group(2, LineTypeName(type));
        dxf.Group(70, 0);
        dxf.Group(3, type == 0 ? "Solid line" : "Broken line");
        dxf.Group(72, 65);
        dxf.Group(73, int(patterns[type].size()));
        double total = 0.0;
        for (double d : patterns[type])
            total += std::abs(d);
        dxf.Number(40, total);
        for (double d : patterns[type])
            dxf.Number(49, d);
    }
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "TABLE");
    dxf.Group(2, "LAYER");
    dxf.Group(70, 1);
    dxf.Group(0, "LAYER");
    dxf.Group(2, "0");
    dxf.Group(70, 0);
    dxf.Group(62, 7);
    dxf.Group(6, "CONTINUOUS");
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "TABLE");
    dxf.Group(2, "STYLE");
    dxf.Group(70, 1);
    dxf.Group(0, "STYLE");
    dxf.Group(2, "STANDARD");
    dxf.Group(70, 0);
    dxf.Number(40, 0.0);
    dxf.Number(41, 1.0);
    dxf.Number(50, 0.0);
    dxf.Group(71, 0);
    dxf.Number(42, 2.5);
    dxf.Group(3, "txt");
    dxf.Group(4, "");
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "ENDSEC");
}

} // namespace

DisplayList *HardcopyCapture() {
    // Null when no capture is open.
    return capture.get();
}

std::string HardcopyProblem() {
    return hardcopyProblem;
}

// An open failure returns false with the file's problem; the result is true only when no problem
// is reported after closing.
bool DxfWrite(const DisplayList &list, const QString &path, std::string &problem) {
    OutputStream file;
    if (!IOsOutputOpen(file, path.toStdString())) {
        problem = file.problem;
        return false;
    }
    std::string out;
    DxfOut dxf(out, list.size.width(), list.size.height());
    dxf.Group(0, "SECTION");
    dxf.Group(2, "HEADER");
    dxf.Group(9, "$ACADVER");
    dxf.Group(1, "AC1009");
    dxf.Group(9, "$DWGCODEPAGE");
    dxf.Group(3, "ANSI_1252");
    dxf.Group(9, "$EXTMIN");
    dxf.Point(10, QPointF(0, 0));
    dxf.Group(9, "$EXTMAX");
    dxf.Point(10, QPointF(1, 1));
    dxf.Group(0, "ENDSEC");
    Tables(dxf);
    dxf.Group(0, "SECTION");
    dxf.Group(2, "ENTITIES");
    // Each entity goes on to the file as it is made.
    for (const Primitive &p : list.items) {
        WriteEntity(dxf, p);
        // Writing out and clearing after each entity keeps the string at one entity's size.
        IOsOutputPut(file, out);
        out.clear();
    }
    dxf.Group(0, "ENDSEC");
    dxf.Group(0, "EOF");
    IOsOutputPut(file, out);
    IOsOutputClose(file);
    problem = file.problem;
    return problem.empty();
}

// The first argument is ignored.
void HardcopyDevice(int, int chosen) {
    device = chosen;
}

void IGrHardcopy(std::string_view command) {
    std::string_view text = command;
    // Trailing blanks are trimmed, so "S " also saves.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text == "S" || text == "s") {
        if (!capture) return;
        capture->size = GraphicsSelectedSize();
        // The size is taken when writing, not when the capture began.
        DxfWrite(*capture, QString::fromStdString(capturePath), hardcopyProblem);
        capture.reset();
        return;
    }
    // Any other non-empty text opens a new capture under that path, replacing an open one without
    // writing it.
    if (device != HardcopyDxf || text.empty()) return;
    capture = std::make_unique<DisplayList>();
    capturePath = std::string(text);
}

void UiResetHardcopy() {
    device = HardcopyDxf;
    capture.reset();
    capturePath.clear();
    hardcopyProblem.clear();
}
