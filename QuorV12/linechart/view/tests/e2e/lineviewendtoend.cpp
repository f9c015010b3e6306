// The line-chart view on the whole road of a measurement: loggersim on a
// pseudo-terminal, the real logger link behind the facade, and the view with
// a page of two charts (temperature against time; force against voltage).
// A 10 ms run limited to 200 points, the preview after the stop, single
// points, and a screenshot of the view (on the X screen when there is one).
#include "collection/widgets/toolbarwidget.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"

#include "LoggersimOnSerial.h"
#include "SimulatorOptions.h"
#include "Waveform.h"
#include "charts/customplotex.h"
#include "shell/base/sortedsensormap.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QLocale>

namespace {

const std::vector<uint32_t> kSensors = {30, 7, 10};
const std::vector<WaveShape> kShapes = {WaveShape::Sine, WaveShape::Ramp, WaveShape::Sine};
constexpr uint64_t kSeed = 11;

class LineViewEndToEnd : public LoggersimOnSerial
{
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        kit = std::make_unique<KitEnvironment>();
        qRegisterMetaType<drawStruct>("drawStruct");
        ASSERT_TRUE(openLoggersim(simulatorArguments()));
        ASSERT_TRUE(awaitLoggerWithVariables(41, sensorCount()));
        sensors = buildSortedSensorMap(facade->getCurrentAllvarNameInfo(), facade->getCurrentAllSensorInfo(),
                                       {{QString::fromStdString(deviceMac), QColor(Qt::red)}}, Qt::gray);
        view = std::make_unique<lineTypeWidget>();
        view->resize(1280, 800);
        view->sensorSortMap(sensors);
        page = view->page(0);
        page->setProperty("isFast", true); // no quick curve choice on show
    }
    virtual QStringList simulatorArguments() const
    {
        return {"--model", "41", "--sensors", "30,7,10", "--waveform", "sine,ramp,sine", "--seed", QString::number(kSeed)};
    }
    virtual size_t sensorCount() const { return kSensors.size(); }
    // The screen (on an X screen) or the view; checked not blank and saved. The
    // offscreen run saves beside the X screen's file ("_offscreen"): both runs
    // may go at once, and the X screen's run has its file checked.
    void screenshot(QString file)
    {
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        const QImage shot = onScreen ? QGuiApplication::primaryScreen()->grabWindow(0).toImage() : view->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(distinctColours(shot, QRect(QPoint(0, 0), shot.size())), 16);
        if (!onScreen)
            file.replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral("_offscreen.png"));
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
    }
    void TearDown() override
    {
        view.reset();
        kit.reset();
        LoggersimOnSerial::TearDown();
    }

    QString variableOfSensor(uint32_t sensorId) const
    {
        for (const auto &[key, sensor] : facade->getCurrentAllSensorInfo())
            if (sensor.sensorID == sensorId)
                return QString::fromStdString(sensor.varName);
        return {};
    }
    QString draw(int chart, const QString &x, const QString &y)
    {
        drawInfo info;
        info.xVName = x;
        info.yVName = y;
        info.isLine = true;
        info.isPoint = true;
        drawStruct plot = drawStructFromInfo(info, sensors);
        plot.curveKey.clear();
        page->drawPlot(chart, plot);
        return drawLineChartCurveKey(plot, chart);
    }
    QList<QPointF> points(const QString &key) const
    {
        QList<QPointF> out;
        for (lineTypeChartWidget *chart : page->charts())
            if (SampledCurve *curve = chart->curve(key)) {
                const auto kept = curve->points();
                for (auto p = kept->constBegin(); p != kept->constEnd(); ++p)
                    out << QPointF(p->key, p->value);
            }
        return out;
    }
    void choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        DialogDriver::deliverPosted();
    }
    const SimulatedChannel &channelOf(uint32_t sensorId) const
    {
        for (const SimulatedChannel &c : channels)
            if (c.sensor.sensorID == sensorId)
                return c;
        return channels.front();
    }

    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<lineTypeWidget> view;
    lineTypeUnitWidget *page = nullptr;
    sortedSensorMap sensors;
    QString temperatureKey;
    QString forceKey;
    const std::vector<SimulatedChannel> channels = makeChannels(kSensors, kShapes, kSeed);
};

} // namespace

