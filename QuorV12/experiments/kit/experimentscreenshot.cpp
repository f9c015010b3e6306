/*
 * Turns a window's current look into a PNG file and reports the result to the user and to the run
 * tracking. The picture is grabbed first, then a free file name is chosen and the file written.
 * Only a successful write marks the window's run as saved, so a failed one leaves its points
 * counted as unsaved and a later close still asks about them.
 */
#include "experimentscreenshot.h"

#include "experimentrun.h"

#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

QString screenshotFileName(const QString &folder, const QDateTime &when, const QString &prefix)
{
    const QString stem =
        folder + QLatin1Char('/') + prefix + when.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz"));
    QString name = stem + QStringLiteral(".png");
    // With "x.png" and "x (1).png" present, the loop tests both and ends at "x (2).png". Nothing
    // reserves the name, so it should be used at once.
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral(" (%1).png").arg(n);
    return name;
}

bool saveExperimentScreenshot(QWidget *window, const QString &folder, const QDateTime &when)
{
    const QPixmap picture = window->grab(window->rect());
    QDir().mkpath(folder);
    const QString file = screenshotFileName(folder, when);
    QToolTip::setFont(QFont(uiFontFamily, 20));
    const bool saved = !picture.isNull() && replacePictureFile(file, picture.toImage(), "PNG");
    const auto showTip = [window](const char *text) {
        QToolTip::showText(window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2)),
                           QCoreApplication::translate("experimentScreenshot", text), window);
    };
    if (saved) {
        experimentRunSaved(window);
        // The deferred call checks this pointer first because showTip holds the plain window
        // pointer, which must not be used once the window is gone.
        QPointer<QWidget> shown(window);
        delayCall(window, 0, [shown, showTip] {
            if (shown)
                showTip(QT_TRANSLATE_NOOP("experimentScreenshot", "截图保存成功"));
        });
    } else {
        qCDebug(lcQuorExperiments) << "screen Capture failed";
        showTip(QT_TRANSLATE_NOOP("experimentScreenshot", "截图保存失败"));
    }
    return saved;
}
