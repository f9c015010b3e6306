// Shows the data table with two variables and 30 recorded rows, the list
// open, on the main window's background on the X screen, grabs the screen
// into a PNG and checks that the header colour is on it.
// Usage: collection_tableshot <png file>
#include "collection/widgets/plottablewidget.h"
#include "testing/screenshotchecks.h"
#include "testing/themedmainwindow.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"
#include "testing/WaitUntil.h"

#include "shell/base/themecolors.h"

#include <QApplication>
#include <QImage>
#include <QPropertyAnimation>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <png file>\n", argv[0]);
        return 2;
    }
    KitEnvironment kit;
    // On the main window's background, as the collection page shows it.
    QWidget window;
    plotTableWidget view(&window);
    (new QVBoxLayout(&window))->addWidget(&view);
    QMap<int, QMap<int, sensorView>> map;
    const char *const names[][3] = {{"T1", "温度", "°C"}, {"U1", "电压", "V"}};
    for (int v = 0; v < 2; ++v) {
        sensorView entry;
        entry.color = v ? QColor(40, 160, 60) : QColor(200, 40, 40);
        entry.variableInfo.varName = names[v][0];
        entry.variableInfo.name = names[v][1];
        entry.variableInfo.unit = names[v][2];
        entry.variableInfo.decimalNum = 2;
        entry.variableInfo.varCount = v + 1;
        entry.sensorInfo.sensorID = 30;
        map[0][v] = entry;
    }
    view.sensorSortMap(map);
    for (int row = 0; row < 2; ++row) {
        const QModelIndex index = view.variables()->index(row, 0);
        view.variables()->setData(index, true, Qt::UserRole + 11);
        view.listChecked(index, true);
    }
    {
        ManualClock clock; // the start steps at once; the loggers are none
        view.startButtonClicked();
        clock.advance(1000);
        std::map<int32, std::vector<dataLoggerDataInfo>> samples;
        for (int i = 0; i < 30; ++i)
            for (int v = 0; v < 2; ++v) {
                dataLoggerDataInfo d;
                d.vName = names[v][0];
                d.sensorID = 30;
                d.pointIndex = i;
                d.value = v ? 3 + std::sin(i / 5.0) : 20 + i * 0.25;
                samples[v].push_back(d);
            }
        view.updateDataLoggerData(samples);
    }
    if (!showThemedMainWindow(window)) {
        std::fprintf(stderr, "the view was not shown\n");
        return 1;
    }
    view.menuClicked(); // the list slides open
    const auto slid = [&] {
        const QList<QPropertyAnimation *> slides = view.findChildren<QPropertyAnimation *>();
        return std::ranges::all_of(slides, [](const QPropertyAnimation *a) { return a->state() == QAbstractAnimation::Stopped; });
    };
    if (!waitUntil(slid, 10000)) {
        std::fprintf(stderr, "the list never stopped sliding\n");
        return 1;
    }

    // The table drawn on the screen, its header in the theme's colour.
    const QColor header = themeColor(2);
    const auto showsHeader = [&header](const QImage &shot) {
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == header)
                    return true;
        return false;
    };
    QImage shot;
    waitUntil(
        [&] {
            shot = grabScreen(QString::fromLocal8Bit(argv[1]));
            return shot.isNull() || showsHeader(shot);
        },
        10000);
    if (shot.isNull())
        return 1;
    if (showsHeader(shot))
        return 0;
    std::fprintf(stderr, "no header colour on the screen\n");
    return 1;
}
