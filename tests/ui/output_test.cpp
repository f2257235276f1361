/*
 * Renders the charts DrawTestCharts puts into a 1366 by 768 display list and checks each output.
 * These are the raster image, a saved image cropped to the area or sent to the clipboard, and a
 * printed PDF with its title and, for grayscale printing, its colours. PdfColours reads the colour
 * operators out of the PDF's compressed page streams, so colour and grayscale prints can be told
 * apart.
 */
#include "chartfixture.h"
#include "ui/commondialog.h"
#include "ui/graphics.h"
#include "ui/kit.h"
#include "ui/output.h"
#include "ui/printsetup.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class OutputTest : public testing::Test {
  protected:
    void SetUp() override {
        KitInit();
        // The list size sets the pixel size of renders and saved images.
        list.size = QSize(1366, 768);
        GraphicsSelectList(&list);
        DrawTestCharts();
    }
    void TearDown() override { GraphicsSelectList(nullptr); }
    DisplayList list;
};

// Counts pixels darker than middle gray, as a rough measure of how much was drawn.
int Dark(const QImage &image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

TEST_F(OutputTest, ChartRendersToPng) {
    const QImage image = DisplayListRender(list, list.size, QRectF(0, 0, 1, 1));
    ASSERT_TRUE(image.save("chart.png"));
    if (const char *copy = std::getenv("TERVOX_CHART_PNG")) image.save(copy);
    // The profile frame's left edge is a crisp black column from 0.12 to 0.9 of the height.
    const int x = int(0.1 * 1366);
    int black = 0;
    for (int y = int(768 * 0.1) + 2; y < int(768 * 0.88) - 2; ++y)
        black += qGray(image.pixel(x, y)) < 40;
    EXPECT_GT(black, int(768 * 0.75) - 6);
    EXPECT_GT(Dark(image), 4000);
}

TEST_F(OutputTest, SaveImageCropsToTheArea) {
    // Half the width and the top half of the height, so 683 by 384 pixels.
    IGrArea(0.5, 0.0, 1.0, 0.5);
    IGrSaveImage("half.png");
    QImage image("half.png");
    EXPECT_EQ(image.size(), QSize(683, 384));
    IGrArea(0.0, 0.0, 1.0, 1.0);
    // An empty name puts the image on the clipboard, here the whole 1366 by 768 field.
    IGrSaveImage("");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1366, 768));
}

TEST_F(OutputTest, PrintWritesAPdfPage) {
    // Scripted dialogs answer without a user, and the print goes to print.pdf in the working
    // directory.
    CommonDialogsScripted(true);
    ASSERT_TRUE(WPrintImageOptions());
    std::string file, problem;
    ASSERT_TRUE(IGrPrintImage("Pile Settlement Curve Plot", file, problem)) << problem;
    EXPECT_EQ(file, std::filesystem::absolute("print.pdf").string());
    QFile pdf("print.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The job title is the document title, written as UTF-16.
    QByteArray title;
    for (QChar c : QStringLiteral("Pile Settlement Curve Plot")) {
        // Each character becomes two bytes, high byte first, to match the title's UTF-16 text in
        // the file.
        title += char(c.unicode() >> 8);
        title += char(c.unicode() & 255);
    }
    EXPECT_TRUE(bytes.contains(title));
    CommonDialogsScripted(false);
}

// The page's colours as the PDF sets them ("r g b scn" and "r g b SCN"), from its streams.
std::vector<std::array<double, 3>> PdfColours(const QByteArray &pdf) {
    std::vector<std::array<double, 3>> colours;
    // Each pass finds the next stream keyword and resumes after its endstream, which is 9
    // characters long.
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        // Only the page's drawing: compressed, and not a font.
        const qsizetype open = pdf.lastIndexOf("<<", at);
        const QByteArray head = pdf.mid(open, at - open);
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0) break;
        if (!head.contains("/FlateDecode") || head.contains("/Length1")) {
            at = end + 9;
            continue;
        }
        QByteArray packed = pdf.mid(at, end - at);
        // qUncompress takes the zlib data after its expected size.
        packed.prepend(QByteArray("\x00\x10\x00\x00", 4));
        // simplified() collapses all whitespace to single spaces, so splitting on one space yields
        // the operators and their operands.
        const QList<QByteArray> words = qUncompress(packed).simplified().split(' ');
        // Starting at 3 ensures three words precede each operator. A colour is kept only when all
        // three parse as numbers.
        for (qsizetype w = 3; w < words.size(); ++w) {
            if (words[w] != "scn" && words[w] != "SCN") continue;
            std::array<double, 3> colour{};
            bool numbers = true;
            for (int k = 0; k < 3; ++k) {
                bool number = false;
                colour[size_t(k)] = words[w - 3 + k].toDouble(&number);
                numbers = numbers && number;
            }
            if (numbers) colours.push_back(colour);
        }
        at = end + 9;
    }
    return colours;
}

// An empty list counts as gray, which is why the test requires some colours first.
bool AllGray(const std::vector<std::array<double, 3>> &colours) {
    for (const auto &c : colours)
        if (c[0] != c[1] || c[1] != c[2]) return false;
    return true;
}

// A print to a file in grayscale, as the print dialog may set it, is drawn in grays.
TEST_F(OutputTest, GrayscalePrintToAFileIsGray) {
    CommonDialogsScripted(true);
    ASSERT_TRUE(WPrintImageOptions());
    std::string file, problem;
    for (const bool gray : {false, true}) {
        // The colour print must contain at least one colour with unequal components, and the
        // grayscale print none.
        UiPrinter().setColorMode(gray ? QPrinter::GrayScale : QPrinter::Color);
        ASSERT_TRUE(IGrPrintImage("Pile Settlement Curve Plot", file, problem)) << problem;
        QFile pdf("print.pdf");
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const std::vector<std::array<double, 3>> colours = PdfColours(pdf.readAll());
        ASSERT_FALSE(colours.empty());
        EXPECT_EQ(AllGray(colours), gray);
    }
    // UiPrinter() is set back to colour, so later tests do not inherit grayscale.
    UiPrinter().setColorMode(QPrinter::Color);
    CommonDialogsScripted(false);
}

} // namespace
