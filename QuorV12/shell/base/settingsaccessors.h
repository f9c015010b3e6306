#pragma once

#include <QString>
#include <QVariant>

// Settings files of the main program and their process-wide caches.
//
// Working folder (the program folder): config.ini, webEngineConfig.ini.
// User configuration folder (QStandardPaths::AppConfigLocation, the XDG
// location on Linux): StateStorage.ini, unitConfig.json, FileReceiveRecord.ini.
//
// Each cache is read on first use and guarded by its own lock, so the HTTP
// server's connection threads may read while the GUI thread writes. Absent
// groups and keys read as empty text.

QString userConfigFolder();
QString configIniPath();
QString stateStoragePath();
QString unitConfigPath();

void loadConfigIni();
void loadStateStorage();
QString configValue(const QString &group, const QString &key);
QString stateStorageValue(const QString &group, const QString &key);
// Write StateStorage.ini and config.ini (the installed package stamps) and
// their caches; false when the file could not be written (IniCache::setValue:
// `error` says why, and file and cache keep the stored value). A page shows
// the failure with storeSetting (dialogs/storesetting.h).
bool setStateStorageconfigValue(const QString &group, const QString &key, const QVariant &value,
                                QString *error = nullptr);
bool setConfigValue(const QString &group, const QString &key, const QVariant &value, QString *error = nullptr);

// The saved interface language: StateStorage.ini, then config.ini, then the
// system language; never "Auto" (resolveSavedLanguage).
QString savedLanguage();
bool setSavedLanguage(const QString &language, QString *error = nullptr);

void loadUnitConfig();
QString unitOf(int deviceTypeId, int sensorId);
// Remembers the unit of a sensor that unitConfig.json lists (in the saved
// language); false only when the file could not be rewritten (`error` says
// why): a sensor the file does not list has no unit to remember.
bool setUnit(int deviceTypeId, int sensorId, const QString &unit, QString *error = nullptr);

bool isBidEdition();
bool isDataWidgetHidden();
QString labManualUrl();
// The update service: config.ini "UpdateService"/"URL" and
// "UpdateService"/"AccessKeyTemplate" (the key text with one "%1"), or the
// build's values; empty when neither is given.
QString updateServiceAddress();
QString updateAccessKeyTemplate();
QString programTitle();
// The web address written into every experiment document as its guide's and
// its thumbnail's: config.ini "Document"/"GuideAddress", empty by default.
QString documentGuideAddress();
// The map services' keys of the installation: config.ini "Map"/"TiandituToken"
// (32 hexadecimal digits) and "Map"/"GoogleKey" (39 letters, digits and
// "-"); empty when not set or not of that form, so a page address never
// carries anything else.
QString tiandituToken();
QString googleMapsKey();

// Cleared by the senior experiment manager before it hands over to the
// spectrometer or a pulse-oximetry program; read when the main window closes.
void setRecordGlobalFlag(bool on);
bool recordGlobalFlag();
