// Fits and derived curves of a line chart on known points.
#include "linechart/tests/support/chartfixture.h"

#include "linechart/lt_legendwidget.h"
#include "linechart/sampledcurve.h"

#include "charts/customplotex.h"
#include "shell/base/sharedtables.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The index points into `model`, which owns the new item, so it is valid only while the model
// lives.
QModelIndex keyIndex(QStandardItemModel &model, const QString &key)
{
    auto *item = new QStandardItem(key);
    item->setData(key, Qt::UserRole + 1);
    // Must come before index(): an item outside a model has only an invalid index.
    model.appendRow(item);
    return item->index();
}

} // namespace

// Every test starts with one measured curve, "src", on the line y = 2x + 1. It counts in the curve
// totals checked at the end of several tests.
class Fits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Formulas and area labels are compared as text, so the decimal separator has to be fixed.
        QLocale::setDefault(QLocale::c());
        f.chart().addCurve(unitCurve("src", "src"), 0, points({{0, 1}, {1, 3}, {2, 5}}));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Selects the curve through the list's slot, then reads the formula label. The label is shared
    // by all curves, so a call changes what it shows: a later check of the label sees the curve
    // asked for last.
    QString formulaOf(const QString &key)
    {
        QStandardItemModel model;
        f.chart().curveListViewSelect(keyIndex(model, key));
        return f.chart().formula()->text();
    }

    // Made anew for each test, so fit numbers begin at 1 again.
    ChartFixture f;
};

TEST_F(Fits, StraightLineOverThreePoints)
{
    // Has to exist before the fit is made, since a spy records only what is emitted after it was
    // connected.
    QSignalSpy added(&f.chart(), SIGNAL(addFitLineFinish(lT_curveProerty)));
    f.chart().curveLT_FITTING("src", LT_LINE);
    SampledCurve *fit = f.chart().curve("chart0_fit1");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->name(), QStringLiteral("直线拟合1"));
    EXPECT_EQ(fit->property("lineType").toInt(), 1);
    // A line needs only its two ends, set 15 beyond the keys 0 … 2: 2·(−15) + 1 = −29 and 2·17 + 1
    // = 35.
    EXPECT_EQ(fit->keyValueMap(), points({{-15, -29}, {17, 35}}));
    EXPECT_EQ(formulaOf("chart0_fit1"), QStringLiteral("y=2x+1"));
    EXPECT_TRUE(f.chart().formula()->isVisible());
    EXPECT_EQ(formulaOf("src"), QString()) << "a measured curve has no formula";
    ASSERT_EQ(added.size(), 1);
    const lT_curveProerty record = added.at(0).at(0).value<lT_curveProerty>();
    EXPECT_EQ(record.curveKey, QStringLiteral("chart0_fit1"));
    EXPECT_EQ(record.lineProerty.color, QColor(255, 0, 0));
    EXPECT_TRUE(record.lineProerty.show);
    EXPECT_FALSE(record.pointProerty.show);
}

// Each case lacks what its fit needs: a single point fixes no slope, two points on one key have no
// spread in x, and two points can't settle the three coefficients of a parabola.
TEST_F(Fits, FitsWithoutADefinedResultWarnAndAddNothing)
{
    f.chart().addCurve(unitCurve("one", "one"), 0, points({{3, 1}}));
    SampledCurve *equal = nullptr;
    // Starts empty and is filled with appendPoint, because the map taken by addCurve would merge
    // two points of an equal key into one.
    f.chart().addCurve(unitCurve("equal", "equal"), 0, {});
    equal = f.chart().curve("equal");
    equal->appendPoint(2, 1);
    equal->appendPoint(2, 5); // the same key twice
    f.chart().addCurve(unitCurve("two", "two"), 0, points({{0, 0}, {1, 1}}));
    const struct
    {
        const char *key;
        LT_FITTING fit;
    } cases[] = {{"one", LT_LINE}, {"equal", LT_LINE}, {"two", LT_PARABOLA}, {"one", LT_RECIPROCAL}};
    QSignalSpy added(&f.chart(), SIGNAL(addFitLineFinish(lT_curveProerty)));
    for (const auto &c : cases) {
        // The handler is set up before the fit, as the warning opens and is answered within the
        // curveLT_FITTING call.
        DialogDriver driver;
        driver.then("fitFailure", [](QWidget *box) {
            EXPECT_TRUE(box->findChild<QLabel *>() != nullptr);
            EXPECT_TRUE(DialogDriver::pressButton(box, QStringLiteral("确定")));
        });
        f.chart().curveLT_FITTING(c.key, c.fit);
        EXPECT_TRUE(driver.finished()) << c.key << " " << c.fit << driver.report();
    }
    EXPECT_EQ(added.size(), 0);
    // The four are src, one, equal and two; no failed fit left an empty curve behind.
    EXPECT_EQ(f.chart().curveKeys().size(), 4);
}

