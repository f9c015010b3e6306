#pragma once

#include <QString>
#include <QStringList>

// The interface language and its translation files.

// The language code the window, the guide page and the translators use: the
// saved language (settings.h).
QString languageCode();
// Letters, '_' and '-' only, 1 to 16 characters: the only codes that may
// become part of a file name.
bool isPlainLanguageCode(const QString &language);
// The program's and Qt's translation file, "CCD_<code>.qm" and
// "qt_<code>.qm" in "translations/" of the working folder; the English files
// when the program's file for the code is missing or the code is not plain.
QStringList translationFileList();
QStringList translationFileListFor(const QString &language);
