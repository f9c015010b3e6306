// The acquisition dialogs' logic against loggersim on a pseudo-terminal and
// all real libraries (the facade, the serial transport, the main-family codec,
// the conversion and the formula calculator), on Qt's own timers:
// - a custom variable of twice the temperature (T1), created in the dialog that the
//   USB device tree owns, comes back through the variable report and the
//   sorted map as a table row, and its values are twice the temperature's;
// - a single-point calibration of the force channel and a two-point
//   calibration of the pH channel, made with the settings dialog's page
//   buttons, are acknowledged, end with their success texts, and the next
//   sensor report and the live values carry them;
// - with the acknowledgements withheld the text says they were not confirmed;
// - a true value beyond the force sensor's range is refused with the range,
//   nothing is sent, and the readings and the logger's offset stay;
// - two points on the pH channel beyond its range, on one value or on one
//   raw reading are refused with why under Chinese, English and German,
//   the logger receives no two-point frame and its calibration stays.

#include "LoggersimOnSerial.h"
#include "SimulatorOptions.h"

#include "acquisition/customvariablebox.h"
#include "acquisition/sensorcalibration.h"
#include "acquisition/sensorsetbox.h"
#include "acquisition/variableeditwidget.h"
#include "devices/usbdevicelistview.h"
#include "testing/kitenvironment.h"
#include "testing/programtranslation.h"

#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kChainMs = 4100;   // stop, 500, request, 3000, sensors, 500, restart, 100
constexpr int kWaitMs = 10000;

class AcquisitionEndToEnd : public LoggersimOnSerial {
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        kit = std::make_unique<KitEnvironment>();
        qRegisterMetaType<QMap<int, QMap<int, sensorView>>>("QMap<int,QMap<int,sensorView>>");
        buildCustomUnitList();
    }
    void TearDown() override
    {
        tree.reset();
        kit.reset();
        LoggersimOnSerial::TearDown();
    }

    // loggersim with the arguments; the facade on the serial line, the logger
    // identified and its sensors reported.
    void open(const QStringList& arguments, const std::vector<uint32_t>& sensorIds)
    {
        ASSERT_TRUE(openLoggersim(arguments));
        ASSERT_TRUE(waitUntil([&] { return !seen.status.empty(); }, 5000)) << "the serial scan found nothing";
        mac = seen.status.front().deviceMac;
        ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(mac) && seen.lastStatus(mac)->deviceType == 41; }, 8000));
        facade->getSensorInfo(mac);
        ASSERT_TRUE(waitUntil([&] { return reported(sensorIds); }, 5000)) << "no sensor report";
    }
    // The last report has these sensors on this logger.
    bool reported(const std::vector<uint32_t>& sensorIds) const
    {
        if (seen.sensorInfo.empty())
            return false;
        return std::all_of(sensorIds.begin(), sensorIds.end(), [&](uint32_t id) {
            return std::any_of(seen.sensorInfo.back().begin(), seen.sensorInfo.back().end(), [&](const auto& entry) {
                return entry.second.deviceMac == mac && entry.second.sensorID == id;
            });
        });
    }
    RealSensorInfo sensorWithId(uint32_t id) const
    {
        for (const auto& [key, sensor] : seen.sensorInfo.back())
            if (sensor.sensorID == id && sensor.deviceMac == mac)
                return sensor;
        ADD_FAILURE() << "no sensor " << id;
        return {};
    }
    // Readings of a variable from the given sample on.
    std::vector<dataLoggerDataInfo> readingsOf(const std::string& varName, size_t from = 0) const
    {
        std::vector<dataLoggerDataInfo> list;
        for (const auto& [key, readings] : seen.byKey)
            for (const dataLoggerDataInfo& d : readings)
                if (d.vName == varName)
                    list.push_back(d);
        return from < list.size() ? std::vector<dataLoggerDataInfo>(list.begin() + std::ptrdiff_t(from), list.end())
                                  : std::vector<dataLoggerDataInfo>{};
    }
    size_t countOf(const std::string& varName) const { return readingsOf(varName).size(); }

    // The settings dialog of a sensor, shown on `page` of its page list.
    std::unique_ptr<sensorSetBox> dialogOn(uint32_t sensorId, int page)
    {
        auto box = std::make_unique<sensorSetBox>();
        box->setSensor(sensorWithId(sensorId), -1);
        box->show();
        // The dialog shows its first page a moment after showing.
        const auto* list = box->findChild<QListView*>(QStringLiteral("pageList"));
        EXPECT_TRUE(waitUntil([&] { return list->currentIndex().isValid(); }, 5000)) << "no first page";
        box->setListCilcked(list->model()->index(page, 0));
        return box;
    }
    // What the dialog's pages do: its calibration logic.
    static sensorCalibration* pagesOf(const sensorSetBox& box) { return box.findChild<sensorCalibration*>(); }
    template <class T>
    static T* widget(const sensorSetBox& box, const char* name)
    {
        T* found = box.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void type(const sensorSetBox& box, const char* field, const QString& text)
    {
        auto* edit = widget<QLineEdit>(box, field);
        edit->setText(text);
        emit edit->textEdited(text);
    }

    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<usbDeviceListView> tree;
    std::string mac;
};

