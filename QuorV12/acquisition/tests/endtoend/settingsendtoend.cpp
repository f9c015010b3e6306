// The settings dialog opened from the wired tree of a simulated logger on the
// serial link, with the real libraries: the confirmed decimals reach the
// row and the variable the views show, the unit choice is stored and comes
// back through the logger link to the tree row, and the logger's end closes
// the open dialog.

#include "LoggersimOnSerial.h"

#include "devices/usbdevicelistview.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"

#include "dialogs/treewidgetex/qtreewidgetex.h"
#include "dialogs/treewidgetex/treeroles.h"
#include "shell/base/settingsaccessors.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardItem>

using namespace TreeWidgetEx;

class SettingsEndToEnd : public LoggersimOnSerial
{
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        const QString config = folders.configFolder();
        QDir().mkpath(config);
        unitFile = config + "/unitConfig.json";
        QFile file(unitFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"([{"deviceID":41,"sensorID":1,"unit":{"zh":"kPa"}}])");
        file.close();
        setSavedLanguage("zh");
        loadUnitConfig();
    }
    void TearDown() override
    {
        wired.reset();
        LoggersimOnSerial::TearDown();
        QFile::remove(unitFile);
    }
    // The row of the pressure sensor's variable.
    QStandardItem *pressureRow() const
    {
        QStandardItem *logger = wired->loggerRow(QString::fromStdString(loggerMac));
        for (int i = 0; logger && i < logger->rowCount(); ++i)
            if (logger->child(i)->data(SensorRole).value<RealSensorInfo>().sensorID == 1)
                return logger->child(i);
        return nullptr;
    }

    // The decimals of the sensor `sensorId`'s variable in the last sorted
    // sensors the tree sent, -1 when it has none.
    int sortedDecimals(uint32_t sensorId) const
    {
        for (const QMap<int, sensorView> &logger : lastSorted)
            for (const sensorView &view : logger)
                if (view.sensorInfo.sensorID == sensorId)
                    return view.variableInfo.decimalNum;
        return -1;
    }

    QMap<int, QMap<int, sensorView>> lastSorted;
    // The stored unit and language live in a home of this run's own: runs of
    // this test in other build folders at the same time use theirs.
    IsolatedFolders folders;
    QString unitFile;
    std::string loggerMac;
    KitEnvironment kit;
    std::unique_ptr<usbDeviceListView> wired;
};

TEST_F(SettingsEndToEnd, DecimalsAndUnitReachTheRowAndTheLoggersEndClosesTheDialog)
{
    ASSERT_TRUE(startLoggersim({"--sensors", "1,30"}));
    wired = std::make_unique<usbDeviceListView>();
    ASSERT_TRUE(openFacade(devicePath));
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<DataLoggerInfo> loggers = facade->getCurrentConnectDevice();
            if (loggers.isEmpty())
                return false;
            loggerMac = loggers.front().deviceMac;
            return pressureRow() && pressureRow()->data(UnitRole).toString() == "kPa";
        },
        15000))
        << "the pressure sensor's row with the stored unit";
    const RealSensorInfo pressure = pressureRow()->data(SensorRole).value<RealSensorInfo>();
    ASSERT_GE(pressure.unitList.size(), 2u);

    QString chosen;
    DialogDriver driver(20000);
    driver.then("sensorSetBox", [&](QWidget *dialog) {
        auto *decimals = dialog->findChild<QComboBox *>("decimalsList");
        ASSERT_NE(decimals, nullptr);
        // The pressure sensor shows one place by default: confirm none.
        ASSERT_EQ(decimals->currentIndex(), 1);
        decimals->setCurrentIndex(0);
        DialogDriver::pressButton(dialog, "okButton");
        EXPECT_TRUE(waitUntil([&] { return pressureRow() && pressureRow()->data(DecimalsRole).toInt() == 0; }, 5000))
            << "the row's decimals";
        // ... and, through the logger link, the variable every view shows:
        // the next sorted sensors carry them.
        EXPECT_TRUE(waitUntil([&] { return sortedDecimals(1) == 0; }, 5000)) << "the variable's decimals";
    });
    driver.then("sensorSetBox", [&](QWidget *dialog) {
        auto *units = dialog->findChild<QComboBox *>("unitList");
        ASSERT_NE(units, nullptr);
        units->setCurrentIndex(units->currentText() == units->itemText(0) ? 1 : 0);
        chosen = units->currentText();
        EXPECT_TRUE(waitUntil([&] { return pressureRow() && pressureRow()->data(UnitRole).toString() == chosen; }, 10000))
            << "the row's unit after the switch to " << chosen.toStdString();
        EXPECT_EQ(unitOf(41, 1), chosen);
    });
    driver.then("sensorSetBox", [&](QWidget *) { simulator.kill(); });

    QObject::connect(wired.get(), &deviceListView::sensorSortMap, wired.get(),
                     [this](QMap<int, QMap<int, sensorView>> map) { lastSorted = map; });
    wired->nodeClick(pressureRow()->index());
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(DialogDriver::findVisible("sensorSetBox"), nullptr);
    QFile stored(unitFile);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll().contains(chosen.toUtf8())) << chosen.toStdString();
}
