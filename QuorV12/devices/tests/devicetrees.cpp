// The device trees against the real facade: start-up timelines, logger rows,
// colours and icons, clicks, live values, the sorted sensor map and the
// sensor rows with the collection restart.
#include "acquisition/customvariablebox.h"
#include "devices/bluetoothdevicelistview.h"
#include "devices/usbdevicelistview.h"
#include "devices/variablesnmeview/variablesnmelistview.h"

#include "devices/testing/treefixture.h"

#include "charts/displayrefresh.h"

#include "testing/qtprinters.h"

#include "dialogs/treewidgetex/qtreewidgetex.h"
#include "dialogs/treewidgetex/treeroles.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/settingsaccessors.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QToolTip>

using namespace TreeWidgetEx;

namespace {

// Drives a Bluetooth tree and a wired tree, both listening to one facade, through reported logger
// states, sensor maps, variables and data batches on a manual clock. A test chooses the connection
// type, reports something, advances the clock and then compares rows, signals or recorded requests
// with what is due at that millisecond. connectLogger brings a logger to the connected state and
// drains its start-up requests, so that later checks start from an empty record. Both trees live
// side by side, which lets a test show that one of them leaves the other's loggers alone. The
// collecting and hidden flags belong to a process-wide object and have to be put back after use.
class DeviceTrees : public TreeFixture
{
protected:
    // The base fixture comes first because the trees are built on what it sets up. The two flags
    // are cleared here as well as in TearDown, so a test does not depend on what ran before it.
    void SetUp() override
    {
        TreeFixture::SetUp();
        bt = std::make_unique<bluetoothDeviceListView>();
        wired = std::make_unique<usbDeviceListView>();
        globalControl::instance()->setCollecting(false);
        globalControl::instance()->setMainWindowHidden(false);
    }
    // Takes things down in the reverse order of SetUp: the trees are destroyed while the base
    // fixture is still up.
    void TearDown() override
    {
        bt.reset();
        wired.reset();
        globalControl::instance()->setCollecting(false);
        globalControl::instance()->setMainWindowHidden(false);
        TreeFixture::TearDown();
    }

    deviceListView *treeOf(int connectType)
    {
        // Relies on the order of the enum: BLE and classic Bluetooth are not below
        // CONNECTTYPE_BLE, USB and serial are. A new connection type falls to one tree or the
        // other by its number.
        return connectType >= CONNECTTYPE_BLE ? static_cast<deviceListView *>(bt.get()) : wired.get();
    }
    // Chooses the connection type and connects a logger there, then forgets
    // the start-up requests.
    QStandardItem *connectLogger(int connectType, const char *mac, int model, bool forget = true)
    {
        facade->setCommType(CONNECTTYPE(connectType));
        reportStatus(logger(mac, connectType, 2, model));
        // 2000 ms is longer than the start-up sequence, whose last command goes out at 1400 ms for
        // Bluetooth and 1500 ms for wired loggers. With forget set to false the sequence is still
        // running on return.
        if (forget) {
            advance(2000);
            takeRequests();
        }
        // The row belongs to the tree's model, so the pointer is good until the row is removed or
        // the tree is rebuilt. It is null when the tree does not list the logger.
        return treeOf(connectType)->loggerRow(mac);
    }
    static QString colour(QStandardItem *row)
    {
        const QColor c = row->data(AccentColorRole).value<QColor>();
        // A row without a valid colour gives "none", which makes a missing colour readable in a
        // failed comparison instead of passing for black.
        return c.isValid() ? QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()) : "none";
    }
    static QString header(deviceListView *tree)
    {
        return tree->tree()->itemModel()->horizontalHeaderItem(0)->text();
    }
    // Lists the children in the order the tree shows them, without sorting, so comparing the
    // result checks the order as well. A sensor T1 with sort key 2 becomes "2:T1".
    static QStringList sensorRows(QStandardItem *loggerRow)
    {
        QStringList rows;
        for (int i = 0; i < loggerRow->rowCount(); ++i) {
            QStandardItem *row = loggerRow->child(i);
            rows << QStringLiteral("%1:%2").arg(row->data(SortKeyRole).toInt()).arg(row->data(KeyRole).toString());
        }
        return rows;
    }

    std::unique_ptr<bluetoothDeviceListView> bt;
    std::unique_ptr<usbDeviceListView> wired;
};

} // namespace

