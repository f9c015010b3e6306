/*
 * Sets up a line-chart view on one connected USB logger for each test and gives the tests their
 * common steps: drawing a curve, starting and stopping, answering dialogs and reading points back.
 * SetUp() clears the shared chart state before it makes the view, so nothing of an earlier test
 * reaches it. Time moves through runChain(), which the start and stop helpers use to let the
 * delayed steps after a click take place.
 */
#include "lineviewfixture.h"

#include "browse/playback/playbackwidget.h"
#include "linechart/sampledcurve.h"
#include "shell/base/globalcontrol.h"
#include "testing/dialogdriver.h"

#include <QLabel>
#include <QMessageBox>

void LineViewFixture::SetUp()
{
    TreeFixture::SetUp();
    qRegisterMetaType<drawStruct>("drawStruct");
    usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41, "L")};
    facade->setCommType(CONNECTTYPE_USB);
    lineChartCollect = {};
    playBackLayout = {};
    PlaybackPageBase::setFactory([] { return new playbackWidget(); }); // as the main window does
    view = std::make_unique<lineTypeWidget>();
    view->resize(1400, 900);
    view->sensorSortMap(sensors());
    takeRequests();
}

void LineViewFixture::TearDown()
{
    // The view is destroyed before the chart state is cleared and before the base class takes its
    // own set-up down.
    view.reset();
    globalControl::instance()->setCollecting(false);
    lineChartCollect = {};
    TreeFixture::TearDown();
}

QMap<int, QMap<int, sensorView>> LineViewFixture::sensors()
{
    // The channel goes into three fields and the name into two, so the variable and sensor halves
    // of one entry agree.
    const auto entry = [](const char *name, const char *display, const char *unit, uint32_t sensorId, int channel) {
        sensorView view;
        view.color = QColor(200, 10, 10);
        view.variableInfo.varName = name;
        view.variableInfo.name = display;
        view.variableInfo.unit = unit;
        view.variableInfo.varCount = channel;
        view.sensorInfo.sensorID = sensorId;
        view.sensorInfo.deviceMac = "usb-1";
        view.sensorInfo.varName = name;
        view.sensorInfo.channel = channel;
        view.sensorInfo.virtualChannel = uint32_t(channel);
        return view;
    };
    QMap<int, QMap<int, sensorView>> map;
    // T1's sensor ID 30 is also the default of sample(), so a sample of T1 needs no ID of its own.
    map[0][1] = entry("T1", "温度", "°C", 30, 1);
    map[0][2] = entry("U1", "电压", "V", 12, 2);
    map[0][3] = entry("F1", "力", "N", 31, 3);
    return map;
}

drawStruct LineViewFixture::request(const QString &x, const QString &y)
{
    drawInfo info;
    info.xVName = x;
    info.yVName = y;
    info.isLine = true;
    info.isPoint = true;
    drawStruct plot = drawStructFromInfo(info, sensors());
    plot.curveKey.clear();
    plot.curveFlag = true;
    return plot;
}

QString LineViewFixture::draw(lineTypeUnitWidget *page, int chart, const QString &x, const QString &y)
{
    const drawStruct plot = request(x, y);
    page->drawPlot(chart, plot);
    // The key is worked out from the same plot and chart that were drawn, so points() can find the
    // curve by it.
    return drawLineChartCurveKey(plot, chart);
}

QList<QPointF> LineViewFixture::points(lineTypeUnitWidget *page, const QString &key)
{
    QList<QPointF> out;
    // A chart without the curve gives null and adds nothing; a key unknown to the page gives an
    // empty list.
    for (lineTypeChartWidget *chart : page->charts())
        if (SampledCurve *curve = chart->curve(key)) {
            const auto kept = curve->points();
            for (auto p = kept->constBegin(); p != kept->constEnd(); ++p)
                out << QPointF(p->key, p->value);
        }
    return out;
}

void LineViewFixture::runChain(int ms)
{
    // Time moves in whole steps of 100 ms: 1000 makes ten, while 250 would make three and so move
    // 300 ms. A timer started in one step can fall due in a later one.
    for (int step = 0; step < ms; step += 100)
        advance(100);
}

void LineViewFixture::startContinuous()
{
    view->startButtonClicked();
    runChain(1000);
}

void LineViewFixture::stop()
{
    view->stopButtonClicked();
    runChain(1400);
}

void LineViewFixture::answer(DialogDriver &driver, const QString &objectName, const QString &button)
{
    driver.then(objectName, [this, button](QWidget *box) {
        QStringList texts;
        if (auto *message = qobject_cast<QMessageBox *>(box)) {
            texts << message->windowTitle() << message->text();
        } else {
            for (QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    texts << label->text();
        }
        // The texts are noted before the button press, which may close the box.
        boxes << texts.join(QLatin1Char('|'));
        DialogDriver::pressButton(box, button);
    });
}

dataLoggerDataInfo LineViewFixture::sample(const char *name, int64_t index, double value, uint32_t sensorId)
{
    dataLoggerDataInfo d;
    d.vName = name;
    d.pointIndex = index;
    d.value = value;
    d.sensorID = sensorId;
    d.channel = 1;
    d.virtualChannel = 1;
    return d;
}

CriteriaData LineViewFixture::record(const char *name, int64_t index, double value, int kind, double ms, bool flag)
{
    // Filled by position, in an order that differs from the parameters: kind and flag come before
    // index and ms.
    return CriteriaData{name, value, kind, flag, index, ms};
}
