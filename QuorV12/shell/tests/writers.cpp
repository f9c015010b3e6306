// Every writer of a user's file or a settings file, on a disk with no room,
// with a few kilobytes too little and with room enough: a file-size limit the
// test sets on itself while the save runs (a write past it fails as on a full
// disk, one across it is cut there, wherever the last write buffer ends).
// With room the file is whole and the save says so; without, the save says
// why, no new file appears, the old one stays byte for byte and nothing
// temporary is left. And the writers of long documents and tables write off
// the window's thread: the window goes on while they write.
#include "browse/mysavewidget.h"
#include "collection/currencywidget.h"
#include "collection/document/experimentdocumentfile.h"
#include "collection/plotwidget.h"
#include "collection/testing/freecollectionrun.h"
#include "collection/widgets/drawstruct.h"
#include "collection/widgets/plottablewidget.h"
#include "devices/outlinewidget.h"
#include "devices/testing/treefixture.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"
#include "settings/filebroswerwidget.h"
#include "settings/filereceivewidget.h"
#include "settings/fileviews/filesystemmodel.h"
#include "settings/heartbeat.h"
#include "settings/requestmapper.h"
#include "shell/base/receiverecords.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"
#include "shell/base/unitconfig.h"
#include "shell/update/qdownload.h"
#include "web/store/experimentstore.h"

#include "dialogs/backgroundwork.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"

#include "HttpListener.h"
#include "IniCache.h"
#include "SaveFaults.h"
#include "ZipArchive.h"
#include "ZipFixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTreeView>
#include <QTimer>
#include <QToolTip>
#include <QUdpSocket>
#include <QUuid>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

// What a save told: whether the file was kept, and what was said.
struct Told
{
    // Stays false until a save proves otherwise: the download, for one, sets it only in its
    // success handler, so a failure or a save that never ends counts as not saved.
    bool saved = false;
    QString said;
};

// One writer as its user meets it: the folders its file goes to, the save,
// and whether the file it leaves is whole.
class Writer
{
public:
    // A writer is made fresh for each save. Its constructor prepares the files and pages, so that
    // the size limit, set later, meets the save and not the preparation.
    virtual ~Writer() = default;
    // These folders are listed before and after the save, so they must cover every place the save
    // can write to. A temporary file left elsewhere would go unnoticed.
    virtual QStringList folders() const = 0;
    virtual Told save() = 0;
    // Asked after the save, with the limit lifted. It reads the result back from the disk and
    // doesn't rely on what the save returned.
    virtual bool savedWhole() const = 0;
};

// Every file below the folders, hidden ones too, with its content.
QMap<QString, QByteArray> filesBelow(const QStringList &folders)
{
    // Keyed by full path and holding whole contents, so two of these maps compare with == as two
    // states of the disk: an added, missing or altered file makes them differ.
    QMap<QString, QByteArray> files;
    for (const QString &folder : folders) {
        // A folder that doesn't exist gives no entries, which suits the writers whose constructor
        // removes their folder. Empty folders leave no trace in the map, since the filter takes
        // files alone.
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, IsolatedFolders::readFile(path));
        }
    }
    return files;
}

// The files of `after` that are new or changed since `before`.
QStringList changedFiles(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    // Goes through the later state alone, so a file that was removed isn't reported. With a and b
    // before, and b altered and c after, the answer is b and c.
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

// Answers what a save shows while it runs: the save dialog once with a name
// and "确定", then, when it is shown again ready for input after a message,
// with "取消"; every message box with "确定", keeping its texts.
class Answerer : public QObject
{
public:
    Answerer()
    {
        // The dialogs are answered from a timer because the call that opens them doesn't return
        // until they close. The timer goes on firing in the event loop they run, so an Answerer
        // has to exist before the save starts.
        connect(&m_timer, &QTimer::timeout, this, &Answerer::poll);
        m_timer.start(5);
    }

    QStringList messages;
    bool dialogStayed = false; // shown again, with the name typed, after a message
    bool dialogAnswered = false;

private:
    void poll()
    {
        // The message box comes first: while one is visible the save dialog isn't touched, and the
        // return below leaves it for a later poll.
        if (QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"))) {
            // A pressed box can still be visible at the next poll, 5 ms later. Without this check
            // its texts would be kept twice and its button pressed again.
            if (box == m_pressedBox)
                return;
            QStringList texts;
            // A box's non-empty labels become one entry: a title 导出 and a text 导出成功！ give
            // "导出|导出成功！", the form the table export compares with. The order is that of the child
            // labels.
            for (QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    texts << label->text();
            messages << texts.join(QLatin1Char('|'));
            // Noted before the press, so that a poll arriving while the press is still being
            // handled finds the box already answered.
            m_pressedBox = box;
            DialogDriver::pressButton(box, QStringLiteral("确定"));
            return;
        }
        QWidget *dialog = DialogDriver::findVisible(QStringLiteral("saveDataInfoMessageBox"));
        // The cancelled dialog may stay visible for another poll. It has had its answer and must
        // not get a second one.
        if (!dialog || dialog == m_cancelledDialog)
            return;
        if (!dialogAnswered) {
            dialog->findChild<QLineEdit *>()->setText(QStringLiteral("单摆"));
            // Keeps the result of the press. If the button couldn't be pressed yet, the next poll
            // types the name and tries again.
            dialogAnswered = DialogDriver::pressButton(dialog, QStringLiteral("确定"));
        } else if (!messages.isEmpty() && DialogDriver::pressButton(dialog, QStringLiteral("取消"))) {
            // The name is compared with the one typed earlier, so a dialog that comes back emptied
            // doesn't count as having stayed.
            dialogStayed = dialog->findChild<QLineEdit *>()->text() == QStringLiteral("单摆");
            m_cancelledDialog = dialog;
        }
    }

    QTimer m_timer;
    // QPointer turns null when its widget is destroyed. A plain pointer could equal the address of
    // a later box, which would then never be answered.
    QPointer<QWidget> m_pressedBox;
    QPointer<QWidget> m_cancelledDialog;
};

// For writers that stay silent on success: any message makes the result a failure, even when the
// caller passes true. A writer that announces its success, as the table export does, has to build
// its Told itself.
Told toldBy(const Answerer &answers, bool saved)
{
    return {saved && answers.messages.isEmpty(), answers.messages.join(QLatin1Char('\n'))};
}

// Turns the event loop until the condition holds or the time is up. The condition is evaluated
// many times, so it must be free of side effects.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents doesn't sleep when nothing is pending, so this loop polls continuously. The 10
    // ms bound the time spent on events before the condition is looked at again.
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Evaluated once more after the loop, so a condition met during the last round counts even if
    // the clock has run out.
    return done();
}

QString onlyDocument(const QString &folder)
{
    // A null string stands for no document and for several alike, so a second document left beside
    // the right one isn't taken for a good save.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.sorv")}, QDir::Files);
    return files.size() == 1 ? QDir(folder).filePath(files.first()) : QString();
}

bool isWholeDocument(const QString &path)
{
    const DocumentReading reading = readExperimentDocument(path);
    // Both parts are needed: a reading can hold a document and list faults beside it, and such a
    // document isn't whole.
    return reading.document && reading.faults.isEmpty();
}

// A file of `bytes` that no compression makes small.
QByteArray noise(qsizetype bytes)
{
    QByteArray content(bytes, '\0');
    // The fixed start value gives the same bytes on every call, so the file measured without a
    // limit and those saved under one are equal. It must not be zero, because shifts and
    // exclusive-ors would keep a zero state at zero.
    std::uint32_t state = 2463534242u;
    for (qsizetype i = 0; i < bytes; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Takes the lowest eight bits of the state, one byte for each round of the generator.
        content[i] = char(state);
    }
    return content;
}

// True only if both paths exist and lie on different devices. If either can't be examined the
// answer is false, and the callers then leave their case out.
bool onOtherFileSystems(const QString &a, const QString &b)
{
    struct stat first{}, second{};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev != second.st_dev;
}

// The fixture of these tests, and also the handle the writers get: they aren't derived from it, so
// what they need of the inherited members is offered publicly below.
class Writers : public TreeFixture
{
protected:
    static void SetUpTestSuite()
    {
        IsolatedFolders::wholeProgram();
        // The send window's discovery, should a writer make it, on loopback.
        heartBeat::Options options;
        QUdpSocket udp;
        // Port 0 lets the system choose a free port. The socket closes when this function returns,
        // which leaves the number free for the discovery to bind.
        udp.bind(QHostAddress::LocalHost, 0);
        options.discoveryPort = udp.localPort();
        QTcpServer tcp;
        tcp.listen(QHostAddress::LocalHost, 0);
        options.servicePort = tcp.serverPort();
        options.broadcastAddress = QHostAddress(QStringLiteral("127.255.255.255"));
        options.ownAddresses = {QStringLiteral("127.0.5.250")};
        heartBeat::setInstanceOptions(options);
    }
    void SetUp() override
    {
        // The base goes first, because the facade used below belongs to it.
        TreeFixture::SetUp();
        // Registers the type under its name, by which a queued signal looks up how to copy its
        // argument.
        qRegisterMetaType<drawStruct>("drawStruct");
        facade->setCommType(CONNECTTYPE_USB);
    }

public:
    ManualClock &manualClock() { return *clock; }
    void run(int ms) { advance(ms); }
    // Taken by value because the callback wants a pointer it may write through. The copy lives
    // here until the posted events have been delivered.
    void deliverOffline(offlineExpData record)
    {
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerDataOffLine, &record);
        DialogDriver::deliverPosted();
    }
    void listOffline(completeOffLineExpInfo info)
    {
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateCompleteOffLineExp, &info);
        DialogDriver::deliverPosted();
    }
};

