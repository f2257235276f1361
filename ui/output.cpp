#include "ui/output.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/printsetup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <memory>

namespace {

std::unique_ptr<QPrinter> sharedPrinter;

QPrinter &Printer() {
    if (!sharedPrinter) sharedPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *sharedPrinter;
}

// Pixel size of the current area of the selected field.
QSize AreaSize() {
    const QSize field = GraphicsSelectedSize();
    const QRectF area = GraphicsAreaRect().normalized();
    return QSize(std::max(1, int(field.width() * area.width() + 0.5)),
                 std::max(1, int(field.height() * area.height() + 0.5)));
}

} // namespace

void IGrSaveImage(std::string_view name) {
    const DisplayList *list = GraphicsSelectedList();
    if (!list) return;
    const QImage image = DisplayListRender(*list, AreaSize(), GraphicsAreaRect());
    const QString path = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (!path.isEmpty()) {
        image.save(path);
        return;
    }
    if (KitRunning()) QGuiApplication::clipboard()->setImage(image);
}

bool WPrintImageOptions() {
    return UiPrintSetup(Printer());
}

void IGrPrintImage(std::string_view title) {
    const DisplayList *list = GraphicsSelectedList();
    if (!list) return;
    QPrinter &printer = Printer();
    printer.setDocName(QString::fromUtf8(title.data(), qsizetype(title.size())).trimmed());
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("print.pdf"));
    }
    const QSize size = AreaSize();
    QPainter painter;
    if (!painter.begin(&printer)) return;
    // Fit the area on the page keeping its shape.
    const QRectF page = painter.viewport();
    const QSizeF fitted = QSizeF(size).scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF device(page.left() + (page.width() - fitted.width()) / 2.0, page.top(),
                        fitted.width(), fitted.height());
    DisplayListPaintArea(painter, *list, device, GraphicsAreaRect());
    painter.end();
}

void UiResetPrinter() {
    sharedPrinter.reset();
}
