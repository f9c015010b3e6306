// The export of an experiment stored on a logger to an experiment document,
// on the real facade with a recording library boundary and a manual clock.
#include "collection/document/experimentdocumentfile.h"
#include "collection/document/offlineexperimentdocument.h"
#include "devices/outlinewidget.h"

#include "devices/testing/treefixture.h"
#include "shell/base/themecolors.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Checks how an experiment read from a logger becomes a document on disk, using one hand-made
// record that the tests alter where they need to. The page tests list an experiment through the
// library callback, confirm the save dialog, and then deliver a record, let the time-out pass or
// make the write fail. Between those steps they compare the recorded requests: stop, read after
// 500 ms, start when the export ends. The address and experiment number of the record have to
// match the listed experiment, or the page goes on waiting. The remaining tests call the
// conversion directly, without page or clock, to check axis, titles, number texts and values that
// cannot be drawn.
dataLoggerDataInfo sample(const char *var, int64_t index, double value, uint32_t sensorId = 30, int channel = 1,
                          const char *temperature = nullptr)
{
    dataLoggerDataInfo s;
    s.vName = var;
    s.pointIndex = index;
    s.value = value;
    s.sensorID = sensorId;
    s.channel = channel;
    // Without a temperature no entry is made at all, which is not the same as an entry with an
    // empty text.
    if (temperature)
        s.extraValues["temperature"] = temperature;
    return s;
}

// Experiment 2 of logger "/dev/pts/7": a temperature sensor, a dissolved-oxygen
// sensor (type 28) whose samples carry a temperature that is not charted, a
// pressure sensor whose samples carry one, and a variable without a sensor.
offlineExpData fixtureRecord()
{
    offlineExpData record;
    record.dataLoggerInfo.deviceMac = "/dev/pts/7";
    // Together with the logger address this number identifies the answer to an export. Tests that
    // expect a document list the experiment with the same two values.
    record.expNumber = 1234567;
    record.createTime = "2026-12-30 9:15:0";
    // With index 0 the time axis uses the interval of 50 ms, which gives the times 0, 0.05 and
    // 0.1.
    record.frrequency = 0;
    record.interval = 50;
    RealSensorInfo temperature = sensorOn("/dev/pts/7", 1, 1, "T1", 30);
    temperature.name = "温度";
    temperature.unit = "℃";
    temperature.sensorType = 3;
    RealSensorInfo oxygen = sensorOn("/dev/pts/7", 2, 2, "DO2", 28);
    oxygen.name = "溶解氧";
    oxygen.unit = "mg/L";
    oxygen.sensorType = 28;
    RealSensorInfo pressure = sensorOn("/dev/pts/7", 3, 3, "P3", 1);
    pressure.name = "压强";
    pressure.unit = "kPa";
    record.sensorList = {temperature, oxygen, pressure};
    variableNameInfo t1;
    t1.varName = "T1";
    t1.name = "温度";
    t1.type = 1;
    t1.unit = "℃";
    variableNameInfo free;
    free.varName = "X9";
    free.name = "自定义";
    free.type = 4;
    free.relatedVariableList = {"T1"};
    // DO2 and P3 have no entry here, so their titles and units can come only from the sensor list.
    record.varList = {t1, free};
    // The channels differ in length, with 3, 2, 2 and 4 samples, so the conversion has to cope
    // with columns that end early.
    record.data[1] = {sample("T1", 0, 20.5), sample("T1", 1, 21.25), sample("T1", 2, 22)};
    record.data[2] = {sample("DO2", 0, 8.125, 28, 2, "25.5"), sample("DO2", 1, 8.25, 28, 2, "25.5")};
    // The second temperature is "x", a text that is no number, to take the conversion through that
    // case as well.
    record.data[3] = {sample("P3", 0, 101.3, 1, 3, "24.5"), sample("P3", 1, 101.35, 1, 3, "x")};
    // Sensor id and channel are 0 because no sensor stands behind this variable.
    record.data[4] = {sample("X9", 0, -3.5, 0, 0), sample("X9", 1, 0.5, 0, 0), sample("X9", 2, 1, 0, 0),
                      sample("X9", 3, 1.5, 0, 0)};
    return record;
}

