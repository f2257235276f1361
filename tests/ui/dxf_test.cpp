#include "chartfixture.h"
#include "data/variables.h"
#include "pile/displaypilesection.h"
#include "resources/resourceids.h"
#include "ui/chart.h"
#include "ui/graphics.h"
#include "ui/kit.h"
#include "ui/output.h"
#include "ui/uistate.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <vector>

namespace {

const char *Audit = R"py(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("ERRORS", len(auditor.errors))
counts = {}
for e in doc.modelspace():
    counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
    if e.dxftype() == "TEXT" and e.dxf.text == "Depth (m)":
        print("DEPTH", round(e.dxf.height, 3), e.dxf.rotation, e.dxf.halign, e.dxf.valign)
for k, v in counts.items():
    print(k, v)
)py";

// Per entity: the colour the reader shows, and the colour of the index alone.
const char *Colours = R"py(import sys, ezdxf
from ezdxf.colors import aci2rgb
from ezdxf.addons.drawing.properties import RenderContext
doc = ezdxf.readfile(sys.argv[1])
context = RenderContext(doc)
for e in doc.modelspace():
    shown = int(context.resolve_color(e)[1:7], 16)
    r, g, b = aci2rgb(e.dxf.color)
    print(shown, e.dxf.color, (r << 16) | (g << 8) | b)
)py";

// Per text: its point, capital height, vertical alignment and words.
const char *Texts = R"py(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query("TEXT"):
    at = e.dxf.align_point if e.dxf.halign or e.dxf.valign else e.dxf.insert
    print(at.x, at.y, e.dxf.height, e.dxf.valign, e.dxf.text)
)py";

bool HaveEzdxf() {
    return std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") == 0;
}

// Runs a script of the independent reader over a file; its report.
std::ifstream RunReader(const char *script, const std::string &path) {
    std::ofstream("reader.py") << script;
    const std::string command = "/usr/bin/python3 reader.py " + path + " > reader.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::ifstream("reader.txt");
}

// The audit's report by first word.
std::map<std::string, std::string> ReadBack(const std::string &path) {
    std::ifstream in = RunReader(Audit, path);
    std::map<std::string, std::string> report;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key, rest;
        words >> key;
        std::getline(words, rest);
        report[key] = rest.empty() ? rest : rest.substr(1);
    }
    return report;
}

// The H section as the pile tool page shows it, drawn by the page's own routine.
void DrawHSection() {
    if (!UiFindDialog(IDD_PILETOOL)) UiBuildDialog(IDD_PILETOOL, nullptr);
    PILESECTIONTYPE = 4;
    DISPLAYPILESECTION();
}

struct Drawing {
    const char *name;
    QSize size;
    std::function<void()> draw;
    std::map<std::string, int> counts;
};

class DxfTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!HaveEzdxf()) GTEST_SKIP() << "/usr/bin/python3 has no ezdxf";
        KitInit();
        list.size = QSize(1366, 768);
        GraphicsSelectList(&list);
    }
    void TearDown() override {
        GraphicsSelectList(nullptr);
        std::setlocale(LC_ALL, "C");
    }
    int Count(PrimKind kind) const { return int(Items(list, kind).size()); }
    DisplayList list;
};

TEST_F(DxfTest, EveryDrawingPassesTheAuditWithItsEntities) {
    // Numbers must not follow a comma-decimal locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::vector<Drawing> drawings = {
        {"charts", QSize(1366, 768), DrawTestCharts, {}},
        // The background in 2 triangles, the H filled in 10 (12 corners) and outlined, ten
        // dimension lines and ticks, four of them with a dot of 48 corners (46 triangles) at
        // each end, and four labels.
        {"sketch",
         QSize(300, 300),
         DrawHSection,
         {{"SOLID", 2 + 10 + 8 * 46}, {"POLYLINE", 1}, {"CIRCLE", 0}, {"LINE", 10}, {"TEXT", 4}}},
    };
    for (const Drawing &d : drawings) {
        SCOPED_TRACE(d.name);
        list.size = d.size;
        const std::string path = std::string(d.name) + ".dxf";
        HardcopyDevice(1, HardcopyDxf);
        IGrHardcopy(path);
        d.draw();
        IGrHardcopy("S");
        ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
        std::map<std::string, std::string> report = ReadBack(path);
        EXPECT_EQ(report["ERRORS"], "0");
        std::map<std::string, int> expected = d.counts;
        if (expected.empty()) {
            // The profile and scatter charts: one band and the key's blank (two triangles
            // each), three frames, four markers, and every line, polyline and text of the
            // display list.
            expected = {{"SOLID", 4},
                        {"POLYLINE", Count(PrimKind::Polyline) + 3},
                        {"CIRCLE", 4},
                        {"LINE", Count(PrimKind::Line)},
                        {"TEXT", Count(PrimKind::Text)}};
            EXPECT_EQ(report["DEPTH"], "15.053 90.0 1 2");
        }
        for (const auto &[kind, count] : expected)
            EXPECT_EQ(report.count(kind) ? report[kind] : "0", std::to_string(count)) << kind;
    }
}