// A short run of the collection page (two variables, 40 readings), saved
// with its button: the dialog, the document, a message when it failed.
class DocumentSave : public Writer
{
public:
    explicit DocumentSave(Writers &test)
    {
        page.resize(1400, 900);
        FreeCollectionRun run;
        run.variables = 2;
        run.rows = 40;
        // Different for each variable and rising with the row: row 4 of variable 1 gives 4 * 0.25
        // + 1 = 2.
        run.value = [](int variable, std::int64_t row) { return row * 0.25 + variable; };
        runFreeCollection(page, test.manualClock(), run);
        // Cleared after the run and not before it, so that nothing stored during the run remains.
        // The check for a whole save accepts exactly one document in this folder.
        QDir(storedDataFolder()).removeRecursively();
    }
    QStringList folders() const override { return {storedDataFolder()}; }
    Told save() override
    {
        // Made before saveData, which shows the dialog and returns after it is closed. Made later,
        // it would have nothing left to answer.
        Answerer answers;
        page.saveData();
        EXPECT_TRUE(answers.dialogAnswered);
        // Compares two truths: the dialog must have stayed if there was a message, and must not
        // have stayed if there was none.
        EXPECT_EQ(answers.dialogStayed, !answers.messages.isEmpty()) << "after a failure, the dialog with its texts";
        // Passes true because saveData's outcome is taken from the messages alone. Whether the
        // document is really there is for savedWhole to tell.
        return toldBy(answers, true);
    }
    bool savedWhole() const override { return isWholeDocument(onlyDocument(storedDataFolder())); }

private:
    currencyWidget page;
};

// An experiment read off a logger and saved as a document.
class ReadOutSave : public Writer
{
public:
    explicit ReadOutSave(Writers &test) : m_test(test)
    {
        // Removed and made again, so that the one document found after the save is the one just
        // written.
        QDir(outLineWidget::documentFolder()).removeRecursively();
        QDir().mkpath(outLineWidget::documentFolder());
        // The same device path stands in the current logger, in the listed experiment and in the
        // delivered record, and the number 7 in the last two. They have to agree for the record to
        // belong to the export being waited for.
        page.currentLogger.deviceMac = "/dev/pts/7";
        completeOffLineExpInfo info;
        info.dataLoggerInfo.deviceMac = "/dev/pts/7";
        info.description.expNumber = 7;
        test.listOffline(info);
    }
    QStringList folders() const override { return {outLineWidget::documentFolder()}; }
    Told save() override
    {
        Answerer answers;
        // Row 0 is the one experiment the constructor listed. It has to be current before
        // exportExp is called.
        page.deviceList()->setCurrentRow(0);
        // This only starts the export. The readings arrive further down, as the logger's answer,
        // and the save follows from their delivery.
        page.exportExp();
        m_test.run(500);
        offlineExpData record;
        record.dataLoggerInfo.deviceMac = "/dev/pts/7";
        record.expNumber = 7;
        record.createTime = "2026-12-30 9:15:0";
        record.interval = 50;
        // The name T1, the number 30 and channel 1 come back in the samples below. Change them
        // together, or the samples no longer belong to this sensor.
        record.sensorList = {sensorOn("/dev/pts/7", 1, 1, "T1", 30)};
        for (int i = 0; i < 60; ++i) {
            dataLoggerDataInfo sample;
            sample.vName = "T1";
            sample.pointIndex = i;
            // Sixty readings from 20 up to 20 + 59 * 0.125 = 27.375, one for each point index from
            // 0.
            sample.value = 20 + i * 0.125;
            sample.sensorID = 30;
            sample.channel = 1;
            record.data[1].push_back(sample);
        }
        m_test.deliverOffline(record);
        // An export still pending counts as not saved, even without a message: that is the case
        // when the delivered record wasn't taken as the awaited one.
        return toldBy(answers, !page.exportPending());
    }
    bool savedWhole() const override { return isWholeDocument(onlyDocument(outLineWidget::documentFolder())); }

private:
    Writers &m_test;
    outLineWidget page;
};

