// The chart's curves draw a long curve as the library draws all its points,
// draw dots only where they can be told apart, keep their spans and take
// smoothing back exactly.
#include "linechart/sampledcurve.h"

#include "charts/customplotex.h"
#include "testing/kitenvironment.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A noisy curve of n points over 0 … 100, gaps included where asked.
QVector<QCPCurveData> noisy(int n, bool gaps)
{
    QVector<QCPCurveData> data(n);
    unsigned seed = 7;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double key = 100.0 * i / n;
        double value = 50 + 30 * std::sin(key / 7) + double(seed % 1000) / 50.0;
        if (gaps && i % 20011 == 5000)
            value = std::nan("");
        data[i] = QCPCurveData(i, key, value);
    }
    return data;
}

QImage render(QCPCurve *curve, CustomPlotEx &plot, QCPRange keys = QCPRange(-5, 105))
{
    curve->setPen(QPen(Qt::black, 1));
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.xAxis->setRange(keys);
    plot.yAxis->setRange(0, 110);
    return plot.toPixmap(900, 500).toImage();
}

int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(SampledCurve, DrawsLikeTheWholeCurve)
{
    KitEnvironment kit;
    for (bool gaps : {false, true}) {
        const QVector<QCPCurveData> data = noisy(200000, gaps);
        CustomPlotEx wholePlot(nullptr), sampledPlot(nullptr);
        auto *whole = new QCPCurve(wholePlot.xAxis, wholePlot.yAxis);
        whole->data()->set(data, true);
        auto *sampled = new SampledCurve(sampledPlot.xAxis, sampledPlot.yAxis);
        sampled->data()->set(data, true);
        sampled->pointsChanged();
        const QImage expected = render(whole, wholePlot);
        const QImage drawn = render(sampled, sampledPlot);
        ASSERT_EQ(expected.size(), drawn.size());
        EXPECT_LT(differingPixels(expected, drawn), expected.width() * expected.height() / 1000) << gaps;

        // Appended points join the kept drawing as they would the whole curve.
        for (int i = 0; i < 5000; ++i) {
            const double key = 100 + i * 0.001;
            whole->addData(200000 + i, key, 20 + (i % 7));
            sampled->appendPoint(key, 20 + (i % 7));
        }
        EXPECT_LT(differingPixels(render(whole, wholePlot), render(sampled, sampledPlot)),
                  expected.width() * expected.height() / 1000);
    }
}

TEST(SampledCurve, DotsOnlyWhereTheyCanBeToldApartSoZoomingInBringsThemBack)
{
    KitEnvironment kit;
    // 20 000 points over 100 keys: some 25 a pixel column in the whole
    // view; over two keys some two pixels apart, under the dots' width of
    // five: still a line; over half a key some nine pixels apart: dots.
    const QVector<QCPCurveData> data = noisy(20000, false);
    const QCPScatterStyle disc(QCPScatterStyle::ssDisc, 5);
    CustomPlotEx linePlot(nullptr), dotsPlot(nullptr), libraryPlot(nullptr), dotsOnlyPlot(nullptr);
    auto *line = new SampledCurve(linePlot.xAxis, linePlot.yAxis);
    auto *dotted = new SampledCurve(dotsPlot.xAxis, dotsPlot.yAxis);
    auto *dotsOnly = new SampledCurve(dotsOnlyPlot.xAxis, dotsOnlyPlot.yAxis);
    auto *library = new QCPCurve(libraryPlot.xAxis, libraryPlot.yAxis);
    for (QCPCurve *curve : {static_cast<QCPCurve *>(line), static_cast<QCPCurve *>(dotted),
                            static_cast<QCPCurve *>(dotsOnly), library})
        curve->data()->set(data, true);
    for (SampledCurve *curve : {line, dotted, dotsOnly})
        curve->pointsChanged();
    for (QCPCurve *curve : {static_cast<QCPCurve *>(dotted), static_cast<QCPCurve *>(dotsOnly), library})
        curve->setScatterStyle(disc);
    dotsOnly->setLineStyle(QCPCurve::lsNone);
    const int pixels = 900 * 500;

    const QImage lineAlone = render(line, linePlot);
    EXPECT_GT(differingPixels(lineAlone, render(library, libraryPlot)), pixels / 50) << "the library dots every point";
    EXPECT_LT(differingPixels(lineAlone, render(dotted, dotsPlot)), pixels / 2000)
        << "a dense view shows the line alone, save a sparse column at its ends";
    const QImage empty = [] {
        CustomPlotEx plot(nullptr);
        return render(new SampledCurve(plot.xAxis, plot.yAxis), plot);
    }();
    EXPECT_GT(differingPixels(empty, render(dotsOnly, dotsOnlyPlot)), pixels / 50) << "dots alone stay";

    const QCPRange closer(50, 52);
    EXPECT_LT(differingPixels(render(line, linePlot, closer), render(dotted, dotsPlot, closer)), pixels / 2000)
        << "dots closer than their width are no dots";
    const QCPRange zoomed(50, 50.5);
    const QImage withDots = render(dotted, dotsPlot, zoomed);
    EXPECT_GT(differingPixels(render(line, linePlot, zoomed), withDots), pixels / 400) << "zoomed in, the dots are back";
    EXPECT_LT(differingPixels(render(library, libraryPlot, zoomed), withDots), pixels / 1000)
        << "as the library draws every dot";
}

TEST(SampledCurve, SpansFollowAppendsAndSmoothingComesBackExactly)
{
    CustomPlotEx plot(nullptr);
    auto *curve = new SampledCurve(plot.xAxis, plot.yAxis);
    QCPRange range;
    EXPECT_FALSE(curve->span(true, &range));
    curve->appendPoint(3, 10);
    curve->appendPoint(1, -4);
    curve->appendPoint(2, std::nan(""));
    ASSERT_TRUE(curve->span(true, &range));
    EXPECT_EQ(range, QCPRange(1, 3));
    curve->appendPoint(9, 40);
    ASSERT_TRUE(curve->span(false, &range));
    EXPECT_EQ(range, QCPRange(-4, 40));

    QMap<double, double> raw;
    for (int i = 0; i < 30; ++i)
        raw.insert(i, (i * 37) % 11);
    curve->setPoints(raw);
    curve->smoothMore(4);
    curve->smoothMore(2);
    curve->appendPoint(30, 5); // kept in the raw points too
    curve->removeKeysIn(10, 12);
    curve->smoothLess();
    curve->smoothLess();
    raw.insert(30, 5);
    raw.remove(10);
    raw.remove(11);
    raw.remove(12);
    EXPECT_EQ(curve->keyValueMap(), raw);
    EXPECT_EQ(curve->level(), 0);
}