TEST_F(AcquisitionEndToEnd, CustomVariableOfTwiceTheTemperature)
{
    // The tree exists before the facade reports anything, as in the program.
    ASSERT_TRUE(startLoggersim({"--sensors", "30", "--waveform", "ramp"}));
    Telvane::getDataLoggerCommunication();
    tree = std::make_unique<usbDeviceListView>();
    ASSERT_TRUE(openFacade(devicePath));
    customVariableBox* box = tree->customVariableDialog();
    ASSERT_TRUE(waitUntil([&] { return !box->sensorVariables().isEmpty(); }, 15000)) << "no sorted map reached the dialog";
    ASSERT_TRUE(box->sensorVariables().contains("T1")) << box->sensorVariables().keys().join(',').toStdString();

    variableEditWidget* editor = box->editor();
    editor->nameEdit()->setText("D2");
    editor->displayNameEdit()->setText("两倍温度");
    editor->typeBox()->setCurrentIndex(1);
    editor->formulaEdit()->setText("T1*2");
    editor->unitBox()->setCurrentText("°C");
    QCoreApplication::processEvents();
    box->okButtonClick();
    ASSERT_TRUE(waitUntil([&] { return box->customVariables().contains("D2"); }, kWaitMs))
        << "the new variable did not come back through the sorted map";
    QTableWidget* table = box->variableTable();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("D2"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(table->cellWidget(0, 1))->text(), QStringLiteral("两倍温度"));
    EXPECT_EQ(qobject_cast<QComboBox*>(table->cellWidget(0, 2))->currentText(), QStringLiteral("°C"));
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("公式:T1*2"));

    // Its values: twice the temperature of the same sample.
    facade->startContinuouslyCollect({});
    ASSERT_TRUE(waitUntil([&] { return countOf("D2") >= 20; }, kWaitMs)) << "no values of the custom variable";
    std::map<int64_t, double> temperature;
    for (const dataLoggerDataInfo& d : readingsOf("T1"))
        temperature[d.pointIndex] = d.value;
    int compared = 0;
    for (const dataLoggerDataInfo& d : readingsOf("D2")) {
        const auto t = temperature.find(d.pointIndex);
        if (t == temperature.end())
            continue;
        EXPECT_NEAR(d.value, 2 * t->second, 1e-6) << "sample " << d.pointIndex;
        ++compared;
    }
    EXPECT_GE(compared, 10);
}

