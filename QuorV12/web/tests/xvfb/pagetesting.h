#pragma once

// Helpers of the web page tests on a virtual X screen.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>

class QWebEnginePage;
class QWidget;

constexpr int kPageTimeoutMs = 20000;

// Runs a script on the page and waits for its value.
QVariant runScript(QWebEnginePage *page, const QString &script);
// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int ms = kPageTimeoutMs);
bool waitForScript(QWebEnginePage *page, const QString &condition);
// The names of the calls the fixture page has recorded.
QStringList pageCalls(QWebEnginePage *page);

bool writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);

// Different colours among every fourth pixel of every fourth row.
int colourCount(const QImage &image);
// Checks that the widget's picture is not blank and keeps it in
// $WEB_SCREENSHOTS.
void keepScreenshot(QWidget *widget, const QString &name);