TEST_F(DxfTest, NothingIsWrittenWithoutACapture) {
    IGrHardcopy("S");
    HardcopyDevice(1, 0);
    IGrHardcopy("other.dxf");
    DrawTestCharts();
    IGrHardcopy("S");
    EXPECT_FALSE(QFile::exists("other.dxf"));
    HardcopyDevice(1, HardcopyDxf);
}

struct ReadColour {
    int shown, index, indexShown;
};

std::vector<ReadColour> ReadColours(const std::string &path) {
    std::ifstream in = RunReader(Colours, path);
    std::vector<ReadColour> colours;
    ReadColour c{};
    while (in >> c.shown >> c.index >> c.indexShown)
        colours.push_back(c);
    return colours;
}

// Distance in RGB between a packed colour and a reader's 0xRRGGBB.
double Distance(int packed, int rgb) {
    const int dr = (packed & 255) - (rgb >> 16), dg = ((packed >> 8) & 255) - ((rgb >> 8) & 255),
              db = ((packed >> 16) & 255) - (rgb & 255);
    return std::sqrt(double(dr * dr + dg * dg + db * db));
}

TEST_F(DxfTest, ColoursReadBackAsDrawn) {
    // What the pages draw: titles, curves, bands, grid, zones and their shading.
    std::vector<int> palette = {
        GraphicsRGB(0, 0, 128),     GraphicsRGB(0, 0, 255),     GraphicsRGB(0, 191, 0),
        GraphicsRGB(128, 0, 255),   GraphicsRGB(255, 128, 64),  GraphicsRGB(0, 0, 191),
        GraphicsRGB(255, 255, 0),   GraphicsRGB(192, 192, 192), GraphicsRGB(218, 218, 218),
        GraphicsRGB(246, 246, 246), GraphicsRGB(219, 219, 255), GraphicsRGB(255, 255, 255),
        GraphicsRGB(215, 34, 25),   GraphicsRGB(180, 101, 60),  GraphicsRGB(70, 85, 116),
        GraphicsRGB(64, 142, 129),  GraphicsRGB(119, 199, 126), GraphicsRGB(187, 159, 94),
        GraphicsRGB(236, 151, 70),  GraphicsRGB(145, 145, 145), GraphicsRGB(239, 155, 73),
        GraphicsRGB(192, 162, 100), GraphicsRGB(124, 197, 161), GraphicsRGB(68, 146, 133),
        GraphicsRGB(73, 87, 120),   GraphicsRGB(183, 104, 62)};
    // Every hue sector: the corners and mid-points of the colour cube have an index of their
    // own, so the index alone must come close too.
    const std::size_t cube = palette.size();
    const int levels[3] = {0, 128, 255};
    for (int r : levels)
        for (int g : levels)
            for (int b : levels)
                if (r + g + b > 0) palette.push_back(GraphicsRGB(r, g, b));
    HardcopyDevice(1, HardcopyDxf);
    IGrHardcopy("colours.dxf");
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsColourModel(ColourModelRGB);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        IGrColourN(palette[i]);
        GraphicsMoveTo(0.1, 0.01 * double(i));
        GraphicsLineBy(0.5, 0.0);
    }
    IGrColourN(0);
    GraphicsMoveTo(0.1, 0.9);
    GraphicsLineBy(0.5, 0.0);
    IGrHardcopy("S");
    const std::vector<ReadColour> read = ReadColours("colours.dxf");
    ASSERT_EQ(read.size(), palette.size() + 1);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "colour " << std::hex << palette[i]);
        EXPECT_LE(Distance(palette[i], read[i].shown), 1.0);
        if (i >= cube) {
            EXPECT_LE(Distance(palette[i], read[i].indexShown), 3.0);
        }
    }
    // Black stays the index that shows black on paper and white on a dark screen.
    EXPECT_EQ(read.back().index, 7);
}

// Numbers along an axis, in pixels: their centres and their extents along it.
struct Spot {
    double at, extent;
};

// No two neighbours overlap.
void ExpectApart(std::vector<Spot> spots, const char *what) {
    std::sort(spots.begin(), spots.end(), [](Spot a, Spot b) { return a.at < b.at; });
    for (std::size_t i = 1; i < spots.size(); ++i)
        EXPECT_GE(spots[i].at - spots[i - 1].at, 0.5 * (spots[i].extent + spots[i - 1].extent))
            << what << " " << i;
}

