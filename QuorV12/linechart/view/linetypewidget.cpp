/*
 * Runs a measurement shown on up to ten tabbed binders, from the button press to the end notice.
 * Samples arrive from the data logger facade, go through the criteria manager and come back in
 * criteriaResult, which hands the accepted records to the binders and to the feedback control. An
 * empty result list ends the run. Start, Single and Stop change the shared state s and
 * lineChartCollect in timed steps, because the logger is stopped first and then set up again piece
 * by piece. The receiving flag and the data connection must be on before the logger starts, or the
 * first samples are lost.
 */
#include "linetypewidget.h"

#include "linechart/linetypechartwidget.h"
#include "linechartsettings.h"
#include "linetypeunitwidget.h"
#include "playbackpagebase.h"

#include "acquisition/TriggerConfigBox.h"
#include "charts/customplotex.h"
#include "charts/feedbackcontrol.h"
#include "charts/highspeedcollectionchannelselect.h"
#include "collection/widgets/intervalcheck.h"
#include "collection/widgets/toolbarwidget.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/unsavedrun.h"
#include "dialogs/ptforpx.h"
#include "dialogs/screenfit.h"
#include "shell/base/delaycall.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include "Telvane.h"
#include "shell/base/logcategories.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Builds a criterion without children, marked by nodeType 0. TriggerApply hangs two of these under
// a node of type 1, while setCollectionCriteria passes them on singly. The value travels as text
// even when it is a number.
criteriaDescription leaf(int kind, int op, const std::string &text)
{
    criteriaDescription d;
    d.nodeType = 0;
    d.criterionKind = kind;
    d.op = op;
    d.valueText = text;
    return d;
}

// Upper limit on open binders. newExperiment returns without a message once it is reached.
constexpr int maxBinders = 10;

// A new run starts its curves empty: the points of the last run would lie
// under the new ones at the same times.
void clearRunPoints(lineTypeUnitWidget *unit)
{
    // The list names the curves to spare, so an empty one spares none.
    for (lineTypeChartWidget *chart : unit->charts())
        chart->clearCurvesExcept({});
}

} // namespace

lineTypeWidget::lineTypeWidget(QWidget *parent) : QWidget(parent)
{
    facade = Telvane::getDataLoggerCommunication();
    criteria = criteriaManage::create(criteriaManage::History::Kept); // for curves added later and play-back
    // The single way back for evaluated samples: whatever evaluate lets through reaches the
    // binders by this callback and not from updateDataLoggerData itself.
    criteria->setCallback([this](std::list<CriteriaData> &records) { criteriaResult(records); });

    binderTabs = new QTabWidget(this);
    auto *tabs = new QHBoxLayout;
    tabs->addWidget(binderTabs);
    tabs->setSpacing(0);
    tabs->setContentsMargins(20, 20, 20, 0);
    toolBar = new toolBarWidget(this);
    toolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *outer = new QVBoxLayout(this);
    // The two stretch factors share the height at 1258 to 166, so the tabs take about 88 percent
    // of it and the tool bar the rest.
    outer->addLayout(tabs, 1258);
    outer->addWidget(toolBar, 166);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // The three buttons are connected queued, so a handler runs from the event loop after the
    // click has been dealt with. The handlers open modal boxes and disable the very buttons that
    // were pressed.
    connect(toolBar->startButton, &QToolButton::clicked, this, &lineTypeWidget::startButtonClicked,
            Qt::QueuedConnection);
    connect(toolBar->stopButton, &QToolButton::clicked, this, &lineTypeWidget::stopButtonClicked,
            Qt::QueuedConnection);
    connect(toolBar->singleButton, &QToolButton::clicked, this, &lineTypeWidget::signalButtonClicked,
            Qt::QueuedConnection);

    newBinderButton = new QToolButton(this);
    newBinderButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    newBinderButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/group 2682@3x.png")));
    newBinderButton->setToolTip(tr("新建活页夹"));
    newBinderButton->setAccessibleName(newBinderButton->toolTip());
    newBinderButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    titleDialog = new QInputDialog(this);
    titleDialog->setWindowTitle(tr("编辑"));
    titleDialog->setLabelText(tr("活页夹标题"));
    titleDialog->setOkButtonText(tr("确定"));
    titleDialog->setCancelButtonText(tr("取消"));
    titleDialog->setInputMode(QInputDialog::TextInput);
    connect(titleDialog, &QInputDialog::textValueChanged, this, &lineTypeWidget::renameTabTextValueChanged,
            Qt::QueuedConnection);
    connect(newBinderButton, &QToolButton::clicked, this, &lineTypeWidget::newExperiment, Qt::QueuedConnection);
    binderTabs->setUsesScrollButtons(true);
    binderTabs->tabBar()->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    connect(binderTabs, &QTabWidget::tabCloseRequested, this, &lineTypeWidget::slt_closeTab);
    connect(binderTabs, &QTabWidget::tabBarDoubleClicked, this, &lineTypeWidget::tabBarDoubleClicked);
    binderTabs->setCornerWidget(newBinderButton, Qt::TopRightCorner);
    playback = PlaybackPageBase::create();

    // Created without a parent, so Qt does not delete it with this widget and the destructor has
    // to.
    triggerDialog = new TriggerConfigBox();
    triggerDialog->hide();
    connect(triggerDialog, &TriggerConfigBox::TriggerApply, this, &lineTypeWidget::TriggerApply,
            Qt::QueuedConnection);
    connect(triggerDialog, &TriggerConfigBox::FeedbackControlTrigger, this, &lineTypeWidget::FeedbackControlTrigger,
            Qt::QueuedConnection);
    feedback = new FeedbackControl(this);
    // From the Start's press on: its loggers start a second later.
    new loggerLossWatch(this, [this] { return runBegun; }, [this](const loggerLoss &loss) { cutRun(loss); });

    applyStyles();
    // The view starts with one binder. The call uses criteria, binderTabs and newBinderButton's
    // finished tab row, so it comes after all of them are set up.
    newExperiment();

    // lineChartCollect outlives this widget and holds a plain pointer here. Ownership stays with
    // criteria, and the destructor takes the pointer back.
    lineChartCollect.collectCriteria = criteria.get();
    lineChartCollect.collectIntervalSeconds = s.sampleInterval;
    storeToolbarSettings();
}

