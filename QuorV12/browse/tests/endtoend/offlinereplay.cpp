// An offline record file written by loggersim, opened in the data browser
// and replayed through the real logger link and data-processing library:
// the library receives exactly the file's frames, and the document shown
// holds the stored experiment's records on the simulator's waveforms.
#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"

#include "MainFamilyLogger.h"
#include "SimulatorOptions.h"

#include "LinkFixture.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTableWidget>

#include <cmath>
#include <memory>

namespace {

class OfflineReplay : public LinkFixture
{
protected:
    void SetUp() override
    {
        build(true);
        folders = std::make_unique<IsolatedFolders>();
        kit = std::make_unique<KitEnvironment>();
        facade->loadSensorDataBase(QStringLiteral(SENSORS_DB_PATH));
        center->onRequest = [this](INTERFACETYPE code, const void *record) {
            if (code == INTERFACETYPE_receiveDataFlow)
                received.push_back(static_cast<const receiveDataFlow *>(record)->dataFlow);
        };
    }
    void TearDown() override
    {
        browser.reset();
        DialogDriver::deliverPosted();
        kit.reset();
        folders.reset();
        LinkFixture::TearDown();
    }
    static std::vector<std::vector<uint8_t>> framesOfFile(const QString &path)
    {
        std::vector<std::vector<uint8_t>> frames;
        for (const QByteArray &line : IsolatedFolders::readFile(path).split('\n'))
            if (!line.isEmpty()) {
                const QByteArray bytes = QByteArray::fromHex(line);
                frames.emplace_back(bytes.begin(), bytes.end());
            }
        return frames;
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<dataBrowseWidget> browser;
    std::vector<std::vector<uint8_t>> received;
};

TEST_F(OfflineReplay, RecordFileFromLoggersimBecomesTheExperimentsDocument)
{
    const QString path = folders->root() + "/EXP-0002.orv";
    QProcess writer;
    writer.start(QStringLiteral(LOGGERSIM_PATH), {"--write-orv", "2", path});
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    const auto frames = framesOfFile(path);
    // Header, three sensor descriptions, 50 records, end.
    ASSERT_EQ(frames.size(), 1u + 3u + 50u + 1u);

    browser = std::make_unique<dataBrowseWidget>();
    browser->resize(1280, 800);
    browser->show();
    browser->openFile(path);
    ASSERT_TRUE(spinUntil([&] { return browser->viewer() != nullptr; }, 8000)) << "no document was shown";
    EXPECT_EQ(received, frames);

    // The simulator's channels as loggersim sets them up by default.
    const SimulatorOptions options = std::get<SimulatorOptions>(parseSimulatorOptions({}));
    const MainFamilyLogger logger(options.setup);
    sOrvView *view = browser->viewer();
    EXPECT_EQ(view->pages().documentName(), QStringLiteral("EXP-0002"));
    auto *table = view->findChild<QTableWidget *>(QStringLiteral("table"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 50);
    ASSERT_EQ(table->columnCount(), 2 + int(logger.channels().size()));
    EXPECT_EQ(table->item(49, 1)->text(), QLocale().toString(49 * 0.1, 'g', 6)) << "time at 100 ms";
    for (size_t c = 0; c < logger.channels().size(); ++c) {
        const SimulatedChannel &channel = logger.channels()[c];
        const double step = std::pow(10.0, -channel.sensor.decimal);
        for (int i : {0, 17, 49}) {
            SCOPED_TRACE("channel " + std::to_string(channel.channel) + " record " + std::to_string(i));
            bool ok = false;
            const double shown = QLocale().toDouble(table->item(i, 2 + int(c))->text(), &ok);
            ASSERT_TRUE(ok);
            EXPECT_NEAR(shown, channel.waveform.valueAt(i), step);
        }
    }
}

} // namespace
