// The experiment documents the program writes, one run of each kind: a
// general collection with its table and both charts, the line chart with
// several pages, custom variables, an experiment read off a logger, and a
// blood-pressure run at 1 ms. Each is driven through the views as a pupil
// fills them and saved. The saved file holds the text of
// tests/data/<kind>.sorv byte for byte (documents of the same runs written by
// an earlier program, which must open unchanged), and the record read back
// from that text is the one the program wrote and writes the same text.
#include "collection/currencywidget.h"
#include "collection/document/experimentdocumentfile.h"
#include "collection/document/offlineexperimentdocument.h"
#include "collection/plotwidget.h"
#include "collection/widgets/drawstruct.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "linechart/graphview/chartwidget.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/view/linechartsettings.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"

#include "devices/testing/treefixture.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/sortedsensormap.h"
#include "shell/base/storagefolders.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QStandardItemModel>

#include <cmath>
#include <functional>

namespace {

const QDateTime kSaveTime(QDate(2025, 3, 14), QTime(9, 30, 12, 345));
const QDateTime kStartTime(QDate(2025, 3, 14), QTime(9, 28, 0));
const QDateTime kStopTime(QDate(2025, 3, 14), QTime(9, 29, 40));

QString fixturePath(const char *kind)
{
    return QStringLiteral(DOCUMENT_FIXTURES "/%1.sorv").arg(QLatin1String(kind));
}

dataLoggerDataInfo sample(const char *name, int64_t index, double value, uint32_t sensorId, int channel)
{
    dataLoggerDataInfo d;
    d.vName = name;
    d.pointIndex = index;
    d.value = value;
    d.sensorID = sensorId;
    d.channel = channel;
    d.virtualChannel = uint32_t(channel);
    return d;
}

// A run's document as the program made it, and the file it saved.
struct SavedRun
{
    ExperimentDocument document;
    QString path;
};

class SavedDocuments;
struct Kind
{
    const char *name;
    SavedRun (SavedDocuments::*run)();
};
void PrintTo(const Kind &kind, std::ostream *out)
{
    *out << kind.name;
}

class SavedDocuments : public TreeFixture, public ::testing::WithParamInterface<Kind>
{
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        folders = std::make_unique<IsolatedFolders>();
        qRegisterMetaType<drawStruct>("drawStruct");
        usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41)};
        facade->setCommType(CONNECTTYPE_USB);
        lineChartCollect = {};
        page = std::make_unique<currencyWidget>();
        page->setClock([] { return kSaveTime; });
        page->resize(1400, 900);
        takeRequests();
    }
    void TearDown() override
    {
        page.reset();
        globalControl::instance()->setCollecting(false);
        lineChartCollect = {};
        folders.reset();
        TreeFixture::TearDown();
    }

    // A sensor of logger usb-1 with its variable; `type` 1 for a sensor.
    void addSensor(const char *var, const char *name, const char *unit, uint32_t sensorId, int channel)
    {
        RealSensorInfo sensor = sensorOn("usb-1", channel, channel, var, int(sensorId));
        sensor.name = name;
        sensor.unit = unit;
        sensor.sensorType = sensorId;
        sensor.sensorParamList.front().maxValue = 100;
        sensor.sensorParamList.front().k = 0.5;
        sensors[channel] = sensor;
        variableNameInfo variable;
        variable.varName = var;
        variable.realName = var;
        variable.name = name;
        variable.unit = unit;
        variable.type = 1;
        variable.decimalNum = 2;
        variable.varCount = channel;
        variable.deviceID = 41;
        variable.channel = channel;
        variable.virtualChannel = channel;
        variables[variable.varName] = variable;
    }
    void addVariable(const variableNameInfo &variable) { variables[variable.varName] = variable; }
    // The facade's maps and the sorted sensor map reach the views.
    void connectLogger()
    {
        reportSensors(sensors);
        reportVariables(variables);
        sorted = buildSortedSensorMap(facade->getCurrentAllvarNameInfo(), facade->getCurrentAllSensorInfo(),
                                      {{QStringLiteral("usb-1"), QColor(200, 10, 10)}}, Qt::gray);
        emit page->plotView()->sensorSortMap(sorted);
        page->lineView()->sensorSortMap(sorted);
        DialogDriver::deliverPosted();
    }

    // A table run of `names` with these samples, then `x` against `y` drawn
    // on the graph view's chart.
    void tableRun(const QStringList &names, dataLoggerDataMap data, const QString &x, const QString &y)
    {
        plotTableWidget *table = page->plotView()->tableView();
        for (int row = 0; row < table->variables()->rowCount(); ++row) {
            const QModelIndex item = table->variables()->index(row, 0);
            if (!names.contains(item.data(Qt::UserRole + 1).toString()))
                continue;
            table->variables()->setData(item, true, Qt::UserRole + 11);
            table->listChecked(item, true);
        }
        table->startButtonClicked();
        advance(1000);
        reportData(std::move(data));
        table->stopButtonClicked();
        advance(1000);
        drawInfo choice;
        choice.xVName = x;
        choice.yVName = y;
        choice.graphID = x + '_' + y;
        choice.isLine = true;
        choice.isPoint = true;
        emit table->drawPlot(table->drawRequest(choice));
        DialogDriver::deliverPosted();
        // Curve colours are drawn at random; the pupil picks two.
        chartWidget *chart = page->plotView()->chartView();
        for (const QString &key : chart->graphKeys()) {
            chart->curvePropertyChange(key, curvePoint, {true, 3, 0, QColor(0x33, 0xaa, 0x55), curveStyle(5)});
            chart->curvePropertyChange(key, curveLine, {true, 1, 0, QColor(0xff, 0x33, 0x66), curveStyle(1)});
        }
    }

    // Draws x against y on chart `chart` of binder `binder`; the curve key.
    QString draw(int binder, int chart, const QString &x, const QString &y, const QColor &colour = Qt::darkCyan)
    {
        drawInfo info;
        info.xVName = x;
        info.yVName = y;
        info.isLine = true;
        info.isPoint = true;
        info.isShow = true;
        info.color = colour;
        drawStruct plot = drawStructFromInfo(info, sorted);
        plot.curveKey.clear();
        lineTypeUnitWidget *unit = page->lineView()->page(binder);
        unit->drawPlot(chart, plot);
        return drawLineChartCurveKey(plot, chart);
    }
    // A continuous line-chart run with these samples, for the time `limit`
    // at the interval `interval` ("" keeps the bar's); the run's times made
    // fixed.
    void lineRun(dataLoggerDataMap data, const QString &limit = QString(), const QString &interval = QString())
    {
        lineTypeWidget *view = page->lineView();
        for (const auto &[combo, text] : {std::pair{1, limit}, std::pair{0, interval}}) {
            if (text.isEmpty())
                continue;
            QComboBox *box = view->collectionBar()->findChildren<QComboBox *>().at(combo);
            ASSERT_GE(box->findText(text), 0) << text.toStdString();
            box->setCurrentIndex(box->findText(text));
            DialogDriver::deliverPosted();
        }
        // A short interval ends the run with its notice; answered.
        DialogDriver notice(3000);
        notice.press(QStringLiteral("lineChartMessage"), QStringLiteral("确定"));
        view->startButtonClicked();
        for (int ms = 0; ms < 1000; ms += 100)
            advance(100);
        reportData(std::move(data));
        view->stopButtonClicked();
        for (int ms = 0; ms < 2400; ms += 100)
            advance(100);
        lineChartCollect.collectStartTime = kStartTime;
        lineChartCollect.collectStopTime = kStopTime;
    }