lineTypeWidget::~lineTypeWidget()
{
    // Data is cut off first, so no new batch is sent to a widget whose pages are being deleted.
    connectData(false);
    feedback->stop();
    // Cleared only while it still points at this widget's manager. If another view has put its own
    // there, that one must stay.
    if (lineChartCollect.collectCriteria == criteria.get())
        lineChartCollect.collectCriteria = nullptr;
    // The pages go before the play-back page they point at.
    while (binderTabs->count() > 0) {
        // removeTab takes the page out of the tabs without deleting it, so the pointer is fetched
        // first and deleted by hand. Going in this body, the pages also end before the member
        // criteria, whose raw pointer their history function holds.
        QWidget *page = binderTabs->widget(0);
        binderTabs->removeTab(0);
        delete page;
    }
    delete playback;
    delete triggerDialog;
}

void lineTypeWidget::storeToolbarSettings()
{
    // Called from the constructor and from intervalStep, so during a continuous run the stored
    // mode and texts are those from its beginning, even if the tool bar is changed later.
    lineChartCollect.collectLimitModeId = toolBar->limitModeId();
    toolBar->conditionTexts(lineChartCollect.startConditionText, lineChartCollect.endConditionText);
}

// ---- look -------------------------------------------------------------------------

QString lineTypeWidget::tabStyle(int height, int minWidth, bool arrows) const
{
    // Each arg call fills the lowest placeholder number still open, so the order of the calls must
    // follow the numbers: colour, radius, the pair of colours, height, width. A call moved up or
    // down would put its value in the wrong rule.
    const int radius = PtForPx::ptToPx(10);
    QString style =
        QStringLiteral("QTabWidget::pane{border:none;background:#ffffff;}QTabWidget::tab-bar{alignment:left;}"
                       "QTabBar::tab{border: 1px solid %1;border-top-left-radius: %2px;border-top-right-radius: "
                       "%2px;background:%3;color:%4;height: %5px;min-width: %6px;}")
            .arg(themeColorHex(3))
            .arg(radius)
            .arg(themeColorHex(1), themeColorHex(11))
            .arg(height)
            .arg(minWidth);
    style += QStringLiteral("QTabBar::tab:selected{border: 1px solid %1;border-top-left-radius: %2px;"
                            "border-top-right-radius: %2px;background:%3;color:%4;}")
                 .arg(themeColorHex(3))
                 .arg(radius)
                 .arg(themeColorHex(12), themeColorHex(11));
    style += QStringLiteral("QTabBar::close-button {image: url(:/new/prefix1/close3);}"
                            "QTabBar::close-button:selected {image: url(:/new/prefix1/close3);}"
                            "QTabBar::close-button:selected:hover {image: url(:/new/prefix1/close3);}");
    if (arrows)
        style += QStringLiteral("QTabBar QToolButton::right-arrow {background-color:%1;border-width: 0;image: "
                                "url(:/new/prefix1/TriangleRight);}QTabBar QToolButton::left-arrow "
                                "{background-color:%1;border-width: 0;image: url(:/new/prefix1/TriangleLeft);}")
                     .arg(themeColorHex(11));
    return style;
}

