/*
 * Finds and reads the settings needed at start-up. The rendering switch is read directly from its
 * own ini file, the network file is searched for through an ordered list of folders, and the font
 * values come through the shared settings accessors.
 */
#include "startupconfig.h"

#include "logcategories.h"
#include "settingsaccessors.h"

#include "MainProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString kNetworkConfigName = QStringLiteral("NetWork.ini");
}

bool softwareRenderingEnabled()
{
    // Relative to the working folder at the time of the call, which need not be the program's
    // folder.
    const QString path = QDir::currentPath() + QStringLiteral("/webEngineConfig.ini");
    const bool enabled =
        QSettings(path, QSettings::IniFormat).value(QStringLiteral("WebEngine/SoftwareRendering"), false).toBool();
    if (enabled)
        qCDebug(lcQuorConfig) << "[Config] Software rendering enabled by configuration file:" << path;
    else
        qCDebug(lcQuorConfig) << "[Config] Hardware acceleration enabled (default)";
    return enabled;
}

QStringList networkConfigCandidates(const QString &programFolder, const QString &applicationName,
                                    const QString &rootPath)
{
    // For a program folder /opt/x/bin and the name q, the fourth entry amounts to /opt/x/q/etc.
    // `rootPath` must end in a slash, since the last two entries add none.
    return {programFolder,
            programFolder + QStringLiteral("/etc"),
            programFolder + QStringLiteral("/../etc"),
            programFolder + QStringLiteral("/../") + applicationName + QStringLiteral("/etc"),
            programFolder + QStringLiteral("/../../") + applicationName + QStringLiteral("/etc"),
            rootPath + QStringLiteral("etc/opt"),
            rootPath + QStringLiteral("etc")};
}

QString findNetworkConfigFile(const QString &programFolder, const QString &applicationName,
                              const QString &rootPath)
{
    const QStringList folders = networkConfigCandidates(programFolder, applicationName, rootPath);
    for (const QString &folder : folders) {
        qCDebug(lcQuorConfig) << "dir:" << folder;
        const QFileInfo file(folder + QLatin1Char('/') + kNetworkConfigName);
        // A folder of that name is passed over. The canonical path is taken only after this check,
        // because it is empty for a file that does not exist.
        if (file.isFile()) {
            const QString path = file.canonicalFilePath();
            qCDebug(lcQuorConfig, "Using config file %s", qUtf8Printable(path));
            return path;
        }
    }
    // Reached only when every folder failed, so a successful search logs no warnings.
    for (const QString &folder : folders)
        qCWarning(lcQuorConfig, "%s/%s not found", qUtf8Printable(folder), qUtf8Printable(kNetworkConfigName));
    qCWarning(lcQuorConfig, "Cannot find config file %s", qUtf8Printable(kNetworkConfigName));
    return {};
}

QString findNetworkConfigFile()
{
    // Needs the application object to exist, as the program folder is taken from it.
    return findNetworkConfigFile(QCoreApplication::applicationDirPath(),
                                 QCoreApplication::applicationName(), QDir::rootPath());
}

double configuredZoomFactor()
{
    return zoomFactorFor(stateStorageValue(QStringLiteral("font"), QStringLiteral("ZoomFactorIndex")),
                         [](const QString &key) { return configValue(QStringLiteral("font"), key); });
}

QString configuredFontFamily()
{
    const QString family = stateStorageValue(QStringLiteral("font"), QStringLiteral("Family"));
    return family.isEmpty() ? QStringLiteral("Microsoft YaHei") : family;
}
