// The chart's curves draw a long curve as the library draws all its points,
// keep the picture of their line on the screen only while it stays right,
// draw dots only where they can be told apart, keep their spans and take
// smoothing back exactly.
#include "linechart/sampledcurve.h"

#include "charts/customplotex.h"
#include "testing/kitenvironment.h"

#include <QImage>
#include <QSemaphore>
#include <QSplitter>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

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

// Pixels whose colours differ by more than `tolerance` in a channel (a
// picture laid over the plot rounds its blending once more).
int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                 || std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    return n;
}

// As the window shows the plot: replotted into its buffers, then painted.
QImage onScreen(QCustomPlot &plot)
{
    plot.replot(QCustomPlot::rpImmediateRefresh);
    return plot.grab().toImage();
}

// A curve of a 2 px pen on `plot`, sized and ranged as on the screen.
SampledCurve *screenCurve(CustomPlotEx &plot)
{
    plot.resize(900, 500);
    auto *curve = new SampledCurve(plot.xAxis, plot.yAxis);
    curve->setPen(QPen(Qt::darkRed, 2));
    plot.xAxis->setRange(-5, 105);
    plot.yAxis->setRange(0, 110);
    return curve;
}

// `shown`, the plot's picture, must look as a plot of the same kind, size,
// view and antialiasing with a curve drawn afresh from the points of `curve`.
template<typename Plot>
void expectFresh(const Plot &plot, const SampledCurve &curve, const QImage &shown, const std::string &what)
{
    Plot freshPlot(nullptr);
    freshPlot.resize(plot.size());
    freshPlot.setNotAntialiasedElements(plot.notAntialiasedElements());
    auto *fresh = new SampledCurve(freshPlot.xAxis, freshPlot.yAxis);
    fresh->setPen(curve.pen());
    fresh->setSelection(curve.selection());
    fresh->data()->set(*curve.points());
    fresh->pointsChanged();
    freshPlot.xAxis->setRange(plot.xAxis->range());
    freshPlot.yAxis->setRange(plot.yAxis->range());
    const QImage expected = onScreen(freshPlot);
    ASSERT_EQ(shown.size(), expected.size()) << what;
    EXPECT_EQ(differingPixels(shown, expected, 2), 0) << what;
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

// On the screen a curve keeps the picture of its line once the view holds
// still and draws only what was appended since, and a kept picture whose
// view changed is drawn anew ahead of the curve's drawing: at its first
// drawing after each change below (cumulative), and with points appended,
// it must look as a curve drawn afresh from the same points and view, so no
// change may leave a stale picture.
TEST(SampledCurve, KeptLineLooksAsAFreshCurveAfterEachChange)
{
    KitEnvironment kit;
    const QVector<QCPCurveData> data = noisy(60000, true);
    CustomPlotEx plot(nullptr);
    SampledCurve *curve = screenCurve(plot);
    int appended = 0;
    const auto append = [&](int count) {
        for (const int end = std::min(int(data.size()), appended + count); appended < end; ++appended)
            curve->appendPoint(data.at(appended).key, data.at(appended).value);
    };
    append(20000);
    onScreen(plot);

    struct Change
    {
        const char *what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"points appended in small batches", [&] {
             for (int batch = 0; batch < 40; ++batch) {
                 append(250);
                 onScreen(plot);
             }
         }},
        {"value range cutting the curve", [&] { plot.yAxis->setRange(40, 100); }},
        {"key range", [&] { plot.xAxis->setRange(10, 60); }},
        {"pen", [&] { curve->setPen(QPen(Qt::darkBlue, 3)); }},
        {"plot resized", [&] { plot.resize(800, 450); }},
        {"antialiasing off", [&] { plot.setNotAntialiasedElements(QCP::aeAll); }},
        {"points removed", [&] { curve->removeKeysIn(30, 35); }},
        {"smoothed", [&] { curve->smoothMore(9); }},
        {"appended after smoothing", [&] {
             append(10000);
             onScreen(plot);
             append(10000);
         }},
        {"selected", [&] { curve->setSelection(QCPDataSelection(QCPDataRange(0, 100))); }},
    };
    for (const Change &change : changes) {
        change.apply();
        expectFresh(plot, *curve, onScreen(plot), std::string(change.what) + ", first drawn");
        onScreen(plot); // its picture made, where it was not drawn ahead
        append(200);
        expectFresh(plot, *curve, onScreen(plot), change.what);
    }
}

