// Shows on the X screen a line chart with two curves, a straight-line fit and
// the spread legend ("line"), or the graph view's chart with two curves, a
// fit, its operations bar open and its curve list dropped down ("graph"), and
// grabs the screen into a PNG.
// Usage: linechart_shot <png file> line|graph
#include "linechart/graphview/chartwidget.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/lt_chartsetwidget.h"
#include "linechart/lt_legendwidget.h"
#include "testing/dialogdriver.h"
#include "testing/screenshotchecks.h"
#include "testing/WaitUntil.h"

#include "charts/customplotex.h"
#include "testing/kitenvironment.h"

#include <QApplication>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <QAbstractAnimation>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Waits for the widget's animations (a bar opening, a list dropping down) to
// have ended and for the calls they queued; false when one never ended.
bool settled(const QWidget *widget)
{
    const bool ended = waitUntil(
        [widget] {
            const QList<QAbstractAnimation *> animations = widget->findChildren<QAbstractAnimation *>();
            return std::ranges::all_of(animations, [](const QAbstractAnimation *a) {
                return a->state() == QAbstractAnimation::Stopped;
            });
        },
        5000);
    DialogDriver::deliverPosted();
    return ended;
}

lT_curveProerty curve(const char *key, const char *name, const QColor &colour)
{
    lT_curveProerty r;
    r.curveKey = key;
    r.curveName = QString::fromUtf8(name);
    r.pointProerty = {true, 6, 1, colour, lT_curveStyle(5)};
    r.lineProerty = {true, 2, 1, colour, lT_curveStyle(1)};
    r.xName = QStringLiteral("时间");
    r.xUnit = QStringLiteral("s");
    r.yName = QStringLiteral("电压");
    r.yUnit = QStringLiteral("V");
    return r;
}

QMap<double, double> wave(double amplitude, double offset)
{
    QMap<double, double> points;
    for (int i = 0; i <= 40; ++i)
        points.insert(i * 0.5, offset + amplitude * std::sin(i * 0.3) + i * 0.8);
    return points;
}

drawStruct request(const char *y, double offset)
{
    drawStruct plot;
    plot.xVar.varName = "time";
    plot.xVar.name = "时间";
    plot.xVar.unit = "s";
    plot.yVar.varName = y;
    plot.yVar.name = y;
    plot.yVar.unit = "V";
    plot.points = wave(10, offset);
    plot.showLine = true;
    plot.showPoints = true;
    return plot;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <png file> line|graph\n", argv[0]);
        return 2;
    }
    KitEnvironment kit;
    const QString which = QString::fromLatin1(argv[2]);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget *shown = nullptr;
    lineTypeChartWidget line;
    chartWidget graph;
    if (which == QLatin1String("line")) {
        line.plotId = 0;
        line.setRangeZoom(true);
        line.addCurve(curve("a", "电压1", QColor(40, 90, 220)), 0, wave(10, 20));
        line.addCurve(curve("b", "电压2", QColor(30, 170, 60)), 0, wave(6, 50));
        line.curveLT_FITTING(QStringLiteral("a"), LT_LINE);
        line.rescaleToData();
        shown = &line;
    } else {
        graph.drawPlot(request("U1", 20));
        graph.drawPlot(request("U2", 50));
        graph.curveFitting(QStringLiteral("time_U1"), LT_LINE);
        shown = &graph;
    }
    shown->setGeometry(screen);
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown)) {
        std::fprintf(stderr, "the chart was not shown\n");
        return 1;
    }
    if (which == QLatin1String("line")) {
        line.legendWidget()->foldButtonWidget()->click();
        if (!waitUntil([&] { return line.legendWidget()->isExpanded(); }, 5000)) {
            std::fprintf(stderr, "the legend did not spread\n");
            return 1;
        }
        line.resize(line.size()); // lays the spread legend out
        QApplication::sendPostedEvents();
        line.plotWidget()->replot();
    } else {
        graph.menu1Clicked();
        if (!waitUntil([&] { return graph.operationsBar()->width() > 0; }, 5000) || !settled(&graph)) {
            std::fprintf(stderr, "the operations bar did not open\n");
            return 1;
        }
        graph.menu2Clicked();
        if (!waitUntil([&] { return graph.curveSet()->isVisible() && graph.curveSet()->curveModel()->rowCount() == 3; },
                       5000)) {
            std::fprintf(stderr, "the curve list did not drop down with three curves\n");
            return 1;
        }
    }
    if (!settled(shown)) {
        std::fprintf(stderr, "the chart never came to rest\n");
        return 1;
    }
    // The curve list is a window of its own over the graph's chart.
    const QWidget *last = which == QLatin1String("line") ? static_cast<QWidget *>(shown) : graph.curveSet();
    const QImage shot = screenOnceDrawn(QString::fromLocal8Bit(argv[1]), last, 16);
    if (shot.isNull())
        return 1;
    return 0;
}