TEST_F(DeviceTrees, StartupCommandsOfANewlyConnectedLoggerAtTheirTimesFromItsOwnTreeOnly)
{
    struct Row {
        const char *name;
        int connectType;
        const char *mac;
        // A line is an offset in milliseconds from the connection, a blank and the request. The
        // offsets become clock times in the loop.
        QStringList expected;
    } rows[] = {
        {"Bluetooth", CONNECTTYPE_BLE, "AA",
         {"0 stop AA", "200 frequency AA 200", "500 sensors AA", "800 firmware AA", "1100 info AA",
          "1400 occupation AA"}},
        {"classic Bluetooth", CONNECTTYPE_BLUETOOTH_SPP, "AB",
         {"0 stop AB", "200 frequency AB 200", "500 sensors AB", "800 firmware AB", "1100 info AB",
          "1400 occupation AB"}},
        {"USB", CONNECTTYPE_USB, "1",
         {"0 stop 1", "500 frequency 1 200", "1000 sensors 1", "1300 info 1", "1300 occupation 1",
          "1500 firmware 1"}},
        {"serial", CONNECTTYPE_SERIAL, "3",
         {"0 stop 3", "500 frequency 3 200", "1000 sensors 3", "1300 info 3", "1300 occupation 3",
          "1500 firmware 3"}},
    };
    // The trees are kept from one row to the next, so the rows use different addresses; a repeated
    // one would meet the logger already listed by an earlier row.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const qint64 start = clock->now();
        facade->setCommType(CONNECTTYPE(row.connectType));
        reportStatus(logger(row.mac, row.connectType, 0, 41)); // listed first: nothing is sent
        reportStatus(logger(row.mac, row.connectType, 2, 41));
        reportStatus(logger(row.mac, row.connectType, 2, 41)); // again connected: no second sequence
        // Long enough for a second sequence, had the repeated report begun one, to show up as
        // extra requests.
        advance(3000);
        QStringList expected;
        for (const QString &line : row.expected) {
            const int blank = line.indexOf(' ');
            // Only the offset is replaced, and mid(blank) keeps the blank. With start at 3000,
            // "200 frequency AA 200" becomes "3200 frequency AA 200".
            expected << QString::number(start + line.left(blank).toInt()) + line.mid(blank);
        }
        EXPECT_EQ(takeRequests(), expected);
        deviceListView *other = row.connectType >= CONNECTTYPE_BLE ? static_cast<deviceListView *>(wired.get()) : bt.get();
        EXPECT_EQ(other->loggerRow(row.mac), nullptr) << "the other tree lists it";
    }
}

TEST_F(DeviceTrees, ADisconnectDuringTheStartupEndsItAndTheRowGoes)
{
    for (const auto &[connectType, lastSent] : {std::pair{int(CONNECTTYPE_BLE), "500 sensors A"},
                                                std::pair{int(CONNECTTYPE_USB), "500 frequency A 200"}}) {
        SCOPED_TRACE(connectType);
        // New trees for both passes, so that no row or running sequence from the pass before can
        // add requests to this one.
        bt = std::make_unique<bluetoothDeviceListView>();
        wired = std::make_unique<usbDeviceListView>();
        const qint64 start = clock->now();
        connectLogger(connectType, "A", 41, false);
        // 600 ms lies between two start-up steps in both families: after 500 and before 800 for
        // Bluetooth, after 500 and before 1000 for USB. The step at 500 is therefore the last one
        // expected.
        advance(600);
        reportStatus(logger("A", connectType, 0, 41));
        advance(3000);
        const QStringList sent = takeRequests();
        ASSERT_FALSE(sent.isEmpty());
        // The filter leaves the stop commands out, so the comparison is about the last start-up
        // query. "500 sensors A" is split at its first blank and the start time is added to the
        // 500.
        EXPECT_EQ(sent.filter(QRegularExpression("sensors|frequency|firmware|info|occupation")).last(),
                  QString::number(start + QString(lastSent).section(' ', 0, 0).toInt()) + ' ' +
                      QString(lastSent).section(' ', 1));
        EXPECT_EQ(treeOf(connectType)->loggerRow("A"), nullptr) << "refurbish removes the row that left";
        // A late report of the logger that went away lists a wired logger no
        // more; a Bluetooth logger it lists as found.
        reportStatus(logger("A", connectType, 0, 41));
        EXPECT_EQ(treeOf(connectType)->loggerRow("A") != nullptr, connectType == CONNECTTYPE_BLE);
    }
}

