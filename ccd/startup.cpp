/*
 * Turns the saved settings into the interface's global values, translators and application font.
 * The font is set last because it is built from the two globals filled before it.
 */
#include "startup.h"

#include "ccdlogging.h"
#include "language.h"
#include "MainProgramSettings.h"
#include "settings.h"

#include <QApplication>

#include <algorithm>

void configureInterface(QCoreApplication &app)
{
    const QString fontGroup = QStringLiteral("font");
    const QString zoomIndex = stateStorageValue(fontGroup, QStringLiteral("ZoomFactorIndex"));
    uiFontFamily = stateStorageValue(fontGroup, QStringLiteral("Family"));
    qCDebug(lcCcdApp) << "ZoomFactorIndex:" << zoomIndex.toInt();
    qCDebug(lcCcdApp) << "MicrosoftYaHei:" << uiFontFamily;
    // An absent family reads as empty text, which would otherwise replace the default the global
    // started with.
    if (uiFontFamily.isEmpty())
        uiFontFamily = QStringLiteral("Microsoft YaHei");
    // The index comes from the state file, but the factors are looked up in config.ini.
    m_FontSizemagnification = zoomFactorFor(zoomIndex, [&](const QString &key) { return configValue(fontGroup, key); });

    installTranslators(app, translationFileList());

    qCDebug(lcCcdApp) << "m_FontSizemagnification:" << m_FontSizemagnification;
    QApplication::setFont(applicationFont(uiFontFamily, m_FontSizemagnification));
}

int installTranslators(QCoreApplication &app, const QStringList &files)
{
    return int(installTranslationFiles(&app, files).size());
}

QFont applicationFont(const QString &family, double magnification)
{
    QFont font(family);
    // Fractions are kept, unlike in bodyPoints(): a magnification of 1.1 gives 13.2 points.
    font.setPointSizeF(std::max<double>(kSmallestBodyPoints, 12 * magnification));
    return font;
}
