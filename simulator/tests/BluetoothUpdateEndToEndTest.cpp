// Over-the-air updates end to end: a logger with each update service on the
// simulated radio, its boot loader played by the protocol's model, and the
// real facade, Bluetooth manager, LE transport and update library. The test
// starts the update through the facade and sees its progress signal.

#include "BootLoaderModels.h"
#include "FacadeWatch.h"
#include "QLowEnergyBluetooth.h"
#include "SimulatedBootLoaderPeripheral.h"
#include "SimulatedRadio.h"
#include "ZipFixture.h"

#include <QTemporaryDir>

#include <functional>

namespace {

using Fault = BootLoaderModel::Fault;

const QBluetoothAddress kLogger(QStringLiteral("5A:00:00:00:00:41"));
// The address the secure engine's boot loader uses after the restart, one above the logger's. The
// update has to find it there and not at kLogger.
const QBluetoothAddress kSecureBootLoader(QStringLiteral("5A:00:00:00:00:42"));

// A pattern with period 251, a prime, so that a lost, repeated or swapped packet shows in the
// comparison: the bytes start 7, 138, 18, and a shift goes unseen only if it is a multiple of 251.
QByteArray imageOf(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 131 + 7) % 251);
    return image;
}

QByteArray qbytes(const BootLoaderModel::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

BootLoaderModel::Bytes modelBytes(const QByteArray &bytes)
{
    return BootLoaderModel::Bytes(bytes.begin(), bytes.end());
}

// The names go into the JSON unescaped, so they must not contain quotes or backslashes.
QByteArray manifest(const char *bin, const char *dat)
{
    return QByteArray("{\"manifest\":{\"application\":{\"bin_file\":\"") + bin + "\",\"dat_file\":\"" + dat + "\"}}}";
}

// One update protocol under test. The model is a factory, so each test gets a boot loader without
// state from an earlier one. init is empty for engines that take a bare image, and may be called
// only where package is true.
struct Engine {
    const char *name;
    std::function<std::unique_ptr<BootLoaderModel>()> model;
    bool package; // a Nordic zip
    QBluetoothAddress bootLoaderAddress;
    std::function<BootLoaderModel::Bytes(const BootLoaderModel::Bytes &)> init;
};

const Engine kEngines[] = {
    {"legacy", [] { return std::make_unique<LegacyDfuBootLoader>(); }, true, {}, LegacyDfuBootLoader::initPacketFor},
    {"secure", [] { return std::make_unique<SecureDfuBootLoader>(); }, true, kSecureBootLoader,
     SecureDfuBootLoader::initPacketFor},
    {"syd", [] { return std::make_unique<SydBootLoader>(); }, false, {}, nullptr},
    {"telink", [] { return std::make_unique<TelinkBootLoader>(); }, false, {}, nullptr},
};

// An unknown name throws instead of falling back to some engine, so a misspelt parameter cannot
// pass as a test of another protocol. The reference is to a static array and stays valid.
const Engine &engineNamed(const std::string &name)
{
    for (const Engine &e : kEngines)
        if (name == e.name)
            return e;
    throw std::invalid_argument(name);
}

// The steps shared by all update tests. A test adds its logger first, then calls connectLogger(),
// which creates the facade and begins to collect progress, and only then starts the update;
// ended() waits for the outcome in the progress values.
class BluetoothUpdateEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        BluetoothRadio::set(&radio);
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        // Null when a test stopped before connectLogger(). The facade goes first, while the radio
        // and the peripherals it works with still exist.
        if (facade) {
            seen.unwatch(facade);
            // The progress handler holds a pointer to this fixture, so it must not be called once
            // the test is over.
            QObject::disconnect(facade, nullptr, &seen.context, nullptr);
            Telvane::releaseDataLoggerCommunication();
        }
        peripherals.clear();
        BluetoothRadio::set(nullptr);
    }

    SimulatedBootLoaderPeripheral *addLogger(const Engine &engine, Fault fault = Fault::None, int afterWrites = 0)
    {
        std::unique_ptr<BootLoaderModel> model = engine.model();
        // Set before the model is moved into the peripheral, since model is empty afterwards.
        model->setFault(fault, afterWrites);
        SimulatedLoggerPeripheral::Options options;
        options.address = kLogger;
        auto logger = std::make_unique<SimulatedBootLoaderPeripheral>(options, std::move(model),
                                                                      engine.bootLoaderAddress);
        radio.addPeripheral(logger.get());
        // The pointer is taken before the move and stays good until TearDown clears the list, as
        // moving a unique_ptr leaves the object where it is.
        SimulatedBootLoaderPeripheral *p = logger.get();
        peripherals.push_back(std::move(logger));
        return p;
    }

    // The firmware file as the program would hand it over.
    QString firmwareFile(const Engine &engine, const QByteArray &image)
    {
        // Engines without a package get the image as it is. The others get a zip whose init packet
        // is computed from the same image, so the two match.
        if (!engine.package) {
            const QString path = folder.filePath("firmware.bin");
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(image);
            return path;
        }
        const QString path = folder.filePath("firmware.zip");
        EXPECT_TRUE(writeZipFixture(path, {{"manifest.json", manifest("app.bin", "app.dat")},
                                           {"app.bin", image},
                                           {"app.dat", qbytes(engine.init(modelBytes(image)))}}));
        return path;
    }

    // Scan, connect and wait for the identified logger.
    void connectLogger()
    {
        facade = Telvane::getDataLoggerCommunication();
        seen.watch(facade);
        // The context object ties this connection to the watcher, and TearDown cuts it through the
        // same object. The address is checked on every report.
        QObject::connect(facade, &Telvane::otaProgress_SIGNAL, &seen.context, [this](QString mac, double p) {
            EXPECT_EQ(mac, kLogger.toString());
            progress.push_back(p);
        });
        facade->setCommType(CONNECTTYPE_BLE);
        facade->setBluetoothNameFilterRule({"QD"});
        facade->startScanDevice();
        // The next wait reads through lastStatus() without a null check, so a first status has to
        // be there before it.
        ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(mac()) != nullptr; }, 5000));
        facade->connectDevice(kLogger.toString());
        ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(mac())->connectState == 2; }, 8000));
    }

    // True for either outcome, success at 100 or failure below 0, so the caller must still check
    // which one it was. False means that neither came in time.
    bool ended(int ms)
    {
        return waitUntil([&] { return !progress.empty() && (progress.back() >= 100.0 || progress.back() < 0); }, ms);
    }

    std::string mac() const { return kLogger.toString().toStdString(); }

    // Writes to the update service, as the radio kept them.
    int updateWrites(const SimulatedBootLoaderPeripheral *p) const
    {
        // Everything not written to the logger's ordinary command characteristic counts, so normal
        // commands to the logger do not disturb the number.
        int count = 0;
        for (const SimulatedRadio::Record &r : radio.records(SimulatedRadio::Operation::CharacteristicWrite))
            if (r.target != SimulatedLoggerPeripheral::writeCharacteristic())
                ++count;
        return count;
    }

    SimulatedRadio radio;
    QTemporaryDir folder;
    // Owns the peripherals, while the radio is given plain pointers to them. Declared after the
    // radio, so they would also be destroyed before it.
    std::vector<std::unique_ptr<SimulatedPeripheral>> peripherals;
    Telvane *facade = nullptr;
    FacadeWatch seen;
    std::vector<double> progress;
};

