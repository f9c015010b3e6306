#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

class QCoreApplication;

Q_DECLARE_LOGGING_CATEGORY(lcCamera)

// The camera program's command line: words made of a key ("VideoPath=",
// "ImagePath=", "windowsTitle=", "language=", in letter case as written, at
// the start of the word) and a value (everything after the first "="); of a
// repeated key the last word counts, other words are ignored.
struct CameraArguments
{
    QString videoPath;
    QString imagePath;
    QString title;
    QString language;

    // Every argument, the program's own path at index 0 among them, decoded
    // from the system's 8-bit encoding; each one and then the language go to
    // the debug log.
    static CameraArguments read(int argc, char **argv);
};

// The program's and Qt's translations for `language` from "translations/" of
// the working folder, chosen as the main program chooses its own
// (translationFilesFor): the English ones for a language without its file or
// a code that is no plain code. The translators live as long as `app`.
void installCameraTranslators(QCoreApplication &app, const QString &language);