TEST_F(DeviceTrees, HeaderCountsTheFacadesConnectedLoggers)
{
    EXPECT_EQ(header(bt.get()), "已连接设备(0)");
    EXPECT_EQ(header(wired.get()), "已连接设备(0)");
    const DataLoggerInfo a = logger("AA", CONNECTTYPE_BLE, 2, 5);
    // The connected list is filled before the logger is reported, because the header has to be
    // worked out from it when the report is handled.
    bluetooth->connected = {a};
    connectLogger(CONNECTTYPE_BLE, "AA", 5);
    EXPECT_EQ(header(bt.get()), "已连接设备 (1)");
    // Two loggers are connected on the facade's side but a single one is reported to the tree. The
    // header still says 2, so the number is not the number of rows.
    usb->connected = {logger("1", 0, 2, 41), logger("2", 0, 2, 0)};
    connectLogger(CONNECTTYPE_USB, "1", 41);
    EXPECT_EQ(header(wired.get()), "已连接设备 (2)");
}

TEST_F(DeviceTrees, LoggerColoursArePickedPerFamilyAndCountedPerTree)
{
    QStandardItem *first = connectLogger(CONNECTTYPE_USB, "1", 2);
    QStandardItem *second = connectLogger(CONNECTTYPE_USB, "2", 41);
    EXPECT_EQ(colour(first), "95,186,254");
    EXPECT_EQ(colour(second), "61,79,149");
    reportStatus(logger("1", CONNECTTYPE_USB, 0, 2));
    // The row leaves shortly after the report. From here on the pointer in first must not be used.
    advance(10);
    EXPECT_EQ(wired->loggerRow("1"), nullptr);
    EXPECT_EQ(colour(connectLogger(CONNECTTYPE_USB, "3", 5)), "95,186,254") << "the released colour again";
    EXPECT_EQ(colour(connectLogger(CONNECTTYPE_USB, "4", 23)), "159,44,0");
    // Models 23 and 22 show the same colour while both are connected, so a colour does not
    // identify one logger.
    EXPECT_EQ(colour(connectLogger(CONNECTTYPE_USB, "5", 22)), "159,44,0");
    // The Bluetooth tree counts its own.
    EXPECT_EQ(colour(connectLogger(CONNECTTYPE_BLE, "AA", 1)), "95,186,254");
    // A USB logger whose model changes is coloured again; its old colour goes back.
    reportStatus(logger("4", CONNECTTYPE_USB, 2, 17));
    EXPECT_EQ(colour(wired->loggerRow("4")), "38,199,106");
    // Logger 4 gave this colour back when its model went from 23 to 17, so the next logger of
    // model 23 receives it.
    EXPECT_EQ(colour(connectLogger(CONNECTTYPE_USB, "6", 23)), "159,44,0");
}

TEST_F(DeviceTrees, BluetoothIconsFromTheAdvertisedNameAndAReportWithoutModelIdChangesNothing)
{
    // The recording radio advertises "real <address>": not a recognised name.
    QStandardItem *row = connectLogger(CONNECTTYPE_BLE, "AA", 5);
    EXPECT_EQ(colour(row), "95,186,254");
    // Taken before the report without a model, as the state to compare with afterwards. The
    // comparison is made on images because QPixmap has no equality operator.
    const QImage familyIcon = row->data(IconRole).value<QPixmap>().toImage();
    EXPECT_EQ(familyIcon, QPixmap(":/new/prefix1/collecIcon01").toImage());
    reportStatus(logger("AA", CONNECTTYPE_BLE, 2, 0));
    EXPECT_EQ(colour(row), "95,186,254");
    EXPECT_EQ(row->data(IconRole).value<QPixmap>().toImage(), familyIcon);
    // The stored information keeps model 5 too, so code that reads LoggerRole later does not see
    // the 0 of the last report.
    EXPECT_EQ(row->data(LoggerRole).value<DataLoggerInfo>().deviceType, 5);
    // The USB tree has no such exception: model 0 recolours.
    QStandardItem *wiredRow = connectLogger(CONNECTTYPE_USB, "1", 5);
    reportStatus(logger("1", CONNECTTYPE_USB, 2, 0));
    EXPECT_EQ(colour(wiredRow), "146,150,172");
}

