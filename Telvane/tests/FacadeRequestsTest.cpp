// Each facade request reaches the data-processing library as its request code
// with the record it should carry, looked at while the call runs.

#include "LinkFixture.h"

#include <functional>

namespace {

// One request a row expects: its code and a check of the record that comes with it. The check
// takes a const void pointer because onRequest hands every record over untyped, so the record's
// type is known only inside the lambda that expect or expectNull builds.
struct Expected {
    INTERFACETYPE code;
    std::function<bool(const void *)> matches;
};

// Code is always given explicitly, which fixes the parameter's type, so a caller may pass a bare
// braced list: expect<INTERFACETYPE_setFrequency>({0.0, 3, id}) builds the record that belongs to
// that code. The same template argument picks the type for the cast, so code, expected value and
// cast cannot drift apart.
template <INTERFACETYPE Code>
Expected expect(InterfaceArgumentT<Code> value)
{
    // The value is captured by copy, so the check stays usable after expect and rows have
    // returned.
    return {Code, [value](const void *record) {
                // The pointer is tested before the cast is dereferenced, so a null record counts
                // as a mismatch and does not crash the test. The comparison is by value, which
                // means a copy made on the way still matches.
                return record && *static_cast<const InterfaceArgumentT<Code> *>(record) == value;
            }};
}

// For a request that carries no record. Here null is the only match, so a pointer to a
// default-made record would fail.
template <INTERFACETYPE Code>
Expected expectNull()
{
    return {Code, [](const void *record) { return record == nullptr; }};
}

// One line of the table: what to call on the facade and which requests must come out of it.
struct Row {
    // Shown through SCOPED_TRACE when a check fails, and it is the only thing that tells apart two
    // rows that use the same method, such as the two setFrequency ones.
    const char *name;
    std::function<void(Telvane &)> call;
    // In the order the requests must arrive. An empty list is an expectation too: the call must
    // send nothing.
    std::vector<Expected> expected;
};

// Sets only two fields and leaves the others at their defaults. Two calls with the same argument
// give records meant to compare equal, so a row can build one for the call and another for the
// expectation.
DataLoggerInfo logger(const char *deviceMac)
{
    DataLoggerInfo info;
    info.deviceMac = deviceMac;
    info.deviceType = 12;
    return info;
}

// Builds the whole table. The lambdas that use the local records capture them by copy with [=], so
// the rows do not depend on these locals once the function returns. A new facade method needs a
// row here, with a record whose fields differ from their defaults; otherwise a facade that sent an
// empty record would pass unnoticed.
std::vector<Row> rows()
{
    const std::string id = "A1";
    // The position of id differs between the record types: second here and in setSystemTimeInfo,
    // first in setMacAddressInfo. Check the order in the type before adding a braced record.
    setNameInfo name{"Lab-3", id};
    setMacAddressInfo mac{id, "11:22:33:44:55:66"};
    setSystemTimeInfo time{"2024-5-6 7:8:9", id};
    // The numbers within this record are all different, so two values swapped on the way would
    // make the comparison fail. Keep that when changing them.
    dataLoggerCalibrationInfoInfo calibration{3, 95, {100, 200}, 1.5, 2.5};
    dataLoggerDemarcateInfoInfo demarcate{0, 2, 1, 10, 20, 3000, 0.5, 9.5};
    dataLoggerFactoryDemarcateInfo factory;
    factory.deviceMac = id;
    factory.sensorID = 191;
    SensitivityInfo sensitivity{id, 1.25};
    sensorChannelInfo channel{4, "2"};
    sensorRangeInfo range{1, 2, 3};
    RealSensorInfo sensor;
    // Two fields moved off their defaults are enough to tell this record from a freshly made one;
    // the rest stay as constructed.
    sensor.virtualChannel = 7;
    sensor.dataSmooth = true;
    colorimeterUnitInfo colorimeter{1, 2};
    ionsTypeInfo ions{id, 5};
    titrationChannelPowerSwitchStatus titration{id, 1, 0};
    offlineSetInfo offline;
    offline.deviceMac = id;
    offline.interval = 100;
    completeOffLineExpInfo complete;
    complete.dataLoggerInfo = logger("A1");
    readOfflineDataInfo readOffline{4, id};
    // One default element, not none, so that a facade which dropped the list and sent an empty one
    // would be caught.
    std::vector<attachmentConfigure> attachments(1);
    attachmentParameter attachment;
    attachment.deviceMac = id;
    attachment.OperatingStatus = 1;
    SMARTCARPARAMETER cart;
    cart.deviceMac = id;
    TrailerStateInfo trailer{id, 1, 2, 3};
    hardwareTestInfo hardware{id, {1, 2, 3}};
    AgingTestStruct aging{id, 60};
    DataLoggerOccupationMode occupation{id, 2};
    firmwareUpgradeInfo firmware;
    firmware.deviceMac = id;
    ::setGDM gdm;
    // Different values for the two sockets, so an exchange of them would show.
    gdm.ASocket = 1;
    gdm.BSocket = 2;

    // Several rows pin down more than plain forwarding. The type of the literal picks the
    // setFrequency overload: 3 gives {0.0, 3, id}, while 3.0 gives {3.0, -1, id}, with -1 in the
    // index's place. setDataLoggerBLENameType takes the id first but its record holds it last.
    // loadOfflineData sends one receiveDataFlow request per frame, so frames 0xB2 and 0xB3 give
    // two requests in that order, and an empty list gives none.
    return {
        {"startContinuouslyCollect", [](Telvane &t) { t.startContinuouslyCollect({1, 2}); },
         {expect<INTERFACETYPE_startContinuouslyCollect>({1, 2})}},
        {"startSingleCollect", [](Telvane &t) { t.startSingleCollect({3}); },
         {expect<INTERFACETYPE_startSingleCollect>({3})}},
        {"stopCollect", [=](Telvane &t) { t.stopCollect(id); }, {expect<INTERFACETYPE_stopCollect>(id)}},
        {"setFrequency index", [=](Telvane &t) { t.setFrequency(id, 3); },
         {expect<INTERFACETYPE_setFrequency>({0.0, 3, id})}},
        {"setFrequency value", [=](Telvane &t) { t.setFrequency(id, 3.0); },
         {expect<INTERFACETYPE_setFrequency>({3.0, -1, id})}},
        {"setHighSpeedCollectionChannel", [](Telvane &t) { t.setHighSpeedCollectionChannel({2}); },
         {expect<INTERFACETYPE_setHighSpeedCollectionChannel>({2})}},
        {"triggerAddVarValue", [](Telvane &t) { t.triggerAddVarValue(); },
         {expectNull<INTERFACETYPE_triggerAddVarValue>()}},
        {"online", [=](Telvane &t) { t.online(id); }, {expect<INTERFACETYPE_online>(id)}},
        {"DisOnline", [=](Telvane &t) { t.DisOnline(id); }, {expect<INTERFACETYPE_DisOnline>(id)}},
        {"searchDevice", [=](Telvane &t) { t.searchDevice(id); }, {expect<INTERFACETYPE_searchDevice>(id)}},
        {"setGDM", [=](Telvane &t) { t.setGDM(gdm); }, {expect<INTERFACETYPE_setGDM>(gdm)}},
        {"loadOfflineData two frames in order",
         [](Telvane &t) { t.loadOfflineData({{logger("A1"), {0xB2}}, {logger("A1"), {0xB3}}}); },
         {expect<INTERFACETYPE_receiveDataFlow>({logger("A1"), {0xB2}}),
          expect<INTERFACETYPE_receiveDataFlow>({logger("A1"), {0xB3}})}},
        {"loadOfflineData empty", [](Telvane &t) { t.loadOfflineData({}); }, {}},
        {"getDeviceID", [=](Telvane &t) { t.getDeviceID(id); }, {expect<INTERFACETYPE_getDeviceID>(id)}},
        {"getDeviceInfo", [=](Telvane &t) { t.getDeviceInfo(id); }, {expect<INTERFACETYPE_getDeviceInfo>(id)}},
        {"getSensorInfo", [=](Telvane &t) { t.getSensorInfo(id); }, {expect<INTERFACETYPE_getSensorInfo>(id)}},
        {"getRealSensorInfo", [=](Telvane &t) { t.getRealSensorInfo(id); },
         {expect<INTERFACETYPE_getRealSensorInfo>(id)}},
        {"getFWVersion", [=](Telvane &t) { t.getFWVersion(id); }, {expect<INTERFACETYPE_getFWVersion>(id)}},
        {"getDeviceSN", [=](Telvane &t) { t.getDeviceSN(id); }, {expect<INTERFACETYPE_getDeviceSN>(id)}},
        {"getDeviceCpuID", [=](Telvane &t) { t.getDeviceCpuID(id); }, {expect<INTERFACETYPE_getDeviceCpuID>(id)}},
        {"getBleName", [=](Telvane &t) { t.getBleName(id); }, {expect<INTERFACETYPE_getBleName>(id)}},
        {"setBLEName", [=](Telvane &t) { t.setBLEName(name); }, {expect<INTERFACETYPE_setBLEName>(name)}},
        {"setDataLoggerBLENameType", [=](Telvane &t) { t.setDataLoggerBLENameType(id, BLENameType(2)); },
         {expect<INTERFACETYPE_setDataLoggerBLENameType>({BLENameType(2), id})}},
        {"setDeviceMacAddress", [=](Telvane &t) { t.setDeviceMacAddress(mac); },
         {expect<INTERFACETYPE_setDeviceMacAddress>(mac)}},
        {"setTimeValue", [=](Telvane &t) { t.setTimeValue(time); }, {expect<INTERFACETYPE_setTimeValue>(time)}},
        {"setDeviceLanguage", [=](Telvane &t) { t.setDeviceLanguage(id, 2); },
         {expect<INTERFACETYPE_setDeviceLanguage>({id, 2})}},
        {"restoreTheFactory", [=](Telvane &t) { t.restoreTheFactory(id); },
         {expect<INTERFACETYPE_restoreTheFactory>(id)}},
        {"devicePowerOff", [=](Telvane &t) { t.devicePowerOff(id); }, {expect<INTERFACETYPE_devicePowerOff>(id)}},
        {"deviceNormallyOpen", [=](Telvane &t) { t.deviceNormallyOpen(id); },
         {expect<INTERFACETYPE_deviceNormallyOpen>(id)}},
        {"deviceNormallyClosed", [=](Telvane &t) { t.deviceNormallyClosed(id); },
         {expect<INTERFACETYPE_deviceNormallyClosed>(id)}},
        {"getDataLoggerOccupationMode", [=](Telvane &t) { t.getDataLoggerOccupationMode(id); },
         {expect<INTERFACETYPE_getDataLoggerOccupationMode>(id)}},
        {"setDataLoggerOccupationMode", [=](Telvane &t) { t.setDataLoggerOccupationMode(occupation); },
         {expect<INTERFACETYPE_setDataLoggerOccupationMode>(occupation)}},
        {"ZephyraEnterStorageMode", [=](Telvane &t) { t.ZephyraEnterStorageMode(id); },
         {expect<INTERFACETYPE_ZephyraEnterStorageMode>(id)}},
        {"setSystemLanguage", [](Telvane &t) { t.setSystemLanguage("en"); },
         {expect<INTERFACETYPE_setSystemLanguage>("en")}},
        {"setCalibrateInfo", [=](Telvane &t) { t.setCalibrateInfo(calibration); },
         {expect<INTERFACETYPE_setCalibrateInfo>(calibration)}},
        {"setDemarcateInfo", [=](Telvane &t) { t.setDemarcateInfo(demarcate); },
         {expect<INTERFACETYPE_setDemarcateInfo>(demarcate)}},
        {"setFactoryDemarcateInfo", [=](Telvane &t) { t.setFactoryDemarcateInfo(factory); },
         {expect<INTERFACETYPE_setFactoryDemarcateInfo>(factory)}},
        {"sensitivityCalibration", [=](Telvane &t) { t.sensitivityCalibration(sensitivity); },
         {expect<INTERFACETYPE_sensitivityCalibration>(sensitivity)}},
        {"calibrationThermalRadiationSensor", [=](Telvane &t) { t.calibrationThermalRadiationSensor(id); },
         {expect<INTERFACETYPE_calibrationThermalRadiationSensor>(id)}},
        {"gethighTemperatureCalibration", [](Telvane &t) { t.gethighTemperatureCalibration(95); },
         {expect<INTERFACETYPE_gethighTemperatureCalibration>(95)}},
        {"setOpticalDiffractionCalibrationState", [=](Telvane &t) { t.setOpticalDiffractionCalibrationState(id, 1); },
         {expect<INTERFACETYPE_setOpticalDiffractionCalibration>({id, 1})}},
        {"sensorChannelSwitch", [=](Telvane &t) { t.sensorChannelSwitch(channel); },
         {expect<INTERFACETYPE_sensorChannelSwitch>(channel)}},
        {"sensorRangeSwitch", [=](Telvane &t) { t.sensorRangeSwitch(range); },
         {expect<INTERFACETYPE_sensorRangeSwitch>(range)}},
        {"switchUnit", [](Telvane &t) { t.switchUnit(5, QStringLiteral("mol/L")); },
         {expect<INTERFACETYPE_switchUnit>({5, "mol/L"})}},
        {"setSensorDataSmooth", [=](Telvane &t) { t.setSensorDataSmooth(sensor); },
         {expect<INTERFACETYPE_setSensorDataSmooth>(sensor)}},
        {"setSensorDefaultDataSmooth", [](Telvane &t) { t.setSensorDefaultDataSmooth(true); },
         {expect<INTERFACETYPE_setSensorDefaultDataSmooth>(true)}},
        {"colorimeterUnitSwitch", [=](Telvane &t) { t.colorimeterUnitSwitch(colorimeter); },
         {expect<INTERFACETYPE_colorimeterUnitSwitch>(colorimeter)}},
        {"setColorimeterOffLineAcquisitionChannel", [](Telvane &t) { t.setColorimeterOffLineAcquisitionChannel(2); },
         {expect<INTERFACETYPE_setColorimeterOffLineAcquisitionChannel>(2)}},
        {"getIonsCalibrateList", [=](Telvane &t) { t.getIonsCalibrateList(id); },
         {expect<INTERFACETYPE_getIonsCalibrateList>(id)}},
        {"selectIonsType", [=](Telvane &t) { t.selectIonsType(ions); }, {expect<INTERFACETYPE_selectIonsType>(ions)}},
        {"clearIonsCalibreate", [=](Telvane &t) { t.clearIonsCalibreate(ions); },
         {expect<INTERFACETYPE_clearIonsCalibreate>(ions)}},
        {"titrationChannelPowerSwitch", [=](Telvane &t) { t.titrationChannelPowerSwitch(titration); },
         {expect<INTERFACETYPE_titrationChannelPowerSwitch>(titration)}},
        {"createFixExp", [=](Telvane &t) { t.createFixExp(offline); }, {expect<INTERFACETYPE_createFixExp>(offline)}},
        {"createDefaultOffLineExp", [=](Telvane &t) { t.createDefaultOffLineExp(offline); },
         {expect<INTERFACETYPE_createDefaultOffLineExp>(offline)}},
        {"readFixExpInfo", [=](Telvane &t) { t.readFixExpInfo(id); }, {expect<INTERFACETYPE_readFixExpInfo>(id)}},
        {"readDefaultExpInfo", [=](Telvane &t) { t.readDefaultExpInfo(id); },
         {expect<INTERFACETYPE_readDefaultExpInfo>(id)}},
        {"readCompleteOffLineExp", [=](Telvane &t) { t.readCompleteOffLineExp(id); },
         {expect<INTERFACETYPE_readCompleteOffLineExp>(id)}},
        {"readOffLineExpData", [=](Telvane &t) { t.readOffLineExpData(complete); },
         {expect<INTERFACETYPE_readOffLineExpData>(complete)}},
        {"deleteOffLineExpData", [=](Telvane &t) { t.deleteOffLineExpData(readOffline); },
         {expect<INTERFACETYPE_deleteOffLineExpData>(readOffline)}},
        {"deleteAllOffLineExp", [=](Telvane &t) { t.deleteAllOffLineExp(id); },
         {expect<INTERFACETYPE_deleteAllOffLineExp>(id)}},
        {"deletePersonVar", [](Telvane &t) { t.deletePersonVar(QStringLiteral("T1")); },
         {expect<INTERFACETYPE_deletePersonVar>("T1")}},
        {"getAttachmentInfo", [=](Telvane &t) { t.getAttachmentInfo(id); },
         {expect<INTERFACETYPE_getAttachmentInfo>(id)}},
        {"getAttachmentConfigure", [=](Telvane &t) { t.getAttachmentConfigure(id); },
         {expect<INTERFACETYPE_getAttachmentConfigure>(id)}},
        {"getAttachmentOperatingStatus", [=](Telvane &t) { t.getAttachmentOperatingStatus(id); },
         {expect<INTERFACETYPE_getAttachmentOperatingStatus>(id)}},
        {"setAttachmentConfigure", [=](Telvane &t) { t.setAttachmentConfigure(attachments); },
         {expect<INTERFACETYPE_setAttachmentConfigure>(attachments)}},
        {"setAttachmentOperatingStatus", [=](Telvane &t) { t.setAttachmentOperatingStatus(attachment); },
         {expect<INTERFACETYPE_setAttachmentOperatingStatus>(attachment)}},
        {"setVuvedCartAcquisitionParameter", [=](Telvane &t) { t.setVuvedCartAcquisitionParameter(cart); },
         {expect<INTERFACETYPE_setVuvedCartAcquisitionParameter>(cart)}},
        {"setVuvedCarSensorZero", [](Telvane &t) { t.setVuvedCarSensorZero({9, 10}); },
         {expect<INTERFACETYPE_setVuvedCarSensorZero>({9, 10})}},
        {"getTrailerStateInfo", [=](Telvane &t) { t.getTrailerStateInfo(id); },
         {expect<INTERFACETYPE_getTrailerStateInfo>(id)}},
        {"setTrailerStateInfo", [=](Telvane &t) { t.setTrailerStateInfo(trailer); },
         {expect<INTERFACETYPE_setTrailerStateInfo>(trailer)}},
        {"hardwareTest", [=](Telvane &t) { t.hardwareTest(hardware); }, {expect<INTERFACETYPE_hardwareTest>(hardware)}},
        {"HardwareAgingTest", [=](Telvane &t) { t.HardwareAgingTest(aging); },
         {expect<INTERFACETYPE_HardwareAgingTest>(aging)}},
        {"LampletTest", [=](Telvane &t) { t.LampletTest(id); }, {expect<INTERFACETYPE_LampletTest>(id)}},
        {"USBTest", [=](Telvane &t) { t.USBTest(id); }, {expect<INTERFACETYPE_USBTest>(id)}},
        {"colorimeterHardwareTest", [](Telvane &t) { t.colorimeterHardwareTest(QStringLiteral("A1")); },
         {expect<INTERFACETYPE_colorimeterHardwareTest>("A1")}},
        {"upgradeFirmware over the logger protocol", [=](Telvane &t) { t.upgradeFirmware(firmware); },
         {expect<INTERFACETYPE_upgradeFirmware>(firmware)}},
    };
}

// What is kept of a request once it has returned. The comparison is done during the call and only
// its result is stored, so the record pointer is never used afterwards.
struct Seen {
    INTERFACETYPE code;
    bool matched;
};

class FacadeRequests : public LinkFixture
{
protected:
    // Stands in for the fixture's own SetUp, which is not called from here. GoogleTest runs it
    // before each test, so no test inherits requests from another one.
    void SetUp() override { build(true); }
};

} // namespace

