/*
 * Turns the command line into a CameraArguments value and installs the translations for its
 * language. Both steps log at debug level, which the category's warning threshold hides until it
 * is enabled.
 */
#include "cameraarguments.h"

#include "MainProgramSettings.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcCamera, "quorv12.camera", QtWarningMsg)

CameraArguments CameraArguments::read(int argc, char **argv)
{
    CameraArguments arguments;
    const struct
    {
        QLatin1String key;
        QString CameraArguments::*value;
    } keys[] = {{QLatin1String("VideoPath="), &CameraArguments::videoPath},
                {QLatin1String("ImagePath="), &CameraArguments::imagePath},
                {QLatin1String("windowsTitle="), &CameraArguments::title},
                {QLatin1String("language="), &CameraArguments::language}};
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        for (const auto &key : keys) {
            if (argument.startsWith(key.key)) {
                // "VideoPath=D:/a=b" gives "D:/a=b", since only the key is cut off; a bare
                // "VideoPath=" empties a value read earlier.
                arguments.*key.value = argument.mid(key.key.size());
                break;
            }
        }
        qCDebug(lcCamera).noquote() << "parameter:" << argument;
    }
    qCDebug(lcCamera).noquote() << "language:" << arguments.language;
    return arguments;
}

void installCameraTranslators(QCoreApplication &app, const QString &language)
{
    const QStringList files = translationFilesFor(QStringLiteral("QuorV12CameraApp"), language);
    // first() needs a list that is not empty, so translationFilesFor must return at least one
    // name.
    qCDebug(lcCamera).noquote() << "fileName1:" << files.first();
    installTranslationFiles(&app, files);
}
