#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QTranslator;

// Interface language, translation files and small text helpers.

// The saved language, with Russian reported as "en".
QString currentLanguage();
// [program file, Qt file] of the current language under "translations/" of
// the working folder (translationFilesFor).
QStringList translationFiles();
// Loads those files from "translations/" of the working folder and installs
// each that holds texts (the Chinese file is empty), as the start-up does;
// the installed translators are children of `owner`.
QList<QTranslator *> installTranslators(QObject *owner);
// ";" for Russian and Ukrainian, else ",".
QString listSeparator();

QString osProductName();
bool isWindows10OrLater();
bool isWindows10OrLater(const QString &productName);
bool isChinaLocale();

// The name shown to classroom peers: StateStorage.ini Native/name, else the
// host name. Setting it is false when it could not be stored (`error` says
// why; setStateStorageconfigValue).
QString localDeviceName();
bool setLocalDeviceName(const QString &name, QString *error = nullptr);

// The built-in sensor-name table of Bluetooth loggers ("code,中文,English").
void loadBluetoothNameTable();
void loadBluetoothNameTable(const QString &fileName);
// "W0001AB12" -> "温度AB12" when the four-digit code is known; other names
// unchanged.
QString bluetoothDisplayName(QString name);

// No localisation table is installed in this program, so every key reads as
// itself.
QString localizedText(const QString &key);