// Gives sizes scaled from the screen, for the time before the first resize. From then on
// resizeEvent replaces the tab style and the size of the new binder button with values taken from
// the widget's own size.
void lineTypeWidget::applyStyles()
{
    QPalette palette = toolBar->palette();
    palette.setColor(QPalette::Window, themeColor(1));
    palette.setColor(QPalette::WindowText, themeColor(1));
    toolBar->setPalette(palette);
    toolBar->setAutoFillBackground(true);
    newBinderButton->setStyleSheet(
        QStringLiteral("border:none;border-radius: %1px;background:#20264A;").arg(PtForPx::ptToPx(10)));
    const int side = PtForPx::ptToPx(40);
    newBinderButton->setFixedSize(side, side);
    newBinderButton->setIconSize(QSize(side, side));
    binderTabs->setStyleSheet(tabStyle(PtForPx::ptToPxY(40), PtForPx::ptToPxX(160), true));
}

void lineTypeWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Tab height and width keep their proportion to a page of 1548 by 1426. At half that size, 774
    // by 713, the tabs become 31 high and 110 wide, and the button below gets int(27.9), so 27.
    const int b = int(height() / 1426.0 * 62);
    const int w = int(width() / 1548.0 * 220);
    binderTabs->setStyleSheet(tabStyle(b, w, false));
    // The button beside the tabs a little lower than their style's height:
    // the tab widget stands it on the pane, and the row it gives the tabs can
    // be a pixel or two lower than that height (at the tabs' height the
    // button rose above the page).
    const int side = int(b * 0.9);
    newBinderButton->setFixedSize(side, side);
    newBinderButton->setIconSize(QSize(side, side));
}

// ---- binders ------------------------------------------------------------------------

lineTypeUnitWidget *lineTypeWidget::page(int index) const
{
    // Gives null for an index out of range as well as for a widget of another type, so callers
    // test the result. pages() leaves such entries out.
    return qobject_cast<lineTypeUnitWidget *>(binderTabs->widget(index));
}

QList<lineTypeUnitWidget *> lineTypeWidget::pages() const
{
    QList<lineTypeUnitWidget *> all;
    for (int i = 0; i < binderTabs->count(); ++i)
        if (lineTypeUnitWidget *p = page(i))
            all << p;
    return all;
}

void lineTypeWidget::newExperiment()
{
    if (binderTabs->count() >= maxBinders)
        return;
    // A binder opened late has to catch up with the others: the armed state, the sensor map and
    // the collection parameters are handed over here because the calls that spread them reached
    // only the pages of that time.
    auto *unit = new lineTypeUnitWidget(this);
    connect(unit, &lineTypeUnitWidget::dropTriggerClicked, this, &lineTypeWidget::dropTriggerClicked,
            Qt::QueuedConnection);
    unit->setTriggerArmed(triggerSet);
    unit->sensorSortMap(sensorMap);
    unit->setCollectParameter();
    criteriaManage *manager = criteria.get();
    // The page gets a function and not a copy, so each call reads the history as it stands then.
    // It is valid as long as criteria exists.
    unit->setGCS([manager]() -> const CriteriaRecords & { return manager->history(); });
    // The number is the count of open tabs plus one, taken before the tab is added. With three
    // binders, closing the second and adding one gives the number 3 again, so titles can repeat.
    // The id below comes from a counter that only goes up and is what tells pages apart.
    const QString title = tr("活页夹") + QLocale::system().toString(binderTabs->count() + 1);
    binderTabs->addTab(unit, title);
    unit->name = title;
    unit->id = nextPageId++;
    for (lineTypeChartWidget *chart : unit->charts())
        chart->pageId = unit->id;
    // The last binder gets no close button, which keeps one page open. slt_closeTab applies the
    // same rule after a removal.
    binderTabs->setTabsClosable(binderTabs->count() > 1);
    binderTabs->setCurrentWidget(unit);
    // Turning closable tabs on creates the buttons, also for tabs that existed before, so the tool
    // tip is set on all of them and not just on the new one.
    for (int i = 0; i < binderTabs->count(); ++i)
        if (QWidget *close = binderTabs->tabBar()->tabButton(i, QTabBar::RightSide)) {
            close->setToolTip(tr("关闭活页夹"));
            close->setAccessibleName(close->toolTip());
        }
}