public:
    SavedRun generalCollection();
    SavedRun severalPages();
    SavedRun customVariables();
    SavedRun offlineReadOut();
    SavedRun bloodPressureRun();

protected:
    // The document the save button writes for this page, saved.
    SavedRun saved(const QStringList &answers)
    {
        SavedRun result{page->experimentDocument(kSaveTime, answers), {}};
        // The one member that depends on the machine: the operating
        // system's name, here that of the machine that wrote the fixtures.
        result.document.system = QStringLiteral("debian12");
        result.path = page->writeExperimentDocument(
            QStringLiteral("orvExp") + kSaveTime.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss.zzz")), result.document);
        return result;
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<currencyWidget> page;
    std::map<int32_t, RealSensorInfo> sensors;
    std::map<std::string, variableNameInfo> variables;
    sortedSensorMap sorted;
};

// Temperature and voltage: both in the table and on the graph view's chart,
// temperature against time on the line chart's only page.
SavedRun SavedDocuments::generalCollection()
{
    addSensor("T1", "温度", "°C", 30, 1);
    addSensor("U1", "电压", "V", 12, 2);
    connectLogger();
    tableRun({"T1", "U1"},
             {{1, {sample("T1", 0, 21.5, 30, 1), sample("T1", 1, 22.25, 30, 1), sample("T1", 2, 22.75, 30, 1)}},
              {2, {sample("U1", 0, 1.5, 12, 2), sample("U1", 1, 1.625, 12, 2), sample("U1", 2, 1.75, 12, 2)}}},
             "time", "T1");
    draw(0, 0, "time", "T1");
    lineRun({{1, {sample("T1", 0, 23, 30, 1), sample("T1", 1, 23.5, 30, 1), sample("T1", 2, 24.125, 30, 1)}}});
    return saved({"热传导", "王老师", "两种材料\n第二组"});
}

// Two binders: the first split into two charts one above the other, a
// straight-line fit on its lower chart; the second with one curve.
SavedRun SavedDocuments::severalPages()
{
    addSensor("T1", "温度", "°C", 30, 1);
    addSensor("U1", "电压", "V", 12, 2);
    addSensor("F1", "力", "N", 31, 3);
    connectLogger();
    lineTypeWidget *view = page->lineView();
    view->newExperiment();
    view->binders()->setCurrentIndex(0);
    lineTypeUnitWidget *first = view->page(0);
    first->chartSubfield();
    first->chartSubfield(); // two charts, one above the other
    draw(0, 0, "time", "T1", QColor(0x11, 0x22, 0x33));
    const QString force = draw(0, 1, "U1", "F1", QColor(0x44, 0x55, 0x66));
    draw(1, 0, "time", "U1", QColor(0x77, 0x88, 0x99));
    dataLoggerDataMap data;
    for (int i = 0; i < 6; ++i) {
        data[1].push_back(sample("T1", i, 20 + 0.5 * i, 30, 1));
        data[2].push_back(sample("U1", i, 0.25 * i, 12, 2));
        data[3].push_back(sample("F1", i, 2 * 0.25 * i + 0.125, 31, 3));
    }
    lineRun(std::move(data));
    first->charts().at(1)->curveLT_FITTING(force, LT_LINE);
    DialogDriver::deliverPosted();
    return saved({"欧姆定律", "张", ""});
}

// A formula of the temperature, a linear sequence and a constant: all in
// the variable list, the formula in the table and against time on the line
// chart.
SavedRun SavedDocuments::customVariables()
{
    addSensor("T1", "温度", "°C", 30, 1);
    variableNameInfo twice;
    twice.varName = "E1";
    twice.name = "两倍温度";
    twice.unit = "°C";
    twice.formula = "T1*2";
    twice.type = 3;
    twice.decimalNum = 1;
    twice.relatedVariableList = {"T1"};
    twice.virtualChannel = 101;
    addVariable(twice);
    variables["T1"].beRelatedVariableList = {"E1"};
    variableNameInfo sequence;
    sequence.varName = "N1";
    sequence.name = "序列";
    sequence.type = 5;
    sequence.initValue = 1;
    sequence.increment = 0.5;
    sequence.virtualChannel = 102;
    addVariable(sequence);
    variableNameInfo constant;
    constant.varName = "C1";
    constant.name = "质量";
    constant.unit = "kg";
    constant.type = 6;
    constant.initValue = 0.25;
    constant.reserve1 = 3;
    constant.virtualChannel = 103;
    addVariable(constant);
    connectLogger();
    tableRun({"T1", "E1"},
             {{1, {sample("T1", 0, 20.5, 30, 1), sample("T1", 1, 21, 30, 1)}},
              {101, {sample("E1", 0, 41, 0, 101), sample("E1", 1, 42, 0, 101)}}},
             "T1", "E1");
    draw(0, 0, "time", "E1");
    lineRun({{1, {sample("T1", 0, 20.5, 30, 1), sample("T1", 1, 21, 30, 1)}},
             {101, {sample("E1", 0, 41, 0, 101), sample("E1", 1, 42, 0, 101)}}});
    return saved({"自定义变量", "", "公式 E1=T1*2"});
}

// An experiment read off a logger: a temperature sensor, and a pressure
// sensor whose samples carry a temperature, at 50 ms.
SavedRun SavedDocuments::offlineReadOut()
{
    offlineExpData record;
    record.dataLoggerInfo.deviceMac = "usb-1";
    record.expNumber = 4021;
    record.createTime = "2025-3-13 14:5:0";
    record.interval = 50;
    RealSensorInfo temperature = sensorOn("usb-1", 1, 1, "T1", 30);
    temperature.name = "温度";
    temperature.unit = "℃";
    RealSensorInfo pressure = sensorOn("usb-1", 3, 3, "P3", 1);
    pressure.name = "压强";
    pressure.unit = "kPa";
    record.sensorList = {temperature, pressure};
    variableNameInfo t1;
    t1.varName = "T1";
    t1.name = "温度";
    t1.type = 1;
    t1.unit = "℃";
    record.varList = {t1};
    for (int i = 0; i < 4; ++i) {
        record.data[1].push_back(sample("T1", i, 18.25 + i, 30, 1));
        dataLoggerDataInfo p = sample("P3", i, 101.3 + 0.05 * i, 1, 3);
        p.extraValues["temperature"] = std::to_string(24 + i);
        record.data[3].push_back(p);
    }
    int drawn = 0;
    const QColor colours[] = {QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90)};
    const std::optional<ExperimentDocument> document = offlineExperimentDocument(
        record, {"冷却", "赵", "离线"}, QStringLiteral("https://guide.example/exp"),
        [&] { return colours[drawn++ % 3]; });
    if (!document)
        return {};
    return {*document, writeExperimentDocument(folders->root(), QStringLiteral("offLineExp2025-03-14 09:30:12.345"),
                                               *document)};
}

