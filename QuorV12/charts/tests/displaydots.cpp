// Dots drawn at display resolution look as the library's dots drawn one by
// one: every pixel of either picture has a pixel of its colour within a pixel
// in the other, for the shapes a document draws, with and without
// antialiasing, on the screen and in an exported picture.
#include "charts/customplotex.h"
#include "testing/kitenvironment.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Twenty seconds recorded at 1 kHz: a wave that speeds up, with a little
// noise, a gap; many points a pixel column, slow stretches and fast ones.
void fill(QCPGraph *graph)
{
    QVector<double> keys, values;
    unsigned seed = 11;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double t = i / 1000.0;
        keys.append(t);
        values.append(i == 10000 ? std::nan("") : 4 * std::sin(t * (1 + t / 2)) + double(seed % 100) / 2000);
    }
    graph->setData(keys, values, true);
}

// Pixels of `a` (RGB32) with no pixel of their colour (each channel within
// `tolerance`) at most a pixel away in `b`.
int unmatched(const QImage &a, const QImage &b, int tolerance)
{
    const auto near = [tolerance](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance
               && std::abs(qBlue(p) - qBlue(q)) <= tolerance;
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                if (y + dy < 0 || y + dy >= b.height())
                    continue;
                const auto *other = reinterpret_cast<const QRgb *>(b.constScanLine(y + dy));
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = x + dx >= 0 && x + dx < b.width() && near(row[x], other[x + dx]);
            }
            n += !found;
        }
    }
    return n;
}

} // namespace

// Every shape a document draws, antialiased as on the screen and not (while
// the plot is dragged), on the screen and exported.
TEST(DisplayDots, LookAsTheDotsDrawnOneByOne)
{
    KitEnvironment kit;
    const QSize size(600, 300);
    const int pixels = size.width() * size.height();
    for (int shape = QCPScatterStyle::ssDot; shape <= QCPScatterStyle::ssPeace; ++shape)
        for (bool antialiased : {true, false})
            for (double side : {3.0, 12.0}) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << (antialiased ? " antialiased" : "") << " size " << side);
                QImage pictures[2][2]; // [one by one, at display resolution][on the screen, exported]
                for (bool display : {false, true}) {
                    CustomPlotEx plot(nullptr);
                    plot.resize(size);
                    plot.addGraph()->setData({0, 20}, {-5, 5}); // a curve under it
                    SmoothGraph *graph = plot.addGraph();
                    fill(graph);
                    graph->setPen(QPen(QColor(30, 90, 200), 4));
                    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape), QPen(QColor(200, 40, 40)),
                                                           Qt::NoBrush, side));
                    graph->setDotsAtDisplayResolution(display);
                    if (antialiased)
                        plot.setAntialiasedElements(QCP::aeAll);
                    else
                        plot.setNotAntialiasedElements(QCP::aeAll);
                    plot.xAxis->setRange(-1, 21);
                    plot.yAxis->setRange(-6, 6);
                    plot.replot(QCustomPlot::rpImmediateRefresh);
                    pictures[display][0] = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
                    pictures[display][1] = plot.toPixmap(size.width(), size.height()).toImage().convertToFormat(QImage::Format_RGB32);
                }
                for (int where : {0, 1}) {
                    const QImage &each = pictures[false][where];
                    const QImage &display = pictures[true][where];
                    ASSERT_EQ(each.size(), display.size());
                    // An antialiased edge's blend may differ a little.
                    const int tolerance = antialiased ? 40 : 0;
                    EXPECT_LT(unmatched(each, display, tolerance), pixels / 1000) << where;
                    EXPECT_LT(unmatched(display, each, tolerance), pixels / 1000) << where;
                }
            }
}