void lineTypeWidget::slt_closeTab(int index)
{
    QMessageBox box(QMessageBox::Question, tr("提示"), tr("确定关闭?"), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("closeBinderQuestion"));
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    // As the one button with the reject role it also serves as the escape button, so Esc or
    // closing the box counts as cancel.
    QAbstractButton *cancel = box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == cancel)
        return;
    QWidget *unit = binderTabs->widget(index);
    binderTabs->removeTab(index);
    // The request comes from the tab bar's own signal, so the page is deleted later from the event
    // loop and not in the middle of that signal.
    if (unit)
        unit->deleteLater();
    if (binderTabs->count() <= 1)
        binderTabs->setTabsClosable(false);
}

void lineTypeWidget::tabBarDoubleClicked(int index)
{
    // A double click on the empty part of the tab bar reports -1.
    if (index < 0 || index >= binderTabs->count())
        return;
    titleDialog->setTextValue(binderTabs->tabText(index));
    if (titleDialog->exec() != QDialog::Accepted)
        return;
    binderTabs->setTabText(index, titleDialog->textValue());
    if (lineTypeUnitWidget *unit = page(index))
        unit->name = titleDialog->textValue();
}

void lineTypeWidget::renameTabTextValueChanged(QString text)
{
    // Holds a title to 20 characters while it is typed: 25 characters are cut to the first 20.
    // Setting the text raises the signal once more, but the shortened text no longer meets the
    // condition, so it ends there.
    if (text.size() > 20)
        titleDialog->setTextValue(text.left(20));
}

// ---- sensors and data ----------------------------------------------------------------

void lineTypeWidget::sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap)
{
    for (lineTypeUnitWidget *unit : pages())
        unit->sensorSortMap(sortSensorMap);
    // Kept for binders opened later. The index by name is rebuilt from empty so that names of
    // removed sensors go away; if two sensors share a name, the one visited last stays.
    sensorMap = sortSensorMap;
    sensorByName.clear();
    for (const auto &device : std::as_const(sensorMap))
        for (const sensorView &view : device)
            sensorByName.insert(QString::fromStdString(view.variableInfo.varName), view);
}

void lineTypeWidget::updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // Batches are delivered through a queue and can still arrive after a stop, so the flag is
    // checked here as well as the connection.
    if (!s.isCollecting)
        return;
    std::map<std::string, std::vector<CriteriaData>> batch;
    for (const auto &[channel, samples] : dataInfoMap) {
        // An empty channel has no first sample to take the name from, and front() on it would be
        // undefined.
        if (samples.empty())
            continue;
        // Samples are grouped by the name of the channel's first sample. Two channels with the
        // same name, with 3 and 2 samples, end up in one list of 5, in channel order.
        std::vector<CriteriaData> &records = batch[samples.front().vName];
        records.reserve(records.size() + samples.size());
        for (const dataLoggerDataInfo &d : samples)
            records.push_back({d.vName, d.value, int(d.sensorID), d.valid, d.pointIndex, d.GDMTime});
    }
    criteria->evaluate(batch);
}

// A filled list is data and an empty one means that the criteria have ended the run. Feedback
// therefore sees only values that passed the criteria, so those held back by a trigger do not
// reach it.
void lineTypeWidget::criteriaResult(std::list<CriteriaData> &records)
{
    if (!records.empty()) {
        if (UnsavedRun *run = UnsavedRun::of(this))
            run->recorded(this);
        for (lineTypeUnitWidget *unit : pages())
            unit->upDateData(records);
        for (const CriteriaData &r : records)
            feedback->onValue(QString::fromStdString(r.vName), r.value);
        return;
    }
    if (!s.isCollecting)
        return;
    // Cleared before stopping, so a second empty list returns at the check above and the notice is
    // not shown twice.
    s.isCollecting = false;
    stopButtonClicked();
    finishedNotice();
}