// Runs all rows against the same facade, one after the other, so a row must not depend on the
// facade being freshly built.
TEST_F(FacadeRequests, EachMethodSendsItsCodeWithItsRecord)
{
    for (const Row &row : rows()) {
        SCOPED_TRACE(row.name);
        std::vector<Seen> seen;
        // Holds references to seen and row, which live only for this turn of the loop.
        center->onRequest = [&](INTERFACETYPE code, const void *record) {
            // The number of requests seen so far is the position of this one, so the first request
            // is compared with expected[0], the second with expected[1].
            const size_t i = seen.size();
            // The bound is tested first, so a request beyond the expected ones is recorded as
            // unmatched without reading past the list. It still adds to the count that is checked
            // below.
            seen.push_back({code, i < row.expected.size() && row.expected[i].matches(record)});
        };
        row.call(*facade);
        // Must happen before the turn ends: a later request would otherwise write into a vector
        // that no longer exists.
        center->onRequest = nullptr;

        // An ASSERT, since the loop below indexes row.expected by the positions in seen. With
        // three requests against two expected ones it would run past the end. A failure here ends
        // the test, so the remaining rows are not tried.
        ASSERT_EQ(seen.size(), row.expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            // Code and record are checked separately, so a failure tells whether the wrong request
            // was sent or the right one with wrong contents.
            EXPECT_EQ(seen[i].code, row.expected[i].code);
            EXPECT_TRUE(seen[i].matched) << "record " << i << " differs";
        }
    }
}

