#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QSettings;

// Settings the start-up reads before and around building the main window.

// webEngineConfig.ini in the working folder, group WebEngine, key
// SoftwareRendering (false when absent).
bool softwareRenderingEnabled();

// The folders searched for NetWork.ini, in order: the program folder, its
// etc folder, ../etc, ../<name>/etc, ../../<name>/etc, <root>etc/opt, <root>etc.
QStringList networkConfigCandidates(const QString &programFolder, const QString &applicationName,
                                    const QString &rootPath);
// Canonical path of the first NetWork.ini found, or empty text with a warning:
// the program then runs without the file-sharing listener.
QString findNetworkConfigFile(const QString &programFolder, const QString &applicationName,
                              const QString &rootPath);
QString findNetworkConfigFile();
// The settings of the file-sharing listener: NetWork.ini at `file` as an INI
// settings object (child of `parent`) inside its group "listener". A file that
// cannot be read or is no INI file is named in a warning; the listener then
// runs on its defaults.
QSettings *openListenerSettings(const QString &file, QObject *parent);

// The interface zoom factor from StateStorage.ini and config.ini
// (zoomFactorFor).
double configuredZoomFactor();
// font/Family of StateStorage.ini; "Microsoft YaHei" when empty.
QString configuredFontFamily();