void lineTypeWidget::message(QWidget *parent, int icon, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("lineChartMessage"));
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
}

// The box blocks until it is answered. Shown a second later from a timer, it does not hold up the
// caller, which is still busy with the stop.
void lineTypeWidget::finishedNotice()
{
    // Not tied to the view: the notice comes even when the view is gone.
    delayCall(QCoreApplication::instance(), 1000,
              [] { message(nullptr, QMessageBox::Information, tr("提示"), tr("采集完毕")); });
}

void lineTypeWidget::collectionFinished(QStringList vNameList)
{
    Q_UNUSED(vNameList);
    // The name set doubles as the mark of an unfinished run. It is reset before the stop, so a
    // repeated call leaves here and gives no second notice.
    if (!s.collectNameSet || s.collectNameSet->isEmpty())
        return;
    s.collectNameSet.reset();
    stopButtonClicked();
    finishedNotice();
}

// ---- trigger and feedback ----------------------------------------------------------------

void lineTypeWidget::TriggerApply(bool switchStatus, QString trigger)
{
    if (switchStatus) {
        qCDebug(lcQuorCharts) << "TriggerApply 1";
        // The trigger condition and a second criterion become the two children of one node, which
        // replaces the criteria as a whole. Switching off resets them.
        criteriaDescription both;
        both.nodeType = 1;
        both.children = {leaf(0, 2, trigger.toStdString()), leaf(4, 0, "1")};
        criteria->setCriteria(both);
    } else {
        criteria->resetCriteria();
    }
    // Remembered for binders opened later and for signalButtonClicked, which refuses single points
    // while a trigger is set.
    triggerSet = switchStatus;
    for (lineTypeUnitWidget *unit : pages())
        unit->setTriggerArmed(switchStatus);
}

void lineTypeWidget::dropTriggerClicked()
{
    // The trigger criteria cannot be changed during a run. The text depends on whether the click
    // would have switched the trigger off or on.
    if (s.isCollecting) {
        message(this, QMessageBox::Warning, tr("提醒"),
                             triggerSet ? tr("关闭触发采集前请先停止采集") : tr("开启触发采集前请先停止采集"));
        return;
    }
    QList<RealSensorInfo> sensors;
    for (const sensorView &view : std::as_const(sensorByName))
        if (view.sensorInfo.sensorID > 0)
            sensors << view.sensorInfo;
    triggerDialog->loadDeviceVariables(sensors);
    placeOverWindow(triggerDialog, this);
    triggerDialog->show();
}

void lineTypeWidget::FeedbackControlTrigger(bool switchStatus, QString vName, int condition, double conditionValue)
{
    // Switching off uses the same call with an empty name; condition and value are passed on
    // unchanged.
    if (!switchStatus)
        vName.clear();
    feedback->set(vName, condition, conditionValue);
}

void lineTypeWidget::showTriggerTip()
{
    if (!triggerSet)
        return;
    // The tool tip font belongs to the whole application, so the larger one is set just for this
    // call and the old one put back.
    const QFont previous = QToolTip::font();
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(24)));
    QToolTip::setFont(font);
    QToolTip::showText(mapToGlobal(rect().center()), tr("当前为触发采集模式"), this);
    QToolTip::setFont(previous);
}

// ---- the document -------------------------------------------------------------------------

DocumentChart lineTypeWidget::documentChart() const
{
    DocumentChart chart;
    // Interval and index are those stored by the last continuous start, not the present choice in
    // the tool bar, which may have changed since the data was taken.
    chart.frqValue = lineChartCollect.collectIntervalSeconds;
    chart.frqIndex = lineChartCollect.collectIntervalIndex;
    for (lineTypeUnitWidget *unit : pages())
        chart.pages.append(unit->documentPage());
    chart.cut = runCut;
    return chart;
}

// ---- collection control ------------------------------------------------------------------

