/*
 * Turns a logger's advertised name into a display name by looking up part of it in tables read
 * from comma-separated files. load fills both tables, setLanguage decides which column is used,
 * and displayName joins the name it finds to the last four characters of the advertised one. Until
 * load has run, lookups find nothing and the name comes back with only its white space removed,
 * except for the VP form, which needs no table.
 */
#include "DeviceNameTables.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

QList<NameTableEntry> readNameTableFile(const QString &path)
{
    QList<NameTableEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(','));
        if (fields.size() < 3)
            continue;
        entries.append({fields[0], fields[1], fields[2]});
    }
    return entries;
}

DeviceNameTables::DeviceNameTables(QString familyLetters) : familyLetters(std::move(familyLetters)) {}

DeviceNameTables &DeviceNameTables::process()
{
    static DeviceNameTables tables;
    return tables;
}

void DeviceNameTables::Table::fill(const QString &path)
{
    for (const NameTableEntry &entry : readNameTableFile(path)) {
        chinese.insert(entry.key, entry.chinese);
        english.insert(entry.key, entry.english);
    }
}

void DeviceNameTables::load(const QString &expNamePath, const QString &bleNamePath)
{
    QMutexLocker lock(&mutex);
    if (loaded)
        return;
    // Set before the files are read, so a file that does not open is not tried again by a later
    // call.
    loaded = true;
    exp.fill(expNamePath.isEmpty() ? QDir::currentPath() + QStringLiteral("/expNameInfo.dat") : expNamePath);
    ble.fill(bleNamePath.isEmpty() ? QDir::currentPath() + QStringLiteral("/bleNameInfo.dat") : bleNamePath);
}

void DeviceNameTables::setLanguage(const QString &code)
{
    QMutexLocker lock(&mutex);
    language = code;
}

QString DeviceNameTables::displayName(const QString &advertisedName) const
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    QString cleaned = advertisedName;
    cleaned.remove(whiteSpace);

    const QString prefix2 = cleaned.left(2).toUpper();
    const QString prefix1 = cleaned.left(1).toUpper();
    const QString tail = cleaned.right(4);
    // Needs neither table nor language, hence no lock yet: "VP12345678" becomes "Vortaplex-5678".
    if (cleaned.size() == 10 && prefix2 == QLatin1String("VP"))
        return QStringLiteral("Vortaplex-%1").arg(tail);

    QMutexLocker lock(&mutex);
    const bool chinese = language == QLatin1String("zh");
    if (prefix2 == QLatin1String("QD") || prefix2 == QLatin1String("QB") || prefix2 == QLatin1String("QC")) {
        // For "QD1234ABCD" the key is "QD1234" and the tail "ABCD". A key without an entry falls
        // through to the family letters below.
        const auto found = exp.column(chinese).constFind(cleaned.left(6));
        if (found != exp.column(chinese).constEnd())
            return QStringLiteral("%1-%2").arg(found.value(), tail);
    }
    // QString::contains is true for an empty string, so the first test keeps an empty name out of
    // the lookup.
    if (!prefix1.isEmpty() && familyLetters.contains(prefix1)) {
        const auto found = ble.column(chinese).constFind(cleaned.mid(1, 4));
        if (found != ble.column(chinese).constEnd())
            return QStringLiteral("%1-%2").arg(found.value(), tail);
    }
    return cleaned;
}

QString deviceDisplayName(const QString &advertisedName)
{
    return DeviceNameTables::process().displayName(advertisedName);
}