TEST_F(Fits, ParabolaThroughThreePoints)
{
    f.chart().addCurve(unitCurve("p", "p"), 0, points({{0, 2}, {1, 1}, {2, 2}, {3, 5}})); // y = x² − 2x + 2
    f.chart().curveLT_FITTING("p", LT_PARABOLA);
    SampledCurve *fit = f.chart().curve("chart0_fit1");
    ASSERT_TRUE(fit);
    // The parabola is drawn with one point per pixel of the plot's width, so the count follows the
    // widget.
    EXPECT_EQ(fit->data()->size(), f.chart().plotWidget()->width());
    EXPECT_EQ(formulaOf("chart0_fit1"), QStringLiteral("y=1.000x^2-2.000x+2.000"));
    const QCPCurveData first = *fit->data()->at(0);
    // Drawing begins 20 before the first key, 0.
    EXPECT_DOUBLE_EQ(first.key, -20);
    EXPECT_NEAR(first.value, 400 + 40 + 2, 1e-6);
}

TEST_F(Fits, ReciprocalDrawsItsOwnFitAndSkipsZero)
{
    // y = 6/x − 1, with x = 0 nowhere in the samples.
    f.chart().addCurve(unitCurve("r", "r"), 0, points({{1, 5}, {2, 2}, {3, 1}, {6, 0}}));
    // The curve is drawn from 21 below the first key to 21 above the last: 1 − 21 = −20 and 6 + 21
    // = 27.
    f.chart().curveLT_FITTING("r", LT_RECIPROCAL);
    SampledCurve *fit = f.chart().curve("chart0_fit1");
    ASSERT_TRUE(fit);
    EXPECT_EQ(formulaOf("chart0_fit1"), QStringLiteral("y=6.000x^-1-1.000"));
    const QMap<double, double> drawn = fit->keyValueMap();
    EXPECT_FALSE(drawn.contains(0));
    // From −20 to 27 in 3000 steps of 47/3000: none falls on 0.
    EXPECT_EQ(drawn.size(), 3001);
    // Compares with the formula itself, so both branches, left and right of zero, must follow this
    // fit.
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        EXPECT_NEAR(it.value(), 6 / it.key() - 1, 1e-9);
    EXPECT_DOUBLE_EQ(drawn.firstKey(), -20);

    // −20 … 40 in steps of 0.02: step 1000 falls on 0 and is left out.
    f.chart().addCurve(unitCurve("z", "z"), 0, points({{1, 7}, {2, 4}, {4, 2.5}, {19, 1.3}}));
    f.chart().curveLT_FITTING("z", LT_RECIPROCAL);
    SampledCurve *second = f.chart().curve("chart0_fit2");
    ASSERT_TRUE(second);
    const QMap<double, double> skipped = second->keyValueMap();
    EXPECT_FALSE(skipped.contains(0));
    // The 3000 steps make 3001 points, less the one at x = 0, where 1/x has no value.
    EXPECT_EQ(skipped.size(), 3000);
    for (double y : skipped)
        EXPECT_TRUE(std::isfinite(y));
    // The samples lie near y = 6/x + 1, with 1.3 rounded from 1.316, so only the sign of the
    // constant is checked and not its digits.
    EXPECT_TRUE(formulaOf("chart0_fit2").contains(QStringLiteral("x^-1+")));
}

TEST_F(Fits, DerivativeAndAreaAgainstHandValues)
{
    f.chart().addCurve(unitCurve("d", "d"), 0, points({{0, 0}, {1, 1}, {3, 9}, {4, 8}}));
    f.chart().curveLT_FITTING("d", LT_DERIVATIVE);
    SampledCurve *slope = f.chart().curve("chart0_fit1");
    ASSERT_TRUE(slope);
    EXPECT_EQ(slope->name(), QStringLiteral("导数1"));
    // Each slope stands at the later point of its pair: (1 − 0) / 1 = 1, (9 − 1) / 2 = 4, (8 − 9)
    // / 1 = −1. The first point has none.
    EXPECT_EQ(slope->keyValueMap(), points({{1, 1}, {3, 4}, {4, -1}}));
    // An invalid QVariant means the property was never set: a derivative carries no formula.
    EXPECT_EQ(slope->property("fitFormula"), QVariant());

    f.chart().addCurve(unitCurve("short", "short"), 0, points({{0, 0}, {1, 1}}));
    f.chart().curveLT_FITTING("short", LT_DERIVATIVE); // too few points: nothing
    EXPECT_FALSE(f.chart().curve("chart0_fit2"));

    // Area by the charting base's trapezoids: (0+1)/2·1 + (1+9)/2·2 + (9+8)/2·1 = 19.
    f.chart().curveLT_FITTING("d", LT_INTEGRAL);
    ASSERT_TRUE(f.chart().areaLabel());
    EXPECT_EQ(f.chart().areaLabel()->text(), QStringLiteral("积分:19.000"));
    EXPECT_TRUE(f.chart().areaLabel()->isVisible());
    EXPECT_TRUE(f.chart().areaGraph()->visible());
    EXPECT_EQ(f.chart().areaGraph()->data()->size(), 4);
    EXPECT_EQ(f.chart().areaGraph()->brush().color(), QColor(255, 50, 30, 20));

    // A selection holding none of the curve's points: the whole curve.
    f.chart().plotWidget()->xAxis->setRange(-1, 20);
    // The keys of src end at 2, so the area falls back to all of it: (1 + 3) / 2 + (3 + 5) / 2 =
    // 6.
    f.select(10, 15);
    f.chart().curveLT_FITTING("src", LT_INTEGRAL);
    EXPECT_EQ(f.chart().areaLabel()->text(), QStringLiteral("积分:6.000"));
    // Inside the selection only its points.
    f.select(0.5, 3.5);
    f.chart().curveLT_FITTING("d", LT_INTEGRAL);
    EXPECT_EQ(f.chart().areaLabel()->text(), QStringLiteral("积分:10.000"));

    f.chart().curveLT_FITTING("d", LT_CANCEL_INTEGRAL);
    EXPECT_FALSE(f.chart().areaLabel()->isVisible());
    EXPECT_FALSE(f.chart().areaGraph()->visible());
}

