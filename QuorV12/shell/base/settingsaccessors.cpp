/*
 * Gives the program named access to its settings files through three process-wide objects: a cache
 * of config.ini, a cache of StateStorage.ini and the unit table. Each is created at its first use
 * and finds its file through a path function. Free functions pass reads and writes on to them, and
 * the accessors further down turn raw texts into flags, addresses and checked keys. The language
 * links them: it is resolved from both caches and the system, and then selects the units.
 */
#include "settingsaccessors.h"

#include "logcategories.h"
#include "unitconfig.h"

#include "IniCache.h"
#include "MainProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

#include <atomic>

#ifndef QUORV12_LAB_MANUAL_URL
// Used only when the build defines no value of its own.
#define QUORV12_LAB_MANUAL_URL ""
#endif
#ifndef QUORV12_UPDATE_SERVICE_URL
#define QUORV12_UPDATE_SERVICE_URL ""
#endif
#ifndef QUORV12_UPDATE_ACCESS_KEY
#define QUORV12_UPDATE_ACCESS_KEY ""
#endif

namespace {

const QString kLanguageGroup = QStringLiteral("LanguageConfig");
const QString kLanguageKey = QStringLiteral("Language");

// A static inside the function is created at the first call, so use does not depend on the order
// in which source files initialise their globals.
IniCache &configCache()
{
    static IniCache cache(configIniPath);
    return cache;
}

// Loading the state cache reads the configuration cache for the language;
// the configuration cache never reads the state cache, so the two locks are
// always taken in the same order.
IniCache &stateCache()
{
    // Works on the groups just being loaded. Calling savedLanguage() here instead would come back
    // to this same cache in the middle of its loading.
    static IniCache cache(stateStoragePath, [](IniCache::Groups &groups) {
        const QString language =
            resolveSavedLanguage(groups.value(kLanguageGroup).value(kLanguageKey),
                                 configValue(kLanguageGroup, kLanguageKey),
                                 QLocale::system().name());
        addStateStorageDefaults(groups, language);
    });
    return cache;
}

UnitConfig &unitConfig()
{
    static UnitConfig config(unitConfigPath);
    return config;
}

// "1" and "-1" are set; "0", an empty text and words such as "true" are not, since only a whole
// number other than 0 counts.
bool nonZeroFlag(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value != 0;
}

// Atomic, so it can be set and read on different threads without a lock.
std::atomic<bool> g_recordGlobalFlag{true};

} // namespace

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString configIniPath()
{
    // Follows the working folder of the process, so a change of that folder changes the path this
    // returns.
    return QDir::currentPath() + QStringLiteral("/config.ini");
}

QString stateStoragePath()
{
    return userConfigFolder() + QStringLiteral("/StateStorage.ini");
}

QString unitConfigPath()
{
    return userConfigFolder() + QStringLiteral("/unitConfig.json");
}

void loadConfigIni()
{
    configCache().load();
}

void loadStateStorage()
{
    stateCache().load();
}

QString configValue(const QString &group, const QString &key)
{
    return configCache().value(group, key);
}

QString stateStorageValue(const QString &group, const QString &key)
{
    return stateCache().value(group, key);
}

bool setConfigValue(const QString &group, const QString &key, const QVariant &value, QString *error)
{
    return configCache().setValue(group, key, value, error);
}

bool setStateStorageconfigValue(const QString &group, const QString &key, const QVariant &value, QString *error)
{
    qCDebug(lcQuorConfig) << "setStateStorageconfigValue:" << stateStoragePath();
    return stateCache().setValue(group, key, value, error);
}

QString savedLanguage()
{
    // Resolved anew at each call, so a language saved during the run is seen by the next caller.
    return resolveSavedLanguage(stateStorageValue(kLanguageGroup, kLanguageKey),
                                configValue(kLanguageGroup, kLanguageKey),
                                QLocale::system().name());
}

bool setSavedLanguage(const QString &language, QString *error)
{
    return setStateStorageconfigValue(kLanguageGroup, kLanguageKey, language, error);
}

void loadUnitConfig()
{
    unitConfig().load();
}

QString unitOf(int deviceTypeId, int sensorId)
{
    // Units are kept per language, so the same sensor can have another unit after the language
    // changes.
    return unitConfig().unitOf(deviceTypeId, sensorId, savedLanguage());
}

bool setUnit(int deviceTypeId, int sensorId, const QString &unit, QString *error)
{
    QString why;
    // A local text is needed because `error` may be null, while the empty text is what tells the
    // cases apart: false without a reason means the sensor is not listed, which counts as success;
    // false with a reason is a failed write.
    if (unitConfig().setUnit(deviceTypeId, sensorId, savedLanguage(), unit, &why) || why.isEmpty())
        return true;
    if (error)
        *error = why;
    return false;
}

bool isBidEdition()
{
    return nonZeroFlag(configValue(QStringLiteral("App"), QStringLiteral("is_bid")));
}

bool isDataWidgetHidden()
{
    return nonZeroFlag(configValue(QStringLiteral("App"), QStringLiteral("dataWidgetIsHide")));
}

QString labManualUrl()
{
    const QString url = configValue(QStringLiteral("IP"), QStringLiteral("LabManualURL"));
    // A value in config.ini takes precedence over the one given at build time.
    return url.isEmpty() ? QStringLiteral(QUORV12_LAB_MANUAL_URL) : url;
}

QString documentGuideAddress()
{
    return configValue(QStringLiteral("Document"), QStringLiteral("GuideAddress"));
}

namespace {

QString keyOfForm(const QString &key, const char *pattern)
{
    // Anchored, so the whole text has to fit. Without that, a text of 33 hexadecimal digits would
    // pass the 32-digit pattern because part of it matches; here it yields an empty text.
    const QRegularExpression form(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
    return form.match(key).hasMatch() ? key : QString();
}

} // namespace

QString tiandituToken()
{
    return keyOfForm(configValue(QStringLiteral("Map"), QStringLiteral("TiandituToken")), "[0-9A-Fa-f]{32}");
}

QString googleMapsKey()
{
    return keyOfForm(configValue(QStringLiteral("Map"), QStringLiteral("GoogleKey")), "[0-9A-Za-z-]{39}");
}

QString updateServiceAddress()
{
    const QString url = configValue(QStringLiteral("UpdateService"), QStringLiteral("URL"));
    return url.isEmpty() ? QStringLiteral(QUORV12_UPDATE_SERVICE_URL) : url;
}

QString updateAccessKeyTemplate()
{
    // Returned as a template, with its placeholder still to be filled in by the caller.
    const QString key = configValue(QStringLiteral("UpdateService"), QStringLiteral("AccessKeyTemplate"));
    return key.isEmpty() ? QStringLiteral(QUORV12_UPDATE_ACCESS_KEY) : key;
}

QString programTitle()
{
    // The context "QObject" has to match the one in the translation file. The lookup happens at
    // each call, so the title follows the translators installed at that moment.
    return QCoreApplication::translate("QObject", "QuorV12");
}

void setRecordGlobalFlag(bool on)
{
    g_recordGlobalFlag = on;
}

bool recordGlobalFlag()
{
    return g_recordGlobalFlag;
}
