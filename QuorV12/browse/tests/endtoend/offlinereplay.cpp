// An offline record file written by loggersim, opened in the data browser
// and replayed through the real logger link and data-processing library:
// the library receives exactly the file's frames, and the document shown
// holds the stored experiment's records on the simulator's waveforms. Damaged
// copies of the file are named in a message that says what is wrong, keep
// each remaining record at its own time, and leave nothing to the next file.
// A long record is opened within four times its size while the window
// answers, and leaves nothing behind once its viewer is closed, where the
// system sees it as well.
#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "browse/tests/support/longrecordfile.h"

#include "MainFamilyLogger.h"
#include "SimulatorOptions.h"

#include "LinkFixture.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"
#include "testing/processmemory.h"
#include "testing/sampledpeak.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QThreadPool>

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace {

class OfflineReplay : public LinkFixture
{
protected:
    void SetUp() override
    {
        build(true);
        folders = std::make_unique<IsolatedFolders>();
        kit = std::make_unique<KitEnvironment>();
        clock = std::make_unique<ManualClock>();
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
        clock.reset();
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
    // The record file of stored experiment 2 as loggersim writes it: header,
    // three sensor descriptions, 50 records at 100 ms, end.
    QString writeRecordFile(const QString &name) const
    {
        const QString path = folders->root() + '/' + name;
        QProcess writer;
        writer.start(QStringLiteral(LOGGERSIM_PATH), {"--write-orv", "2", path});
        EXPECT_TRUE(writer.waitForFinished(10000));
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
        return path;
    }
    void openBrowser()
    {
        browser = std::make_unique<dataBrowseWidget>();
        browser->resize(1280, 800);
        browser->show();
    }
    // A document other than the one shown before.
    bool documentShown(const sOrvView *before = nullptr)
    {
        return spinUntil([&] { return browser->viewer() != nullptr && browser->viewer() != before; }, 8000);
    }
    // Back to the file list, as the viewer's back button does; the viewer is
    // deleted once the event loop takes the click's deferred deletion.
    void closeViewer()
    {
        const QPointer<sOrvView> viewer = browser->viewer();
        ASSERT_NE(viewer, nullptr);
        emit viewer->closeFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(viewer, nullptr);
        DialogDriver::deliverPosted();
    }
    const QAbstractItemModel *table() const
    {
        auto *view = browser->viewer() ? browser->viewer()->findChild<QTableView *>(QStringLiteral("table")) : nullptr;
        return view ? view->model() : nullptr;
    }
    // Each row holds the record of its time: row `row` the record `record`
    // of the simulator's waveforms.
    void expectRecordAt(int row, int record) const
    {
        SCOPED_TRACE("row " + std::to_string(row) + ", record " + std::to_string(record));
        const SimulatorOptions options = std::get<SimulatorOptions>(parseSimulatorOptions({}));
        const MainFamilyLogger logger(options.setup);
        const QAbstractItemModel *shown = table();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->columnCount(), 2 + int(logger.channels().size()));
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        EXPECT_EQ(shown->index(row, 1).data().toString(), locale.toString(record * 0.1, 'g', 6)) << "time at 100 ms";
        for (size_t c = 0; c < logger.channels().size(); ++c) {
            const SimulatedChannel &channel = logger.channels()[c];
            bool ok = false;
            const double value = QLocale().toDouble(shown->index(row, 2 + int(c)).data().toString(), &ok);
            ASSERT_TRUE(ok);
            EXPECT_NEAR(value, channel.waveform.valueAt(record), std::pow(10.0, -channel.sensor.decimal))
                << "channel " << channel.channel;
        }
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<dataBrowseWidget> browser;
    std::vector<std::vector<uint8_t>> received;
};

TEST_F(OfflineReplay, RecordFileFromLoggersimBecomesTheExperimentsDocument)
{
    const QString path = writeRecordFile(QStringLiteral("EXP-0002.orv"));
    const auto frames = framesOfFile(path);
    ASSERT_EQ(frames.size(), 1u + 3u + 50u + 1u);

    openBrowser();
    browser->openFile(path);
    ASSERT_TRUE(documentShown()) << "no document was shown";
    EXPECT_EQ(received, frames);
    EXPECT_EQ(browser->viewer()->pages().documentName(), QStringLiteral("EXP-0002"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rowCount(), 50);
    for (int i : {0, 17, 49})
        expectRecordAt(i, i);
}

// Damaged copies of the file: each is named in a message that says what is
// wrong with it, at once when the file is read. The records of a file cut
// short do not turn up in the file opened next, and a damaged line leaves a
// gap at its time: the records after it keep theirs.
TEST_F(OfflineReplay, DamagedRecordFilesSayWhatIsWrongAndLoseNoTime)
{
    const QByteArray whole = IsolatedFolders::readFile(writeRecordFile(QStringLiteral("whole.orv")));
    QList<QByteArray> lines = whole.split('\n');
    ASSERT_EQ(lines.size(), 56) << "55 lines and the end of the last";
    // Line 21 is record 16 (line 5 is record 0); its digits break half way.
    QList<QByteArray> broken = lines;
    broken[20][60] = 'G';
    // Line 8 is record 3: a bit of its first channel's value flipped, the
    // line still hexadecimal; its sum tells.
    QList<QByteArray> flipped = lines;
    flipped[7][11] = QByteArray::number(QByteArray(1, flipped[7][11]).toInt(nullptr, 16) ^ 0x4, 16).toUpper()[0];
    const struct {
        const char *name;
        QByteArray content;
        const char *message; // what the message says, besides the file's name
        int lost;            // the record lost to a damaged line; -1: none shown
        qint64 zeroBytes = 0; // the file's size, zero bytes after the content
    } cases[] = {
        {"an empty file", "", "是空的", -1},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x01\x02", 18) + QByteArray(300, '\xEE'), "比任何一条数据都长", -1},
        {"no line a frame", "GG\nAABB\n", "没有一行是完整的数据", -1},
        {"cut short after 30 lines", lines.mid(0, 30).join('\n'), "第 30 行之后缺少实验的结束记录", -1},
        {"200 MB of zero bytes", {}, "第 1 行比任何一条数据都长", -1, qint64(200) << 20},
        {"line 21 broken", broken.join('\n'), "第 21 行已损坏", 16},
        {"a bit of line 8 flipped", flipped.join('\n'), "第 8 行已损坏", 3},
    };
    openBrowser();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("damaged-%1.orv").arg(&c - cases);
        const QString path = folders->root() + '/' + name;
        IsolatedFolders::writeFile(path, c.content);
        if (c.zeroBytes > 0) {
            QFile sparse(path);
            ASSERT_TRUE(sparse.open(QIODevice::ReadWrite) && sparse.resize(c.zeroBytes));
        }
        const sOrvView *before = browser->viewer();
        const QString shown = DialogDriver::messageOf([&] {
            browser->openFile(path);
            EXPECT_TRUE(spinUntil([&] { return !browser->isOpening(); })) << "the file was not read";
            if (c.lost >= 0) {
                EXPECT_TRUE(documentShown(before));
            }
        });
        EXPECT_FALSE(browser->replayPending()) << "said when the file was read";
        EXPECT_TRUE(shown.contains(name)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.message))) << shown.toStdString();
        if (c.lost < 0) {
            EXPECT_EQ(browser->viewer(), before);
            continue;
        }
        ASSERT_NE(table(), nullptr);
        EXPECT_EQ(table()->rowCount(), 49);
        for (int i : {0, c.lost - 1, c.lost, c.lost + 1, 48})
            expectRecordAt(i, i < c.lost ? i : i + 1);
    }

    // The whole file after them: its 50 records and nothing of the others.
    browser->openFile(folders->root() + "/whole.orv");
    ASSERT_TRUE(spinUntil([&] { return table() && table()->rowCount() == 50 &&
                                       browser->viewer()->pages().documentName() == QStringLiteral("whole"); },
                          8000));
    expectRecordAt(49, 49);
}

