// A run ended within its Start's first second, before its loggers start:
// by the pupil's Stop, or by its logger lost. The collection page's data
// table, the Lines page's line chart and the web experiment view each end
// the run there (the pupil told of the lost logger), and nothing of the
// Start's remaining steps comes after it: the loggers end on the live
// stream, not started for the run (real facade, manual clock).
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"
#include "web/qwebexperimentview.h"

#include "devices/testing/treefixture.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"

#include "shell/base/globalcontrol.h"

#include <QRegularExpression>
#include <QStandardItemModel>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

sensorView temperature()
{
    sensorView view;
    view.color = QColor(200, 10, 10);
    view.variableInfo.varName = "T1";
    view.variableInfo.name = "温度";
    view.variableInfo.unit = "°C";
    view.variableInfo.varCount = 1;
    view.sensorInfo.sensorID = 30;
    view.sensorInfo.deviceMac = "usb-1";
    view.sensorInfo.varName = "T1";
    view.sensorInfo.channel = 1;
    view.sensorInfo.virtualChannel = 1;
    return view;
}

QMap<int, QMap<int, sensorView>> sensors()
{
    QMap<int, QMap<int, sensorView>> map;
    map[0][1] = temperature();
    return map;
}

// One collecting view: made ready for a Start, its Start, its Stop (none
// while the view offers no Stop), and whether its run records.
struct CollectingView
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(const QString &folder)> make;
    std::function<void(QWidget *)> start;
    std::function<void(QWidget *)> stop;
    std::function<bool(QWidget *)> running;
};

const CollectingView kViews[] = {
    {"data table",
     [](const QString &) {
         auto table = std::make_unique<plotTableWidget>();
         table->sensorSortMap(sensors());
         QStandardItemModel *model = table->variables();
         for (int row = 0; row < model->rowCount(); ++row)
             if (model->item(row)->data(Qt::UserRole + 1).toString() == QLatin1String("T1")) {
                 model->setData(model->index(row, 0), true, Qt::UserRole + 11);
                 table->listChecked(model->index(row, 0), true);
             }
         return std::unique_ptr<QWidget>(std::move(table));
     },
     [](QWidget *w) { static_cast<plotTableWidget *>(w)->collectionBar()->startButton->click(); },
     [](QWidget *w) { static_cast<plotTableWidget *>(w)->collectionBar()->stopButton->click(); },
     [](QWidget *w) {
         auto *table = static_cast<plotTableWidget *>(w);
         return table->isCollecting() || !table->collectionBar()->startButton->isEnabled();
     }},
    // Its Stop is offered once its loggers have started.
    {"line chart",
     [](const QString &) {
         auto lines = std::make_unique<lineTypeWidget>();
         lines->sensorSortMap(sensors());
         drawInfo info;
         info.xVName = QStringLiteral("time");
         info.yVName = QStringLiteral("T1");
         info.isLine = true;
         info.isPoint = true;
         drawStruct plot = drawStructFromInfo(info, sensors());
         plot.curveKey.clear();
         plot.curveFlag = true;
         lines->page(0)->drawPlot(0, plot);
         return std::unique_ptr<QWidget>(std::move(lines));
     },
     [](QWidget *w) { static_cast<lineTypeWidget *>(w)->collectionBar()->startButton->click(); }, nullptr,
     [](QWidget *w) {
         auto *lines = static_cast<lineTypeWidget *>(w);
         return lines->state().isCollecting || !lines->collectionBar()->startButton->isEnabled();
     }},
    // The page's own Start and Stop reach these slots through its bridge.
    {"web experiment view",
     [](const QString &folder) {
         return std::unique_ptr<QWidget>(std::make_unique<QWebExperimentView>(folder + "/experiment/index.html"));
     },
     [](QWidget *w) { static_cast<QWebExperimentView *>(w)->startContinuouslyCollect(); },
     [](QWidget *w) { static_cast<QWebExperimentView *>(w)->stopCollect(); },
     [](QWidget *w) { return static_cast<QWebExperimentView *>(w)->isCollecting(); }},
};

class EarlyEnd : public TreeFixture
{
public:
    void SetUp() override
    {
        TreeFixture::SetUp();
        folders = std::make_unique<IsolatedFolders>();
        qRegisterMetaType<drawStruct>("drawStruct");
        facade->setCommType(CONNECTTYPE_USB);
        usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41, "Datalogger_1")};
    }
    void TearDown() override
    {
        globalControl::instance()->setCollecting(false);
        folders.reset();
        TreeFixture::TearDown();
    }

    std::unique_ptr<IsolatedFolders> folders;
};

TEST_F(EarlyEnd, ARunEndedBeforeItsLoggersStartedStaysEnded)
{
    for (const CollectingView &kind : kViews) {
        for (const bool lost : {false, true}) {
            if (!lost && !kind.stop)
                continue;
            SCOPED_TRACE(std::string(kind.name) + (lost ? ": logger lost" : ": Stop"));
            std::unique_ptr<QWidget> view = kind.make(folders->root());
            view->resize(1400, 900);
            reportStatus(logger("usb-1", CONNECTTYPE_USB, 2, 41, "Datalogger_1"));
            advance(500);
            takeRequests();
            const qint64 pressed = clock->now();
            kind.start(view.get());
            advance(300);
            QStringList sent = requestsSince(pressed);
            ASSERT_FALSE(sent.filter(QRegularExpression("^0 stop")).isEmpty())
                << "the Start goes on: " << sent.join(',').toStdString();
            if (lost) {
                const QString notice = DialogDriver::laterMessageOf(
                    [&] { reportStatus(logger("usb-1", CONNECTTYPE_USB, 0, 41, "Datalogger_1")); });
                EXPECT_TRUE(notice.contains(QStringLiteral("Datalogger_1"))) << notice.toStdString();
            } else {
                kind.stop(view.get());
            }
            for (int step = 0; step < 2500; step += 100)
                advance(100);
            EXPECT_FALSE(kind.running(view.get()));
            EXPECT_FALSE(globalControl::instance()->isCollecting());
            sent << requestsSince(pressed);
            // The live stream again, at its rate: nothing of the run's.
            const QStringList starts = sent.filter(QStringLiteral(" start "));
            ASSERT_FALSE(starts.isEmpty()) << sent.join(',').toStdString();
            EXPECT_GT(sent.indexOf(starts.last()), sent.lastIndexOf(QRegularExpression(" stop")))
                << sent.join(',').toStdString();
            const QStringList rates = sent.filter(QStringLiteral(" frequency "));
            EXPECT_EQ(rates.filter(QRegularExpression(" 200$")), rates) << sent.join(',').toStdString();
            EXPECT_EQ(starts.size(), 1) << sent.join(',').toStdString();
            view.reset();
            globalControl::instance()->setCollecting(false);
            if (lost)
                reportStatus(logger("usb-1", CONNECTTYPE_USB, 2, 41, "Datalogger_1"));
        }
    }
}

} // namespace