TEST_F(AcquisitionEndToEnd, CalibrationsAreAcknowledgedAndCarriedByTheNextReports)
{
    open({"--sensors", "7,20", "--waveform", "ramp"}, {7, 20});
    facade->startContinuouslyCollect({});
    const std::vector<SimulatedChannel> channels = makeChannels({7, 20}, {WaveShape::Ramp}, 1);

    // Single point: the force read 1 N too low.
    const std::unique_ptr<sensorSetBox> forceBox = dialogOn(7, sensorSetBox::CalibrationPage);
    sensorCalibration* force = pagesOf(*forceBox);
    QSignalSpy forceDone(force, &sensorCalibration::chainFinished);
    ASSERT_TRUE(waitUntil([&] { return force->hasReading(); }, kWaitMs));
    EXPECT_EQ(widget<QLabel>(*forceBox, "calibrationCurrent")->text(), force->valueText());
    const int32_t offsetBefore = force->sensor().sensorParamList.at(0).offset;
    const size_t reportsBefore = seen.sensorInfo.size();
    type(*forceBox, "calibrationValue", QString::number(force->currentValue() + 1.0, 'f', 2));
    widget<QPushButton>(*forceBox, "okButton")->click();
    ASSERT_TRUE(waitUntil([&] { return !forceDone.isEmpty(); }, kChainMs + kWaitMs));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    ASSERT_GT(seen.sensorInfo.size(), reportsBefore) << "no sensor report after the calibration";
    const RealSensorInfo calibratedForce = sensorWithId(7);
    EXPECT_EQ(calibratedForce.sensorParamList.at(0).offset, offsetBefore - 100); // 1 N: 100 steps
    EXPECT_EQ(force->sensor().sensorParamList.at(0).offset, offsetBefore - 100) << "the dialog kept the old record";

    // The live values after the restart: the waveform, 1 N higher, on the page too.
    const std::string forceName = force->sensor().varName;
    const size_t from = countOf(forceName);
    ASSERT_TRUE(waitUntil([&] { return countOf(forceName) >= from + 10; }, kWaitMs));
    for (const dataLoggerDataInfo& d : readingsOf(forceName, from))
        EXPECT_NEAR(d.value, channels[0].waveform.valueAt(d.pointIndex) + 1.0, 0.0051) << "sample " << d.pointIndex;
    EXPECT_NEAR(force->currentValue(), readingsOf(forceName).back().value, 1e-9);
    EXPECT_EQ(widget<QLabel>(*forceBox, "calibrationCurrent")->text(), force->valueText());

    // Two points on the pH channel, each 0.5 above what it reads now.
    const std::unique_ptr<sensorSetBox> phBox = dialogOn(20, sensorSetBox::TwoPointPage);
    sensorCalibration* ph = pagesOf(*phBox);
    QSignalSpy phDone(ph, &sensorCalibration::chainFinished);
    ASSERT_TRUE(waitUntil([&] { return ph->hasReading(); }, kWaitMs));
    type(*phBox, "lowValue", QString::number(ph->currentValue() + 0.5, 'f', 2));
    widget<QPushButton>(*phBox, "lowDemarcateButton")->click();
    ASSERT_TRUE(waitUntil([&] { return ph->lowPoint().has_value(); }, kWaitMs));
    const int64_t lowRaw = ph->lowPoint()->raw;
    EXPECT_EQ(widget<QLineEdit>(*phBox, "lowValue")->property("AD").toLongLong(), lowRaw);
    ASSERT_TRUE(waitUntil([&] { return std::abs(ph->currentValue() - ph->lowPoint()->value) > 2.0; }, kWaitMs))
        << "the pH reading did not move";
    type(*phBox, "highValue", QString::number(ph->currentValue() + 0.5, 'f', 2));
    widget<QPushButton>(*phBox, "highDemarcateButton")->click();
    ASSERT_TRUE(waitUntil([&] { return ph->highPoint().has_value(); }, kWaitMs));
    widget<QPushButton>(*phBox, "okButton")->click();
    ASSERT_TRUE(waitUntil([&] { return !phDone.isEmpty(); }, kChainMs + kWaitMs));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("标定成功"));
    const sensorParam phRange = sensorWithId(20).sensorParamList.at(0);
    EXPECT_EQ(phRange.lowAD, lowRaw);
    EXPECT_EQ(phRange.offset, lowRaw);
    const std::string phName = ph->sensor().varName;
    const size_t phFrom = countOf(phName);
    ASSERT_TRUE(waitUntil([&] { return countOf(phName) >= phFrom + 10; }, kWaitMs));
    for (const dataLoggerDataInfo& d : readingsOf(phName, phFrom))
        EXPECT_NEAR(d.value, channels[1].waveform.valueAt(d.pointIndex) + 0.5, 0.0151) << "sample " << d.pointIndex;
    EXPECT_EQ(widget<QLabel>(*phBox, "twoPointCurrent")->text(), ph->valueText());
}

