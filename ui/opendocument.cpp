// Documents go to the program the system associates with their type; scripted runs only
// record the path.
#include "ui/commondialog.h"
#include "ui/internal.h"
#include "ui/system.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>
#include <cerrno>
#include <cstdio>

namespace {

std::string lastDocument;

} // namespace

int IOsOpenDocument(const std::string &path) {
    lastDocument = path;
    // A launcher does not say when the document is missing: only one that can be read goes.
    std::FILE *document = std::fopen(path.c_str(), "rb");
    if (!document) return -1;
    std::fclose(document);
    errno = 0;
    if (CommonDialogsAreScripted()) return 0;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return -1;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    return QDesktopServices::openUrl(url) ? 0 : -1;
}

std::string IOsLastDocument() {
    return lastDocument;
}

void UiResetDocuments() {
    lastDocument.clear();
}
