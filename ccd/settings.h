#pragma once

#include <QString>

// The main program's settings as the spectrometer program reads them, never
// writes them: config.ini of the working folder (the program folder) and the
// main program's StateStorage.ini in its user configuration folder, by the
// main program's rules (MainProgramSettings.h). Each file is read on first
// use and kept for the whole run; absent groups and keys read as empty text.

// The interface font family and magnification the start-up settles;
// "Microsoft YaHei" and 1.0 until then.
extern QString uiFontFamily;
extern double m_FontSizemagnification;
// A design size cut to a whole number and raised to the smallest body size,
// kSmallestBodyPoints (MainProgramSettings.h).
int bodyPoints(double designPoints);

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
