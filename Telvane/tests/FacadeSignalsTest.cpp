// The main program connects to the facade by signature string; results made
// on a library thread reach it on the GUI thread after the queued hops, and
// the maps it reads by reference are already the new ones when it hears of
// them; an offline experiment's readings are not copied on their way.

#include "LinkFixture.h"

#include <QSignalSpy>
#include <QThread>

#include <thread>

namespace {

// A receiver as the main program writes one: slots spelled with the same
// aliases, connected by string.
class Receiver : public QObject
{
    Q_OBJECT

public:
    explicit Receiver(Telvane *facade) : facade(facade) {}

    Telvane *facade;
    std::vector<std::map<int32, std::vector<dataLoggerDataInfo>>> data;
    std::vector<Qt::HANDLE> threads;
    std::vector<bool> sensorMapWasNew;
    std::vector<bool> variableMapWasNew;
    std::vector<OFFLINEEXPDATA> offline;
    std::vector<const dataLoggerDataInfo *> offlineReadings; // where the first channel's readings lay
    std::vector<Qt::HANDLE> offlineThreads;

public slots:
    void onData(std::map<int32, std::vector<dataLoggerDataInfo>> map)
    {
        threads.push_back(QThread::currentThreadId());
        data.push_back(map);
    }
    void onSensors(std::map<int32, RealSensorInfo> map)
    {
        sensorMapWasNew.push_back(facade->getCurrentAllSensorInfo() == map);
    }
    void onVariables(std::map<std::string, varNameInfo> map)
    {
        variableMapWasNew.push_back(facade->getCurrentAllvarNameInfo() == map);
    }
    void onOffline(const OFFLINEEXPDATA &experiment)
    {
        offlineReadings.push_back(experiment.data.begin()->second.data());
        offlineThreads.push_back(QThread::currentThreadId());
        offline.push_back(experiment);
    }
};

// The fifteen signatures the main program connects.
const char *const mainProgramSignals[] = {
    "updateDataLoggerSensorInfo_SIGNAL(std::map<int32,RealSensorInfo>)",
    "updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>)",
    "updateDataLoggerDataOffLine_SIGNAL(OFFLINEEXPDATA)",
    "updateDataLoggerStatus_SIGNAL(dInfo)",
    "updateCompleteOffLineExp_SIGNAL(completeOffLineExpInfo)",
    "updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo>)",
    "updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus)",
    "updateDataLoggerVarNameInfo_SIGNAL(std::map<std::string,varNameInfo>)",
    "updateDataLoggerCreateOFFLineTestSuccess_SIGNAL(dInfo)",
    "updateDataLoggerCreateOFFLineTestFail_SIGNAL(dInfo)",
    "scanFinished_SIGNAL()",
    "updateDataLoggerlumoraDisplayConnect_SIGNAL(dInfo)",
    "updateDataLoggerAttachmentConfigure_SIGNAL(std::vector<attachmentConfigure>)",
    "dataLoggerOccupyResult_SIGNAL(QString)",
    "calibrationThermalRadiationSensorResult_SIGNAL(CalibrationThermalRadiationSensorResult)",
};

QByteArray signalString(const char *signature)
{
    return QByteArray("2") + signature;
}

dataLoggerDataInfo reading(const char *name, double value)
{
    dataLoggerDataInfo r;
    r.vName = name;
    r.value = value;
    r.pointIndex = 7;
    return r;
}

class FacadeSignals : public LinkFixture
{
protected:
    void SetUp() override { build(true); }
};

} // namespace

TEST_F(FacadeSignals, MainProgramSignaturesExistAndTheirArgumentTypesAreRegistered)
{
    for (const char *signature : mainProgramSignals) {
        SCOPED_TRACE(signature);
        EXPECT_GE(facade->metaObject()->indexOfSignal(signature), 0);
        QSignalSpy spy(facade, signalString(signature).constData());
        EXPECT_TRUE(spy.isValid());
    }
    for (const char *alias : {"dInfo", "R_DATA_FLOW", "std::map<int32,RealSensorInfo>",
                              "std::map<int32,std::vector<dataLoggerDataInfo>>", "OFFLINEEXPDATA", "TCPSStatus"}) {
        EXPECT_TRUE(QMetaType::fromName(alias).isValid()) << alias;
    }
}

TEST_F(FacadeSignals, StringConnectionsWorkWithAndWithoutTheBlankAfterTheComma)
{
    Receiver receiver(facade);
    EXPECT_TRUE(QObject::connect(facade, "2updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>)",
                                 &receiver, "1onData(std::map<int32,std::vector<dataLoggerDataInfo>>)",
                                 Qt::QueuedConnection));
    EXPECT_TRUE(QObject::connect(facade,
                                 "2updateDataLoggerData_SIGNAL(std::map<int32, std::vector<dataLoggerDataInfo>>)",
                                 &receiver, "1onData(std::map<int32, std::vector<dataLoggerDataInfo>>)",
                                 Qt::QueuedConnection));
}

TEST_F(FacadeSignals, ALibraryThreadsResultReachesTheGuiThreadAfterTheQueuedHops)
{
    Receiver receiver(facade);
    ASSERT_TRUE(QObject::connect(facade, "2updateDataLoggerData_SIGNAL(std::map<int32, std::vector<dataLoggerDataInfo>>)",
                                 &receiver, "1onData(std::map<int32,std::vector<dataLoggerDataInfo>>)",
                                 Qt::QueuedConnection));
    std::map<int32, std::vector<dataLoggerDataInfo>> payload{{1, {reading("T1", 21.5), reading("T1", 21.6)}},
                                                             {2, {reading("F1", -0.25)}}};
    std::thread library([payload]() mutable {
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerData, &payload);
    });
    library.join();
    EXPECT_TRUE(receiver.data.empty()) << "delivered before the event loop ran";

    ASSERT_TRUE(spinUntil([&] { return !receiver.data.empty(); }));
    EXPECT_EQ(receiver.data.front(), payload);
    EXPECT_EQ(receiver.threads.front(), QThread::currentThreadId());
}

