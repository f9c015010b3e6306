/*
 * Turns an environment variable into a checked font step and writes it to an INI state file. The
 * second function depends on the first, and bad input or a failed write ends the process.
 */
#include "layoutvariant.h"

#include <QSettings>
#include <QtGlobal>

std::optional<int> layoutFontStep()
{
    const QString text = qEnvironmentVariable("LAYOUT_FONT_STEP");
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int step = text.toInt(&ok);
    if (!ok || step < 0 || step > 4)
        qFatal("LAYOUT_FONT_STEP=%s is no zoom step (0 to 4)", qPrintable(text));
    return step;
}

std::optional<int> storeLayoutFontStep(const QString &stateStorageFile)
{
    const std::optional<int> step = layoutFontStep();
    if (step) {
        QSettings state(stateStorageFile, QSettings::IniFormat);
        state.setValue(QStringLiteral("font/ZoomFactorIndex"), *step);
        // Writes to disk now, so that status() below reports this write's outcome.
        state.sync();
        if (state.status() != QSettings::NoError)
            qFatal("the font step could not be stored in %s", qPrintable(stateStorageFile));
    }
    return step;
}
