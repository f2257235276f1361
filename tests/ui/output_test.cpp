#include "chartfixture.h"
#include "ui/commondialog.h"
#include "ui/graphics.h"
#include "ui/kit.h"
#include "ui/output.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

class OutputTest : public testing::Test {
  protected:
    void SetUp() override {
        KitInit();
        list.size = QSize(1366, 768);
        GraphicsSelectList(&list);
        DrawTestCharts();
    }
    void TearDown() override { GraphicsSelectList(nullptr); }
    DisplayList list;
};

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
    IGrArea(0.5, 0.0, 1.0, 0.5);
    IGrSaveImage("half.png");
    QImage image("half.png");
    EXPECT_EQ(image.size(), QSize(683, 384));
    IGrArea(0.0, 0.0, 1.0, 1.0);
    IGrSaveImage("");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1366, 768));
}

TEST_F(OutputTest, PrintWritesAPdfPage) {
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
        title += char(c.unicode() >> 8);
        title += char(c.unicode() & 255);
    }
    EXPECT_TRUE(bytes.contains(title));
    CommonDialogsScripted(false);
}

} // namespace
