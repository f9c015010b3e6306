#pragma once

// How the main program's settings files are read: config.ini of the program
// folder and StateStorage.ini of the main program's user configuration
// folder. The main program and the spectrometer program, which reads the same
// files, share these rules; the camera program shares the choice of the
// translation files.

#include "IniCache.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QTranslator;

// The interface language: the state file's, else config.ini's; for "Auto" or
// none the system locale's language ("zh" for zh_CN). Never "Auto".
QString resolveSavedLanguage(const QString &stateLanguage, const QString &configLanguage,
                             const QString &systemLocaleName);

// Font defaults that reading StateStorage.ini puts into its cache (never into
// the file): zoom index "2" for Chinese, "1" for other languages, and the
// family "Microsoft YaHei"; keys already present are kept.
void addStateStorageDefaults(IniCache::Groups &groups, const QString &language);

// The smallest size of type, in points, that the programs draw a text in,
// however small the chosen zoom step or a window's design makes it: at 9
// points (12 pixels on a 96-dpi classroom screen) a Latin lower-case letter
// is 6 pixels high. A text that no longer fits its room at this size wraps,
// is elided with its tool tip, or its widget grows.
constexpr int kSmallestBodyPoints = 10;

// The interface zoom factor: the zoom index text (not an integer: 2) picks
// ZoomFactor1..5 of the font group (an index outside 0..4 picks ZoomFactor3);
// an empty, non-numeric, non-finite or non-positive factor gives 1.0.
double zoomFactorFor(const QString &zoomIndexText,
                     const std::function<QString(const QString &key)> &fontConfigValue);

// orv::isPlainLanguageCode (LanguageCode.h) of the text: the only language
// codes that may become part of a translation file name.
bool isPlainLanguageCode(const QString &language);
// [program file, Qt file] of a program ("<program>_<code>.qm", "qt_<code>.qm")
// under "translations/" of the working folder; the English files when the
// program file for the language is missing or the language is not a plain
// code.
QStringList translationFilesFor(const QString &program, const QString &language);
// Loads each of `files` from "translations/" of the working folder and
// installs those that hold texts (an original language's file is empty, so
// its texts stay as written); the translators are children of `owner`.
QList<QTranslator *> installTranslationFiles(QObject *owner, const QStringList &files);