completeOffLineExpInfo stored(const char *mac, int number, const char *name = "")
{
    completeOffLineExpInfo info;
    info.dataLoggerInfo.deviceMac = mac;
    info.description.expNumber = number;
    info.description.describe = name;
    return info;
}

// Uses EXPECT because the ASSERT macros need a function that returns void. After a failed reading
// an empty document is returned, so the caller's comparisons still run and fail in their own
// right.
ExperimentDocument readDocument(const QString &path)
{
    const DocumentReading reading = readExperimentDocument(path);
    EXPECT_TRUE(reading.document) << path.toStdString();
    EXPECT_TRUE(reading.faults.isEmpty()) << reading.faults.value(0).text().toStdString();
    return reading.document.value_or(ExperimentDocument());
}

// Every curve's colour is one 0xRRGGBB value with channels up to 254, seen
// on the white plot, and the same for line and points; then set to 0, for comparing with a document
// written before.
ExperimentDocument withoutColours(ExperimentDocument document)
{
    if (!document.table)
        return document;
    for (DocumentLine &line : document.table->lines) {
        SCOPED_TRACE(line.lineName.toStdString());
        EXPECT_EQ(line.pointColor, line.lineColor);
        EXPECT_GE(line.lineColor, 0);
        // The shifts pick out blue, green and red in turn.
        for (int shift : {0, 8, 16})
            EXPECT_LE((line.lineColor >> shift) & 0xff, 254);
        // Below 1 << 24, or 16777216, there are no bits above the three colour channels, so no
        // alpha value has got into the number.
        EXPECT_LT(line.lineColor, 1 << 24);
        EXPECT_GE(colourContrast(QColor::fromRgb(QRgb(line.lineColor)), Qt::white), 3.0);
        // The parameter is a copy, so the caller's document keeps its colours. Random colours
        // would otherwise make two equal exports compare as different.
        line.lineColor = 0;
        line.pointColor = 0;
    }
    return document;
}

// Returns a reference into the argument, or to a shared empty table if there is none. When the
// argument is a temporary, the reference ends with the full expression, so a caller that wants to
// keep the table or a part of it has to copy it.
const DocumentTable &tableOf(const std::optional<ExperimentDocument> &document)
{
    static const DocumentTable none;
    return document && document->table ? *document->table : none;
}

// A curve's random colour stands out from the white plot by 3:1 or more
// (about one colour in two did not), its channels 0 to 254.
TEST(OfflineCurveColour, StandsOutFromTheWhitePlot)
{
    QSet<QRgb> drawn;
    for (int n = 0; n < 300; ++n) {
        const QColor colour = randomCurveColor();
        drawn.insert(colour.rgb());
        EXPECT_GE(colourContrast(colour, Qt::white), 3.0) << colour.name().toStdString();
        EXPECT_LE(std::max({colour.red(), colour.green(), colour.blue()}), 254);
    }
    // Chance repeats are allowed: of 300 draws at least 251 have to differ.
    EXPECT_GT(drawn.size(), 250) << "drawn at random";
}

class OfflineExport : public TreeFixture
{
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        // The folders are redirected before the page exists, so that the page does not touch the
        // user's own documents.
        folders = std::make_unique<IsolatedFolders>();
        page = std::make_unique<outLineWidget>();
        page->currentLogger.deviceMac = "/dev/pts/7";
    }
    void TearDown() override
    {
        // The page goes while the redirected folders are still in place.
        page.reset();
        folders.reset();
        // The default locale holds for the whole process, so it is reset for the tests that
        // compare number texts.
        QLocale::setDefault(QLocale::c());
        TreeFixture::TearDown();
    }

    void listExperiment(const completeOffLineExpInfo &info)
    {
        // The callback takes a pointer to a changeable object, hence the copy. It stays alive
        // until the posted events have been delivered, and the page has handled the listing when
        // this method returns.
        completeOffLineExpInfo copy = info;
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateCompleteOffLineExp, &copy);
        DialogDriver::deliverPosted();
    }
    void deliver(offlineExpData record)
    {
        // The record is passed by value, so this method has its own one to hand over, and tests
        // can deliver the same record again unchanged.
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerDataOffLine, &record);
        DialogDriver::deliverPosted();
    }
    // Selects row `row` of the logger's list and confirms the save dialog.
    void startExport(int row)
    {
        page->deviceList()->setCurrentRow(row);
        DialogDriver driver;
        // The answer has to be prepared before exportExp is called, because the dialog is opened
        // and closed within that call.
        driver.then(QStringLiteral("saveDataInfoMessageBox"), [](QWidget *dialog) {
            const auto lines = dialog->findChildren<QLineEdit *>();
            // The fields are told apart by their order in the dialog alone: first the name, then
            // the author. Changing the order of the children there would swap the two texts.
            lines[0]->setText(QStringLiteral("单摆"));
            lines[1]->setText(QStringLiteral("李雷"));
            dialog->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("第一组"));
            DialogDriver::pressButton(dialog, QStringLiteral("确定"));
        });
        page->exportExp();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    QStringList documents() const
    {
        // Files with another ending are not counted, and a folder that does not exist gives an
        // empty list, so the tests can call this before anything was written.
        return QDir(outLineWidget::documentFolder()).entryList({QStringLiteral("*.sorv")}, QDir::Files, QDir::Name);
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<outLineWidget> page;
};

} // namespace