class BluetoothUpdateEachEngine : public BluetoothUpdateEndToEnd, public ::testing::WithParamInterface<const char *> {
};

TEST_P(BluetoothUpdateEachEngine, TheBootLoaderReceivesTheImageAndProgressReaches100)
{
    const Engine &engine = engineNamed(GetParam());
    SimulatedBootLoaderPeripheral *logger = addLogger(engine);
    connectLogger();
    // 5121 is one more than a multiple of 16 and of 20, so a last packet of either size carries a
    // single byte of the image. The std::string makes this a comparison of text and not of
    // pointers.
    const QByteArray image = imageOf(engine.name == std::string("secure") ? 5000 : 5121);
    facade->startOTA(kLogger.toString(), firmwareFile(engine, image));

    ASSERT_TRUE(ended(30000)) << "no end of the update";
    EXPECT_DOUBLE_EQ(progress.back(), 100.0);
    // Progress may stand still but must not go back.
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i - 1], progress[i]);
    EXPECT_EQ(logger->model().rejection(), "");
    // The secure engine's progress is that of the data sent: the last
    // object's checksum and execute follow.
    EXPECT_TRUE(waitUntil([&] { return !logger->model().activatedImage().empty(); }, 5000));
    QByteArray activated = qbytes(logger->model().activatedImage());
    if (engine.name == std::string("telink"))
        activated.truncate(image.size()); // the padding of its last packet
    EXPECT_EQ(activated, image);
}

