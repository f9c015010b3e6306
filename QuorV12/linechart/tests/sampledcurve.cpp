// The chart's curves draw a long curve as the library draws all its points,
// keep their spans and take smoothing back exactly.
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

QImage render(QCPCurve *curve, CustomPlotEx &plot)
{
    curve->setPen(QPen(Qt::black, 1));
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.xAxis->setRange(-5, 105);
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