// Every thread of the pool taken by work that ends once released (or, as a
// bound for the test, after 20 s: counted as waited out).
class BusyPool
{
public:
    BusyPool()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_threads = pool->maxThreadCount();
        for (int i = 0; i < m_threads; ++i)
            pool->start([this] {
                m_taken.release();
                if (!m_done.tryAcquire(1, 20000))
                    ++m_waitedOut;
            });
        m_taken.acquire(m_threads);
    }
    ~BusyPool() { release(); }
    // The work waited out so far, then released.
    int release()
    {
        const int waited = m_waitedOut;
        m_done.release(m_threads - m_released);
        m_released = m_threads;
        QThreadPool::globalInstance()->waitForDone();
        return waited;
    }

private:
    int m_threads = 0;
    int m_released = 0;
    QSemaphore m_taken, m_done;
    std::atomic<int> m_waitedOut{0};
};

// A kept picture whose view changed is drawn ahead on the pool's threads;
// where every one of them is busy with work of its own (a file being read),
// the window draws it itself and does not wait for that work.
TEST(SampledCurve, KeptLineIsDrawnWhileEveryThreadOfThePoolIsBusy)
{
    KitEnvironment kit;
    CustomPlotEx plot(nullptr);
    SampledCurve *curve = screenCurve(plot);
    for (const QCPCurveData &point : noisy(20000, false))
        curve->appendPoint(point.key, point.value);
    onScreen(plot);
    onScreen(plot); // its picture kept

    BusyPool busy;
    plot.xAxis->setRange(10, 60);
    const QImage shown = onScreen(plot);
    EXPECT_EQ(busy.release(), 0) << "the drawing waited for the pool's other work";
    expectFresh(plot, *curve, shown, "drawn while the pool was busy");
}

// A plot squeezed to no width in its page's splitter while a run is
// collected is laid out at each replot, as its view follows the run, but not
// drawn: the drawing ahead its layout begins must be over when the replot
// returns, since the window then appends to the curve's points, or the run's
// history that the curve shows grows. A curve holding its points keeps every
// one appended, one showing a source is never read between replots, and with
// its width back the plot shows every point.
TEST(SampledCurve, ASqueezedPlotsDrawingAheadEndsWithItsReplot)
{
    KitEnvironment kit;
    struct GrowingSource : CurvePointSource
    {
        QVector<QCPCurveData> points;
        const std::atomic<bool> *replotting = nullptr;
        const std::thread::id window = std::this_thread::get_id();
        mutable std::atomic<int> readsBetweenReplots{0}; // off the window's thread
        qsizetype size() const override { return points.size(); }
        void read(qsizetype from, qsizetype count, QCPCurveData *out) const override
        {
            if (!*replotting && std::this_thread::get_id() != window)
                ++readsBetweenReplots;
            std::copy_n(points.constBegin() + from, count, out);
        }
    };
    QVector<QCPCurveData> data(100000); // a smooth line, quick to draw
    for (int i = 0; i < data.size(); ++i)
        data[i] = QCPCurveData(i, i / 1000.0, 50 + 30 * std::sin(i / 7000.0));
    for (const bool sourced : {false, true}) {
        SCOPED_TRACE(sourced ? "showing a source" : "holding its points");
        // The plotting library's own plot: one laid out to nothing has empty
        // paint buffers, and draws none of its parts.
        QSplitter page;
        page.resize(1000, 500);
        auto *plot = new QCustomPlot(&page);
        page.addWidget(new QWidget);
        page.setSizes({900, 100});
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        auto *curve = new SampledCurve(plot->xAxis, plot->yAxis);
        curve->setPen(QPen(Qt::darkRed, 2));
        plot->yAxis->setRange(0, 110);
        std::atomic<bool> replotting{false};
        // After the curve's own ends of a replot, connected as it was made.
        QObject::connect(plot, &QCustomPlot::beforeReplot, [&] { replotting = true; });
        QObject::connect(plot, &QCustomPlot::afterReplot, [&] { replotting = false; });
        const auto source = std::make_shared<GrowingSource>();
        source->replotting = &replotting;
        int appended = 0;
        const auto append = [&](int count) {
            for (const int end = std::min(int(data.size()), appended + count); appended < end; ++appended) {
                if (sourced)
                    source->points.append(data.at(appended));
                else
                    curve->appendPoint(data.at(appended).key, data.at(appended).value);
            }
        };
        append(20000);
        if (sourced)
            curve->showSource(source);
        while (appended < data.size()) {
            page.setSizes({900, 100});
            plot->xAxis->setRange(-5 + appended / 1000.0, 105 + appended / 1000.0);
            plot->replot();
            plot->replot(); // its picture kept
            page.setSizes({0, 1000});
            plot->xAxis->setRange(-4 + appended / 1000.0, 106 + appended / 1000.0); // as the axis follows the run
            plot->replot(); // laid out, not drawn
            append(5000);
        }
        EXPECT_EQ(plot->width(), 0);
        ASSERT_EQ(curve->pointCount(), data.size());
        const auto points = curve->points();
        int lost = 0;
        for (int i = 0; i < data.size(); ++i)
            lost += (points->constBegin() + i)->key != data.at(i).key;
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(source->readsBetweenReplots, 0);

        page.setSizes({900, 100});
        expectFresh(*plot, *curve, onScreen(*plot), "with its width back");
    }
}