// The library refills the map it is left after each callback, as it does
// with its delivered maps; the maps the receiver gets are each whole, though
// the earlier ones still wait for the event loop while the library refills.
TEST_F(FacadeSignals, MapsOfALibraryThatRefillsItsMapArriveEachWhole)
{
    Receiver receiver(facade);
    ASSERT_TRUE(QObject::connect(facade, "2updateDataLoggerData_SIGNAL(std::map<int32, std::vector<dataLoggerDataInfo>>)",
                                 &receiver, "1onData(std::map<int32,std::vector<dataLoggerDataInfo>>)",
                                 Qt::QueuedConnection));
    using DataMap = std::map<int32, std::vector<dataLoggerDataInfo>>;
    const std::vector<DataMap> sent{
        {{1, {reading("T1", 21.5), reading("T1", 21.6)}}, {2, {reading("F1", -0.25)}}},
        {{1, {reading("T1", 21.7)}}},
        {{2, {reading("F1", -0.5), reading("F1", -0.75), reading("F1", -1.0)}}, {3, {reading("V1", 3.3)}}},
        {},
        {{1, {reading("T1", 21.8)}}, {2, {reading("F1", -1.25)}}},
    };
    for (int round = 0; round < 2; ++round) { // the second round gets maps the first gave back
        SCOPED_TRACE(round);
        receiver.data.clear();
        std::thread library([&sent] {
            DataMap map;
            for (const DataMap &next : sent) {
                map = next;
                CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerData, &map);
            }
        });
        library.join();
        ASSERT_TRUE(spinUntil([&] { return receiver.data.size() >= sent.size(); }));
        EXPECT_EQ(receiver.data, sent);
    }
}

TEST_F(FacadeSignals, ReceiversOfTheSensorAndVariableSignalsReadTheNewMaps)
{
    Receiver receiver(facade);
    ASSERT_TRUE(QObject::connect(facade, "2updateDataLoggerSensorInfo_SIGNAL(std::map<int32,RealSensorInfo>)",
                                 &receiver, "1onSensors(std::map<int32,RealSensorInfo>)", Qt::QueuedConnection));
    ASSERT_TRUE(QObject::connect(facade, "2updateDataLoggerVarNameInfo_SIGNAL(std::map<std::string,varNameInfo>)",
                                 &receiver, "1onVariables(std::map<std::string,varNameInfo>)",
                                 Qt::QueuedConnection));

    std::map<int32, RealSensorInfo> sensors;
    sensors[3].sensorID = 29;
    sensors[3].name = "温度";
    std::map<std::string, variableNameInfo> variables;
    variables["T1"].varName = "T1";
    std::thread library([&] {
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerSensorInfo, &sensors);
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerVarNameInfo, &variables);
    });
    library.join();
    EXPECT_TRUE(facade->getCurrentAllSensorInfo().empty()) << "replaced off the GUI thread";
    EXPECT_TRUE(facade->getCurrentAllvarNameInfo().empty()) << "replaced off the GUI thread";

    ASSERT_TRUE(spinUntil([&] { return !receiver.sensorMapWasNew.empty() && !receiver.variableMapWasNew.empty(); }));
    EXPECT_EQ(receiver.sensorMapWasNew, std::vector<bool>{true});
    EXPECT_EQ(receiver.variableMapWasNew, std::vector<bool>{true});
    EXPECT_EQ(facade->getCurrentAllSensorInfo(), sensors);
    EXPECT_EQ(facade->getCurrentAllvarNameInfo(), variables);
}

// An offline experiment (a long one holds hundreds of megabytes of
// readings) is not copied on its way: a receiver connected by string, as the
// data browser and the device page are, reads on the GUI thread the very
// readings the library made; the library's record keeps its logger, by which
// the library frees it after the callback.
TEST_F(FacadeSignals, AnOfflineExperimentsReadingsReachItsReceiversUncopied)
{
    Receiver receiver(facade);
    ASSERT_TRUE(QObject::connect(facade, "2updateDataLoggerDataOffLine_SIGNAL(OFFLINEEXPDATA)", &receiver,
                                 "1onOffline(OFFLINEEXPDATA)"));
    offlineExpData record;
    record.dataLoggerInfo.deviceMac = "-1";
    record.expNumber = 7;
    record.data[1] = {reading("T1", 21.5), reading("T1", 21.6)};
    record.data[2] = {reading("F1", -0.25)};
    const offlineExpData sent = record;
    const dataLoggerDataInfo *readings = record.data[1].data();
    std::thread library(
        [&] { CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerDataOffLine, &record); });
    library.join();
    EXPECT_EQ(record.dataLoggerInfo, sent.dataLoggerInfo);

    ASSERT_TRUE(spinUntil([&] { return !receiver.offline.empty(); }));
    EXPECT_EQ(receiver.offline, std::vector<OFFLINEEXPDATA>{sent});
    EXPECT_EQ(receiver.offlineReadings.front(), readings) << "the readings were copied";
    EXPECT_EQ(receiver.offlineThreads.front(), QThread::currentThreadId());
}

#include "FacadeSignalsTest.moc"