// The permeability column's axes: single-precision ends, eleven decades, in a panel 0.135 of
// the field wide, and the same decades up a short chart.
void DrawLogColumn() {
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    ChartNewGraph(6, 1, 0);
    ChartUnits(1e-10f, 1e-10f, 1.0, 1.0);
    ChartAxisTypes("LOG", "LOG");
    ChartArea(0.045, 0.5, 0.18, 0.65);
    WGrTextFont(100, 0, 0.95 * 0.006534, 0.95 * 0.02267, "Arial");
    ChartDecimals(-1);
    ChartXTickLength(0.5);
    ChartXTickValues();
    ChartXNumbering("NT");
    ChartDrawXAxis(0, GraphicsRGB(192, 192, 192));
    ChartYTickValues();
    ChartYNumbering("NT");
    ChartDrawYAxis(0, GraphicsRGB(192, 192, 192));
}

TEST_F(DxfTest, LogAxisNumbersNeverTouch) {
    for (const QSize size : {QSize(1000, 728), QSize(1366, 768), QSize(800, 500)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        list.size = size;
        HardcopyDevice(1, HardcopyDxf);
        IGrHardcopy("log.dxf");
        DrawLogColumn();
        IGrHardcopy("S");
        // A tick on every decade from the lowest end: no decade lost to rounding.
        int ticks = 0;
        bool lowest = false;
        for (const Primitive *line : Items(list, PrimKind::Line)) {
            const QPointF a = line->points[0], b = line->points[1];
            if (a.x() != b.x() || std::abs(a.y() - 0.5) > 0.02 || std::abs(b.y() - 0.5) > 0.02)
                continue;
            ++ticks;
            lowest |= std::abs(a.x() - 0.045) < 1e-9;
        }
        EXPECT_EQ(ticks, 11);
        EXPECT_TRUE(lowest);
        // On screen, in the font the field paints with, and as wide as a DXF reader's
        // monospaced letters of the capital height.
        std::vector<Spot> across, up;
        for (const Primitive *t : Items(list, PrimKind::Text)) {
            QFont font(t->face);
            font.setPixelSize(int(std::lround(t->charHeight * size.height())));
            const QFontMetricsF metrics(font);
            const double monospaced = 0.7 * t->charHeight * size.height() * double(t->text.size());
            if (t->base == TextBase::Centre)
                up.push_back({t->points[0].y() * size.height(), metrics.height()});
            else
                across.push_back({t->points[0].x() * size.width(),
                                  std::max(metrics.horizontalAdvance(t->text), monospaced)});
        }
        EXPECT_GE(across.size(), 2u);
        EXPECT_GE(up.size(), 2u);
        ExpectApart(across, "x, list");
        ExpectApart(up, "y, list");
        std::ifstream in = RunReader(Texts, "log.dxf");
        std::vector<Spot> dxfAcross, dxfUp;
        double x = 0.0, y = 0.0, height = 0.0;
        int valign = 0;
        std::string text;
        while (in >> x >> y >> height >> valign >> text) {
            if (valign == 2)
                dxfUp.push_back({y, height});
            else
                dxfAcross.push_back({x, height * double(text.size())});
        }
        EXPECT_EQ(dxfAcross.size(), across.size());
        EXPECT_EQ(dxfUp.size(), up.size());
        ExpectApart(dxfAcross, "x, DXF");
        ExpectApart(dxfUp, "y, DXF");
    }
}

} // namespace

// A caret is a control code in DXF text: a unit such as m^2 must read back as written. Names
// outside ASCII read back whole: the code page's letters as they are, any other character
// through the reader's decoding of its escape.
TEST_F(DxfTest, TextsReadBackAsWritten) {
    const std::vector<std::string> texts = {"Cv (m^2/yr)", "Müller Straße CPT-1", "Łódź Ω 5 € Ø"};
    HardcopyDevice(1, HardcopyDxf);
    IGrHardcopy("texts.dxf");
    IGrArea(0.0, 0.0, 1.0, 1.0);
    for (std::size_t i = 0; i < texts.size(); ++i)
        GraphicsText(0.5, 0.2 * double(i + 1), texts[i]);
    IGrHardcopy("S");
    std::ifstream in = RunReader(R"py(import sys, ezdxf
sys.stdout.reconfigure(encoding="utf-8")
for e in ezdxf.readfile(sys.argv[1]).modelspace().query("TEXT"):
    print(ezdxf.decode_dxf_unicode(e.plain_text()))
)py",
                                 "texts.dxf");
    for (const std::string &text : texts) {
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, text);
    }
}
