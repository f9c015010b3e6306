// The windows of the cart pulled by the motor trailer at a constant speed
// (4011, 4012) on a virtual X screen with the real libraries and the
// simulated cart (loggersim --model 14) on a pseudo-terminal, opened by the
// registry and used as a pupil does: the trailer set in its panel, a run to
// the track's end, then a stretch selected and divided into sections (4011)
// or a point chosen and the speeds around it taken (4012). Every speed
// follows the trailer's. Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/experiment4011.h"
#include "experiments/cart/experiment4012.h"
#include "experiments/cart/moviraexpmanagement.h"
#include "experiments/cart/cartpicture.h"
#include "experiments/cart/qanimationstackedwidget.h"
#include "experiments/cart/trailerwidget.h"

#include "charts/customplotex.h"
#include "shell/base/experimentcatalogue.h"
#include "testing/qtprinters.h"

#include "cartsession.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

constexpr double kTrailerSpeed = 0.12; // m/s: the panel's 12 cm/s

// Shown numbers are cut to hundredths: within 1 % of the value and at most
// 0.01 below it.
void expectShown(const QString &text, double value, const std::string &what)
{
    bool ok = false;
    const double shown = QLocale().toDouble(text, &ok);
    ASSERT_TRUE(ok) << what << ": '" << text.toStdString() << "'";
    EXPECT_LE(shown, value * 1.01) << what;
    EXPECT_GE(shown, value * 0.99 - 0.01) << what;
}

class SectionSpeedEndToEnd : public CartSession
{
protected:
    void SetUp() override
    {
        CartSession::SetUp();
        buildExperimentCatalogue();
    }
    void TearDown() override
    {
        delete window.data();
        CartSession::TearDown();
    }

    // The window of `id` opened by the registry once the cart is prepared
    // and shows its live display.
    template <typename Window>
    Window *open(int id)
    {
        if (!openCart({}) || !moviraExpManagement::getInstance()->enterExperiment(id))
            return nullptr;
        Window *opened = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *w = dynamic_cast<Window *>(widget))
                opened = w;
        window = opened;
        if (!opened || !QTest::qWaitForWindowExposed(opened))
            return nullptr;
        EXPECT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 5000)) << commands().join('|').toStdString();
        EXPECT_TRUE(commands().contains("D2 0D 00 00 00 00 00 02 00 00 00 02 00")) << commands().join('|').toStdString();
        return opened;
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *button) { CartSession::click(window, button); }
    bool pageShown(int page)
    {
        auto *stack = window->findChild<QAnimationStackedWidget *>();
        return waitUntil([&] { return stack->currentIndex() == page && stack->currentWidget()->isVisible(); }, 3000);
    }

    // The trailer set to 12 cm/s forward in its panel, as a pupil drags the slider.
    void setTrailer()
    {
        click("trailerButton");
        TrailerWidget *panel = shownTrailerPanelAt(12);
        ASSERT_NE(panel, nullptr);
        keepShot(window, QStringLiteral("cart%1_trailer_panel.png").arg(window->inherits("experiment4011") ? 4011 : 4012));
        const int settings = settingsReceived();
        panel->findChild<QToolButton *>("startButton")->click();
        settingReportedBack(settings);
    }

    // Start, the trailer pulling the cart to the track's end, where the run
    // ends by itself and the trailer stops.
    void recordTrailerRun()
    {
        click("startButton");
        EXPECT_TRUE(waitUntil([&] { return commands().contains("8B 06 00 01 00 00"); }, 3000))
            << "the trailer did not start";
        ASSERT_TRUE(waitUntil([&] { return pictureOf(child<QToolButton>("stopButton")) == ":/new/movira/stop_enable"; },
                              20000))
            << "the run did not end at the track's end";
        EXPECT_TRUE(waitUntil([&] { return commands().contains("8B 06 00 00 00 00"); }, 3000))
            << "the trailer still runs";
        ASSERT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 3000)) << "no live display after the run";
    }

    QPointer<QWidget> window;
};