TEST_F(AcquisitionEndToEnd, WithheldAcknowledgementsAreNotConfirmed)
{
    open({"--sensors", "7", "--no-calibration-acks"}, {7});
    facade->startContinuouslyCollect({});
    const std::unique_ptr<sensorSetBox> box = dialogOn(7, sensorSetBox::CalibrationPage);
    sensorCalibration* force = pagesOf(*box);
    QSignalSpy done(force, &sensorCalibration::chainFinished);
    ASSERT_TRUE(waitUntil([&] { return force->hasReading(); }, kWaitMs));
    const int32_t offsetBefore = force->sensor().sensorParamList.at(0).offset;
    type(*box, "calibrationValue", QString::number(force->currentValue() - 2.0, 'f', 2));
    widget<QPushButton>(*box, "okButton")->click();
    ASSERT_TRUE(waitUntil([&] { return !done.isEmpty(); }, kChainMs + kWaitMs));
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
    // Applied all the same.
    EXPECT_EQ(sensorWithId(7).sensorParamList.at(0).offset, offsetBefore + 200);
}

TEST_F(AcquisitionEndToEnd, TwoPointsWithoutALineWithinTheRangeAreRefusedAndNothingIsSent)
{
    const QString commandLog = folder.filePath(QStringLiteral("commands.log"));
    open({"--sensors", "20", "--waveform", "ramp", "--command-log", commandLog}, {20});
    facade->startContinuouslyCollect({});
    const std::unique_ptr<sensorSetBox> box = dialogOn(20, sensorSetBox::TwoPointPage);
    sensorCalibration* ph = pagesOf(*box);
    ASSERT_TRUE(waitUntil([&] { return ph->hasReading(); }, kWaitMs));
    const sensorParam lineBefore = sensorWithId(20).sensorParamList.at(0);
    // A point at the reading of the moment, or (`nextReading`) at the next
    // one the dialog shows: the ramp's raw readings differ from sample to sample.
    const auto takePoint = [&](const char* field, const char* button, const QString& value, bool nextReading) {
        if (nextReading) {
            const QString shown = ph->rawText();
            EXPECT_TRUE(waitUntil([&] { return ph->rawText() != shown; }, kWaitMs));
        }
        // The dialog's connections are queued: the edit gives the point
        // taken before up and frees its button first.
        type(*box, field, value);
        QCoreApplication::processEvents();
        widget<QPushButton>(*box, button)->click();
        QCoreApplication::processEvents();
    };
    const QLocale localeBefore;
    const struct {
        const char* language; // null: the sources' Chinese
        QLocale locale;
        const char* range;
        const char* sameValue;
        const char* sameRaw;
    } languages[] = {
        {nullptr, QLocale(QLocale::Chinese, QLocale::China), "低端值和高端值须在0到14pH之间", "低端值与高端值不能相同",
         "两点的AD值相同，请在不同的读数下取点"},
        {"en", QLocale(QLocale::English, QLocale::UnitedKingdom), "The low and high values must lie between 0 and 14pH",
         "The low and high values must differ", "Both points were taken at the same AD value; take them at different readings"},
        // German falls back to the English texts; its numbers are its own.
        {"en", QLocale(QLocale::German, QLocale::Germany), "The low and high values must lie between 0 and 14pH",
         "The low and high values must differ", "Both points were taken at the same AD value; take them at different readings"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.locale.name().toStdString());
        const ProgramTranslation translation(l.language);
        ASSERT_TRUE(translation.installed());
        QLocale::setDefault(l.locale);
        const struct {
            QString low, high;
            bool oneReading;
            const char* refusal;
        } cases[] = {
            {"100000", "200000", false, l.range},
            {"-2000", "2000", false, l.range},
            {"1e30", "2e30", false, l.range},
            {QLocale().toString(7.5), QLocale().toString(7.5), false, l.sameValue},
            {"4", QLocale().toString(9.18), true, l.sameRaw},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE((c.low + " / " + c.high).toStdString());
            // Two points on one reading need the next reading to come after
            // both clicks; on a busy machine it may come between them, and
            // the pair is taken again.
            const auto onOneReading = [&] { return ph->lowPoint()->raw == ph->highPoint()->raw; };
            for (int attempt = 0; attempt < 20; ++attempt) {
                takePoint("lowValue", "lowDemarcateButton", c.low, false);
                takePoint("highValue", "highDemarcateButton", c.high, !c.oneReading);
                ASSERT_TRUE(ph->lowPoint() && ph->highPoint()) << "a point was not taken";
                if (!c.oneReading || onOneReading())
                    break;
            }
            EXPECT_EQ(onOneReading(), c.oneReading);
            // The refusal before is gone: the next may read the same.
            QToolTip::hideText();
            EXPECT_TRUE(waitUntil([] { return QToolTip::text().isEmpty(); }, 3000));
            widget<QPushButton>(*box, "okButton")->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.refusal));
            EXPECT_FALSE(ph->busy());
        }
    }
    QLocale::setDefault(localeBefore);

    // The logger received no two-point frame, and its line stays.
    const size_t reportsBefore = seen.sensorInfo.size();
    facade->getSensorInfo(mac);
    ASSERT_TRUE(waitUntil([&] { return seen.sensorInfo.size() > reportsBefore && reported({20}); }, kWaitMs));
    const sensorParam lineAfter = sensorWithId(20).sensorParamList.at(0);
    EXPECT_EQ(lineAfter.lowAD, lineBefore.lowAD);
    EXPECT_EQ(lineAfter.highAD, lineBefore.highAD);
    EXPECT_EQ(lineAfter.offset, lineBefore.offset);
    EXPECT_FALSE(loggedCommands(commandLog, {"A2"}).isEmpty()) << "no start logged";
    EXPECT_EQ(loggedCommands(commandLog, {"A6"}), QList<QByteArray>{});
}