// The cuff's deflation from 180 mmHg with the pulse on it, 600 samples at
// 1 ms against time.
SavedRun SavedDocuments::bloodPressureRun()
{
    addSensor("P1", "血压", "mmHg", 22, 1);
    connectLogger();
    draw(0, 0, "time", "P1", QColor(0xcc, 0x00, 0x33));
    dataLoggerDataMap data;
    for (int i = 0; i < 600; ++i) {
        const double t = i * 0.001;
        data[1].push_back(sample("P1", i, std::round((180 - 40 * t + 2 * std::sin(2 * M_PI * 8 * t)) * 100) / 100, 22, 1));
    }
    lineRun(std::move(data), QStringLiteral("1min"), QStringLiteral("1ms"));
    return saved({"血压", "", ""});
}

TEST_P(SavedDocuments, WriteTheTextOfTheEarlierProgramAndReadBackTheirRecord)
{
    const SavedRun saved = (this->*GetParam().run)();
    ASSERT_FALSE(saved.path.isEmpty());
    const QByteArray fixture = IsolatedFolders::readFile(fixturePath(GetParam().name));
    ASSERT_FALSE(fixture.isEmpty()) << fixturePath(GetParam().name).toStdString();
    EXPECT_EQ(IsolatedFolders::readFile(saved.path).toStdString(), fixture.toStdString());

    QJsonParseError error;
    const DocumentReading reading = documentFromJson(QJsonDocument::fromJson(fixture, &error).object());
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    ASSERT_TRUE(reading.document);
    EXPECT_TRUE(reading.faults.isEmpty()) << reading.faults.value(0).text().toStdString();
    EXPECT_TRUE(*reading.document == saved.document) << "the record read back differs from the one written";
    EXPECT_EQ(QJsonDocument(documentToJson(*reading.document)).toJson().toStdString(), fixture.toStdString());
    const DocumentReading file = readExperimentDocument(saved.path);
    ASSERT_TRUE(file.document);
    EXPECT_TRUE(*file.document == saved.document);
}

INSTANTIATE_TEST_SUITE_P(EachKind, SavedDocuments,
                         ::testing::Values(Kind{"general-collection", &SavedDocuments::generalCollection},
                                           Kind{"several-pages", &SavedDocuments::severalPages},
                                           Kind{"custom-variables", &SavedDocuments::customVariables},
                                           Kind{"offline-readout", &SavedDocuments::offlineReadOut},
                                           Kind{"blood-pressure", &SavedDocuments::bloodPressureRun}),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

} // namespace
