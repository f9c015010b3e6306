#pragma once

#include <QString>
#include <QStringList>

// The interface language and its translation files.

// The language code the window, the guide page and the translators use: the
// saved language (settings.h).
QString languageCode();
// The program's and Qt's translation file of that language, "CCD_<code>.qm"
// and "qt_<code>.qm" in "translations/" of the working folder, or the English
// ones (translationFilesFor).
QStringList translationFileList();