// The heap the program holds, in bytes (the tests allocate with the C
// library's allocator).
double heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

class LongRecord : public OfflineReplay
{
protected:
    static constexpr int kRecords = 20000;

    // A long record file (20 000 records of three channels, 2.3 MB), and the
    // browser after a first open and close of a shorter one: what any first
    // replay and viewer cost once (fonts, the codec's and the sensor tables,
    // the receive queue's room for a stream of frames) is paid before.
    void SetUp() override
    {
        OfflineReplay::SetUp();
        // The requests the library receives are neither shown nor kept here.
        center->onRequest = nullptr;
        center->keepCodes(false);
        path = folders->root() + QStringLiteral("/long.orv");
        ASSERT_TRUE(writeLongRecordFile(path, kRecords));
        fileBytes = double(QFileInfo(path).size());
        openBrowser();
        const QString shorter = folders->root() + QStringLiteral("/shorter.orv");
        ASSERT_TRUE(writeLongRecordFile(shorter, 5000));
        browser->openFile(shorter);
        ASSERT_TRUE(documentShown());
        closeViewer();
    }

    QString path;
    double fileBytes = 0;
};

// Opened and closed twice: the viewer holds more than twice the file's size
// while it is shown (much of it what any viewer holds, whatever the record's
// length); once it is closed, all of that is given back, and the second open
// keeps no more than the first.
TEST_F(LongRecord, LeavesNothingBehindOnceItsViewerIsClosed)
{
    const double before = heapInUse();
    double keptByFirst = 0;
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE("open " + std::to_string(open));
        browser->openFile(path);
        ASSERT_TRUE(documentShown());
        ASSERT_EQ(table()->rowCount(), kRecords);
        const double shown = heapInUse() - before;
        EXPECT_GT(shown, 2 * fileBytes) << "the viewer holds the record";
        closeViewer();
        const double kept = heapInUse() - before;
        EXPECT_LT(kept, fileBytes / 10) << shown << " bytes held while shown";
        if (open == 1)
            keptByFirst = kept;
        else
            EXPECT_LT(kept - keptByFirst, fileBytes / 20) << "kept by the second open";
    }
}

