// Experiment 4009, forced vibration and resonance: the strict five-point
// crests and troughs of a position curve, and the window taking a selected
// stretch of a run into its groups, or refusing it.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment4009.h"

#include <QLocale>

#include <cmath>

namespace {

// x = amplitude · sin(2π f t) sampled every 0.02 s for indices 0..last.
QMap<double, double> sine(double amplitude, double frequency, int last)
{
    QMap<double, double> x;
    for (int k = 0; k <= last; ++k)
        x.insert(0.02 * k, amplitude * std::sin(2 * M_PI * frequency * 0.02 * k));
    return x;
}

QMap<double, double> samples(const QList<double> &values)
{
    QMap<double, double> x;
    for (qsizetype k = 0; k < values.size(); ++k)
        x.insert(0.02 * double(k), values[k]);
    return x;
}

TEST(WaveAnalysis, CrestsAndTroughsOfFivePointsGiveTheOscillation)
{
    // Two seconds at 1.25 Hz: extremes at 0.2, 0.6, 1.0, 1.4 and 1.8 s; the
    // odd fifth is dropped, so four extremes span one and a half periods.
    const waveAnalysis waves = analyseWaves(sine(0.1, 1.25, 100));
    EXPECT_EQ(waves.waves, 2);
    EXPECT_NEAR(waves.period, 0.80, 1e-9);
    EXPECT_NEAR(waves.frequency, 1.25, 1e-9);
    EXPECT_NEAR(waves.amplitude, 0.1 * 1.045, 1e-9);

    const struct
    {
        const char *what;
        QList<double> x;
        int waves;
        double period;
    } cases[] = {
        // The last five-point window is not examined: a crest in it is missed.
        {"exactly five points", {0, 1, 2, 1, 0}, 0, 0},
        {"a crest at the third-last point", {0, 0, 0, 0, 1, 2, 1, 0}, 0, 0},
        {"one extreme alone", {0, 1, 2, 1, 0, -1}, 0, 0},
        // Crest at 0.04 s, trough at 0.12 s, crest at 0.20 s: the third goes.
        {"an odd count of extremes", {0, 1, 2, 1, 0, -1, -2, -1, 0, 1, 2, 1, 0, -1}, 1, 0.16},
        // A flat top is no crest.
        {"a flat top", {0, 1, 2, 2, 1, 0, -1}, 0, 0},
    };
    for (const auto &c : cases) {
        const waveAnalysis w = analyseWaves(samples(c.x));
        EXPECT_EQ(w.waves, c.waves) << c.what;
        EXPECT_NEAR(w.period, c.period, 1e-9) << c.what;
        EXPECT_EQ(w.frequency == 0, c.period == 0) << c.what;
    }
}

class Experiment4009 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment4009>();
        plot = part<CustomPlotEx>(window, "xtPlot");
        connectCart();
        reportInTurn({position()});
        advance(2000);
        takeRequests();
    }

    // A run of two seconds of x = 0.1 · sin(2π · 1.25 · t).
    void recordSine()
    {
        press(window, "startButton");
        advance(800);
        std::vector<std::pair<int64_t, double>> x;
        for (const auto &[t, value] : sine(0.1, 1.25, 100).asKeyValueRange())
            x.push_back({std::llround(t / 0.02), value});
        reportSamples("x1", x);
        press(window, "stopButton");
        advance(1000);
    }
    QStringList take(const char *grams, const char *frequency, double from = -0.01, double to = 2.01)
    {
        part<QLineEdit>(window, "massEdit")->setText(QString::fromLatin1(grams));
        part<QLineEdit>(window, "sourceFrequencyEdit")->setText(QString::fromUtf8(frequency));
        if (iconOf(window, "selectAreaButton") != "zoon_Selected") // a refusal keeps it open
            press(window, "selectAreaButton");
        selectKeys(plot, from, to);
        return boxesOf([&] { press(window, "acquireButton"); });
    }
    QStringList group(int g) const
    {
        QStringList texts;
        for (int row = 0; row < 6; ++row)
            texts << cell(window, row, g);
        return texts;
    }

    experiment4009 *window = nullptr;
    CustomPlotEx *plot = nullptr;
};

TEST_F(Experiment4009, ASelectedStretchFillsAGroupAndItsFrequencyPoint)
{
    recordSine();
    EXPECT_EQ(take("500", "1.25"), QStringList());
    EXPECT_EQ(group(0), (QStringList{"2", "0.10", "1.25", "0.80", "1.25", "0.50"}));
    CustomPlotEx *fm = part<CustomPlotEx>(window, "fmPlot");
    ASSERT_EQ(fm->graph(0)->dataCount(), 1);
    EXPECT_DOUBLE_EQ(fm->graph(0)->data()->at(0)->key, 2.0);
    EXPECT_DOUBLE_EQ(fm->graph(0)->data()->at(0)->value, 1.25 * 1.25);
}

TEST_F(Experiment4009, TakingRefusesWhatHasNoGroup)
{
    recordSine();
    const QString typeBoth = QStringLiteral("提示: 请输入小车质量和振源频率");
    // A mass of 4 g shows as 0.00 kg; an empty field; no source frequency.
    EXPECT_EQ(take("4", "1.25"), QStringList{typeBoth});
    EXPECT_EQ(take("", "1.25"), QStringList{typeBoth});
    EXPECT_EQ(take("500", ""), QStringList{typeBoth});
    EXPECT_EQ(take("500", "1.25", 0.5, 0.55), QStringList{QStringLiteral("提示: 请正确选区")});
    EXPECT_EQ(group(0), QStringList(6, QString()));
    // Half a period holds one extreme only: the frequency row stays empty.
    EXPECT_EQ(take("20", "1.25", 0.0, 0.4), QStringList());
    EXPECT_EQ(group(0), (QStringList{"0", "0.00", "", "0.00", "1.25", "0.02"}));
}

TEST_F(Experiment4009, TheSourceFrequencyIsReadInTheLocaleItWasTypedIn)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    delete window;
    window = open<experiment4009>();
    plot = part<CustomPlotEx>(window, "xtPlot");
    connectCart();
    reportInTurn({position()});
    advance(2000);
    recordSine();
    const QStringList boxes = take("500", "1,25");
    QLocale::setDefault(before);
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(cell(window, 4, 0), "1,25");
}

} // namespace