// The next number is one above the largest still held, whatever the kind of fit. Removing 3 while
// 2 is held gives 3 again; removing 2 while 3 is held leaves a gap, and the next is 4.
TEST_F(Fits, NumbersCountUpAndARemovedFitFreesItsNumber)
{
    f.chart().curveLT_FITTING("src", LT_LINE);
    f.chart().curveLT_FITTING("src", LT_DERIVATIVE);
    f.chart().curveLT_FITTING("src", LT_POLYNOMIAL); // a named empty curve
    EXPECT_TRUE(f.chart().curve("chart0_fit1"));
    EXPECT_TRUE(f.chart().curve("chart0_fit2"));
    ASSERT_TRUE(f.chart().curve("chart0_fit3"));
    EXPECT_EQ(f.chart().curve("chart0_fit3")->name(), QStringLiteral("多项式拟合3"));
    EXPECT_TRUE(f.chart().curve("chart0_fit3")->data()->isEmpty());

    f.chart().removeCurve("chart0_fit3");
    f.chart().curveLT_FITTING("src", LT_LINE);
    EXPECT_TRUE(f.chart().curve("chart0_fit3")) << "the largest number was freed";
    f.chart().removeCurve("chart0_fit2");
    f.chart().curveLT_FITTING("src", LT_LINE);
    EXPECT_TRUE(f.chart().curve("chart0_fit4")) << "the next number follows the largest held";
    f.chart().curveLT_FITTING("nokey", LT_LINE);
    // src and the fits 1, 3 and 4; the unknown key added nothing.
    EXPECT_EQ(f.chart().curveKeys().size(), 4);
}

TEST_F(Fits, OverlayCopiesNamedAfterTheSourceWhenNoNameIsGiven)
{
    f.chart().seedColors(7);
    const struct
    {
        bool accept;
        const char *typed;
        // Rejecting the dialog still makes the copy: like an empty name, it falls back to the
        // source's name and the running number.
        const char *name;
    } cases[] = {{false, "", "src_1"}, {true, "", "src_2"}, {true, "我的副本", "我的副本"}};
    int number = 0;
    for (const auto &c : cases) {
        ++number;
        DialogDriver driver;
        driver.then("overlayName", [&c](QWidget *dialog) {
            auto *input = static_cast<QInputDialog *>(dialog);
            EXPECT_EQ(input->windowTitle(), QStringLiteral("请输入"));
            EXPECT_EQ(input->labelText(), QStringLiteral("名称:"));
            input->setTextValue(QString::fromUtf8(c.typed));
            c.accept ? input->accept() : input->reject();
        });
        f.chart().curveLT_FITTING("src", LT_OVERLAY);
        ASSERT_TRUE(driver.finished()) << driver.report();
        // A copy's key begins with its source's key, where a fit's begins with chart0.
        SampledCurve *copy = f.chart().curve(QStringLiteral("src_fit%1").arg(number));
        ASSERT_TRUE(copy) << number;
        EXPECT_EQ(copy->name(), QString::fromUtf8(c.name));
        EXPECT_EQ(copy->property("lineType").toInt(), 13);
        EXPECT_EQ(copy->keyValueMap(), f.chart().curve("src")->keyValueMap());
        const QColor colour = copy->pen().color();
        // key() returns 0 for a colour the palette doesn't hold, so the lower bound of 1 also
        // catches a colour from elsewhere.
        const int paletteKey = curveColorMap.key(colour, 0);
        EXPECT_GE(paletteKey, 1);
        EXPECT_LE(paletteKey, int(curveColorMap.size()) - 1);
        // The colour is kept twice, in the pen and in the stored record, and both must agree.
        EXPECT_EQ(copy->property("curveProerty").value<lT_curveProerty>().lineProerty.color, colour);
    }
    // A copy or a fit is never copied again.
    f.chart().curveLT_FITTING("src_fit1", LT_OVERLAY);
    f.chart().curveLT_FITTING("src", LT_LINE);
    // Copies and fits share one count: after src_fit1 to src_fit3 the line becomes chart0_fit4.
    // With src that makes five curves.
    f.chart().curveLT_FITTING("chart0_fit4", LT_OVERLAY);
    EXPECT_EQ(f.chart().curveKeys().size(), 5);
}
