// Documents go to the program the system associates with their type; scripted runs only
// record the path.
#include "ui/commondialog.h"
#include "ui/internal.h"
#include "ui/system.h"
#include "ui/trimmedtext.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

namespace {

std::string lastDocument;

} // namespace

int IOsOpenDocument(const std::string &path) {
    lastDocument = path;
    if (CommonDialogsAreScripted()) return 0;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return -1;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(TRIMMEDTEXT(path)));
    return QDesktopServices::openUrl(url) ? 0 : -1;
}

std::string IOsLastDocument() {
    return lastDocument;
}

void UiResetDocuments() {
    lastDocument.clear();
}
