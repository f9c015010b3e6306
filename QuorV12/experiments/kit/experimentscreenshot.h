#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

// The screenshot button of the experiment windows.

// "<folder>/<prefix><yyyy-MM-dd hh-mm-ss-zzz>.png" of the time; when a file
// of that name exists, "... (1).png", "... (2).png" and so on, the first free
// one. (The cart windows name theirs with the prefix "experiment".)
QString screenshotFileName(const QString &folder, const QDateTime &when, const QString &prefix = QString());

// Grabs the whole window and saves it as PNG under that name in `folder`
// (made with its parents when missing). The tool-tip font becomes the
// interface family at 20 points; "截图保存成功" then shows at the window's
// centre from a 0 ms call on the window, or "截图保存失败" at once (with the
// debug line "screen Capture failed"). True when the file was written: the
// window then says so (its screenCaptureFinish()), and its run counts as
// saved (experimentRunSaved).
bool saveExperimentScreenshot(QWidget *window, const QString &folder,
                              const QDateTime &when = QDateTime::currentDateTime());