// The one request here judged by address and not by value: a copy with equal contents would fail.
// That is why it has no row in the table, whose checks compare values.
TEST_F(FacadeRequests, CreatPersonVarHandsOverTheCallersRecordItself)
{
    variableNameInfo variable;
    variable.varName = "v1";
    variable.formula = "T1*2";
    // Starts as null, so if the request is never made the final comparison with the address of
    // variable fails.
    const void *handed = nullptr;
    center->onRequest = [&](INTERFACETYPE code, const void *record) {
        // Looks at this code only, so another request sent during the call could not overwrite the
        // pointer.
        if (code == INTERFACETYPE_creatPersonVar)
            handed = record;
    };
    facade->creatPersonVar(&variable);
    center->onRequest = nullptr;
    EXPECT_EQ(handed, &variable);
}

TEST_F(FacadeRequests, ConstructionRegistersTheCallbackAndStartsTheLibraryOnce)
{
    EXPECT_EQ(center->callback, &CommunicationsManagement::dataLoggerCallback);
    // The whole list is compared, so a second startWork, or any other request made during
    // construction, fails the test.
    EXPECT_EQ(center->codes(), std::vector<INTERFACETYPE>{INTERFACETYPE_startWork});
}

// Follows one facade through release and rebuilding. The accessor must return the fixture's facade
// both before and after.
TEST_F(FacadeRequests, ReleaseStopsTheLibraryAndALaterCallBuildsANewFacade)
{
    EXPECT_EQ(Telvane::getDataLoggerCommunication(), facade);
    bool released = false;
    // Set before rebuild, because the release it waits for happens in there.
    center->onRelease = [&] { released = true; };
    rebuild(true);
    EXPECT_TRUE(released);
    EXPECT_EQ(Telvane::getDataLoggerCommunication(), facade);
    // A single startWork again: the new facade starts the library once more, and the list holds
    // nothing from the earlier one.
    EXPECT_EQ(center->codes(), std::vector<INTERFACETYPE>{INTERFACETYPE_startWork});
}