TEST_F(OfflineExport, WritesTheDocumentOfTheRequestedExperimentAndResumesSampling)
{
    // The name contains a slash, yet the file written below is named after the time and so cannot
    // end up in a subfolder.
    listExperiment(stored("/dev/pts/7", 1234567, "exp/a.dat"));
    startExport(0);
    EXPECT_TRUE(page->exportPending());
    EXPECT_TRUE(page->isLoading());
    advance(500);
    // The logger is told to stop first and is asked for the experiment 500 ms later.
    EXPECT_EQ(takeRequests(), QStringList({"0 stop ", "500 read /dev/pts/7 1234567"}));

    // The page being hidden (another page of the settings shown) keeps the export.
    page->hide();
    deliver(fixtureRecord());
    EXPECT_FALSE(page->exportPending());
    EXPECT_FALSE(page->isLoading());
    // The clock has stood at 500 since the read request, so sampling starts in the same
    // millisecond in which the record arrives.
    EXPECT_EQ(takeRequests(), QStringList({"500 start 0"}));
    const QStringList written = documents();
    ASSERT_EQ(written.size(), 1);
    // The time in the file name is written with dashes, since Windows does not allow colons there.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^offLineExp\d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.\d{3}\.sorv$)"))
                    .match(written[0]).hasMatch()) << written[0].toStdString();
    EXPECT_EQ(page->documentList()->count(), 1) << "the document list is refreshed";

    // The document is read back from disk, so the comparison covers the writing as well as the
    // conversion.
    const ExperimentDocument document = readDocument(outLineWidget::documentFolder() + written[0]);
    EXPECT_TRUE(withoutColours(document) == readDocument(QStringLiteral(OFFLINE_GOLDEN)))
        << "the document differs from the one written before";

    // The time-out of the export that ended does nothing.
    advance(outLineWidget::exportTimeoutMs);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(OfflineExport, RecordsNotAskedForWriteNothing)
{
    // No export waiting: a read-out (an offline record file opened elsewhere)
    // is ignored and sampling is not restarted.
    deliver(fixtureRecord());
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_TRUE(takeRequests().isEmpty());

    listExperiment(stored("/dev/pts/7", 1234567));
    startExport(0);
    advance(500);
    takeRequests();
    // The two records differ from the awaited one in a single point each, address or number. Both
    // have to match before the export is ended.
    offlineExpData otherLogger = fixtureRecord();
    otherLogger.dataLoggerInfo.deviceMac = "/dev/pts/8";
    offlineExpData otherExperiment = fixtureRecord();
    otherExperiment.expNumber = 3;
    deliver(otherLogger);
    deliver(otherExperiment);
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_TRUE(page->exportPending());
    EXPECT_TRUE(takeRequests().isEmpty());

    // A read-out without samples ends the export without a document.
    offlineExpData empty = fixtureRecord();
    // Address and number still match, so this is the awaited answer, just with nothing to write.
    // Sampling has to resume all the same.
    empty.data.clear();
    deliver(empty);
    EXPECT_FALSE(page->exportPending());
    EXPECT_EQ(takeRequests(), QStringList({"500 start 0"}));
    EXPECT_TRUE(documents().isEmpty());
}

