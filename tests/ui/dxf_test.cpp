#include "chartfixture.h"
#include "ui/graphics.h"
#include "ui/kit.h"
#include "ui/output.h"

#include <QFile>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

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

bool HaveEzdxf() {
    return std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") == 0;
}

// Runs the independent reader over a file; words of its report by first word.
std::map<std::string, std::string> ReadBack(const std::string &path) {
    std::ofstream("audit.py") << Audit;
    const std::string command = "/usr/bin/python3 audit.py " + path + " > audit.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in("audit.txt");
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

void DrawSketch() {
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    IGrUnits(-25.0, -23.75, 25.0, 26.25);
    GraphicsColourModel(ColourModelRGB);
    GraphicsFillStyle(FillSolid);
    IGrColourN(GraphicsRGB(240, 240, 240));
    IGrRectangle(-25.0, -23.75, 25.0, 26.25);
    const float hx[12] = {-3, -11, -11, 11, 11, 3, 3, 11, 11, -11, -11, -3};
    const float hy[12] = {12.5f,  12.5f,  16,  16,  12.5f,  12.5f,
                          -12.5f, -12.5f, -16, -16, -12.5f, -12.5f};
    IGrColourN(GraphicsRGB(202, 202, 255));
    IGrPolygonSimple(hx, hy, 12);
    IGrCircle(15.0, 15.0, 3.0);
    GraphicsFillStyle(FillHollow);
    IGrColourN(0);
    IGrPolygonSimple(hx, hy, 12);
    IGrCircle(15.0, 15.0, 3.0);
    GraphicsLineType(2);
    GraphicsMoveTo(-11.0, 19.0);
    GraphicsLineBy(22.0, 0.0);
    GraphicsLineType(4);
    GraphicsLineBy(0.0, -3.0);
    WGrTextFont(100, 0, 0.06375, 0.126244, "Arial");
    for (int justify = 0; justify < 3; ++justify) {
        GraphicsTextLayout(justify, justify * 45.0, justify);
        GraphicsText(0.0, 21.5 - 5.0 * justify, "Width,B");
    }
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
        // A square field. The H outline: 12 corners in 10 triangles; the disc: 48 in 46.
        {"sketch",
         QSize(300, 300),
         DrawSketch,
         {{"SOLID", 2 + 10 + 46}, {"POLYLINE", 1}, {"CIRCLE", 1}, {"LINE", 2}, {"TEXT", 3}}},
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
            // The profile and scatter charts: one band (two triangles), three frames, four
            // markers, and every line, polyline and text of the display list.
            expected = {{"SOLID", 2},
                        {"POLYLINE", Count(PrimKind::Polyline) + 3},
                        {"CIRCLE", 4},
                        {"LINE", Count(PrimKind::Line)},
                        {"TEXT", Count(PrimKind::Text)}};
            EXPECT_EQ(report["DEPTH"], "15.053 90.0 1 2");
        }
        for (const auto &[kind, count] : expected)
            EXPECT_EQ(report[kind], std::to_string(count)) << kind;
    }
}

TEST_F(DxfTest, NothingIsWrittenWithoutACapture) {
    IGrHardcopy("S");
    HardcopyDevice(1, 0);
    IGrHardcopy("other.dxf");
    DrawSketch();
    IGrHardcopy("S");
    EXPECT_FALSE(QFile::exists("other.dxf"));
    HardcopyDevice(1, HardcopyDxf);
}

} // namespace