// A file sent by another PC of the classroom: announced, uploaded; the
// sender is told by the answer's status.
class ReceivedFile : public Writer
{
public:
    explicit ReceivedFile(qsizetype bytes) : m_content(bytes, '\0')
    {
        // 7 and 26 share no divisor, so the text runs through all 26 letters before it repeats: a,
        // h, o, v, then 28 % 26 = 2, a c. A gap or a shifted part shows in the comparison.
        for (qsizetype i = 0; i < bytes; ++i)
            m_content[i] = char('a' + (i * 7) % 26);
        setStateStorageconfigValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QString());
        QDir(RequestMapper::receiveRoot()).removeRecursively();
        QDir().mkpath(RequestMapper::receiveRoot());
        // The listener takes its port from the settings, so a number is needed beforehand. The
        // probe has the system choose a free one and closes again, because the listener couldn't
        // bind a port still in use.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        // The group is left open on purpose: the listener gets the settings object as it stands
        // and looks up host and port relative to the current group.
        settings.beginGroup(QStringLiteral("listener"));
        settings.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("port"), m_port);
        listener = std::make_unique<HttpListener>(&settings, &mapper);
        // Without this a proxy set for the whole system could be asked to reach the loopback
        // address.
        network.setProxy(QNetworkProxy::NoProxy);
    }
    // The receive window is one shared instance that outlives this writer. Left visible, it would
    // still be there when the next writer runs.
    ~ReceivedFile() override { FileReceiveWidget::getInstance()->hide(); }
    // An upload touches two places, the received file and the record of it among the user's
    // settings. A failed one has to leave both as they were.
    QStringList folders() const override { return {RequestMapper::receiveRoot(), userConfigFolder()}; }
    Told save() override
    {
        // One identifier for both requests ties the upload to its announcement.
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces);
        post(QStringLiteral("/OrvDataReceiveRequest"),
             QJsonObject{{"hostName", "sender"}, {"file_name", "report"}, {"file_size", qint64(m_content.size())},
                         {"file_type", "sorv"}, {"file_AbsPath", "/home/u/report.sorv"}, {"Transmission_ID", id}});
        // Base64 makes four characters of three bytes, so 110000 bytes travel as 146668
        // characters. The file-size limit doesn't touch the sockets they pass through, only what
        // is written to files.
        const QJsonObject file{{"file_data", QString::fromLatin1(m_content.toBase64())},
                               {"file_name", "report"},
                               {"file_size", qint64(m_content.size())},
                               {"file_type", "sorv"}};
        const int status = post(QStringLiteral("/postData"),
                                QJsonObject{{"send_fileList", QJsonArray{file}}, {"send_ip", ""},
                                            {"send_platform", "debian"}, {"hostName", "sender"},
                                            {"Transmission_ID", id}, {"send_time", "2024-01-01 10:00:00"}});
        // The announcement's answer is ignored and the upload's decides. The status is also the
        // text the table of cases looks for, such as 500.
        return {status == 200, QString::number(status)};
    }
    bool savedWhole() const override
    {
        // The names aren't known here, so the folder is listed: exactly one file must be there,
        // with the sent content and a record under its path.
        const QStringList files = filesBelow({RequestMapper::receiveRoot()}).keys();
        bool recorded = false;
        receiveRecords(files.value(0), recorded);
        // The size is tested first because first() must not be called on an empty list.
        return files.size() == 1 && IsolatedFolders::readFile(files.first()) == m_content && recorded;
    }

private:
    int post(const QString &path, const QJsonObject &body)
    {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // The reply is owned here and destroyed at the end of this function, before the network
        // manager that made it.
        std::unique_ptr<QNetworkReply> reply(network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); })) << path.toStdString();
        // Without an answer the attribute is invalid and toInt gives 0, which counts as a failure
        // like any status other than 200.
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    QByteArray m_content;
    quint16 m_port = 0;
    QTemporaryDir settingsFolder;
    QSettings settings{settingsFolder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat};
    RequestMapper mapper{nullptr, nullptr};
    // Holds pointers to settings and mapper. Declared after both, it is destroyed before them;
    // moved above, it would outlive what it points to.
    std::unique_ptr<HttpListener> listener;
    QNetworkAccessManager network;
};

