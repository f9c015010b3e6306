/*
 * Puts together the font state a program would start with and turns its zoom index into a factor.
 */
#include "walkzoom.h"

#include "IniCache.h"
#include "MainProgramSettings.h"
#include "testing/layoutvariant.h"

#include <QSettings>

double walkZoomFactor(const QString &language, const QString &configFile)
{
    IniCache::Groups state;
    // Tests whether a step is given, not its value, so step 0 counts. It goes in before the
    // defaults are added.
    if (const std::optional<int> step = layoutFontStep())
        state[QStringLiteral("font")].insert(QStringLiteral("ZoomFactorIndex"), QString::number(*step));
    addStateStorageDefaults(state, language);
    const QSettings shipped(configFile, QSettings::IniFormat);
    // Keys are looked up in the font group; a missing one gives an empty string.
    return zoomFactorFor(state.value(QStringLiteral("font")).value(QStringLiteral("ZoomFactorIndex")),
                         [&shipped](const QString &key) { return shipped.value(QStringLiteral("font/") + key).toString(); });
}