TEST_F(OfflineExport, ACancelledSaveDialogStopsNothing)
{
    listExperiment(stored("/dev/pts/7", 5));
    page->deviceList()->setCurrentRow(0);
    DialogDriver driver;
    driver.press(QStringLiteral("saveDataInfoMessageBox"), QStringLiteral("取消"));
    page->exportExp();
    EXPECT_TRUE(driver.finished()) << driver.report();
    // Had the cancelled export started its time-out, a request to start sampling would appear
    // here.
    advance(outLineWidget::exportTimeoutMs);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_FALSE(page->exportPending());
}

TEST_F(OfflineExport, ALoggerThatNeverAnswersTimesOutAndSamplingResumes)
{
    listExperiment(stored("/dev/pts/7", 5));
    startExport(0);
    advance(500);
    takeRequests();
    // 500 ms have already passed, so this reaches the last millisecond before the time-out. The
    // time counts from the start of the export and not from the read request.
    advance(outLineWidget::exportTimeoutMs - 501);
    EXPECT_TRUE(page->exportPending());
    DialogDriver driver;
    QString told;
    // Prepared before the clock moves on, because the message box opens and is answered inside the
    // advance that follows.
    driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
        const auto labels = box->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            told += label->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    advance(1);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(told.contains(QStringLiteral("超时"))) << told.toStdString();
    EXPECT_FALSE(page->exportPending());
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(takeRequests(), QStringList({QStringLiteral("%1 start 0").arg(outLineWidget::exportTimeoutMs)}));
    // A read-out after the time-out is no longer awaited.
    deliver(fixtureRecord());
    EXPECT_TRUE(documents().isEmpty());
}

TEST_F(OfflineExport, AFailedWriteIsToldAndSamplingResumes)
{
    // A file where the document folder should be.
    IsolatedFolders::writeFile(QDir::cleanPath(outLineWidget::documentFolder()), "x");
    listExperiment(stored("/dev/pts/7", 1234567));
    startExport(0);
    advance(500);
    takeRequests();
    DialogDriver driver;
    // The box appears while the record is being delivered, so the driver has to exist before that
    // call.
    driver.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
    deliver(fixtureRecord());
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(takeRequests(), QStringList({"500 start 0"}));
    EXPECT_FALSE(page->isLoading());
}

TEST_F(OfflineExport, TwoDocumentsOfOneMillisecondAreBothKept)
{
    const std::optional<ExperimentDocument> first = offlineExperimentDocument(fixtureRecord(), {"a", "", ""}, QString());
    const std::optional<ExperimentDocument> second = offlineExperimentDocument(fixtureRecord(), {"b", "", ""}, QString());
    ASSERT_TRUE(first && second);
    const QString name = QStringLiteral("offLineExp2026-12-31 10:00:00.123");
    const QString a = page->saveExperimentDocument(name, *first);
    const QString b = page->saveExperimentDocument(name, *second);
    // Both are saved under the same name, so the second has to get another path. Reading them back
    // shows that the first was not overwritten.
    EXPECT_NE(a, b);
    // Looks at the file name alone, since a full path on Windows has a colon after the drive
    // letter.
    EXPECT_FALSE(QFileInfo(a).fileName().contains(':'));
    EXPECT_EQ(readDocument(a).name, QStringLiteral("a"));
    EXPECT_EQ(readDocument(b).name, QStringLiteral("b"));
}

TEST(OfflineDocument, TimeAxisOfEveryIntervalKey)
{
    struct Row {
        int index;
        double interval;
        QStringList times;
    } rows[] = {
        {0, 50, {"0", "0.05", "0.1"}},
        {26, 0, {"0", "0.0001", "0.0002"}},  // 0.1 ms
        {29, 0, {"0", "1e-05", "2e-05"}},    // 0.01 ms
        {9, 50, {"0", "1", "2"}},            // 1 s: the index, not the interval
        {99, 50, {"0", "1", "2"}},           // an index the logger does not have
    };
    for (const Row &row : rows) {
        offlineExpData record = fixtureRecord();
        record.frrequency = row.index;
        record.interval = row.interval;
        // The first column has three times, like channel 1, although channel 4 has four samples.
        // value(0) gives an empty column instead of failing when there is no table.
        EXPECT_EQ(tableOf(offlineExperimentDocument(record, {}, QString())).columns.value(0).texts(), row.times)
            << row.index;
    }
}