// The record of a received file, beside the records of others.
class ReceiveRecord : public Writer
{
public:
    ReceiveRecord()
    {
        QFile::remove(receiveRecordFilePath());
        // Twenty earlier records give the file a content that can be lost. A save that fails
        // halfway would show as a change to it.
        for (int i = 0; i < 20; ++i)
            addRecord(QStringLiteral("/received/%1.sorv").arg(i), QStringLiteral("pc/(10.0.0.%1)").arg(i),
                      QStringLiteral("2024-01-01 10:%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    QStringList folders() const override { return {userConfigFolder()}; }
    Told save() override
    {
        return {addRecord(QStringLiteral("/received/new.sorv"), QStringLiteral("pc/(10.0.0.99)"),
                          QStringLiteral("2024-01-01 11:00")),
                {}};
    }
    bool savedWhole() const override
    {
        bool found = false;
        receiveRecords(QStringLiteral("/received/new.sorv"), found);
        // 20 + 1 = 21: the new record must be found and none of the earlier ones may be missing.
        return found && receiveRecordList().size() == 21;
    }
};

// A choice of the program kept in StateStorage.ini through its cache.
class StateSetting : public Writer
{
public:
    StateSetting()
    {
        // Forty entries, so that rewriting one of them means writing a file of some length around
        // it.
        for (int i = 0; i < 40; ++i)
            setStateStorageconfigValue(QStringLiteral("Remembered"), QStringLiteral("key%1").arg(i),
                                       QStringLiteral("a value of some length %1").arg(i));
    }
    QStringList folders() const override { return {userConfigFolder()}; }
    Told save() override
    {
        return {setStateStorageconfigValue(QStringLiteral("Remembered"), QStringLiteral("key7"), kValue), {}};
    }
    bool savedWhole() const override
    {
        const QString path = stateStoragePath();
        // The program's own cache may hold the new value even when the file doesn't. A fresh one
        // has to read the disk.
        IniCache fresh([path] { return path; });
        // key7 shows that the change arrived, and key39, the last one set, that the rest of the
        // file survived it.
        return fresh.value(QStringLiteral("Remembered"), QStringLiteral("key7")) == kValue &&
               fresh.value(QStringLiteral("Remembered"), QStringLiteral("key39")) ==
                   QStringLiteral("a value of some length 39");
    }

private:
    const QString kValue = QStringLiteral("changed");
};

// The units chosen for sensors (unitConfig.json).
class Units : public Writer
{
public:
    Units()
    {
        QJsonArray elements;
        for (int sensor = 0; sensor < 30; ++sensor)
            elements.append(QJsonObject{{"deviceID", 1}, {"sensorID", sensor}, {"unit", QJsonObject{{"zh", "N"}}}});
        // The file has to be there before load is called. The save then changes one of its 30
        // sensors.
        IsolatedFolders::writeFile(m_path, QJsonDocument(elements).toJson());
        config.load();
    }
    QStringList folders() const override { return {m_folder.path()}; }
    Told save() override { return {config.setUnit(1, 5, QStringLiteral("zh"), QStringLiteral("kN")), {}}; }
    bool savedWhole() const override
    {
        // A second object reads the file again, because config already holds the changed unit in
        // memory. Sensor 5 shows the change, and sensor 29, the last, that the others are still
        // there.
        UnitConfig reread([this] { return m_path; });
        return reread.unitOf(1, 5, QStringLiteral("zh")) == QStringLiteral("kN") &&
               reread.unitOf(1, 29, QStringLiteral("zh")) == QStringLiteral("N");
    }

private:
    QTemporaryDir m_folder;
    // These members depend on their order: the path is made from the folder above it, and config
    // asks for the path through its function.
    QString m_path = m_folder.filePath(QStringLiteral("unitConfig.json"));
    UnitConfig config{[this] { return m_path; }};
};

// The index of downloaded experiment pages, a newer download of one.
class ExperimentIndex : public Writer
{
public:
    ExperimentIndex()
    {
        for (int id = 0; id < 20; ++id) {
            const QString folder = experiment(QStringLiteral("exp%1-2024-01-02-03-04-05").arg(id));
            addExperimentEntry(id, folder);
        }
        // The newer folder is made here but not entered, so it already belongs to the state before
        // the save, and the save itself changes just the index.
        m_newer = experiment(QStringLiteral("exp3-2024-06-07-08-09-10"));
    }
    QStringList folders() const override { return {m_user}; }
    Told save() override { return {addExperimentEntry(3, m_newer), {}}; }
    bool savedWhole() const override
    {
        // Still 20 and not 21: the entry of experiment 3 must be replaced by the newer folder, not
        // joined by a second one.
        return experimentFolder(m_user, 3) == m_newer && downloadedExperimentIds(m_user).size() == 20;
    }

private:
    QString experiment(const QString &name)
    {
        const QString folder = m_user + name;
        IsolatedFolders::writeFile(folder + QStringLiteral("/html/index.html"), "<html></html>");
        return folder;
    }

    QTemporaryDir m_root;
    // The closing slash is needed, as experiment() appends the folder's name directly.
    QString m_user = m_root.path() + QStringLiteral("/User/pupil/");
    QString m_newer;
};

// The collection page's data table exported to a CSV file the user chose,
// over an older file of that name.
class TableExport : public Writer
{
public:
    explicit TableExport(Writers &test)
    {
        FreeCollectionRun run;
        run.variables = 3;
        run.rows = 300;
        run.value = [](int variable, std::int64_t row) { return row * 0.5 + variable; };
        runFreeCollection(page, test.manualClock(), run);
        // An older file in place lets a failed export show whether it kept or damaged what the
        // user had. Its few bytes also differ from any new table.
        IsolatedFolders::writeFile(m_file, "an older export\n");
    }
    QStringList folders() const override { return {m_folder.path()}; }
    Told save() override
    {
        Answerer answers;
        const bool exported = page.plotView()->tableView()->exportCsv(m_file);
        // This export announces its success with a message, so toldBy would count it as failed.
        // Instead exactly one message with exactly this text is required, along with the returned
        // true.
        const bool toldSaved = answers.messages == QStringList{QStringLiteral("导出|导出成功！")};
        return {exported && toldSaved, answers.messages.join(QLatin1Char('\n'))};
    }
    bool savedWhole() const override
    {
        const QList<QByteArray> lines = IsolatedFolders::readFile(m_file).split('\n');
        // One heading, 300 rows and the empty piece after the last line break make 302. Index 0 is
        // the heading, so index 300 is the last row and starts with its number.
        return lines.size() == 302 && lines.last().isEmpty() && lines.at(300).startsWith("300");
    }
    // The export as its button asks for it: the file dialog first.
    void exportByItsButton() { page.plotView()->tableView()->shareClicked(); }

private:
    currencyWidget page;
    QTemporaryDir m_folder;
    QString m_file = m_folder.filePath(QStringLiteral("table.csv"));
};

// A line chart page's curve exported to a CSV file.
class LineChartExport : public Writer
{
public:
    LineChartExport()
    {
        lineTypeUnitWidget *chartPage = view.page(0);
        drawStruct plot;
        plot.xVar.varName = "time";
        plot.xVar.name = "时间";
        plot.yVar.varName = "T1";
        plot.yVar.name = "温度";
        plot.showLine = true;
        chartPage->drawPlot(0, plot);
        // The key is built from the same description and index the curve was drawn with. Any other
        // key would not find it.
        SampledCurve *curve = chartPage->charts().at(0)->curve(drawLineChartCurveKey(plot, 0));
        EXPECT_NE(curve, nullptr);
        QMap<double, double> points;
        // 400 points with x from 0 to 39.9 and y from 0 to 3.99.
        for (int i = 0; i < 400; ++i)
            points.insert(i * 0.1, i * 0.01);
        // EXPECT_NE reports a missing curve but lets the code go on, so the pointer is checked
        // again before it is used.
        if (curve)
            curve->setPoints(points);
        IsolatedFolders::writeFile(m_file, "an older export\n");
    }
    QStringList folders() const override { return {m_folder.path()}; }
    Told save() override
    {
        Answerer answers;
        return toldBy(answers, view.page(0)->exportCsv(m_file));
    }
    bool savedWhole() const override
    {
        const QList<QByteArray> lines = IsolatedFolders::readFile(m_file).split('\n');
        // Two lines stand before the points, then come 400 points and an empty piece after the
        // last line break: 403. The last point, 399 * 0.1, is therefore at index 401 and starts
        // with 39.9.
        return lines.size() == 403 && lines.at(401).startsWith("39.9");
    }
    // Starts the export by the page's own command, which asks for a file name first. The test of
    // the suffixes answers that dialog, while save() passes the path straight to exportCsv.
    void exportByItsButton() { view.page(0)->curveOperate8(); }

private:
    lineTypeWidget view;
    QTemporaryDir m_folder;
    QString m_file = m_folder.filePath(QStringLiteral("chart.csv"));
};

// The collection page's screenshot.
class Screenshot : public Writer
{
public:
    Screenshot()
    {
        page.resize(1400, 900);
        QDir(storedPicturesFolder()).removeRecursively();
    }
    QStringList folders() const override { return {storedPicturesFolder()}; }
    Told save() override
    {
        // The spy has to exist before the click, since it counts just the signals sent after it
        // was made.
        QSignalSpy finished(&page, &currencyWidget::screenCaptureFinish);
        page.screenCaptureClicked();
        // Success is told by the signal, the reason for a failure by the tool tip. The tip's text
        // is taken in either case.
        return {finished.count() == 1, QToolTip::text()};
    }
    bool savedWhole() const override
    {
        const QFileInfoList pictures = QDir(storedPicturesFolder()).entryInfoList(QDir::Files);
        // The picture is decoded, not just found, so a file that can't be read as an image doesn't
        // pass.
        return pictures.size() == 1 && !QImage(pictures.first().filePath()).isNull();
    }

private:
    currencyWidget page;
};

// A downloaded archive's page unpacked over an older copy of it.
class Unpacking : public Writer
{
public:
    Unpacking()
    {
        QByteArray page(70000, 'p');
        // 13 * i % 26 is 0 or 13, so the page alternates between a and n. It shrinks well in the
        // archive, but the limit is worked out from the unpacked size of 70000 bytes.
        for (qsizetype i = 0; i < page.size(); ++i)
            page[i] = char('a' + (i * 13) % 26);
        m_page = page;
        // The archive lies in a folder of its own that folders() doesn't name, so the comparison
        // sees the unpacked files alone.
        EXPECT_TRUE(writeZipFixture(m_archive, {{"html/index.html", m_page}}));
        IsolatedFolders::writeFile(m_target.filePath(QStringLiteral("html/index.html")), "<html>older</html>");
    }
    QStringList folders() const override { return {m_target.path()}; }
    Told save() override { return {extractZipArchive(m_archive, m_target.path()), {}}; }
    bool savedWhole() const override
    {
        return IsolatedFolders::readFile(m_target.filePath(QStringLiteral("html/index.html"))) == m_page;
    }

private:
    QTemporaryDir m_source;
    QString m_archive = m_source.filePath(QStringLiteral("pages.zip"));
    QTemporaryDir m_target;
    QByteArray m_page;
};

// A download over an older file of its name.
class Download : public Writer
{
public:
    Download() : m_body(50000, 'd')
    {
        m_server.route(QStringLiteral("/package.zip"), [this] { return QHttpServerResponse(m_body); });
        // Port 0 asks for a free port and listen returns the one it got, which save() then puts
        // into the address.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        IsolatedFolders::writeFile(m_folder.filePath(QStringLiteral("package.zip")), "an older package");
    }
    QStringList folders() const override { return {m_folder.path()}; }
    Told save() override
    {
        QDownload downloads;
        Told told;
        bool ended = false;
        QObject::connect(&downloads, qOverload<QString, QString>(&QDownload::downloadFinished), [&](const QString &, const QString &) {
            told.saved = true;
            ended = true;
        });
        // Leaves saved at its default of false and keeps just the reason.
        QObject::connect(&downloads, &QDownload::downloadFailed, [&](const QString &, const QString &reason) {
            told.said = reason;
            ended = true;
        });
        downloads.download(QUrl(QStringLiteral("http://127.0.0.1:%1/package.zip").arg(m_port)), m_folder.path());
        // The server lives in this same thread, so these turns of the event loop serve the request
        // as well as receive it. Blocking here instead would leave the download without an answer.
        EXPECT_TRUE(waitFor([&] { return ended; }));
        return told;
    }
    bool savedWhole() const override
    {
        return IsolatedFolders::readFile(m_folder.filePath(QStringLiteral("package.zip"))) == m_body;
    }

private:
    QByteArray m_body;
    QHttpServer m_server;
    quint16 m_port = 0;
    QTemporaryDir m_folder;
};

// The stored files of an earlier version moved out of the cache folder
// that lies on another file system (a tmpfs): copied, then removed.
class StorageMove : public Writer
{
public:
    StorageMove()
    {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // The place has to be free for the link made below. Its parent folder is created next,
        // because a link can't be made in a folder that doesn't exist.
        QDir(cache).removeRecursively();
        QDir().mkpath(QFileInfo(cache).absolutePath());
        QDir().mkpath(storageRoot());
        // The order counts: the link must exist before its device can be compared, and
        // storageRoot() was created above because a missing path can't be examined. If a step
        // fails the flag is false and the case is skipped.
        m_cacheOnTmpfs = m_other.isValid() && QFile::link(m_other.path(), cache) && onOtherFileSystems(cache, storageRoot());
        // Written through the link, the file lands in m_other on the other file system, at the
        // place where the move looks below the cache folder.
        IsolatedFolders::writeFile(cache + QStringLiteral("/LocalResource/Data/AllDocuments/old.sorv"), m_content);
        QDir(storedDataFolder()).removeRecursively();
        QDir().mkpath(storedDataFolder());
        m_folders = {m_other.path(), storedDataFolder()};
    }
    // Removes the link itself, not the folder it points to, which m_other deletes on its own.
    ~StorageMove() override { QFile::remove(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)); }
    bool applies() const { return m_cacheOnTmpfs; }
    QStringList folders() const override { return m_folders; }
    Told save() override
    {
        moveStoredFilesFromCache();
        return {QFileInfo::exists(storedDataFolder() + QStringLiteral("/old.sorv")), {}};
    }
    bool savedWhole() const override
    {
        // The source folders may stay behind empty, since filesBelow lists files alone. The old
        // file itself must be gone once its copy is complete.
        return IsolatedFolders::readFile(storedDataFolder() + QStringLiteral("/old.sorv")) == m_content &&
               filesBelow({m_other.path()}).isEmpty();
    }

private:
    QTemporaryDir m_other{QStringLiteral("/dev/shm/fulldisk-XXXXXX")};
    bool m_cacheOnTmpfs = false;
    QByteArray m_content = QByteArray(20000, 'm');
    QStringList m_folders;
};

// One file of the stored-file browser's folder (a category of its own),
// selected, copied or moved by one of its commands to another folder, or a
// file of another folder imported into it; what it is told answered.
class BrowserCommand : public Writer
{
public:
    enum Command { SaveAs, Move, Import };

    explicit BrowserCommand(Command command) : m_command(command)
    {
        QDir().mkpath(m_shelf);
        QDir().mkpath(m_away);
        // The file starts where the command takes it from: in the other folder for an import, on
        // the browser's shelf for the rest.
        IsolatedFolders::writeFile((command == Import ? m_away : m_shelf) + QStringLiteral("/run.sorv"), m_content);
        browser.addRootPath(m_shelf);
        browser.openCategory(0);
        // The file system model fills itself in the background, so a file just written isn't
        // listed at once. One row is expected, or none for an import, whose shelf starts empty.
        waitFor([this] {
            return browser.model()->rowCount(browser.model()->index(m_shelf)) == (m_command == Import ? 0 : 1);
        });
    }
    // A move copies only across file systems: the other folder is on one of its own.
    bool applies() const { return m_command != Move || onOtherFileSystems(m_shelf, m_away); }
    QStringList folders() const override { return {m_shelf, m_away}; }
    Told save() override
    {
        auto *list = browser.findChild<QListView *>(QStringLiteral("listView"));
        // The commands that copy or move act on the selection, so it is set before either is
        // called.
        list->selectionModel()->select(browser.shownIndex(m_shelf + QStringLiteral("/run.sorv")),
                                       QItemSelectionModel::ClearAndSelect);
        Answerer answers;
        DialogDriver dialogs;
        const QString away = m_away;
        if (m_command == Move) {
            // The answer is queued before the command runs, because the command opens its dialog
            // and waits in it.
            dialogs.then(QStringLiteral("fileSelectDialog"), [away](QWidget *dialog) {
                auto *tree = dialog->findChild<QTreeView *>();
                // The cast holds as long as the dialog's tree shows a QFileSystemModel directly.
                // With a proxy model in between, it would have to be mapped first.
                auto *model = static_cast<QFileSystemModel *>(tree->model());
                tree->setCurrentIndex(model->index(away));
                DialogDriver::pressButton(dialog, QStringLiteral("确定"));
            });
            browser.moveAsFile();
        } else {
            dialogs.then(QStringLiteral("QFileDialog"), [away, this](QWidget *dialog) {
                auto *files = static_cast<QFileDialog *>(dialog);
                files->setDirectory(away);
                if (m_command == Import) {
                    const auto *listing = files->findChild<QFileSystemModel *>();
                    // The dialog also lists folders in the background. The name is entered after
                    // the folder's one file has appeared.
                    EXPECT_TRUE(waitFor([&] { return listing->rowCount(listing->index(away)) == 1; }));
                    // Qt's dialog takes names in quotation marks when several files may be chosen,
                    // so a single one is given in that form too.
                    files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("\"run.sorv\""));
                }
                // accept is protected in QFileDialog but public in QDialog. Being virtual, it
                // still runs the file dialog's own version through this cast.
                static_cast<QDialog *>(files)->accept();
            });
            m_command == SaveAs ? browser.saveAsFile() : browser.importButtonClick();
        }
        EXPECT_TRUE(dialogs.finished()) << dialogs.report();
        return toldBy(answers, QFileInfo::exists(copyPath()));
    }
    bool savedWhole() const override
    {
        // Only a move has to remove its source. After a save-as or an import the original stays,
        // so the question doesn't arise.
        const bool sourceGone = m_command == Move ? !QFileInfo::exists(m_shelf + QStringLiteral("/run.sorv")) : true;
        return IsolatedFolders::readFile(copyPath()) == m_content && sourceGone;
    }

private:
    QString copyPath() const { return (m_command == Import ? m_shelf : m_away) + QStringLiteral("/run.sorv"); }

    Command m_command;
    QTemporaryDir m_root;
    QTemporaryDir m_other{QStringLiteral("/dev/shm/fulldisk-XXXXXX")};
    QString m_shelf = m_root.filePath(QStringLiteral("shelf"));
    // Without a usable second file system this falls back to the common root, and applies() then
    // turns the move down. It needs m_command, m_root and m_other, so it has to stay below them.
    QString m_away = (m_command == Move && m_other.isValid() ? m_other.path() : m_root.path()) + QStringLiteral("/away");
    QByteArray m_content = noise(40000);
    fileBroswerWidget browser;
};

// A saved picture, marked and exported to a folder the user chose.
class PictureExport : public Writer
{
public:
    PictureExport()
    {
        QDir(storedPicturesFolder()).removeRecursively();
        QImage picture(120, 120, QImage::Format_RGB32);
        // 120 * 120 pixels of four bytes are 57600 bytes. As noise they stay large in the PNG, so
        // there is something to cut. A plain picture would shrink to very little.
        const QByteArray pixels = noise(picture.sizeInBytes());
        std::memcpy(picture.bits(), pixels.constData(), size_t(pixels.size()));
        QDir().mkpath(storedPicturesFolder());
        EXPECT_TRUE(picture.save(storedPicturesFolder() + QStringLiteral("/shot.png")));
        // Kept as the bytes of the stored file, not as pixels: the export has to be an exact copy.
        m_picture = IsolatedFolders::readFile(storedPicturesFolder() + QStringLiteral("/shot.png"));
        // Made after the picture is stored, so that the picture is already there when the page
        // lists it.
        page = std::make_unique<mySaveWidget>();
        // Takes the place of the folder dialog, so the export runs without asking.
        page->setFolderChooser([this](QWidget *, const QString &) { return m_target.path(); });
    }
    QStringList folders() const override { return {m_target.path()}; }
    Told save() override
    {
        // The picture is marked in edit mode, so that comes first. The click is then given by
        // sending the list's own signal for its first item.
        page->editClicked();
        emit page->pictureList()->itemClicked(page->pictureList()->item(0));
        Answerer answers;
        page->exportClicked();
        return toldBy(answers, QFileInfo::exists(m_target.filePath(QStringLiteral("shot.png"))));
    }
    bool savedWhole() const override { return IsolatedFolders::readFile(m_target.filePath(QStringLiteral("shot.png"))) == m_picture; }

private:
    QTemporaryDir m_target;
    QByteArray m_picture;
    std::unique_ptr<mySaveWidget> page;
};

enum class Room { None, FewKilobytesShort, Enough };

const char *roomName(Room room)
{
    switch (room) {
    case Room::None:
        return "no room";
    case Room::FewKilobytesShort:
        return "a few kB short";
    case Room::Enough:
        return "room enough";
    }
    return "";
}

// The room for a save that writes files of `bytes`: never a whole number of
// blocks or write buffers, so that the cut falls inside the last write.
rlim_t limitFor(Room room, qint64 bytes)
{
    // No default branch, so a compiler that checks enumerations can point out a value added later
    // and not handled here.
    switch (room) {
    case Room::None:
        // With a limit of 0 even the first byte can't be written, though an empty file can still
        // be created. A writer that leaves one behind is caught by the comparison.
        return 0;
    case Room::FewKilobytesShort: {
        // 110000 bytes get 107000. A file of 3000 bytes has no room to take 3000 away, so it gets
        // half, 1500.
        const qint64 limit = bytes > 6000 ? bytes - 3000 : bytes / 2;
        // 11192 bytes would give 8192, exactly two blocks of 4096, so the limit becomes 8191 and
        // the cut falls inside a block.
        return rlim_t(limit % 4096 == 0 ? limit - 1 : limit);
    }
    case Room::Enough:
        // Leaves a margin over the measured size, so a file that comes out a little longer than in
        // the first run still fits.
        return rlim_t(bytes + 4096);
    }
    return 0;
}

// One case of the tables below. make builds a new writer for every run, since a save uses up what
// its constructor prepared, and returns null where the case can't be tested on this machine.
struct Row
{
    const char *name;
    std::function<std::unique_ptr<Writer>(Writers &)> make;
    // Null for writers that return no more than success or failure. Their text isn't checked then.
    const char *failureSays = nullptr; // a text of what the user is told on a failure
};

// Every case runs up to four times: once without a limit to learn the size, then with each of the
// three amounts of room derived from it.
TEST_F(Writers, OnAFullDiscEachKeepsAWholeFileOrNoneAndSaysSo)
{
    // "File too large" is the system's text for the error that the file-size limit causes. A disk
    // that is really full gives another reason, but takes the same path through the writers.
    const Row rows[] = {
        {"collection page's document save", [](Writers &t) { return std::make_unique<DocumentSave>(t); },
         "实验数据保存失败：File too large"},
        {"read-out experiment's document save", [](Writers &t) { return std::make_unique<ReadOutSave>(t); },
         "离线实验保存失败：File too large"},
        {"received document of 110 000 bytes", [](Writers &) { return std::make_unique<ReceivedFile>(110000); },
         "500"},
        {"received record of 3 000 bytes", [](Writers &) { return std::make_unique<ReceivedFile>(3000); }, "500"},
        {"received-file record", [](Writers &) { return std::make_unique<ReceiveRecord>(); }},
        {"StateStorage.ini setting", [](Writers &) { return std::make_unique<StateSetting>(); }},
        {"sensor units", [](Writers &) { return std::make_unique<Units>(); }},
        {"downloaded experiments' index", [](Writers &) { return std::make_unique<ExperimentIndex>(); }},
        {"data table's CSV export", [](Writers &t) { return std::make_unique<TableExport>(t); },
         "导出失败：File too large"},
        {"line chart's CSV export", [](Writers &) { return std::make_unique<LineChartExport>(); },
         "导出失败：File too large"},
        {"collection page's screenshot", [](Writers &) { return std::make_unique<Screenshot>(); }, "截图保存失败"},
        {"unpacked archive", [](Writers &) { return std::make_unique<Unpacking>(); }},
        {"download", [](Writers &) { return std::make_unique<Download>(); }, "File too large"},
        {"file browser's save-as", [](Writers &) { return std::make_unique<BrowserCommand>(BrowserCommand::SaveAs); },
         "run.sorv 保存失败：File too large"},
        {"file browser's move to another file system",
         [](Writers &) -> std::unique_ptr<Writer> {
             // Whether the case applies is known only after the writer has set up its folders, so
             // it is built first and dropped again if it doesn't.
             auto move = std::make_unique<BrowserCommand>(BrowserCommand::Move);
             if (!move->applies())
                 return nullptr;
             return move;
         },
         "run.sorv 移动失败："}, // the reason as the copy across file systems gives it
        {"file browser's import", [](Writers &) { return std::make_unique<BrowserCommand>(BrowserCommand::Import); },
         "run.sorv 导入失败：File too large"},
        {"saved pictures' export", [](Writers &) { return std::make_unique<PictureExport>(); },
         "shot.png 导出失败：File too large"},
        {"stored files moved from another file system",
         [](Writers &) -> std::unique_ptr<Writer> {
             auto move = std::make_unique<StorageMove>();
             if (!move->applies())
                 return nullptr;
             return move;
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The size of what the save writes, from a save with no limit.
        qint64 bytes = 0;
        {
            // Lives in this block alone. Several writers clear the same stored folders in their
            // constructors, so one has to be gone before the next is made.
            std::unique_ptr<Writer> writer = row.make(*this);
            if (!writer) {
                std::printf("[ SKIPPED  ] %s: no second file system here\n", row.name);
                continue;
            }
            const auto before = filesBelow(writer->folders());
            EXPECT_TRUE(writer->save().saved);
            // The largest changed file counts, because the limit works per file. An upload also
            // changes the small record beside it, which must not lower the measure.
            for (const QString &file : changedFiles(before, filesBelow(writer->folders())))
                bytes = std::max(bytes, QFileInfo(file).size());
            EXPECT_GT(bytes, 0) << "a file is written";
        }
        for (Room room : {Room::None, Room::FewKilobytesShort, Room::Enough}) {
            SCOPED_TRACE(roomName(room));
            std::unique_ptr<Writer> writer = row.make(*this);
            // Taken after the constructor, so the older files it put in place belong to the state
            // a failed save has to restore.
            const auto before = filesBelow(writer->folders());
            Told told;
            {
                // The limit applies to the whole process. It ends with this block, before the
                // checks read the disk and the test framework writes its own output.
                const savefaults::FileSizeLimit limit(limitFor(room, bytes));
                told = writer->save();
            }
            // Delivers what the save left in the event queue, so the folders are compared after
            // its last effects.
            DialogDriver::deliverPosted();
            if (room == Room::Enough) {
                EXPECT_TRUE(told.saved) << told.said.toStdString();
                EXPECT_TRUE(writer->savedWhole());
                continue;
            }
            EXPECT_FALSE(told.saved) << "a failure is told, not a success";
            if (row.failureSays) {
                // A part is enough, since the text told can also hold the box's title and further
                // messages.
                EXPECT_TRUE(told.said.contains(QString::fromUtf8(row.failureSays))) << told.said.toStdString();
            }
            // Compares paths and contents together: a temporary file, an empty new one and a
            // shortened or missing old one all make the maps differ.
            EXPECT_EQ(filesBelow(writer->folders()), before) << "no new file, nothing cut, nothing left";
        }
    }
}

// The writers of long documents and tables that the window starts write off
// its thread: while each writes, the window's event loop goes on turning.
TEST_F(Writers, TheLongOnesLetTheWindowGoOnWhileTheyWrite)
{
    const Row rows[] = {
        {"collection page's document save", [](Writers &t) { return std::make_unique<DocumentSave>(t); }},
        {"read-out experiment's document save", [](Writers &t) { return std::make_unique<ReadOutSave>(t); }},
        {"data table's CSV export", [](Writers &t) { return std::make_unique<TableExport>(t); }},
        {"line chart's CSV export", [](Writers &) { return std::make_unique<LineChartExport>(); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Writer> writer = row.make(*this);
        int turnsWhileWriting = 0;
        QTimer turns;
        // A timer of 0 ms fires at every turn of the event loop, but the bool adds 1 only while
        // isWaitingOffThread says so. Turns spent on the dialogs add 0, and a write done on the
        // window's own thread would leave the sum at 0.
        QObject::connect(&turns, &QTimer::timeout, [&turnsWhileWriting] { turnsWhileWriting += isWaitingOffThread(); });
        turns.start(0);
        EXPECT_TRUE(writer->save().saved);
        EXPECT_GT(turnsWhileWriting, 0) << "the window's event loop turned while the file was written";
        EXPECT_TRUE(writer->savedWhole());
    }
}

// The CSV exports ask for a name with the file dialog and its "*.csv"
// filter: a name without a suffix, the table's proposed "yyyy-MM-dd hhmm"
// among them, is saved with ".csv" (Qt's own dialog adds no suffix, and a
// file without one no spreadsheet opens by a double click); a name with a
// suffix of its own keeps it.
TEST_F(Writers, TheCsvExportsAddTheirSuffixToANameWithout)
{
    // Matches a name such as "2024-05-06 0930.csv". The file name is checked from its start to its
    // end, so a doubled suffix wouldn't pass.
    const QString proposedName = QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d{4}\\.csv$");
    const struct
    {
        const char *name;
        const char *typed; // null: as the dialog proposes it
        QString saved;     // a pattern of the file's name
    } cases[] = {
        {"table, as proposed", nullptr, proposedName},
        {"table, a name without suffix", "runs", QStringLiteral("^runs\\.csv$")},
        {"table, a name with .csv", "runs.csv", QStringLiteral("^runs\\.csv$")},
        {"table, a name with another suffix", "runs.txt", QStringLiteral("^runs\\.txt$")},
        {"line chart, a name without suffix", "curves", QStringLiteral("^curves\\.csv$")},
        {"line chart, a name with .csv", "curves.csv", QStringLiteral("^curves\\.csv$")},
        {"line chart, a name with another suffix", "curves.dat", QStringLiteral("^curves\\.dat$")},
    };
    // Kept so the variable can be put back after the loop. The result is null if it wasn't set,
    // which is different from set but empty.
    const QByteArray tmp = qgetenv("TMPDIR");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        // Set before the exports are made, as Qt reads the variable whenever it is asked for the
        // temporary folder. Their own temporary folders are therefore made inside this one too.
        qputenv("TMPDIR", folder.path().toUtf8()); // where the table proposes its name
        // The start of the case's name chooses the export, so a new case has to begin with "table"
        // to reach the table.
        const bool table = QString::fromLatin1(c.name).startsWith(QLatin1String("table"));
        std::unique_ptr<TableExport> tableExport = table ? std::make_unique<TableExport>(*this) : nullptr;
        std::unique_ptr<LineChartExport> chartExport = table ? nullptr : std::make_unique<LineChartExport>();
        bool dialogShown = false;
        QTimer dialogAnswer;
        QObject::connect(&dialogAnswer, &QTimer::timeout, [&] {
            // The cast gives null for any other modal window, such as a message box. Those are
            // left to the Answerer.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogShown = true;
            // Given as a full path, the name doesn't depend on the folder the dialog happens to
            // show. Without a typed name the proposal is accepted as it stands.
            if (c.typed) // typed whole into the name field
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                    ->setText(QDir(folder.path()).filePath(QString::fromLatin1(c.typed)));
            static_cast<QDialog *>(dialog)->accept(); // the file dialog's own, as Save does
        });
        dialogAnswer.start(10);
        // Closes the messages that follow the file dialog. Without it a message box would keep the
        // export from returning.
        Answerer answers;
        if (table)
            tableExport->exportByItsButton();
        else
            chartExport->exportByItsButton();
        EXPECT_TRUE(dialogShown);
        EXPECT_TRUE(waitFor([&] { return !QDir(folder.path()).entryList(QDir::Files).isEmpty(); }));
        // Counts files directly in the folder. The exports' own temporary folders may lie beside
        // them, but they are folders and so aren't listed.
        const QStringList saved = QDir(folder.path()).entryList(QDir::Files);
        ASSERT_EQ(saved.size(), 1) << saved.join(" | ").toStdString();
        EXPECT_TRUE(QRegularExpression(c.saved).match(saved.first()).hasMatch()) << saved.first().toStdString();
    }
    // A variable that wasn't set is removed again and not left empty, and one that was set gets
    // back its former value.
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
}

} // namespace