TEST_F(SectionSpeedEndToEnd, Experiment4011SectionSpeedsEqualTheTrailersSpeed)
{
    auto *w = open<experiment4011>(4011);
    ASSERT_NE(w, nullptr);
    setTrailer();
    recordTrailerRun();
    auto *plot = child<CustomPlotEx>("xtPlot");
    // From 1 cm to 95 cm at 12 cm/s: about 7.8 s.
    ASSERT_GT(plot->graph(1)->dataCount(), 300);

    click("selectAreaButton");
    plot->xAxis->setRange(0.5, 6.5);
    plot->replot();
    plot->setSelectArea(1.0, 6.0);
    click("calculateButton");
    ASSERT_TRUE(pageShown(1));
    expectShown(child<QLineEdit>("timeEdit")->text(), 5.0, "Δt");
    expectShown(child<QLineEdit>("displacementEdit")->text(), 5.0 * kTrailerSpeed, "Δx");
    expectShown(child<QLineEdit>("averageSpeedEdit")->text(), kTrailerSpeed, "Δx/Δt");

    const struct
    {
        const char *button;
        const char *table;
        int sections;
    } divisions[] = {{"twoDivideButton", "halvesTable", 2},
                     {"fiveDivideButton", "fifthsTable", 5},
                     {"tenDivideButton", "tenthsTable", 10},
                     {"twentyDivideButton", "twentiethsTable", 20}};
    for (const auto &d : divisions) {
        SCOPED_TRACE(d.table);
        click(d.button);
        const std::vector<double> speeds = experiment4011::sectionSpeeds(plot->markerList());
        ASSERT_EQ(speeds.size(), size_t(d.sections));
        for (double v : speeds)
            EXPECT_NEAR(v, kTrailerSpeed, 0.01 * kTrailerSpeed);
        click("acquireButton");
        auto *table = child<QTableWidget>(d.table);
        int cells = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 1; column < table->columnCount(); ++column, ++cells)
                expectShown(table->item(row, column)->text(), kTrailerSpeed,
                            "cell " + std::to_string(row) + "," + std::to_string(column));
        EXPECT_EQ(cells, d.sections);
    }
    keepShot(window, "cart4011_sections.png");
}

TEST_F(SectionSpeedEndToEnd, Experiment4012AveragesAndTheInstantaneousSpeedEqualTheTrailersSpeed)
{
    auto *w = open<experiment4012>(4012);
    ASSERT_NE(w, nullptr);
    setTrailer();
    recordTrailerRun();
    auto *plot = child<CustomPlotEx>("xtPlot");
    ASSERT_GT(plot->graph(1)->dataCount(), 300);

    click("selectPointButton");
    plot->xAxis->setRange(2.0, 4.0);
    plot->replot();
    plot->showVerticalCursorAt(true, 3.01, true);
    click("acqurieValueButton");
    auto *enlarged = child<CustomPlotEx>("enlargedPlot");
    ASSERT_EQ(enlarged->graph(0)->dataCount(), 11);
    const auto p = [&](int k) { return *enlarged->graph(0)->data()->at(k); };
    EXPECT_NEAR((p(2).value - p(0).value) / (p(2).key - p(0).key), kTrailerSpeed, 0.01 * kTrailerSpeed)
        << "the instantaneous speed of the eleven points";
    expectShown(child<QLineEdit>("instantSpeedEdit")->text(), kTrailerSpeed, "instantaneous v");

    auto *table = child<QTableWidget>("averageTable");
    const int counts[] = {11, 9, 7, 5, 3};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(counts[r]);
        while (child<QLabel>("pointCountLabel")->text().toInt() > counts[r])
            click("subPointButton");
        if (r > 0)
            click("acqurieValueButton");
        const int n = counts[r];
        EXPECT_NEAR((p(n - 1).value - p(0).value) / (p(n - 1).key - p(0).key), kTrailerSpeed, 0.01 * kTrailerSpeed);
        EXPECT_EQ(table->item(r + 1, 0)->text(), QString::number(n));
        expectShown(table->item(r + 1, 2)->text(), 0.02 * (n - 1), "Δt");
        expectShown(table->item(r + 1, 3)->text(), kTrailerSpeed, "average v");
    }
    keepShot(window, "cart4012_enlarged.png");
}

} // namespace