TEST(OfflineDocument, RangesTitlesAndNames)
{
    offlineExpData record = fixtureRecord();
    // Both values lie between 0 and 1, so the range starts from 0 and 1 and is widened by 1 at
    // either end, which gives -1 and 2.
    record.data = {{1, {sample("T1", 0, 0.25), sample("T1", 1, 0.75)}}};
    const DocumentPlot plot = tableOf(offlineExperimentDocument(record, {}, QString())).plot;
    // Values inside 0 .. 1 never narrow the range below it.
    EXPECT_EQ(plot.yAxisRangeMin, -1);
    EXPECT_EQ(plot.yAxisRangeMax, 2);
    // The last of the two samples is at 0.05 s, and the axis runs 1 beyond it.
    EXPECT_EQ(plot.xAxisRangeMax, 0.05 + 1);
    EXPECT_EQ(plot.yAxisTitle, QStringLiteral("温度(℃)"));
    // Several channels: each quantity once, apart from the next (they ran
    // together into one word before); the custom variable by its name, with
    // no unit to bracket.
    EXPECT_EQ(tableOf(offlineExperimentDocument(fixtureRecord(), {}, QString())).plot.yAxisTitle,
              QStringLiteral("温度(℃),溶解氧(mg/L),压强(kPa),温度(℃),自定义"));

    // Fewer than three texts leave name, author and description empty; a
    // start time of "0-0-0 0:0:0" writes no creation time.
    record.createTime = "0-0-0 0:0:0";
    const std::optional<ExperimentDocument> document =
        offlineExperimentDocument(record, {"a", "b"}, QStringLiteral("https://guide.example/"));
    ASSERT_TRUE(document);
    for (const QString &text : {document->name, document->author, document->description, document->createTime,
                                document->system})
        EXPECT_EQ(text, QString());
    EXPECT_EQ(document->experimentGuide, QStringLiteral("https://guide.example/"));
    // The guide text given to the conversion serves as the thumbnail too.
    EXPECT_EQ(document->thumbnail, QStringLiteral("https://guide.example/"));
    // A record with nothing in it gives no document at all, so callers have to check the result
    // before using it.
    EXPECT_FALSE(offlineExperimentDocument(offlineExpData{}, {}, QString()));
}

TEST(OfflineDocument, NumberTextsFollowTheLocaleWithoutGroupSeparators)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    offlineExpData record = fixtureRecord();
    // 12345.5 is large enough for German grouping to write "12.345,5", so a separator that slipped
    // in would be seen.
    record.data[1] = {sample("T1", 0, 12345.5), sample("T1", 1, 0.5)};
    const std::optional<ExperimentDocument> document = offlineExperimentDocument(record, {}, QString());
    // Reset before the first ASSERT, because a failing one leaves the test at once and would keep
    // the German locale for those that follow.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->id, QStringLiteral("1234567"));
    EXPECT_EQ(tableOf(document).columns.value(0).texts(), QStringList({"0", "0,05"}));
    EXPECT_EQ(tableOf(document).columns.value(1).texts(), QStringList({"12345,5", "0,5"}));
}

TEST(OfflineDocument, ValuesThatAreNotNumbersStayOffTheCurve)
{
    offlineExpData record = fixtureRecord();
    // One good value stands between NaN and infinity. The curve keeps the point with y = 2, and
    // the range ends at 2 + 1 = 3, so the infinite value does not stretch it.
    record.data = {{1, {sample("T1", 0, std::nan("")), sample("T1", 1, 2), sample("T1", 2, INFINITY)}}};
    const DocumentTable table = tableOf(offlineExperimentDocument(record, {}, QString()));
    ASSERT_FALSE(table.lines.isEmpty());
    // Guards the access to the first point below, which needs a curve that is not empty.
    ASSERT_EQ(table.lines.first().data.size(), 1);
    EXPECT_EQ(table.lines.first().data.first().y, 2);
    EXPECT_EQ(table.plot.yAxisRangeMax, 3);
}
