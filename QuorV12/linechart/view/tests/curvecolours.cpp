// The colours the chart pages draw for new curves, a curve asked for without
// a colour and an overlay copy of a curve: none under 3:1 on the white plot
// (the palette's yellow was drawn at 1.07:1), and no two curves of a chart
// alike while the palette has a colour no curve of it has (with eight curves
// two or three shared a colour on most starts).
#include "linechart/view/tests/support/lineviewfixture.h"

#include "linechart/sampledcurve.h"
#include "shell/base/themecolors.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QInputDialog>
#include <QSet>

namespace {

class CurveColours : public LineViewFixture
{
protected:
    // The line colours of the curves of the page's first chart.
    QList<QColor> colours() const
    {
        QList<QColor> out;
        lineTypeChartWidget *chart = firstPage()->charts().at(0);
        for (const QString &key : chart->curveKeys())
            out << chart->curve(key)->pen().color();
        return out;
    }
};

TEST_F(CurveColours, EightCurvesOfAChartDifferAndEachStandsOutFromThePlot)
{
    const QList<std::pair<QString, QString>> axes = {
        {"time", "T1"}, {"time", "U1"}, {"time", "F1"}, {"T1", "U1"},
        {"U1", "T1"},   {"T1", "F1"},   {"F1", "T1"},   {"U1", "F1"},
    };
    const struct
    {
        const char *name;
        std::function<void(lineTypeUnitWidget *)> drawEight;
    } cases[] = {
        {"curves asked for without a colour",
         [&](lineTypeUnitWidget *page) {
             for (const auto &[x, y] : axes)
                 draw(page, 0, x, y);
         }},
        {"a curve and seven overlay copies",
         [&](lineTypeUnitWidget *page) {
             const QString key = draw(page, 0, "time", "T1");
             for (int n = 0; n < 7; ++n) {
                 DialogDriver driver;
                 driver.then("overlayName", [](QWidget *dialog) { static_cast<QInputDialog *>(dialog)->reject(); });
                 page->charts().at(0)->curveLT_FITTING(key, LT_OVERLAY);
                 EXPECT_TRUE(driver.finished()) << driver.report();
             }
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (int start = 0; start < 12; ++start) {
            view = std::make_unique<lineTypeWidget>();
            view->sensorSortMap(sensors());
            c.drawEight(firstPage());
            const QList<QColor> drawn = colours();
            ASSERT_EQ(drawn.size(), 8);
            QSet<QRgb> distinct;
            for (const QColor &colour : drawn) {
                distinct.insert(colour.rgba());
                EXPECT_GE(colourContrast(colour, Qt::white), 3.0) << colour.name().toStdString();
            }
            EXPECT_EQ(distinct.size(), 8) << "start " << start;
        }
    }
}

} // namespace
