/*
 * Maps registry-style keys onto QSettings: Open splits the key on backslashes, picks user or
 * system scope from the hive, drops a leading Software part, and takes the next two parts as
 * organisation and application. It joins the rest as a group, which ValueKey puts before each
 * value name. Each get or put opens its own QSettings, and -1 means the key could not be mapped.
 */
#include "ui/system.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace {

// "HKEY_CURRENT_USER\Software\ZRM\TERVOX" becomes the user's native settings of
// organisation "ZRM", application "TERVOX" (the registry itself on Windows); deeper parts
// of the key become groups.
struct RegistryPlace {
    std::unique_ptr<QSettings> settings;
    QString group;
};

RegistryPlace Open(const std::string &key) {
    QStringList parts = QString::fromStdString(key).split('\\', Qt::SkipEmptyParts);
    RegistryPlace place;
    // An empty key, or one of backslashes only, leaves settings null.
    if (parts.isEmpty()) return place;
    QString hive = parts.takeFirst().toUpper();
    QSettings::Scope scope;
    if (hive == "HKEY_CURRENT_USER")
        scope = QSettings::UserScope;
    else if (hive == "HKEY_LOCAL_MACHINE")
        scope = QSettings::SystemScope;
    else
        return place;
    if (!parts.isEmpty() && parts.first().compare("Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    // "HKEY_CURRENT_USER\Software\ZRM" leaves one part here, too few for organisation and
    // application.
    if (parts.size() < 2) return place;
    QString organisation = parts.takeFirst();
    QString application = parts.takeFirst();
    place.settings = std::make_unique<QSettings>(scope, organisation, application);
    place.group = parts.join('/');
    return place;
}

QString ValueKey(const RegistryPlace &place, const std::string &name) {
    QString value = QString::fromStdString(name);
    return place.group.isEmpty() ? value : place.group + '/' + value;
}

} // namespace

int IOsRegistryGet(const std::string &key, const std::string &name, std::string &value) {
    value.clear();
    RegistryPlace place = Open(key);
    if (!place.settings) return -1;
    QString valueKey = ValueKey(place, name);
    // A missing value gives -2, kept apart from the -1 of a key that cannot be mapped.
    if (!place.settings->contains(valueKey)) return -2;
    value = place.settings->value(valueKey).toString().toStdString();
    return 0;
}

int IOsRegistryPut(const std::string &key, const std::string &name, const std::string &value) {
    RegistryPlace place = Open(key);
    if (!place.settings) return -1;
    place.settings->setValue(ValueKey(place, name), QString::fromStdString(value));
    // Syncing at once lets the status report a failure of this very write.
    place.settings->sync();
    return place.settings->status() == QSettings::NoError ? 0 : -2;
}
