/*
 * Lets tests wait for asynchronous web pages in straight-line code, by running the event loop
 * until an answer or a time limit.
 */
#include "pagetesting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QWebEnginePage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

QVariant runScript(QWebEnginePage *page, const QString &script)
{
    // Shared with the callback, which may still run after a timeout has ended this function; the
    // optional tells "no answer yet" from an invalid value.
    auto result = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    QElapsedTimer clock;
    clock.start();
    while (!result->has_value() && clock.elapsed() < kPageTimeoutMs)
        QTest::qWait(10);
    // A timeout yields an invalid QVariant, which reads as false, 0 or an empty list.
    return result->value_or(QVariant());
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (condition())
            return true;
        QTest::qWait(20);
    }
    // One last check, as the condition may have come true during the final wait.
    return condition();
}

bool waitForScript(QWebEnginePage *page, const QString &condition)
{
    // Each check may itself wait kPageTimeoutMs, so a page that never answers takes about 40 s:
    // one check in the loop, one after it.
    return waitFor([&] { return runScript(page, condition).toBool(); });
}

QStringList pageCalls(QWebEnginePage *page)
{
    return runScript(page, "window.__calls.map(function (c) { return c.name; })").toStringList();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

void keepScreenshot(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    // EXPECT does not stop the function, so a blank picture is still saved for inspection.
    EXPECT_GE(colourCount(image), 4) << name.toStdString() << " looks blank";
    const QString folder = qEnvironmentVariable("WEB_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(folder + '/' + name);
}