// From the click to the viewer shown, the open of a record five times as
// long (11.7 MB, where what any viewer holds is a small part) holds no more
// than four times the file's size at any time:
// the file's frames are given back as the library takes them, and its
// readings become the table's and the curves' numbers as they are made, none
// of them all held as readings or as texts.
TEST_F(LongRecord, IsOpenedWithinFourTimesItsSize)
{
    constexpr int kLonger = 5 * kRecords;
    const QString longer = folders->root() + QStringLiteral("/longer.orv");
    ASSERT_TRUE(writeLongRecordFile(longer, kLonger));
    const double longerBytes = double(QFileInfo(longer).size());
    const double before = heapInUse();
    SampledPeak peak(heapInUse);
    browser->openFile(longer);
    ASSERT_TRUE(documentShown());
    const double held = peak.stop() - before;
    ASSERT_EQ(table()->rowCount(), kLonger);
    EXPECT_LT(held, 4 * longerBytes) << held / longerBytes << " times the file's " << longerBytes << " bytes";
    expectRecordAt(kLonger - 1, kLonger - 1);
}

// Closed, a long record's viewer gives its memory back to the system: once
// it is gone and the program has given back what it freed (off the window's
// thread), the resident memory is within a fifth of the file's size of what
// it was before the open. The allocator kept most of what the viewer held.
TEST_F(LongRecord, GivesItsMemoryBackToTheSystemOnceItsViewerIsClosed)
{
    const QString longer = folders->root() + QStringLiteral("/longer.orv");
    ASSERT_TRUE(writeLongRecordFile(longer, 5 * kRecords));
    const double longerBytes = double(QFileInfo(longer).size());
    const double before = processStatusBytes("VmRSS");
    browser->openFile(longer);
    ASSERT_TRUE(documentShown());
    const double shown = processStatusBytes("VmRSS") - before;
    ASSERT_GT(shown, longerBytes) << "the shown viewer holds less than the file";
    closeViewer();
    QThreadPool::globalInstance()->waitForDone();
    const double kept = processStatusBytes("VmRSS") - before;
    EXPECT_LT(kept, longerBytes / 5) << shown << " bytes resident while shown, of a file of " << longerBytes;
}

// The window answers while the library parses the record: when the library
// has made the first readings and waits before it goes on, the window's
// thread handles an event posted then (it does not wait for the library to
// take the rest of the frames), and the record is shown whole afterwards.
TEST_F(LongRecord, TheWindowAnswersWhileTheLibraryParsesIt)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool answered = false;
    bool held = false;
    bool goneOn = false;
    bool answeredWhileHeld = false;
    center->onReplayReadings = [&](const dataLoggerDataMap &) {
        std::unique_lock lock(mutex);
        if (held)
            return;
        held = true;
        QMetaObject::invokeMethod(
            browser.get(),
            [&] {
                const std::lock_guard answer(mutex);
                answered = true;
                changed.notify_all();
            },
            Qt::QueuedConnection);
        // Not a wait for a time: only a window that never answers meets it.
        answeredWhileHeld = changed.wait_for(lock, std::chrono::seconds(30), [&] { return answered; });
        goneOn = true;
    };
    browser->openFile(path);
    ASSERT_TRUE(spinUntil(
        [&] {
            const std::lock_guard lock(mutex);
            return goneOn;
        },
        60000))
        << "no readings came to the replay";
    {
        const std::lock_guard lock(mutex);
        EXPECT_TRUE(answeredWhileHeld) << "the window waited for the library";
    }
    ASSERT_TRUE(documentShown());
    center->onReplayReadings = nullptr;
    ASSERT_EQ(table()->rowCount(), kRecords);
    expectRecordAt(kRecords - 1, kRecords - 1);
}

} // namespace
