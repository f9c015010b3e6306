// The data table on the whole road of a measurement: loggersim on a
// pseudo-terminal named in SerialPort.ini of a temporary program folder, the
// real logger link behind the facade, and the view as the program builds it
// from the sorted sensor map. A 100 ms run limited to 20 points, single
// points, and the preview stream after the stop.
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "dialogs/tablewidgetex/tablemodel.h"

#include "LoggersimOnSerial.h"
#include "SimulatorOptions.h"
#include "shell/base/sortedsensormap.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>

#include <cmath>

namespace {

// Measures against a simulated logger over a serial link and compares the table with the waveforms
// the simulator was told to play. The fixture starts loggersim, waits for its variables, builds
// the view from them and checks each listed variable. The single test then goes through a limited
// run, the preview after it and single clicks on that same view, so each stage relies on the state
// left by the one before. Expected values come from channels built with the same sensors, shapes
// and seed, while relay switching is read back from the simulator's command log.
const std::vector<uint32_t> kSensors = {30, 7};
const std::vector<WaveShape> kShapes = {WaveShape::Sine, WaveShape::Ramp};
constexpr uint64_t kSeed = 5;

class DataTableEndToEnd : public LoggersimOnSerial
{
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        kit = std::make_unique<KitEnvironment>();
        qRegisterMetaType<drawStruct>("drawStruct");
        commandLog = folder.filePath(QStringLiteral("commands.log"));
        // The sensor and waveform lists repeat kSensors and kShapes as text and must change
        // together with them, or the expected values no longer describe what is played.
        ASSERT_TRUE(openLoggersim({"--model", "41", "--sensors", "30,7", "--waveform", "sine,ramp", "--seed",
                                   QString::number(kSeed), "--command-log", commandLog}));
        // The map below is built from the facade's current variables, so they have to be there
        // before the view is filled.
        ASSERT_TRUE(awaitLoggerWithVariables(41, kSensors.size()));
        view = std::make_unique<plotTableWidget>();
        view->resize(1400, 900);
        view->sensorSortMap(buildSortedSensorMap(facade->getCurrentAllvarNameInfo(), facade->getCurrentAllSensorInfo(),
                                                 {{QString::fromStdString(deviceMac), QColor(Qt::red)}}, Qt::gray));
        for (int row = 0; row < view->variables()->rowCount(); ++row) {
            const QModelIndex index = view->variables()->index(row, 0);
            // Checking takes two steps: the state is stored in the list model, then the view is
            // told of it through listChecked.
            view->variables()->setData(index, true, Qt::UserRole + 11);
            view->listChecked(index, true);
            names << index.data(Qt::UserRole + 1).toString();
        }
        ASSERT_EQ(names.size(), int(kSensors.size()));
    }
    void TearDown() override
    {
        // The view goes first, while the environment and the logger link it was built on still
        // exist.
        view.reset();
        kit.reset();
        LoggersimOnSerial::TearDown();
    }

    // Counts rows by their time cell, because stored rows can also be placeholders that have a
    // number but no time.
    int timedRows() const
    {
        int rows = 0;
        for (int row = 0; row < view->table()->tableData()->storedRows(); ++row)
            rows += view->table()->tableData()->text(row, 1).isEmpty() ? 0 : 1;
        return rows;
    }
    void choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        // findText gives -1 for a text the combo lacks; stopping here keeps that from clearing the
        // selection.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        DialogDriver::deliverPosted();
    }

    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<plotTableWidget> view;
    // The relay commands in the log: 'O' normally open, 'C' normally closed.
    QString relayCommands() const
    {
        // The log is read from its start on each call, so the result can be polled; a file that
        // does not open yet reads as no commands.
        QFile log(commandLog);
        QString seen;
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray &line : log.readAll().split('\n')) {
                // The space ends the code, so a longer number with the same first digits does not
                // match.
                if (line.startsWith("27 "))
                    seen += QLatin1Char('O');
                else if (line.startsWith("28 "))
                    seen += QLatin1Char('C');
            }
        return seen;
    }
    // Variable names are assigned at run time, so the test looks them up by sensor ID; an unknown
    // ID gives an empty string.
    QString variableOfSensor(uint32_t sensorId) const
    {
        for (const auto &[key, sensor] : facade->getCurrentAllSensorInfo())
            if (sensor.sensorID == sensorId)
                return QString::fromStdString(sensor.varName);
        return {};
    }

    QString commandLog;
    QStringList names;
    // The order follows kSensors, which makes index 1 the ramp of sensor 7.
    const std::vector<SimulatedChannel> channels = makeChannels(kSensors, kShapes, kSeed);
};

} // namespace