void lineTypeWidget::connectData(bool on)
{
    // dataConnected lets repeated calls pass without effect. Two connections would deliver each
    // batch twice.
    if (on == dataConnected || !facade)
        return;
    // Connected by text, so the type names here must match the declarations after Qt's
    // normalising, and a mismatch shows only at run time. A queued connection also needs the
    // argument type registered with Qt.
    const char *signal = SIGNAL(updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>));
    const char *slot = SLOT(updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>));
    if (on) {
        if (!connect(facade, signal, this, slot, Qt::QueuedConnection))
            qWarning() << "could not connect updateDataLoggerData_SIGNAL";
    } else {
        disconnect(facade, signal, this, slot);
    }
    dataConnected = on;
}

void lineTypeWidget::copyToPages()
{
    for (lineTypeUnitWidget *unit : pages())
        unit->setCollectParameter();
}

// Reads s.collectMode, so callers set the mode first. With a limit of 600 the end value is "604"
// for index 29 and "600" for the others. In mode 1, single points, it is so large that the run is
// ended by hand. Results of the previous run are dropped last.
void lineTypeWidget::setCollectionCriteria()
{
    const qint64 limit = toolBar->collectLimit();
    const int index = toolBar->currentFrequency().value;
    std::string end;
    if (s.collectMode == 1)
        end = "1000000000000000000";
    else if (index == 29)
        end = std::to_string(limit + 4);
    else
        end = std::to_string(limit);
    criteria->setAndCriteria(leaf(2, 1, "-1"));
    criteria->setOrCriteria(leaf(2, 1, end));
    criteria->clearResults();
}

// Returns true after it has told the user why, so the caller only has to leave.
bool lineTypeWidget::intervalRefused(const frequenceStrcut &choice)
{
    // A logger of the models 17 to 19 that carries a timing sensor (96, 97,
    // 150) times its own samples and is left out of the check.
    QSet<std::string> timingDevices;
    for (const auto &[key, sensor] : facade->getCurrentAllSensorInfo())
        if (sensor.sensorID == 96 || sensor.sensorID == 97 || sensor.sensorID == 150)
            timingDevices.insert(sensor.deviceMac);
    QList<namedIntervalLimits> loggers;
    for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice()) {
        const bool model = logger.deviceType >= 17 && logger.deviceType <= 19;
        if (model && timingDevices.contains(logger.deviceMac))
            continue;
        loggers.append({QString::fromStdString(logger.deviceName), intervalLimitsOf(logger)});
    }
    const intervalRefusal refusal = checkInterval(loggers, choice.value, choice.frequency, samplingIntervalTexts);
    if (!refusal.refused())
        return false;
    message(this, QMessageBox::Warning, tr("采集间隔不支持"),
                         tr("采集器:%1,不支持 %2 采集间隔").arg(refusal.loggers.join(QStringLiteral("、")), choice.text)
                             + QStringLiteral("\r\n") + tr("支持间隔:") + QStringLiteral("\r\n")
                             + refusal.explanation);
    return true;
}

void lineTypeWidget::runCleared()
{
    if (UnsavedRun *run = UnsavedRun::of(this))
        run->cleared(this);
}