// Adds nothing, so these tests run with the fixture's own SetUp and not with build(true). The
// separate name only groups them.
class FacadeInformation : public LinkFixture
{
};

TEST_F(FacadeInformation, CalculatorFormulaReturnsTheLibrarysValue)
{
    // The test's center is given the address of this variable, so it has to outlive the call that
    // reads it.
    const double answer = 42.5;
    center->informationAnswer = &answer;
    INTERFACETYPE asked{};
    CalculatorInfo askedWith;
    center->onRequest = [&](INTERFACETYPE code, const void *record) {
        asked = code;
        // Copies the contents out while the call runs, so the comparison below does not rely on
        // the record still existing.
        askedWith = *static_cast<const CalculatorInfo *>(record);
    };
    CalculatorInfo formula;
    formula.formula = "a+b";
    // The values do add up to 42.5, but nothing is calculated here: the result comes from answer.
    // The formula and its variables matter only for the check that they arrive unchanged.
    formula.variables = {{"a", 40.0}, {"b", 2.5}};
    EXPECT_DOUBLE_EQ(facade->calculatorFormula(formula), 42.5);
    EXPECT_EQ(asked, INTERFACETYPE_calculatorFormula);
    EXPECT_EQ(askedWith, formula);

    // With no answer from the library the facade must return 0.0, so a caller cannot tell a
    // missing answer from a formula whose value is zero.
    center->informationAnswer = nullptr;
    EXPECT_DOUBLE_EQ(facade->calculatorFormula(formula), 0.0);
}

TEST_F(FacadeInformation, SetSystemLanguageNamesTheDevicesInThatLanguageFirst)
{
    facade->setSystemLanguage(QStringLiteral("ru"));
    // Compares the whole log, so the order counts, Bluetooth before USB, and any further logged
    // call would fail.
    EXPECT_EQ(log.lines(), (QStringList{"bt.setDeviceNameLanguage ru", "usb.setUSBDeviceNameLanguage ru"}));
    // Only the last request is looked at, so requests made earlier, such as those of construction,
    // do not matter.
    EXPECT_EQ(center->codes().back(), INTERFACETYPE_setSystemLanguage);
}

// Checks how the three paths are shared out: the first goes to the USB loader, the second and
// third to the Bluetooth loader in the order given. USB comes first here, the reverse of the
// language call above.
TEST_F(FacadeInformation, LoadDeviceNameInfoGoesToTheUsbAndBluetoothLoaders)
{
    facade->loadDeviceNameInfo("/u.dat", "/e.dat", "/b.dat");
    EXPECT_EQ(log.lines(), (QStringList{"usb.loadDeviceNameInfo /u.dat", "bt.loadDeviceNameInfo /e.dat /b.dat"}));
}
