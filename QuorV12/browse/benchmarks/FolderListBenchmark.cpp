// Listing a class's folder of experiment documents as a pupil does,
// offscreen: the data browser shown at 1280 x 800 on its first category, then
// the category "数据" chosen in its tree, the data folder holding 1, 200, 2 000
// or 5 000 documents (small ones: the cost grows with the number of entries,
// not their size), their modification times in an order of their own. Each
// iteration is a new data browser, so the file list is read afresh, as at the
// first click after a start.
// Counters: the longest the browser's event loop went without answering (a
// timer of 1 ms on it, as bench_RecordFileOpen measures it) from the click
// until the list has settled (every document listed, the list painted with
// them, and 50 turns of that timer after; then their order by date is
// checked), over all
// iterations, and the most processor time the window's thread took between
// two turns of that timer (what a turn costs whatever else the machine runs);
// the median time from the click to the list painted with every
// document; and the longest of 30 wheel clicks down the list, each to its
// frame painted.
#include "browse/tests/support/benchbrowser.h"
#include "browse/databrowsewidget.h"
#include "settings/filebroswerwidget.h"
#include "settings/fileviews/filesystemmodel.h"

#include "shell/base/storagefolders.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The data folder holding `count` documents, "orvExp-<n>.sorv", each modified
// a minute apart in an order that is neither their names' nor its reverse.
void fillDataFolder(int count)
{
    QDir folder(storedDataFolder());
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    const QByteArray body = QByteArray("{\"experiment\":{\"name\":\"orvExp\",\"rows\":[") +
                            QByteArray(1800, '1').replace('1', "0,") + "0]}}";
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-300);
    for (int n = 0; n < count; ++n) {
        QFile file(folder.filePath(QStringLiteral("orvExp-%1.sorv").arg(n, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.flush())
            qFatal("the document %d was not written", n);
        file.setFileTime(start.addSecs(60 * qint64((n * 7919) % count)), QFileDevice::FileModificationTime);
    }
}

// Every one of `count` documents in the list's folder.
bool allListed(const QListView &list, int count)
{
    return list.model()->rowCount(list.rootIndex()) == count;
}

// The list's rows in the order by date (the table view's order at start,
// ascending).
bool listedByDate(const fileBroswerWidget &files, const QListView &list)
{
    const auto &order = static_cast<const QSortFilterProxyModel &>(*list.model());
    const FileSystemModel &model = *files.model();
    const QModelIndex root = list.rootIndex();
    QDateTime last;
    for (int row = 0; row < order.rowCount(root); ++row) {
        const QDateTime time = model.lastModified(order.mapToSource(order.index(row, 0, root)));
        if (time < last)
            return false;
        last = time;
    }
    return true;
}

// Counts the paint events of a widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

QTreeWidgetItem *dataCategoryItem(QTreeWidget *tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() == 0 && (*it)->data(0, Qt::UserRole).toInt() == 1)
            return *it;
    }
    qFatal("no data category in the tree");
}

void BM_ListClassFolder(benchmark::State &state)
{
    const int count = int(state.range(0));
    fillDataFolder(count);
    std::vector<double> settles;
    double stall = 0;
    double longestBusy = 0;
    double wheel = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchBrowser>();
        dataBrowseWidget &browser = bench->browser;
        auto *list = browser.fileBrowser()->findChild<QListView *>(QStringLiteral("listView"));
        auto *painted = new PaintCount(list->viewport());
        waitAnswering([&] { return painted->count > 0; });
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        browser.tree()->setCurrentItem(dataCategoryItem(browser.tree()));
        // The paints counted when the list's rows last changed: it has
        // settled once every document is listed and painted after that.
        int paintsAtChange = painted->count;
        const auto changed = [&] { paintsAtChange = painted->count; };
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, changed);
        QObject::connect(list->model(), &QAbstractItemModel::layoutChanged, list, changed);
        double settled = -1;
        int turnsAfter = 0;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            if (settled >= 0)
                ++turnsAfter;
            else if (browser.fileBrowser()->currentCategory() == 1 && allListed(*list, count) &&
                     painted->count > paintsAtChange)
                settled = double(clock.nsecsElapsed()) / 1e6;
        });
        turns.start(1);
        double busy = 0;
        stall = std::max(stall, waitAnswering([&] { return turnsAfter >= 50; }, &busy));
        longestBusy = std::max(longestBusy, busy);
        settles.push_back(settled);
        if (!listedByDate(*browser.fileBrowser(), *list))
            qFatal("the documents are not listed by date");
        state.SetIterationTime(settled / 1e3);

        state.PauseTiming();
        turns.stop();
        for (int click = 0; click < 30; ++click) {
            const int before = painted->count;
            const int position = list->verticalScrollBar()->value();
            QElapsedTimer one;
            one.start();
            const QPointF at = list->viewport()->rect().center();
            QWheelEvent down(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list->viewport(), &down);
            while (painted->count == before && list->verticalScrollBar()->value() != position)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            wheel = std::max(wheel, double(one.nsecsElapsed()) / 1e6);
        }
        bench.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["documents"] = count;
    state.counters["stall_max_ms"] = stall;
    state.counters["busy_max_ms"] = longestBusy;
    state.counters["listed_median_ms"] = median(settles);
    state.counters["wheel_click_max_ms"] = wheel;
}
BENCHMARK(BM_ListClassFolder)
    ->Arg(1)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    IsolatedFolders folders;
    KitEnvironment kit;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