// Everything that can refuse or be cancelled comes before the first change to curves or logger.
// Leaving at any of these questions keeps the old run's data.
void lineTypeWidget::startButtonClicked()
{
    // A document or table is being written: the new run starts once it is.
    if (isWaitingOffThread()) {
        afterWaitingOffThread(this, [this] { startButtonClicked(); });
        return;
    }
    bool anyCurve = false;
    for (lineTypeUnitWidget *unit : pages())
        anyCurve = anyCurve || unit->hasRealTimeCurve();
    if (!anyCurve) {
        MyMessageBox::exec(this, tr("提示"), tr("您还未添加任何线"), 0, 0, QSize(600, 300));
        lineTypeUnitWidget *current = page(binderTabs->currentIndex());
        if (current && !sensorByName.isEmpty()) {
            const QList<lineTypeChartWidget *> all = current->charts();
            // With a single chart that is still empty there is no doubt which one is meant, so its
            // request to draw is raised for the user.
            if (all.size() == 1 && all.first()->curveKeys().isEmpty())
                emit all.first()->drawRequest();
        }
        return;
    }
    // A change of mode asks its own question; otherwise an unsaved run asks
    // before it is cleared, once the start is sure to go on.
    const bool modeChange = s.collectMode == 1;
    if (modeChange && MyMessageBox::exec(this, tr("提示"), tr("切换采集模式会清除数据"), 0, 1, QSize(600, 300)) != 1)
        return;
    const frequenceStrcut choice = toolBar->currentFrequency();
    if (intervalRefused(choice))
        return;
    s.smoothingOn = false;

    std::vector<int> channels;
    const int index = choice.value;
    // These choices need channels picked by hand: the dialog is given a limit of 1 for index 29
    // and 3 for the other two. For all other choices channels stays empty, which from here on
    // means no restriction.
    if (index == 26 || index == 28 || index == 29) {
        QMap<std::string, QList<RealSensorInfo>> byDevice;
        for (const auto &[key, sensor] : facade->getCurrentAllSensorInfo())
            if (sensor.sensorType != 4)
                byDevice[sensor.deviceMac] << sensor;
        QList<loggerChannels> loggers;
        for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
            if (byDevice.contains(logger.deviceMac))
                loggers.append({logger, byDevice.value(logger.deviceMac)});
        if (!highSpeedCollectionChannelSelect::exec(this, loggers, index == 29 ? 1 : 3, channels) || channels.empty())
            return;
    }
    // Skipped on a change of mode, where the user has already agreed to lose the data.
    if (!modeChange && !UnsavedRun::mayDiscardAround(this, this))
        return;

    globalControl::instance()->setCollecting(true);
    toolBar->setAuxWidgetHidden(false);
    for (lineTypeUnitWidget *unit : pages()) {
        for (lineTypeChartWidget *chart : unit->charts()) {
            if (!chart->isRangeZoom())
                continue;
            // Only charts with a zoomed range go back to the starting axes. The queued replot
            // merges several requests into one drawing.
            chart->plotWidget()->xAxis->setRange(-1, 20);
            chart->plotWidget()->yAxis->setRange(-1, 130);
            chart->plotWidget()->replot(QCustomPlot::rpQueuedReplot);
        }
        unit->clearAnalysisCurves();
        clearRunPoints(unit);
    }
    runCleared();
    runCut.reset();
    QSet<QString> names;
    // Without chosen channels all names are taken. With channel 3 chosen, only sensors whose
    // virtualChannel is 3 remain.
    for (auto it = sensorByName.constBegin(); it != sensorByName.constEnd(); ++it)
        if (channels.empty()
            || std::find(channels.begin(), channels.end(), int(it.value().sensorInfo.virtualChannel))
                   != channels.end())
            names.insert(it.key());
    s.collectNameSet = names;
    // The logger is stopped before its interval and channels are changed. The steps then keep a
    // fixed order: interval, channels, start.
    facade->stopCollect("");
    runBegun = true;
    steps.run({
        {500, [this, choice] { intervalStep(choice); }},
        {300,
         [this, channels] {
             if (!channels.empty())
                 facade->setHighSpeedCollectionChannel(channels);
         }},
        {channels.empty() ? 0 : 100, [this, channels] { beginStep(channels); }},
    });
    // Disabled at once, so a second press cannot begin another run while the steps are waiting.
    // Stop is enabled in beginStep, and the other two return at the end of stopButtonClicked.
    toolBar->setStartEnabled(false);
    toolBar->setSingleEnabled(false);
    for (lineTypeUnitWidget *unit : pages())
        unit->setCollecting(true);
}

void lineTypeWidget::intervalStep(const frequenceStrcut &choice)
{
    // The interval is given in milliseconds and stored in seconds: 200 becomes 0.2.
    s.sampleInterval = choice.frequency / 1000.0;
    if (choice.text == QLatin1String("0.02ms") || choice.text == QLatin1String("0.01ms"))
        s.highSpeedMode = true;
    s.sampleCounter = 0;
    facade->setFrequency("", choice.frequency);
    // Must stand before setCollectionCriteria, which would otherwise take the end value for single
    // points after a change from that mode.
    s.collectMode = 0;
    setCollectionCriteria();
    lineChartCollect.collectIntervalSeconds = s.sampleInterval;
    lineChartCollect.collectIntervalIndex = choice.value;
    storeToolbarSettings();
}

void lineTypeWidget::beginStep(const std::vector<int> &channels)
{
    // Connection and flag come before the logger's start, because updateDataLoggerData drops
    // whatever arrives while the flag is off.
    connectData(true);
    s.isCollecting = true;
    copyToPages();
    showTriggerTip();
    facade->startContinuouslyCollect(channels);
    lineChartCollect.collectStartTime = QDateTime::currentDateTime();
    toolBar->setStopEnabled(true);
}

