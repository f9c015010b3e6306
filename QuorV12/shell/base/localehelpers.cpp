/*
 * Answers questions about language, operating system and display names, mostly from the stored
 * settings. The language runs from savedLanguage() through currentLanguage() to the translation
 * files and the list separator. The Bluetooth names sit in one map without a lock: it has to be
 * loaded before names are looked up, and not while another thread reads it.
 */
#include "localehelpers.h"

#include "logcategories.h"
#include "settingsaccessors.h"

#include "MainProgramSettings.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMap>
#include <QSysInfo>
#include <QTextStream>

namespace {

QMap<QString, QString> g_bluetoothNames;

} // namespace

QString currentLanguage()
{
    const QString language = savedLanguage();
    return language == QLatin1String("ru") ? QStringLiteral("en") : language;
}

QStringList translationFiles()
{
    return translationFilesFor(QStringLiteral("QuorV12"), currentLanguage());
}

QList<QTranslator *> installTranslators(QObject *owner)
{
    return installTranslationFiles(owner, translationFiles());
}

QString listSeparator()
{
    const QString language = currentLanguage();
    return language == QLatin1String("ru") || language == QLatin1String("uk") ? QStringLiteral(";")
                                                                               : QStringLiteral(",");
}

QString osProductName()
{
    // Type and version joined without a space, such as "windows" and "10" to "windows10".
    const QString name = QSysInfo::productType() + QSysInfo::productVersion();
    qCDebug(lcQuorConfig) << name;
    return name;
}

bool isWindows10OrLater()
{
    return isWindows10OrLater(osProductName());
}

bool isWindows10OrLater(const QString &productName)
{
    // A name without "windows", such as that of a Linux system, counts as recent enough.
    if (!productName.contains(QLatin1String("windows")))
        return true;
    QString version = productName;
    version.remove(QLatin1String("windows"));
    // "windows10" leaves 10 and passes, "windows7" leaves 7 and does not; a rest that is no whole
    // number, such as "8.1", converts to 0 and fails too.
    return version.toInt() > 9;
}

bool isChinaLocale()
{
    // Asks for the region of the system, whatever the interface language is.
    return QLocale::system().territory() == QLocale::China;
}

QString localDeviceName()
{
    const QString name = stateStorageValue(QStringLiteral("Native"), QStringLiteral("name"));
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

bool setLocalDeviceName(const QString &name, QString *error)
{
    return setStateStorageconfigValue(QStringLiteral("Native"), QStringLiteral("name"), name, error);
}

void loadBluetoothNameTable()
{
    loadBluetoothNameTable(QStringLiteral(":/new/xml/bluetoothName.ini"));
}

void loadBluetoothNameTable(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened leaves the table as it was.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(','));
        // Shorter lines are skipped. The map is not cleared before loading, so a repeated code
        // takes the name read last.
        if (fields.size() >= 3)
            g_bluetoothNames.insert(fields.at(0), fields.at(1));
    }
}

QString bluetoothDisplayName(QString name)
{
    // The length test comes first because front() needs a non-empty text; it also ensures that
    // four characters follow the letter.
    if (name.size() <= 4 || (name.front() != QLatin1Char('W') && name.front() != QLatin1Char('C')))
        return name;
    const auto known = g_bluetoothNames.constFind(name.mid(1, 4));
    // For "W0001AB12" the code is "0001" and the rest "AB12"; the leading letter is dropped from a
    // known name.
    return known == g_bluetoothNames.constEnd() ? name : *known + name.mid(5);
}

QString localizedText(const QString &key)
{
    return key;
}