TEST_F(LineViewEndToEnd, TwoHundredPointsAt10msThenThePreviewThenSinglePoints)
{
    page->chartSubfield();
    temperatureKey = draw(0, "time", variableOfSensor(30));
    forceKey = draw(1, variableOfSensor(10), variableOfSensor(7));
    view->show();
    view->collectionBar()->findChildren<QRadioButton *>().at(1)->setChecked(true);
    DialogDriver::deliverPosted();
    choose(view->collectionBar()->findChildren<QComboBox *>().at(1), QStringLiteral("200"));
    choose(view->collectionBar()->findChildren<QComboBox *>().at(0), QStringLiteral("10ms"));
    ASSERT_EQ(view->collectionBar()->collectLimit(), 200);

    QStringList notices;
    DialogDriver driver(30000);
    driver.then(QStringLiteral("lineChartMessage"), [&](QWidget *box) {
        notices << qobject_cast<QMessageBox *>(box)->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    view->startButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return driver.finished(); }, 30000)) << driver.report();
    ASSERT_TRUE(waitUntil([&] { return view->collectionBar()->startButton->isEnabled(); }, 5000));

    const SimulatedChannel &temperature = channelOf(30);
    const QList<QPointF> t = points(temperatureKey);
    ASSERT_EQ(t.size(), 200);
    const double halfStep = 0.5 / temperature.sensor.multiple() + 1e-9;
    for (int i = 0; i < t.size(); ++i) {
        EXPECT_NEAR(t.at(i).x(), i * 0.01, 1e-9) << "point " << i;
        EXPECT_NEAR(t.at(i).y(), temperature.waveform.valueAt(i), halfStep) << "point " << i;
    }
    const QList<QPointF> f = points(forceKey);
    ASSERT_EQ(f.size(), 200);
    const SimulatedChannel &force = channelOf(7);
    const SimulatedChannel &voltage = channelOf(10);
    for (int i = 0; i < f.size(); i += 20) {
        EXPECT_NEAR(f.at(i).x(), voltage.waveform.valueAt(i), 0.5 / voltage.sensor.multiple() + 1e-9) << i;
        EXPECT_NEAR(f.at(i).y(), force.waveform.valueAt(i), 0.5 / force.sensor.multiple() + 1e-9) << i;
    }

    // The preview after the stop (every 200 ms) reaches no curve.
    seen.readings.clear();
    ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= 6; }, 5000)) << "no preview after the stop";
    EXPECT_EQ(points(temperatureKey).size(), 200);
    // The run's end is over once the preview runs: a second notice would
    // have come (and been left to the driver's time limit).
    EXPECT_EQ(notices, QStringList{"采集完毕"});
    EXPECT_TRUE(driver.finished()) << driver.report();

    // What a person sees: the two charts with the run's curves.
    page->curveOperate2();
    DialogDriver::deliverPosted(); // the charts laid out and replotted
    screenshot(qEnvironmentVariable("LINECHART_VIEW_SHOT", QStringLiteral(LINECHART_VIEW_SHOT)));

    // Single points: the mode change is confirmed, each click adds one point.
    DialogDriver confirm(20000);
    confirm.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
    view->signalButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return confirm.finished() && points(temperatureKey).size() == 1; }, 5000))
        << confirm.report();
    for (int click = 2; click <= 3; ++click) {
        view->signalButtonClicked();
        ASSERT_TRUE(waitUntil([&] { return points(temperatureKey).size() == click; }, 5000)) << "click " << click;
        // The readings that follow the click's add no point.
        const size_t readings = seen.totalReadings();
        ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= readings + 2; }, 5000)) << "no readings after a click";
        EXPECT_EQ(points(temperatureKey).size(), click);
    }
    view->stopButtonClicked();
    EXPECT_TRUE(waitUntil([&] { return view->collectionBar()->startButton->isEnabled(); }, 5000));
}

namespace {

// A blood-pressure sensor on the cuff's deflation (180 to 40 mmHg), 1 ms.
class BloodPressureEndToEnd : public LineViewEndToEnd
{
protected:
    QStringList simulatorArguments() const override
    {
        return {"--model", "41", "--sensors", "22", "--waveform", "cuff", "--rate", "1"};
    }
    size_t sensorCount() const override { return 1; }
};

} // namespace

TEST_F(BloodPressureEndToEnd, TheDeflationGivesSystolicAndDiastolicPressure)
{
    const QString key = draw(0, "time", variableOfSensor(22));
    view->show();
    choose(view->collectionBar()->findChildren<QComboBox *>().at(1), QStringLiteral("1min"));
    choose(view->collectionBar()->findChildren<QComboBox *>().at(0), QStringLiteral("1ms"));
    view->startButtonClicked();
    const int samples = int(Waveform::cuffSamples());
    ASSERT_TRUE(waitUntil([&] { return points(key).size() >= samples; }, 90000)) << points(key).size();
    view->stopButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return view->collectionBar()->startButton->isEnabled(); }, 5000));

    // The whole deflation selected: the consult table gives both pressures.
    lineTypeChartWidget *chart = page->charts().first();
    chart->plotWidget()->setSelectArea(0, (samples - 1) * 0.001);
    chart->selectAreaFinish();
    chart->consultTableShow();
    QTableWidget *table = chart->consultTableWidget();
    double systolic = 0;
    double diastolic = 0;
    QLocale locale;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString text = table->item(row, column) ? table->item(row, column)->text() : QString();
            if (text.endsWith(QStringLiteral("(收缩压)")))
                systolic = locale.toDouble(text.chopped(5));
            if (text.endsWith(QStringLiteral("(舒张压)")))
                diastolic = locale.toDouble(text.chopped(5));
        }
    EXPECT_NEAR(systolic, 120, 4);
    EXPECT_NEAR(diastolic, 80, 4);
    DialogDriver::deliverPosted();
    screenshot(qEnvironmentVariable("LINECHART_BLOOD_PRESSURE_SHOT",
                                    QStringLiteral(LINECHART_VIEW_SHOT).replace("linechart_view", "linechart_bloodpressure")));
}
