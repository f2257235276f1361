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
    if (CommonDialogsAreScripted()) return 0;
    const bool opened =
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    // No reason of the system's: no program opens the document.
    errno = 0;
    return opened ? 0 : -1;
}

std::string IOsLastDocument() {
    return lastDocument;
}

void UiResetDocuments() {
    lastDocument.clear();
}