// Of its kept picture a curve lays over the plot only the part drawn on: a
// flat line, a thin band of it, keeps the whole width of its pen.
TEST(SampledCurve, KeptFlatLineKeepsTheWidthOfItsPen)
{
    KitEnvironment kit;
    CustomPlotEx plot(nullptr), libraryPlot(nullptr);
    auto *curve = new SampledCurve(plot.xAxis, plot.yAxis);
    auto *library = new QCPCurve(libraryPlot.xAxis, libraryPlot.yAxis);
    for (CustomPlotEx *each : {&plot, &libraryPlot}) {
        each->resize(900, 500);
        each->xAxis->setRange(0, 100);
        each->yAxis->setRange(0, 110);
    }
    for (QCPCurve *each : {static_cast<QCPCurve *>(curve), library})
        each->setPen(QPen(Qt::darkGreen, 6));
    const auto append = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            curve->appendPoint(i * 0.01, 55);
            library->addData(i, i * 0.01, 55);
        }
    };
    append(0, 5000);
    onScreen(plot);
    onScreen(plot); // its picture made
    append(5000, 6000);
    EXPECT_LT(differingPixels(onScreen(plot), onScreen(libraryPlot), 2), 900 * 500 / 1000);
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

// A curve showing points kept elsewhere draws, spans, answers a click and
// hands out its points as the same curve holding them; a point appended
// makes them its own.
TEST(SampledCurve, ACurveShowingASourceActsAsOneHoldingItsPoints)
{
    KitEnvironment kit;
    struct VectorSource : CurvePointSource
    {
        QVector<QCPCurveData> points;
        qsizetype size() const override { return points.size(); }
        void read(qsizetype from, qsizetype count, QCPCurveData *out) const override
        {
            std::copy_n(points.constBegin() + from, count, out);
        }
    };
    auto source = std::make_shared<VectorSource>();
    source->points = noisy(50000, true); // several reads' worth, gaps included
    CustomPlotEx ownPlot(nullptr), sourcedPlot(nullptr);
    auto *own = new SampledCurve(ownPlot.xAxis, ownPlot.yAxis);
    own->data()->set(source->points, true);
    own->pointsChanged();
    auto *sourced = new SampledCurve(sourcedPlot.xAxis, sourcedPlot.yAxis);
    sourced->appendPoint(1, 1); // the points before go
    sourced->showSource(source);

    EXPECT_EQ(differingPixels(render(own, ownPlot), render(sourced, sourcedPlot)), 0);
    for (bool keys : {true, false}) {
        QCPRange a, b;
        ASSERT_TRUE(sourced->span(keys, &b));
        own->span(keys, &a);
        EXPECT_EQ(a, b);
        bool found = false;
        EXPECT_EQ(sourced->getKeyRange(found, QCP::sdPositive), own->getKeyRange(found, QCP::sdPositive));
    }
    const QPointF onLine = own->coordsToPixels(source->points[1234].key, source->points[1234].value);
    EXPECT_EQ(sourced->selectTest(onLine, false), own->selectTest(onLine, false));
    EXPECT_EQ(sourced->pointCount(), 50000);
    const QMap<double, double> mine = sourced->keyValueMap(), theirs = own->keyValueMap();
    ASSERT_EQ(mine.keys(), theirs.keys());
    for (auto a = mine.cbegin(), b = theirs.cbegin(); a != mine.cend(); ++a, ++b)
        ASSERT_TRUE(a.value() == b.value() || (std::isnan(a.value()) && std::isnan(b.value()))) << a.key();

    // Points appended to the source join the drawing.
    for (int i = 0; i < 300; ++i)
        source->points.append(QCPCurveData(50000 + i, 100 + i * 0.01, 10));
    own->data()->set(source->points, true);
    own->pointsChanged();
    EXPECT_EQ(differingPixels(render(own, ownPlot), render(sourced, sourcedPlot)), 0);

    sourced->appendPoint(104, 60);
    EXPECT_EQ(sourced->source(), nullptr);
    source->points.clear();
    EXPECT_EQ(sourced->pointCount(), 50301);
    EXPECT_EQ((sourced->points()->constEnd() - 1)->key, 104);
}
