#pragma once

// The line-chart view on the real facade (recording library boundary), its
// timed chains on the manual clock: a view with the sensors T1, U1 and F1 of
// one USB logger, helpers to draw curves and feed samples, and the points of
// a curve as the chart holds them.

#include "devices/testing/treefixture.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/view/linechartsettings.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"

#include "collection/widgets/drawstruct.h"

#include <QList>
#include <QPointF>
#include <QStringList>

#include <memory>

class LineViewFixture : public TreeFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    static QMap<int, QMap<int, sensorView>> sensors();
    static drawStruct request(const QString &x, const QString &y);
    // Draws x against y on chart `chart` of `page` and returns the curve key.
    QString draw(lineTypeUnitWidget *page, int chart, const QString &x, const QString &y);
    // The curve's points in the order the chart holds them.
    static QList<QPointF> points(lineTypeUnitWidget *page, const QString &key);
    void runChain(int ms);
    void startContinuous();
    void stop();
    // Answers the next box of that object name ("MyMessageBox" of the dialog
    // kit, "lineChartMessage" of the view) with `button`; its "title|text"
    // (or its label texts) land in `boxes`.
    void answer(class DialogDriver &driver, const QString &objectName, const QString &button = QStringLiteral("确定"));

    static dataLoggerDataInfo sample(const char *name, int64_t index, double value, uint32_t sensorId = 30);
    static CriteriaData record(const char *name, int64_t index, double value, int kind = 30, double ms = 0,
                               bool flag = false);

    lineTypeUnitWidget *firstPage() const { return view->page(0); }

    std::unique_ptr<lineTypeWidget> view;
    QStringList boxes;
};
