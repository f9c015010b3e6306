// Shows a plot on the X screen with a smooth graph broken by a gap, a
// selection band with its width label and the cursor lines with their label,
// grabs the screen into a PNG and checks that the plot's colours are on it.
// Usage: charts_plotshot <png file>
#include "charts/customplotex.h"
#include "testing/screenshotchecks.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// sendEvent delivers at once, so the plot has handled this event before the next one is made.
// `button` is the one that changed and `held` the state after it: a move passes NoButton with the
// left one held, a release the left one with none held.
void send(QWidget &plot, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, plot.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&plot, &event);
}

// Wants the exact colour and stops at the first hit, so a shade blended by antialiasing does not
// count. A null image has no pixels and gives false.
bool holds(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Checked after QApplication, which takes the Qt options it knows out of argv, so `-platform
    // xcb` is not counted.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <png file>\n", argv[0]);
        return 2;
    }

    CustomPlotEx plot(nullptr);
    plot.setWindowTitle("plotshot");
    plot.resize(1200, 700);
    plot.move(0, 0);
    const QColor graphColour(200, 40, 40);
    SmoothGraph *graph = plot.addGraph();
    graph->setPen(QPen(graphColour, 3));
    graph->setSmooth(true);
    for (int i = 0; i <= 40; ++i) {
        // Keys run from 0 to 10 and values stay between 10 and 90, inside both axis ranges. The
        // gap at i = 18 falls on key 4.5, between the selection band and the cursor.
        const double key = i * 0.25;
        const bool gap = i == 18;
        graph->addData(key, gap ? std::numeric_limits<double>::quiet_NaN() : 50 + 40 * std::sin(key));
    }
    plot.xAxis->setRange(0, 10);
    plot.yAxis->setRange(0, 100);
    plot.xAxis->setLabel("t (s)");
    plot.yAxis->setLabel("T (°C)");
    plot.show();
    if (!QTest::qWaitForWindowExposed(&plot))
        return 3;
    plot.replot();

    // coordToPixel depends on the axis ranges and the plot's layout, so it is used only after the
    // window is exposed and replotted.
    auto at = [&](double key, double value) {
        return QPoint(int(plot.xAxis->coordToPixel(key)), int(plot.yAxis->coordToPixel(value)));
    };
    plot.openSelectArea();
    send(plot, QEvent::MouseButtonPress, at(1.5, 20), Qt::LeftButton, Qt::LeftButton);
    send(plot, QEvent::MouseMove, at(3.5, 20), Qt::NoButton, Qt::LeftButton);
    send(plot, QEvent::MouseButtonRelease, at(3.5, 20), Qt::LeftButton, Qt::NoButton);
    plot.showVerticalCursorAt(true, 6.5, true);
    plot.showHorizontalCursor(true, true);
    plot.showVerticalCursorAt(true, 6.5, true);
    plot.replot();

    const QImage shot = screenOnceDrawn(QString::fromLocal8Bit(argv[1]), &plot, 16);
    if (shot.isNull())
        return 4;
    const QLabel *width = plot.findChild<QLabel *>("selectAreaLabel");
    const QLabel *cursor = plot.findChild<QLabel *>("LineLabel");
    std::printf("band %d px wide, width label \"%s\", cursor label \"%s\"\n",
                plot.findChild<QRubberBand *>()->width(), qPrintable(width->text()),
                qPrintable(cursor->text()));
    // Failures are counted so that one run reports them together as exit code 1; codes 2 to 4 mean
    // the checks were not reached.
    int failures = 0;
    if (!width->isVisible() || !cursor->isVisible()) {
        std::fprintf(stderr, "a label is hidden\n");
        ++failures;
    }
    for (const QColor &colour : {graphColour, QColor(87, 152, 252)}) {
        if (!holds(shot, colour)) {
            std::fprintf(stderr, "colour %s is not on the screen\n", qPrintable(colour.name()));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