TEST_F(AcquisitionEndToEnd, ATrueValueBeyondTheRangeIsRefusedAndTheReadingStays)
{
    open({"--sensors", "7", "--waveform", "ramp"}, {7});
    facade->startContinuouslyCollect({});
    const std::vector<SimulatedChannel> channels = makeChannels({7}, {WaveShape::Ramp}, 1);
    const std::unique_ptr<sensorSetBox> box = dialogOn(7, sensorSetBox::CalibrationPage);
    sensorCalibration* force = pagesOf(*box);
    ASSERT_TRUE(waitUntil([&] { return force->hasReading(); }, kWaitMs));
    const int32_t offsetBefore = force->sensor().sensorParamList.at(0).offset;
    const QString refusal =
        QStringLiteral("校准值须在-50到50%1之间").arg(QString::fromStdString(force->sensor().unit));
    for (const char* typed : {"2000", "-1000", "1e308"}) {
        SCOPED_TRACE(typed);
        type(*box, "calibrationValue", QString::fromUtf8(typed));
        widget<QPushButton>(*box, "okButton")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), refusal);
        EXPECT_FALSE(force->busy());
    }

    // The collection goes on, the readings as the waveform gives them.
    const std::string forceName = force->sensor().varName;
    const size_t from = countOf(forceName);
    ASSERT_TRUE(waitUntil([&] { return countOf(forceName) >= from + 10; }, kWaitMs)) << "the collection stopped";
    for (const dataLoggerDataInfo& d : readingsOf(forceName, from))
        EXPECT_NEAR(d.value, channels[0].waveform.valueAt(d.pointIndex), 0.0051) << "sample " << d.pointIndex;
    // The logger kept its offset.
    const size_t reportsBefore = seen.sensorInfo.size();
    facade->getSensorInfo(mac);
    ASSERT_TRUE(waitUntil([&] { return seen.sensorInfo.size() > reportsBefore && reported({7}); }, kWaitMs));
    EXPECT_EQ(sensorWithId(7).sensorParamList.at(0).offset, offsetBefore);
}

} // namespace
