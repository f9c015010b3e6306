// The connected-device page on loggersim over the serial transport, with the
// real libraries: the logger and its information, its stored experiments,
// deleting one and exporting the other, and an export whose read-out never
// comes (the page gives up and tells the user).
#include "collection/document/experimentdocumentfile.h"
#include "devices/connectinfowidget.h"
#include "devices/deviceinfowidget.h"
#include "devices/devicelistwidget.h"
#include "devices/outlinewidget.h"

#include "LoggersimOnSerial.h"
#include "SimulatorOptions.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <memory>

namespace {

class ConnectPageOnLoggersim : public LoggersimOnSerial
{
protected:
    void SetUp() override
    {
        folders = std::make_unique<IsolatedFolders>();
        kit = std::make_unique<KitEnvironment>();
        LoggersimOnSerial::SetUp();
    }
    void TearDown() override
    {
        page.reset();
        LoggersimOnSerial::TearDown();
        kit.reset();
        folders.reset();
    }

    // loggersim with the arguments, the page on the facade, and the logger
    // listed, identified and opened down to its offline experiments.
    void openOfflineList(QStringList arguments)
    {
        arguments << "--sensors" << "30,10" << "--waveform" << "ramp,sine";
        ASSERT_TRUE(openLoggersim(arguments));
        page = std::make_unique<connectInfoWidget>();
        page->resize(1000, 700);
        page->show();
        QListWidget *loggers = page->deviceList()->list();
        ASSERT_TRUE(waitUntil([&] { return loggers->count() == 1; }, 8000)) << "the logger was not listed";
        ASSERT_TRUE(waitUntil([&] { return seen.status.back().deviceType == 41; }, 8000));
        // What the device tree asks of a newly connected logger, for the readings.
        facade->getSensorInfo(seen.status.back().deviceMac);
        ASSERT_TRUE(waitUntil([&] { return !seen.sensorInfo.empty(); }, 5000));
        loggers->setCurrentRow(0);
        page->deviceList()->deviceInfoShow(loggers->item(0));
        ASSERT_TRUE(waitUntil([&] { return page->deviceInfo()->lines()->count() == 5; }, 3000));
        EXPECT_EQ(page->deviceInfo()->lines()->item(0)->text(), QStringLiteral("连接方式：   串口"));
        EXPECT_TRUE(page->deviceInfo()->lines()->item(1)->text().startsWith(QStringLiteral("设备名：")));
        // The firmware answer, asked as the device tree asks, reaches the
        // page while it is shown.
        facade->getFWVersion(seen.status.back().deviceMac);
        EXPECT_TRUE(waitUntil([&] {
            return page->deviceInfo()->lines()->item(2)->text() == QStringLiteral("固件版本：   25031401");
        }, 5000)) << page->deviceInfo()->lines()->item(2)->text().toStdString();
        page->deviceInfo()->showOutLinePage();
        ASSERT_TRUE(waitUntil([&] { return experiments()->count() == 2; }, 5000)) << "the stored experiments";
    }
    QListWidget *experiments() const { return page->offlineList()->deviceList(); }
    void startExport(int row)
    {
        experiments()->setCurrentRow(row);
        DialogDriver driver;
        driver.then(QStringLiteral("saveDataInfoMessageBox"), [](QWidget *dialog) {
            dialog->findChildren<QLineEdit *>().constFirst()->setText(QStringLiteral("离线"));
            DialogDriver::pressButton(dialog, QStringLiteral("确定"));
        });
        page->offlineList()->exportExp();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    QStringList documents() const
    {
        return QDir(outLineWidget::documentFolder()).entryList({QStringLiteral("*.sorv")}, QDir::Files);
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<connectInfoWidget> page;
};

} // namespace

TEST_F(ConnectPageOnLoggersim, DeletesOneExperimentAndExportsTheOther)
{
    openOfflineList({});

    // A confirmed delete: the logger drops the first one, the list is read again.
    experiments()->setCurrentRow(0);
    const size_t listedBefore = seen.offlineList.size();
    DialogDriver driver;
    driver.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
    page->offlineList()->delete1();
    EXPECT_TRUE(driver.finished()) << driver.report();
    ASSERT_TRUE(waitUntil([&] { return seen.offlineList.size() > listedBefore; }, 5000)) << "not read again";
    ASSERT_EQ(experiments()->count(), 1);

    // The one left is the simulator's second experiment: 50 samples at 100 ms.
    seen.readings.clear();
    startExport(0);
    ASSERT_TRUE(waitUntil([&] { return !documents().isEmpty(); }, 10000)) << "no document was written";
    EXPECT_FALSE(page->offlineList()->exportPending());
    // The delete read the list once: a second reading would have come before the export's.
    EXPECT_EQ(seen.offlineList.size(), listedBefore + 1);
    const DocumentReading reading = readExperimentDocument(outLineWidget::documentFolder() + documents().constFirst());
    ASSERT_TRUE(reading.document);
    const ExperimentDocument &document = *reading.document;
    EXPECT_EQ(document.name, QStringLiteral("离线"));
    EXPECT_EQ(document.createTime, QStringLiteral("2025-03-15 10:05:30"));
    ASSERT_TRUE(document.table);
    const QList<DocumentColumn> &columns = document.table->columns;
    ASSERT_GE(columns.size(), 3);
    const QStringList &times = columns[0].data;
    ASSERT_EQ(times.size(), 50);
    for (int i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i].toDouble(), i * 0.1, 1e-9) << "sample " << i;

    // Each channel's values follow the simulator's waveform.
    const std::vector<SimulatedChannel> channels =
        makeChannels({30, 10}, {WaveShape::Ramp, WaveShape::Sine}, 1);
    ASSERT_EQ(document.sensors.size(), 2u);
    for (const SimulatedChannel &c : channels) {
        SCOPED_TRACE(c.channel);
        QString var;
        for (const DocumentSensor &sensor : document.sensors) {
            if (sensor.channel == c.channel)
                var = QString::fromStdString(sensor.varName);
        }
        QStringList values;
        for (const DocumentColumn &column : columns) {
            if (column.var == var)
                values = column.data;
        }
        ASSERT_EQ(values.size(), 50) << var.toStdString();
        const double halfStep = 0.5 / c.sensor.multiple() + 1e-9;
        for (int i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i].toDouble(), c.waveform.valueAt(i), halfStep) << "sample " << i;
    }

    // Sampling runs again afterwards.
    EXPECT_TRUE(waitUntil([&] { return seen.totalReadings() > 10; }, 5000)) << "no readings after the export";
}

TEST_F(ConnectPageOnLoggersim, AWithheldReadOutTimesOutAndIsTold)
{
    openOfflineList({"--withhold-readout"});
    page->offlineList()->setExportTimeout(2500);
    QString told;
    DialogDriver driver(8000);
    driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
        for (const QLabel *label : box->findChildren<QLabel *>())
            told += label->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    startExport(1);
    EXPECT_TRUE(page->offlineList()->exportPending());
    ASSERT_TRUE(waitUntil([&] { return !page->offlineList()->exportPending(); }, 8000));
    EXPECT_TRUE(waitUntil([&] { return driver.finished(); }, 3000)) << driver.report();
    EXPECT_TRUE(told.contains(QStringLiteral("超时"))) << told.toStdString();
    EXPECT_FALSE(page->offlineList()->isLoading());
    EXPECT_TRUE(documents().isEmpty());
    // The restart ends the read-out that never completed: live readings flow again.
    seen.readings.clear();
    EXPECT_TRUE(waitUntil([&] { return seen.totalReadings() > 10; }, 5000)) << "no readings after the time-out";
}