TEST_F(DeviceTrees, ClickingABluetoothLoggerConnectsOrStopsAndDisconnects)
{
    facade->setCommType(CONNECTTYPE_BLE);
    reportStatus(logger("AA", CONNECTTYPE_BLE, 0, 0));
    QStandardItem *row = bt->loggerRow("AA");
    ASSERT_NE(row, nullptr);
    log.clear();
    bt->nodeClick(row->index());
    EXPECT_EQ(log.lines(), QStringList{"bt.connectDevice AA"});
    // The button stays disabled while the connection is being made, and the report of the
    // connected state enables it again.
    EXPECT_FALSE(row->data(ButtonEnabledRole).toBool());

    connectLogger(CONNECTTYPE_BLE, "AA", 5);
    EXPECT_TRUE(row->data(ButtonEnabledRole).toBool());
    log.clear();
    const qint64 at = clock->now();
    bt->nodeClick(row->index());
    EXPECT_EQ(takeRequests(), QStringList{QString::number(at) + " stop AA"});
    // The stop goes out at once and the disconnect 300 ms later. Checking at 299 and again at 300
    // fixes the delay to the millisecond.
    advance(299);
    EXPECT_TRUE(log.lines().isEmpty());
    advance(1);
    EXPECT_EQ(log.lines(), QStringList{"bt.disConnectDevice AA"});

    // The USB tree's logger rows do not react.
    QStandardItem *wiredRow = connectLogger(CONNECTTYPE_USB, "1", 41);
    log.clear();
    wired->nodeClick(wiredRow->index());
    // Waits beyond the 300 ms delay of the Bluetooth case, so a late disconnect would be noticed
    // too.
    advance(500);
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(DeviceTrees, LiveValuesReachTheSensorRowsAndTheVariableListOnTheDisplayRefresh)
{
    // The tree has to be visible from the start, since a hidden one holds its values back.
    wired->show();
    QStandardItem *row = connectLogger(CONNECTTYPE_USB, "1", 41);
    reportSensors({{10, sensorOn("1", 1, 10, "T1")}});
    variableNameInfo t1;
    t1.varName = "T1";
    t1.type = 1;
    variableNameInfo k;
    k.varName = "k";
    k.type = 3;
    k.virtualChannel = -1;
    reportVariables({{"T1", t1}, {"k", k}});
    // Covers the 500 ms the USB tree waits after a sensor report before it builds the rows.
    advance(600);
    ASSERT_EQ(row->rowCount(), 1);
    QStandardItemModel *list = wired->variableList()->itemModel();
    ASSERT_EQ(list->rowCount(), 1) << "system variables are not listed";
    auto shown = [&] { return row->child(0)->data(ValueRole).toDouble(); };
    auto listed = [&] { return list->item(0)->data(Qt::UserRole + 2).toDouble(); };
    // The spies are attached after the rows exist, so their counts contain live updates and not
    // the changes made while building.
    QSignalSpy rowChanges(wired->tree()->itemModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy listChanges(list, &QAbstractItemModel::dataChanged);

    // Batches every millisecond for one display interval: each row changes
    // (and repaints) once, to the last value.
    dataLoggerDataInfo a;
    a.vName = "T1";
    dataLoggerDataInfo c;
    c.vName = "k";
    for (int i = 0; i < DisplayRefresh::kIntervalMs; ++i) {
        a.value = 20 + i;
        // T1 gets two samples in a batch, the second 0.25 higher. If the interval were 100 ms, the
        // last batch would hold 119 and 119.25 for T1 and 99 for k, and the row would have to end
        // at 119.25.
        dataLoggerDataInfo b = a;
        b.value = a.value + 0.25;
        c.value = i;
        reportData({{10, {a, b}}, {-1, {c}}});
        advance(1);
    }
    // A further interval lets a refresh that is still due take place before the changes are
    // counted.
    advance(DisplayRefresh::kIntervalMs);
    EXPECT_EQ(rowChanges.count(), 1) << "one change a display refresh, never one a batch";
    EXPECT_EQ(listChanges.count(), 1);
    EXPECT_DOUBLE_EQ(shown(), 20 + DisplayRefresh::kIntervalMs - 1 + 0.25) << "the last sample wins";
    EXPECT_DOUBLE_EQ(listed(), DisplayRefresh::kIntervalMs - 1);

    // A hidden tree takes its values when it is shown again.
    wired->hide();
    a.value = 5;
    reportData({{10, {a}}});
    advance(1000);
    EXPECT_EQ(rowChanges.count(), 1);
    wired->show();
    advance(DisplayRefresh::kIntervalMs);
    EXPECT_DOUBLE_EQ(shown(), 5);

    // Values of another connection type are not shown.
    facade->setCommType(CONNECTTYPE_BLE);
    a.value = 99;
    reportData({{10, {a}}});
    advance(DisplayRefresh::kIntervalMs);
    EXPECT_DOUBLE_EQ(shown(), 5);
}

TEST_F(DeviceTrees, SortedMapOnce500MsAfterTheLastVariableReport)
{
    connectLogger(CONNECTTYPE_USB, "1", 41);
    reportSensors({{10, sensorOn("1", 1, 10, "T1")}});
    // The signature is matched as text, so it has to agree with the signal's declaration.
    // QSignalSpy would otherwise record nothing.
    QSignalSpy maps(wired.get(), SIGNAL(sensorSortMap(QMap<int,QMap<int,sensorView>>)));
    variableNameInfo t1;
    t1.varName = "T1";
    t1.type = 1;
    t1.virtualChannel = 10;
    const qint64 start = clock->now();
    // Reports go out at 0, 200 and 400 ms, and the loop ends at 600. A report starts the wait
    // again, so the map is due at 400 + 500 = 900.
    for (int i = 0; i < 3; ++i) {
        reportVariables({{"T1", t1}});
        advance(200);
    }
    EXPECT_EQ(maps.count(), 0);
    advance(299); // 499 after the third
    EXPECT_EQ(maps.count(), 0);
    advance(1);
    ASSERT_EQ(maps.count(), 1) << "at " << clock->now() - start;
    const auto map = maps.at(0).at(0).value<sortedSensorMap>();
    // The map is const, so [] on a missing key returns a default value and inserts nothing.
    // Without this check a missing entry would show up as an empty name.
    ASSERT_TRUE(map.contains(0));
    EXPECT_EQ(map[0][1].variableInfo.varName, "T1") << "a system variable is in the map";
    EXPECT_EQ(map[0][1].color, QColor(95, 186, 254));
    EXPECT_TRUE(wired->variableList()->itemModel()->rowCount() == 0);
    // The custom-variable dialog, built when first asked for, starts from
    // the map sent last and gets every later one.
    customVariableBox *dialog = wired->customVariableDialog();
    EXPECT_EQ(dialog->sensorVariableModel()->rowCount(), 1);

    reportVariables({});
    advance(500);
    ASSERT_EQ(maps.count(), 2) << "an empty report is still sent";
    EXPECT_TRUE(maps.at(1).at(0).value<sortedSensorMap>().isEmpty());
    advance(1);
    EXPECT_EQ(dialog->sensorVariableModel()->rowCount(), 0);
    EXPECT_EQ(wired->customVariableDialog(), dialog);
}

TEST_F(DeviceTrees, SensorRowsByChannelAndTheRestartAfterANewSensor)
{
    struct Row {
        const char *name;
        int connectType;
        bool collecting;
        bool hidden;
        QStringList restart; // after the second report, relative to the rebuild
    } rows[] = {
        {"USB", CONNECTTYPE_USB, false, false, {"0 stop ", "500 start 0"}},
        {"Bluetooth", CONNECTTYPE_BLE, false, false, {"0 stop ", "500 start 0"}},
        {"while collecting", CONNECTTYPE_USB, true, false, {}},
        {"main window hidden", CONNECTTYPE_BLE, false, true, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        bt = std::make_unique<bluetoothDeviceListView>();
        wired = std::make_unique<usbDeviceListView>();
        QStandardItem *loggerRow = connectLogger(row.connectType, "M", 41);
        reportSensors({{10, sensorOn("M", 2, 10, "T1")}});
        // Lets the first rebuild and anything it sends pass, so the requests taken next are not
        // mixed with those of the later reports.
        advance(1500);
        takeRequests();
        // The flags are set after the first rebuild, so the four cases share the same starting
        // point and differ in the later reports alone.
        globalControl::instance()->setCollecting(row.collecting);
        globalControl::instance()->setMainWindowHidden(row.hidden);

        reportSensors({{10, sensorOn("M", 2, 10, "T1")}});
        advance(1500);
        EXPECT_TRUE(takeRequests().isEmpty()) << "the same sensors: no restart";

        // F1 has the higher map key, 11 against 10, but the lower channel, 1 against 2. Rows
        // sorted by map key would come out the other way round.
        reportSensors({{10, sensorOn("M", 2, 10, "T1")}, {11, sensorOn("M", 1, 11, "F1", 7)}});
        advance(500);
        const qint64 rebuilt = clock->now();
        advance(2000);
        QStringList expected;
        // The offsets count from the rebuild, so "500 start 0" is due 500 ms after it. The blank
        // at the end of "0 stop " matters: the request carries an empty address, and section keeps
        // that blank.
        for (const QString &line : row.restart)
            expected << QString::number(rebuilt + line.section(' ', 0, 0).toInt()) + ' ' + line.section(' ', 1);
        EXPECT_EQ(takeRequests(), expected);
        EXPECT_EQ(sensorRows(loggerRow), (QStringList{"1:F1", "2:T1"}));
        EXPECT_EQ(loggerRow->child(0)->data(DecimalsRole).toInt(), 2);
        // Cleared at the end of the pass because the next one connects its logger before it sets
        // the flags itself.
        globalControl::instance()->setCollecting(false);
        globalControl::instance()->setMainWindowHidden(false);
    }
}

TEST_F(DeviceTrees, RebuildTimingOfABurstOfSensorReports)
{
    // Bluetooth: 500 ms after the first report; USB: after the last.
    for (const auto &[connectType, rebuildAt] : {std::pair{int(CONNECTTYPE_BLE), 500}, std::pair{int(CONNECTTYPE_USB), 900}}) {
        SCOPED_TRACE(connectType);
        bt = std::make_unique<bluetoothDeviceListView>();
        wired = std::make_unique<usbDeviceListView>();
        QStandardItem *row = connectLogger(connectType, "M", 41);
        const qint64 start = clock->now();
        const char *names[] = {"T1", "T2", "T3"}; // the facade passes on changed maps only
        for (int i = 0; i < 3; ++i) {
            advance(i ? 200 : 0);
            reportSensors({{10, sensorOn("M", 1, 10, names[i])}});
        }
        // Goes to one millisecond before the rebuild. The reports came at 0, 200 and 400 ms, so
        // this advances 99 ms for Bluetooth (500) and 499 ms for USB (400 + 500 = 900).
        advance(start + rebuildAt - 1 - clock->now());
        EXPECT_EQ(row->rowCount(), 0);
        advance(1);
        // The three reports use the same key 10, so the sensor replaces its predecessor and one
        // row is left.
        EXPECT_EQ(row->rowCount(), 1);
    }
}

TEST_F(DeviceTrees, BluetoothCartsGetTheirAcquisitionParametersBeforeTheRestart)
{
    facade->setCommType(CONNECTTYPE_BLE);
    // CB is connected before CA on purpose. The attachment requests below follow this order, while
    // the cart parameters come with CA first.
    connectLogger(CONNECTTYPE_BLE, "CB", 14);
    connectLogger(CONNECTTYPE_BLE, "CA", 14);
    reportSensors({{10, sensorOn("CB", 9, 10, "S1", 30, 14)},
                   {11, sensorOn("CB", 12, 11, "S2", 30, 14)},
                   {12, sensorOn("CA", 16, 12, "S3", 30, 14)},
                   {13, sensorOn("CA", 3, 13, "S4", 30, 14)}});
    advance(500);
    // The rebuild falls 500 ms after the report, and the times below count from it. Sampling
    // starts at 1300 instead of the usual 500, after both carts have their parameters.
    const qint64 t = clock->now();
    advance(3000);
    const auto at = [t](int ms, const char *what) { return QString::number(t + ms) + ' ' + what; };
    EXPECT_EQ(takeRequests(), (QStringList{at(0, "stop "), at(200, "attachments CB"), at(500, "attachments CA"),
                                           at(800, "cart CA 0,0,2,0,0,0,7f,1"), at(800, "cart CB 0,0,2,0,0,0,7f,12"),
                                           at(1300, "start 0")}));
}

TEST_F(DeviceTrees, LeavingExclusiveModeShowsTheToolTipOnce)
{
    wired->resize(300, 600);
    wired->show();
    connectLogger(CONNECTTYPE_USB, "1", 41);
    RealSensorInfo s = sensorOn("1", 1, 10, "T1");
    s.channelState = 1;
    reportSensors({{10, s}});
    advance(500);
    EXPECT_FALSE(QToolTip::isVisible());
    s.channelState = 0;
    // T1 goes from state 1 back to 0 in the same report that brings in T2 with state 1. The tip
    // has to appear although another sensor has that state now.
    reportSensors({{10, s}, {11, [] { RealSensorInfo t = sensorOn("1", 2, 11, "T2"); t.channelState = 1; return t; }()}});
    advance(500);
    EXPECT_EQ(QToolTip::text(), "独占模式退出");
    // The tool tip belongs to the whole application, so it is hidden here to keep it from being
    // visible in a later test.
    QToolTip::hideText();
}