// The engine's name becomes the end of the test's name, so one protocol can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(Engines, BluetoothUpdateEachEngine, ::testing::Values("legacy", "secure", "syd", "telink"),
                         [](const auto &info) { return std::string(info.param); });

// One way for an update to go wrong: the fault and the number of writes are handed to the boot
// loader model, and what only completes the test's name.
struct FailureCase {
    const char *engine;
    Fault fault;
    int afterWrites;
    const char *what;
};

class BluetoothUpdateFailure : public BluetoothUpdateEndToEnd, public ::testing::WithParamInterface<FailureCase> {
};

TEST_P(BluetoothUpdateFailure, ReportsMinusOneAndActivatesNothing)
{
    const Engine &engine = engineNamed(GetParam().engine);
    SimulatedBootLoaderPeripheral *logger = addLogger(engine, GetParam().fault, GetParam().afterWrites);
    connectLogger();
    facade->startOTA(kLogger.toString(), firmwareFile(engine, imageOf(3000)));
    ASSERT_TRUE(ended(30000)) << "no end of the update";
    // ended() is also satisfied by 100, so this line is what tells a reported failure from an
    // update that went through in spite of the fault.
    EXPECT_DOUBLE_EQ(progress.back(), -1.0);
    EXPECT_TRUE(logger->model().activatedImage().empty());
}

// Test names must be unique and made of letters, digits and underscores, hence short words such as
// "legacy_refusal".
INSTANTIATE_TEST_SUITE_P(Faults, BluetoothUpdateFailure,
                         ::testing::Values(FailureCase{"legacy", Fault::Refuse, 0, "refusal"},
                                           FailureCase{"secure", Fault::CorruptChecksum, 0, "crc"},
                                           FailureCase{"syd", Fault::DropLink, 40, "linkloss"},
                                           FailureCase{"telink", Fault::Stall, 10, "silence"}),
                         [](const auto &info) { return std::string(info.param.engine) + "_" + info.param.what; });

