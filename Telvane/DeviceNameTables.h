#pragma once

// Display names of the loggers' advertised names, from the name tables that
// ship beside the program: expNameInfo.dat for names that begin QD, QB or
// QC (key: the first six characters) and bleNameInfo.dat for names that
// begin with a family letter (key: the four characters after it). A table
// line is "key,Chinese name,English name" in UTF-8; lines of fewer than
// three fields are skipped, the last line of a key wins. The Chinese column
// is used when the language code is "zh", the English one otherwise.
//
// deviceDisplayName is called from the USB side's threads as well as from
// the Bluetooth objects' thread: the tables and the language are guarded.

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

// One line of a name table file.
struct NameTableEntry {
    QString key;
    QString chinese;
    QString english;
};

// The entries of a name table file in file order; none when it does not
// open.
QList<NameTableEntry> readNameTableFile(const QString &path);

class DeviceNameTables
{
public:
    // familyLetters: the upper-case letters that begin the names of the
    // bleNameInfo.dat family.
    explicit DeviceNameTables(QString familyLetters = {});

    // The tables of the process, with no family letters.
    static DeviceNameTables &process();

    // Loads both tables once; later calls change nothing. An empty path
    // names the file in the current directory.
    void load(const QString &expNamePath, const QString &bleNamePath);
    void setLanguage(const QString &code);
    QString displayName(const QString &advertisedName) const;

private:
    struct Table {
        QMap<QString, QString> chinese;
        QMap<QString, QString> english;
        void fill(const QString &path);
        const QMap<QString, QString> &column(bool chineseColumn) const { return chineseColumn ? chinese : english; }
    };

    const QString familyLetters;
    mutable QMutex mutex;
    Table exp;
    Table ble;
    bool loaded = false;
    QString language;
};

// The display name by the process's tables.
QString deviceDisplayName(const QString &advertisedName);