TEST_F(DataTableEndToEnd, TwentyPointsThenSinglePointsThenThePreview)
{
    // 20 points every 100 ms.
    view->collectionBar()->findChildren<QRadioButton *>().at(1)->setChecked(true);
    DialogDriver::deliverPosted();
    // In this bar the second combo holds the limit and the first one the interval.
    choose(view->collectionBar()->findChildren<QComboBox *>().at(1), QStringLiteral("20"));
    choose(view->collectionBar()->findChildren<QComboBox *>().at(0), QStringLiteral("100ms"));
    ASSERT_EQ(view->collectionBar()->collectLimit(), 20);

    // The relay opens once the ramp reaches its tenth value, and closes at the stop.
    const QString ramp = variableOfSensor(7);
    ASSERT_FALSE(ramp.isEmpty());
    view->FeedbackControlTrigger(true, ramp, 0, channels.at(1).waveform.valueAt(10));

    QStringList notices;
    // The answer is registered before the start, so the closing notice is met by a handler
    // whenever the run reaches its limit.
    DialogDriver driver(20000);
    driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
        for (QLabel *label : box->findChildren<QLabel *>())
            notices << label->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    view->startButtonClicked();
    // Twenty points at 100 ms take about two seconds; the rest of the timeout is slack for a real
    // process and link.
    ASSERT_TRUE(waitUntil([&] { return driver.finished(); }, 20000)) << driver.report();
    EXPECT_TRUE(notices.contains(QStringLiteral("采集完毕")));
    // The notice can be answered before the stop has run through, so the test waits for both the
    // state and the button.
    ASSERT_TRUE(waitUntil([&] { return !view->isCollecting() && view->collectionBar()->startButton->isEnabled(); },
                          5000));
    ASSERT_EQ(timedRows(), 20);
    // The log is written by another process and may lag. Waiting for two or more entries lets a
    // surplus command show up in the exact comparison below.
    ASSERT_TRUE(waitUntil([&] { return relayCommands().size() >= 2; }, 3000)) << relayCommands().toStdString();
    EXPECT_EQ(relayCommands(), QStringLiteral("OC"));
    // Feedback is switched off so that the later stages run without relay control.
    view->FeedbackControlTrigger(false, QString(), 0, 0);
    const TableWidgetEx::tableModel *model = view->table()->tableData();
    for (const SimulatedChannel &c : channels) {
        const QString name = variableOfSensor(c.sensor.sensorID);
        const int column = view->table()->columnOfVariable(name);
        ASSERT_GE(column, 0);
        // Values are allowed half a step of the sensor's resolution: a multiple of 100 would give
        // 0.005, with 1e-9 on top for floating-point error.
        const double halfStep = 0.5 / c.sensor.multiple() + 1e-9;
        for (int row = 0; row < 20; ++row) {
            // Row n must hold waveform value n, so a lost, doubled or shifted sample fails from
            // that row on.
            EXPECT_NEAR(model->text(row, column).toDouble(), c.waveform.valueAt(row), halfStep)
                << name.toStdString() << " row " << row;
            EXPECT_NEAR(model->text(row, 1).toDouble(), row * 0.1, 1e-9) << "row " << row;
        }
    }

    // After the stop the loggers stream again for the preview (200 ms): the
    // table takes none of it.
    seen.readings.clear();
    // The record was just emptied, so these readings must have arrived after the stop.
    ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= 4; }, 5000)) << "no preview after the stop";
    EXPECT_EQ(timedRows(), 20);

    // Single points: the mode change is confirmed, each click adds one row.
    DialogDriver confirm(20000);
    confirm.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
    view->signalButtonClicked();
    // Confirming the mode change clears the twenty rows, so the count drops to the one new point.
    ASSERT_TRUE(waitUntil([&] { return confirm.finished() && timedRows() == 1; }, 5000)) << confirm.report();
    for (int click = 2; click <= 3; ++click) {
        // The table is already in single-point mode, so these clicks need no answer from the
        // driver.
        view->signalButtonClicked();
        ASSERT_TRUE(waitUntil([&] { return timedRows() == click; }, 5000)) << "click " << click;
        // The readings that follow the click's add no row.
        const size_t readings = seen.totalReadings();
        // Two more readings must pass before the count is checked again; otherwise the check could
        // run before a surplus row had its chance to appear.
        ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= readings + 2; }, 5000)) << "no readings after a click";
        EXPECT_EQ(timedRows(), click);
    }
    view->stopButtonClicked();
    EXPECT_TRUE(waitUntil([&] { return view->collectionBar()->startButton->isEnabled(); }, 5000));
}