TEST_F(BluetoothUpdateEndToEnd, AFirmwarePackageThatIsRefusedSendsNothing)
{
    const Engine &engine = engineNamed("legacy");
    SimulatedBootLoaderPeripheral *logger = addLogger(engine);
    connectLogger();
    const QByteArray image = imageOf(300);
    const QByteArray init = qbytes(engine.init(modelBytes(image)));
    // Each package has one flaw and is otherwise complete. The last one really contains an entry
    // named "../app.bin", so its refusal cannot be put down to a missing file; it has to come from
    // the name, which leads out of the folder.
    const QList<QList<ZipFixtureEntry>> packages{
        {{"app.bin", image}, {"app.dat", init}},                                             // no manifest
        {{"manifest.json", manifest("app.bin", "app.dat")}, {"app.bin", image}},             // no init packet
        {{"manifest.json", manifest("app.bin", "app.dat")}, {"app.bin", ""}, {"app.dat", init}}, // empty image
        {{"manifest.json", manifest("../app.bin", "app.dat")}, {"../app.bin", image}, {"app.dat", init}},
    };
    // Taken after connecting, so that only writes caused by the refused packages can change the
    // count.
    const int before = updateWrites(logger);
    for (qsizetype i = 0; i < packages.size(); ++i) {
        const QString path = folder.filePath(QStringLiteral("bad%1.zip").arg(i));
        ASSERT_TRUE(writeZipFixture(path, packages[i]));
        // Without this the -1 of the package before would end the next wait at once.
        progress.clear();
        facade->startOTA(kLogger.toString(), path);
        ASSERT_TRUE(waitUntil([&] { return !progress.empty(); }, 3000)) << i;
        // The whole list is compared: a single -1, with no progress reported before it.
        EXPECT_EQ(progress, std::vector<double>{-1.0}) << i;
    }
    // The condition is never true, so this just lets 300 ms pass, in which a write sent late would
    // still be recorded.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(updateWrites(logger), before);
}

TEST_F(BluetoothUpdateEndToEnd, AnotherDeviceUnderTheSameNameIsNotTakenForTheBootLoader)
{
    const Engine &engine = engineNamed("legacy");
    SimulatedBootLoaderPeripheral *logger = addLogger(engine);
    connectLogger();
    // A second logger of the same name comes in range while the first
    // restarts into its boot loader.
    SimulatedLoggerPeripheral::Options other;
    // Only the address differs from the default options, so the decoy advertises the default name.
    // The legacy engine has no boot loader address of its own, which leaves the address as the
    // means to tell the two apart.
    other.address = QBluetoothAddress(QStringLiteral("5A:00:00:00:00:77"));
    auto decoy = std::make_unique<SimulatedLoggerPeripheral>(other);
    radio.addPeripheral(decoy.get());
    const QByteArray image = imageOf(1000);
    facade->startOTA(kLogger.toString(), firmwareFile(engine, image));
    ASSERT_TRUE(ended(30000));
    EXPECT_DOUBLE_EQ(progress.back(), 100.0);
    // The right device must have got the image; progress alone would not show which one was
    // updated.
    EXPECT_EQ(qbytes(logger->model().activatedImage()), image);
    EXPECT_EQ(decoy->logger(), nullptr) << "the decoy was linked";
    // The radio still has a plain pointer to the decoy, so the fixture takes it over and keeps it
    // until TearDown has released the facade.
    peripherals.push_back(std::move(decoy));
}

TEST_F(BluetoothUpdateEndToEnd, ABootLoaderThatDoesNotComeBackFailsTheUpdate)
{
    // The window is static and so shared by all tests of the process, which is why its value is
    // kept. At 1500 ms the search gives up well within the 10 s allowed below.
    const int window = QLowEnergyBluetooth::reconnectWindowMs;
    QLowEnergyBluetooth::reconnectWindowMs = 1500;
    const Engine &engine = engineNamed("legacy");
    SimulatedBootLoaderPeripheral *logger = addLogger(engine);
    connectLogger();
    facade->startOTA(kLogger.toString(), firmwareFile(engine, imageOf(500)));
    // The logger restarts and is gone for good.
    ASSERT_TRUE(waitUntil([&] { return logger->model().inBootLoader(); }, 5000));
    // Taken away only once the boot loader is running; earlier, the test would show a link lost
    // before the restart instead. The object itself stays alive in peripherals, so its model can
    // still be read.
    radio.removePeripheral(logger);
    ASSERT_TRUE(ended(10000));
    // No progress may be reported before the failure, as no image data could be sent.
    EXPECT_EQ(progress, std::vector<double>{-1.0});
    // The failed update must also leave the logger reported as disconnected, or the program would
    // go on showing a device that is gone.
    EXPECT_TRUE(waitUntil([&] { return seen.lastStatus(mac())->connectState == 0; }, 3000));
    QLowEnergyBluetooth::reconnectWindowMs = window;
}

} // namespace
