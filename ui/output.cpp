/*
 * Draws the current area of the selected graphics field, held as a DisplayList, into an image
 * file, the clipboard, a printer or a PDF file. UiPrinter makes one QPrinter on first use and
 * shares it. The set-up chosen in WPrintImageOptions therefore holds for later IGrPrintImage calls
 * until UiResetPrinter drops it. A print to file goes through PrintToFile: an OutputDevice passes
 * the PDF writer's bytes to an OutputStream opened by IOsOutputOpen, and a grayscale set-up is met
 * by converting the list's colours first.
 */
#include "ui/output.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/printsetup.h"
#include "ui/system.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <memory>

namespace {

std::unique_ptr<QPrinter> sharedPrinter;

// Pixel size of the current area of the selected field.
QSize AreaSize() {
    const QSize field = GraphicsSelectedSize();
    const QRectF area = GraphicsAreaRect().normalized();
    // The area is taken as fractions of the field: 800 by 600 pixels with an area 0.5 by 0.25
    // gives 400 by 150.
    return QSize(std::max(1, int(field.width() * area.width() + 0.5)),
                 std::max(1, int(field.height() * area.height() + 0.5)));
}

// Qt's PDF writer hands its bytes to an output file as it makes them.
class OutputDevice : public QIODevice {
  public:
    explicit OutputDevice(OutputStream &output) : file(output) { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override {
        IOsOutputPut(file, std::string_view(data, size_t(size)));
        // Returning -1 once the stream holds a problem lets the writer see the failure.
        return file.problem.empty() ? size : -1;
    }

  private:
    OutputStream &file;
};

// The area fitted on the page keeping its shape; false when the device cannot be painted.
bool PrintPage(QPaintDevice &device, const DisplayList &list) {
    const QSize size = AreaSize();
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF page = painter.viewport();
    // A 1000 by 1400 page with a 400 by 150 area gives 1000 by 375, placed at the top and centred
    // across.
    const QSizeF fitted = QSizeF(size).scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF area(page.left() + (page.width() - fitted.width()) / 2.0, page.top(),
                      fitted.width(), fitted.height());
    DisplayListPaintArea(painter, list, area, GraphicsAreaRect());
    return painter.end();
}

int Gray(int packed) {
    const QColor colour = UiColour(packed);
    const int gray = qGray(colour.red(), colour.green(), colour.blue());
    // All three components are equal, so the packing does not depend on their order.
    return gray + 256 * gray + 65536 * gray;
}

// The PDF writer has no colour mode of its own: a grayscale print is drawn in grays.
DisplayList InGrays(const DisplayList &list) {
    DisplayList grays = list;
    for (Primitive &p : grays.items) {
        p.colour = Gray(p.colour);
        for (int &colour : p.colours)
            colour = Gray(colour);
    }
    return grays;
}

// The printer's page as a PDF file, made the way the program makes every output file.
bool PrintToFile(const QPrinter &printer, const DisplayList &list, const std::string &path,
                 std::string &problem) {
    OutputStream file;
    if (!IOsOutputOpen(file, path)) {
        problem = file.problem;
        return false;
    }
    {
        OutputDevice device(file);
        QPdfWriter writer(&device);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        const bool gray = printer.colorMode() == QPrinter::GrayScale;
        // A drawing failure is named only when the stream holds no earlier reason, so the first
        // reason is kept.
        if (!PrintPage(writer, gray ? InGrays(list) : list) && file.problem.empty())
            file.problem = "the page could not be drawn";
    }
    IOsOutputClose(file);
    problem = file.problem;
    return problem.empty();
}

} // namespace

QPrinter &UiPrinter() {
    if (!sharedPrinter) sharedPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *sharedPrinter;
}

void IGrSaveImage(std::string_view name) {
    const DisplayList *list = GraphicsSelectedList();
    if (!list) return;
    const QImage image = DisplayListRender(*list, AreaSize(), GraphicsAreaRect());
    const QString path = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (!path.isEmpty()) {
        image.save(path);
        return;
    }
    // An empty name with no running kit does nothing.
    if (KitRunning()) QGuiApplication::clipboard()->setImage(image);
}

bool WPrintImageOptions() {
    return UiPrintSetup(UiPrinter());
}

bool IGrPrintImage(std::string_view title, std::string &file, std::string &problem) {
    const DisplayList *list = GraphicsSelectedList();
    // With no selected field nothing is printed, and that counts as success.
    if (!list) return true;
    QPrinter &printer = UiPrinter();
    printer.setDocName(QString::fromUtf8(title.data(), qsizetype(title.size())).trimmed());
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        QPrinterInfo::availablePrinters().isEmpty()) {
        // The switch to PDF stays on the shared printer for later prints.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("print.pdf"));
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        file = printer.outputFileName().toStdString();
        return PrintToFile(printer, *list, file, problem);
    }
    // The result of painting on a real printer is not reported; only a print to file can return
    // false.
    PrintPage(printer, *list);
    return true;
}

void UiResetPrinter() {
    sharedPrinter.reset();
}
