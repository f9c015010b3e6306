/*
 * Sets Qt's display options, and the font dpi through the environment, where an empty value counts
 * as unset.
 */
#include "ProgramDisplay.h"

#include <QGuiApplication>

void useProgramDisplayDensity()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
}
