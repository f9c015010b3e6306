#pragma once

#include <QString>
#include <QStringList>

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

// The interface zoom factor from StateStorage.ini and config.ini
// (zoomFactorFor).
double configuredZoomFactor();
// font/Family of StateStorage.ini; "Microsoft YaHei" when empty.
QString configuredFontFamily();