void lineTypeWidget::cutRun(const loggerLoss &loss)
{
    // The stop leaves this record in place, so documentChart can save where the run was cut. The
    // next start removes it.
    runCut = DocumentCut::at(loss.time, loss.loggers);
    stopButtonClicked();
}

void lineTypeWidget::stopButtonClicked()
{
    lineChartCollect.collectStopTime = QDateTime::currentDateTime();
    facade->stopCollect("");
    connectData(false);
    // Disconnecting does not take back batches already in the queue; the cleared flag makes
    // updateDataLoggerData drop them.
    s.isCollecting = false;
    runBegun = false;
    toolBar->setAuxWidgetHidden(true);
    s.highSpeedMode = false;
    for (lineTypeUnitWidget *unit : pages()) {
        unit->setCollectParameter();
        unit->replotAll();
    }
    globalControl::instance()->setCollecting(false);
    feedback->stop();
    steps.run({
        {800,
         [this] {
             // The logger goes back to an interval of 200 ms and, in the next step, collects again
             // without a channel choice. This view is disconnected by then, so those values do not
             // enter the curves.
             facade->setFrequency("", 200.0);
             s.sampleCounter = 0;
         }},
        {500,
         [this] {
             facade->startContinuouslyCollect({});
             // The buttons and pages are released only now, when the logger is running again, so a
             // new start does not fall between the steps.
             toolBar->setStartEnabled(true);
             toolBar->setSingleEnabled(true);
             toolBar->setStopEnabled(false);
             for (lineTypeUnitWidget *unit : pages())
                 unit->setCollecting(false);
         }},
    });
}

void lineTypeWidget::signalButtonClicked()
{
    if (triggerSet) {
        message(this, QMessageBox::Warning, tr("提醒"), tr("触发采集模式下无法单次采集"));
        return;
    }
    bool anyCurve = false;
    for (lineTypeUnitWidget *unit : pages())
        anyCurve = anyCurve || unit->hasRealTimeCurve();
    if (!anyCurve) {
        MyMessageBox::exec(this, tr("提示"), tr("您还未添加任何线"), 0, 0, QSize(600, 300));
        return;
    }
    // A further press during a run of single points just asks for one more value. The pages are
    // told 200 ms later, to leave the value time to arrive.
    if (s.isCollecting) {
        facade->triggerAddVarValue();
        delayCall(this, 200, [this] {
            for (lineTypeUnitWidget *unit : pages())
                unit->setPointRequest(true);
        });
    } else {
        // Mode 0 means that the last run was continuous, so the switch is what gets asked about.
        // Otherwise only an unsaved run raises a question.
        if (s.collectMode == 0) {
            if (MyMessageBox::exec(this, tr("提示"), tr("切换采集模式会清除数据"), 0, 1, QSize(600, 300)) != 1)
                return;
        } else if (!UnsavedRun::mayDiscardAround(this, this)) {
            return;
        }
        facade->stopCollect("");
        globalControl::instance()->setCollecting(true);
        toolBar->setAuxWidgetHidden(false);
        s.pointRequested = true;
        for (lineTypeUnitWidget *unit : pages()) {
            unit->setPointRequest(true);
            unit->clearAnalysisCurves();
            clearRunPoints(unit);
        }
        runCleared();
        runCut.reset();
        s.collectNameSet = QSet<QString>(sensorByName.keyBegin(), sensorByName.keyEnd());
        runBegun = true;
        steps.run({{500, [this] {
                        // The mode is set first because the end criterion depends on it, and the
                        // first value is requested last, when the logger is running and the data
                        // is connected.
                        s.collectMode = 1;
                        setCollectionCriteria();
                        s.sampleInterval = 0.2;
                        s.isCollecting = true;
                        copyToPages();
                        connectData(true);
                        facade->startContinuouslyCollect({});
                        facade->triggerAddVarValue();
                    }}});
        s.pointBatchCount = 0;
        toolBar->setStartEnabled(false);
        // Stays enabled, unlike in a continuous run, since each press adds a point.
        toolBar->setSingleEnabled(true);
        toolBar->setStopEnabled(true);
    }
    for (lineTypeUnitWidget *unit : pages())
        unit->setCollecting(true);
}
