#pragma once

#include <QMap>
#include <QString>

#include <functional>

// The main program's settings as the spectrometer program reads them, never
// writes them: config.ini of the working folder (the program folder) and the
// main program's StateStorage.ini in its user configuration folder. Each file
// is read on first use and kept for the whole run; absent groups and keys read
// as empty text. Everything here runs on the GUI thread.

// A settings file in memory as texts, group -> key -> value. Keys that stand
// outside any group are not read.
class IniTable
{
public:
    using Groups = QMap<QString, QMap<QString, QString>>;
    using AfterLoad = std::function<void(Groups &)>;

    // `name` heads the debug line that lists the table once it is read;
    // afterLoad may add values to the table (never to the file).
    IniTable(std::function<QString()> path, QString name, AfterLoad afterLoad = {});

    void load();
    QString value(const QString &group, const QString &key);

private:
    std::function<QString()> m_path;
    QString m_name;
    AfterLoad m_afterLoad;
    Groups m_groups;
    bool m_loaded = false;
};

// The interface font family and magnification the start-up settles;
// "Microsoft YaHei" and 1.0 until then.
extern QString uiFontFamily;
extern double m_FontSizemagnification;

QString configIniPath();
// StateStorage.ini in the folder of the main program that stands beside this
// program's own configuration folder.
QString stateStoragePath();

void loadConfigIni();
void loadStateStorage();
QString configValue(const QString &group, const QString &key);
QString stateStorageValue(const QString &group, const QString &key);

// The interface language: the state file's, else config.ini's, and for
// "Auto" or none the system locale's language ("zh" for zh_CN).
QString savedLanguage();
QString resolveLanguage(const QString &stateLanguage, const QString &configLanguage,
                        const QString &systemLocaleName);
// Defaults the state table gets in memory when the file lacks them: size step
// "2" for Chinese, else "1", and the family "Microsoft YaHei".
void addFontDefaults(IniTable::Groups &groups, const QString &language);

// The config.ini key of a size step text: "ZoomFactor1" to "ZoomFactor5" for
// 0 to 4, "ZoomFactor3" for any other number or a text that is none.
QString zoomFactorKey(const QString &zoomIndexText);
// The magnification of a factor text: the number when it is positive and
// finite, else 1.0.
double fontMagnification(const QString &factorText);
