/*
 * Runs collection for a web page: the buttons set the loggers, the page and the sample filter
 * going in timed steps, and one stop path takes them back to the live stream. Start and the first
 * single-point press stop the loggers, set the buttons, then connect the filter before collecting
 * begins, so that it is there for the first samples. collectMode outlives a stop and decides
 * whether the next run must ask before clearing; running turns true only in the last step of a
 * start. The timed steps share one chain, so a new sequence replaces an unfinished one.
 */
#include "mixedwidget.h"

#include "acquisition/loggerloss.h"
#include "collection/widgets/toolbarwidget.h"
#include "qwebview.h"

#include "dialogs/backgroundwork.h"
#include "dialogs/mymessagebox.h"

#include "shell/base/globalcontrol.h"

#include "Telvane.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// So large that a single-point run is in practice ended by Stop and not by its point count.
constexpr quint64 kSinglePointLimit = 1000000000000000000ULL;

} // namespace

mixedWidget::mixedWidget(QWidget *parent, const QString &page)
    : QWidget(parent), toolBar(new toolBarWidget), link(Telvane::getDataLoggerCommunication()),
      view(new QWebview(page))
{
    // With its size hint ignored, the view yields to the stretch factors 1258 and 166: of 712
    // pixels it gets 629 and the bar 83, as long as the bar's minimum height allows.
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    toolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 1258);
    layout->addWidget(toolBar, 166);
    connect(toolBar->startButton, &QToolButton::clicked, this, &mixedWidget::startButtonClicked, Qt::QueuedConnection);
    connect(toolBar->stopButton, &QToolButton::clicked, this, &mixedWidget::stopButtonClicked, Qt::QueuedConnection);
    connect(toolBar->singleButton, &QToolButton::clicked, this, &mixedWidget::signalButtonClicked,
            Qt::QueuedConnection);
    connect(view, &QWebview::stopCollect, this, &mixedWidget::stopButtonClicked, Qt::QueuedConnection);
    // The page holds the run's points: a lost logger ends the run as Stop
    // does, from the Start on (its loggers start a second later).
    new loggerLossWatch(
        this, [this] { return toolBar->stopButton->isEnabled(); },
        [this](const loggerLoss &) { stopButtonClicked(); });
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QColor(255, 255, 255, 0));
    setPalette(palette);
    setAutoFillBackground(true);
}

QString mixedWidget::pageFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/MixedWeb/index.html");
}

void mixedWidget::pageResized()
{
    view->reportSize();
}

bool mixedWidget::modeSwitchConfirmed(int mode)
{
    // No run yet (-1) or the same mode again needs no question: after a continuous run (0) another
    // Start goes ahead, while a single point (1) asks first.
    if (collectMode == -1 || collectMode == mode)
        return true;
    return MyMessageBox::exec(this, tr("提示"), tr("切换采集模式会清除数据"), 0, 1) == 1;
}

void mixedWidget::startButtonClicked()
{
    // A document or table is being written: the new run starts once it is.
    if (isWaitingOffThread()) {
        // The whole slot runs again, so the variables and the mode are checked as they are by
        // then.
        afterWaitingOffThread(this, [this] { startButtonClicked(); });
        return;
    }
    if (!view->hasVariables() || !view->isStartAllowed()) {
        MyMessageBox::exec(this, tr("选择变量"), tr("请至少选择一个变量"), 0, 0, QSize(600, 300));
        return;
    }
    if (!modeSwitchConfirmed(0))
        return;
    link->stopCollect(std::string());
    globalControl::instance()->setCollecting(true);
    toolBar->setAuxWidgetHidden(false);
    collectMode = 0;
    view->setViewMode(0);
    toolBar->setStartEnabled(false);
    toolBar->setSingleEnabled(false);
    toolBar->setStopEnabled(true);
    steps.run({{500,
                [this] {
                    const frequenceStrcut interval = toolBar->currentFrequency();
                    // In milliseconds, as every view of the page sets it.
                    link->setFrequency(std::string(), interval.frequency);
                    const qint64 limit = toolBar->collectLimit();
                    view->clearPage();
                    view->announceInterval(interval.frequency / 1000.0);
                    // A negative limit is clamped to 0; cast as it is, -1 would become
                    // 18446744073709551615.
                    view->setFilterLimit(quint64(std::max<qint64>(limit, 0)));
                    view->connectFilter(true);
                }},
               {500, [this] {
                    link->startContinuouslyCollect({});
                    running = true;
                }}});
}

void mixedWidget::signalButtonClicked()
{
    // Only a press before the loggers collect sets up the run; after that a press goes straight to
    // marking the variables.
    if (!running) {
        if (!modeSwitchConfirmed(1))
            return;
        collectMode = 1;
        view->setViewMode(1);
        view->clearPage();
        link->stopCollect(std::string());
        globalControl::instance()->setCollecting(true);
        toolBar->setAuxWidgetHidden(false);
        toolBar->setStartEnabled(false);
        toolBar->setSingleEnabled(true);
        toolBar->setStopEnabled(true);
        steps.run({{100,
                    [this] {
                        view->connectFilter(true);
                        view->setFilterLimit(kSinglePointLimit);
                        view->announceInterval(0.2);
                    }},
                   {100, [this] {
                        link->startContinuouslyCollect({});
                        running = true;
                    }}});
    }
    // Must follow setViewMode(1), which resets the marks; on a first press they wait for the
    // collection that starts 200 ms later.
    view->markAllSinglePending();
}

void mixedWidget::stopButtonClicked()
{
    view->connectFilter(false);
    toolBar->setAuxWidgetHidden(true);
    link->stopCollect(std::string());
    globalControl::instance()->setCollecting(false);
    toolBar->setStartEnabled(true);
    toolBar->setSingleEnabled(true);
    toolBar->setStopEnabled(false);
    // The steps below also drop an unfinished start; its last step would otherwise set running
    // again after this.
    running = false;
    // The loggers go back to the 200 ms stream of the live displays.
    steps.run({{200, [this] { link->setFrequency(std::string(), 200.0); }},
               {200, [this] { link->startContinuouslyCollect({}); }}});
}
