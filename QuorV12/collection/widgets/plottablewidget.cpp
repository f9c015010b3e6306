/*
 * Runs the collection page: a data table, a statistics table, a list that picks the columns, the
 * side buttons and the start and stop bar. Samples from the logger link enter
 * updateDataLoggerData, pass through the criteria and come back in onCriteriaData, which writes
 * them as continuous rows or as single points. Starting and stopping are chains of delayed steps,
 * so runBegun, collectRunning and collectMode change at different moments and the order inside a
 * step matters. Variables enter through sensorSortMap, which fills the list, the columns and the
 * maps that other methods look up by variable name.
 */
#include "plottablewidget.h"

#include "acquisition/TriggerConfigBox.h"
#include "acquisition/loggerloss.h"
#include "charts/drawselectionbox.h"
#include "collectionlog.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/checkedrowsmodel.h"
#include "dialogs/dialogstyle.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/ptforpx.h"
#include "dialogs/savefilename.h"
#include "dialogs/screenfit.h"
#include "dialogs/tablewidgetex/tablemodel.h"
#include "dialogs/unsavedrun.h"
#include "intervalcheck.h"
#include "listitemdelegate.h"
#include "toolbarwidget.h"

#include "Telvane.h"
#include "WholeFile.h"
#include "shell/base/delaycall.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/typednumbers.h"

#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using TableWidgetEx::HeaderKeyRole;
using TableWidgetEx::HeaderVarInfoRole;

namespace {
// The columns of the grid the table spans while the column list is open.
constexpr int tableColumnsOpen = 21;

// Columns 0 and 1 hold the row number and the time in both tables; loops over variables start
// here.
constexpr int firstVariableColumn = 2;
constexpr int statisticsRows = 4;
constexpr int placeholderRows = 15;
constexpr int scrollIntervalMs = 100; // live rows scroll into view at most this often
const char *const singlePointLimit = "1000000000000000000"; // 10^18: single points never end by count

// A column's non-empty cells for the experiment document, taken from the
// table as they stand.
class TableCells : public DocumentCells
{
public:
    // Notes the rows that hold something, so that cells can be counted and addressed without the
    // gaps. With text in rows 0, 3 and 4, size() is 3 and text(1) reads row 3. The loop reads the
    // member because the parameter has been moved from.
    explicit TableCells(TableWidgetEx::tableModel::ColumnCells cells) : m_cells(std::move(cells))
    {
        for (int row = 0; row < m_cells.rows(); ++row)
            if (!m_cells.isEmpty(row))
                m_rows.push_back(row);
    }
    qsizetype size() const override { return qsizetype(m_rows.size()); }
    QString text(qsizetype cell) const override { return m_cells.text(m_rows[size_t(cell)]); }

private:
    TableWidgetEx::tableModel::ColumnCells m_cells;
    std::vector<int> m_rows;
};

// Records of these sensor kinds are timed by their own time stamp instead of index times interval,
// and intervalRefused leaves their loggers out of its check.
bool isPhotogate(int sensorId)
{
    return sensorId == 96 || sensorId == 97 || sensorId == 150;
}

// The colour is an index into the theme's table, not a colour value. The trigger button switches
// between 3 while a trigger is applied and 2 otherwise.
QString sideButtonSheet(int colour)
{
    return QStringLiteral("QToolButton{border:1px;border-radius:10px;background-color:%1;}").arg(themeColorHex(colour));
}

// The bound travels as text, so "-1", a user's limit and the 10^18 of single points all take the
// same path.
criteriaDescription indexAbove(const std::string &text)
{
    criteriaDescription d;
    d.criterionKind = 2;
    d.op = 1;
    d.valueText = text;
    return d;
}

// A text cell holding the separator, a quote or a line break is quoted.
QString csvField(const QString &text, const QString &separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    // Quotes inside the text are doubled before the outer pair is added: 5" becomes "5""". In the
    // other order the outer quotes would be doubled too.
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

plotTableWidget::plotTableWidget(QWidget *parent) : QWidget(parent)
{
    link = Telvane::getDataLoggerCommunication();
    criteria = criteriaManage::create(criteriaManage::History::Dropped); // the rows are the record
    // evaluate in updateDataLoggerData leads back here; an empty list of records is the sign that
    // the collection has ended.
    criteria->setCallback([this](std::list<CriteriaData> &records) { onCriteriaData(records); });

    dataTable = new TableWidgetEx::QTableWidgetEx;
    statisticsTable = new TableWidgetEx::QTableWidgetEx;
    dataTable->setEditable(false);
    statisticsTable->setEditable(false);
    statisticsTable->setHeaderHidden(true);
    dataTable->addColumn(tr("序号"), QStringLiteral("index"), true);
    dataTable->addColumn(columnHeader(tr("时间"), tr("s")), QStringLiteral("time"), true);
    // Two blank columns stand in for number and time, so that variable columns start at the same
    // place in both tables. The captions below span the pair.
    statisticsTable->addColumn(QString(), QString(), true);
    statisticsTable->addColumn(QString(), QString(), true);
    // Runs while varInfoByName is still empty; it sets up the numbered placeholder rows and needs
    // both tables to exist.
    clearTable();
    dataTable->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QStringList statisticsTexts{tr("平均值"), tr("最大值"), tr("最小值"), tr("总和")};
    for (int row = 0; row < statisticsRows; ++row) {
        statisticsTable->setCellText(row, 0, statisticsTexts.at(row));
        statisticsTable->setCellText(row, 1, QString());
        statisticsTable->setSpan(row, 0, 1, 2);
    }
    statisticsTable->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);

    // Each says what it does, to a screen reader and as its tool tip.
    const auto sideButton = [this](const char *icon, const QString &name) {
        auto *button = new QToolButton;
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(60, 60);
        button->setIcon(QIcon(QStringLiteral(":/new/prefix1/") + QLatin1String(icon)));
        button->setIconSize(QSize(46, 46));
        button->setStyleSheet(sideButtonSheet(2));
        // The filter resizes the icon whenever the layout gives the button a new size; see
        // eventFilter.
        button->installEventFilter(this);
        return button;
    };
    menuButton = sideButton("spread1", tr("显示或隐藏表格列"));
    menuButton->setStyleSheet(sideButtonSheet(3));
    editButton = sideButton("edit", tr("编辑数据"));
    // This dynamic property is the edit mode's state. editClicked flips it, setEditControlsEnabled
    // resets it and dataTableItemChanged acts on edits only while it is true.
    editButton->setProperty("status", false);
    calculateButton = sideButton("calculate", tr("显示或隐藏统计值"));
    drawButton = sideButton("darw", tr("绘制曲线"));
    deleteButton = sideButton("dalete", tr("清除数据表"));
    shareButton = sideButton("share", tr("导出为CSV文件"));
    triggerButton = sideButton("Sensor96_2", tr("触发采集"));
    triggerButton->setIconSize(QSize(60, 60));
    connect(menuButton, &QToolButton::clicked, this, &plotTableWidget::menuClicked);
    connect(editButton, &QToolButton::clicked, this, &plotTableWidget::editClicked);
    connect(calculateButton, &QToolButton::clicked, this, &plotTableWidget::calculateClicked);
    connect(drawButton, &QToolButton::clicked, this, &plotTableWidget::drawClicked);
    connect(deleteButton, &QToolButton::clicked, this, &plotTableWidget::deleteClicked);
    connect(shareButton, &QToolButton::clicked, this, &plotTableWidget::shareClicked);
    connect(triggerButton, &QToolButton::clicked, this, &plotTableWidget::dropTriggerClicked);
    sideLayout = new QVBoxLayout;
    for (QToolButton *button : {menuButton, editButton, calculateButton, drawButton, deleteButton, shareButton,
                                triggerButton})
        sideLayout->addWidget(button, 1);
    sideLayout->setSpacing(25);
    sideLayout->setContentsMargins(0, 0, 0, 0);

    variableModel = new CheckedRowsModel(VariableCheckedRole, this);
    variableModel->setColumnCount(1);
    variableModel->setHorizontalHeaderLabels({tr("表格列")});
    variableList = new QTreeView;
    variableList->setModel(variableModel);
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    delegate = new ListItemDelegate(variableList);
    variableList->setItemDelegate(delegate);
    variableList->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Ignored);
    variableList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    variableList->setRootIsDecorated(false);
    variableList->setIndentation(0);
    variableList->header()->setSectionResizeMode(QHeaderView::Stretch);
    variableList->header()->setFont(dialogStyle::uiFont(12));
    dataTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dataTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    statisticsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The two horizontal scroll bars drive each other. This does not loop, because a scroll bar
    // reports valueChanged only when its value really changes.
    connect(dataTable->horizontalScrollBar(), &QScrollBar::valueChanged, statisticsTable->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(statisticsTable->horizontalScrollBar(), &QScrollBar::valueChanged, dataTable->horizontalScrollBar(),
            &QScrollBar::setValue);

    toolBar = new toolBarWidget;
    toolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mainGrid = new QGridLayout;
    mainGrid->addWidget(dataTable, 0, 0, 14, 21);
    mainGrid->addWidget(variableList, 0, 21, 14, 4);
    mainGrid->addLayout(sideLayout, 0, 25, 8, 1);
    mainGrid->addWidget(statisticsTable, 15, 0, 4, 21);
    mainGrid->setSpacing(20);
    mainGrid->setContentsMargins(20, 0, 20, 0);
    auto *page = new QVBoxLayout(this);
    page->addLayout(mainGrid, 1160);
    page->addWidget(toolBar, 166);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);

    const auto animation = [this](QObject *target, const char *property) {
        auto *a = new QPropertyAnimation(target, property, this);
        a->setDuration(10);
        a->setEasingCurve(QEasingCurve::InOutQuad);
        return a;
    };
    // Several animations share a target, but just two report their end: listAnimation after the
    // column list has moved and statisticsSlideAnimation after the statistics have. Those handlers
    // put the widgets back under the grid's control.
    listAnimation = animation(variableList, "geometry");
    tableAnimation = animation(dataTable, "geometry");
    statisticsAnimation = animation(statisticsTable, "geometry");
    statisticsSlideAnimation = animation(statisticsTable, "geometry");
    tableSizeAnimation = animation(dataTable, "size");
    listSizeAnimation = animation(variableList, "size");
    connect(listAnimation, &QPropertyAnimation::finished, this, &plotTableWidget::animation1Finished);
    connect(statisticsSlideAnimation, &QPropertyAnimation::finished, this, &plotTableWidget::animation2Finished);
    connect(dataTable, &TableWidgetEx::QTableWidgetEx::deleteIndex, this, &plotTableWidget::tableDelete);
    connect(dataTable, &TableWidgetEx::QTableWidgetEx::itemChanged, this, &plotTableWidget::dataTableItemChanged);
    connect(delegate, &ListItemDelegate::checked, this, &plotTableWidget::listChecked);
    connect(toolBar->startButton, &QToolButton::clicked, this, &plotTableWidget::startButtonClicked);
    connect(toolBar->stopButton, &QToolButton::clicked, this, &plotTableWidget::stopButtonClicked);
    connect(toolBar->singleButton, &QToolButton::clicked, this, &plotTableWidget::signalButtonClicked);

    for (TableWidgetEx::QTableWidgetEx *t : {dataTable, statisticsTable})
        t->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    dataTable->setHeaderStyleSheet(QStringLiteral("QHeaderView::section{border-style: solid; border-width: 2px;"
                                                  "border-color:%1;background-color:%1;color: white;};")
                                       .arg(themeColorHex(2)));
    QPalette statisticsLook = statisticsTable->palette();
    statisticsLook.setColor(QPalette::Base, themeColor(0));
    statisticsLook.setColor(QPalette::WindowText, themeColor(0));
    statisticsTable->setPalette(statisticsLook);
    statisticsTable->setAutoFillBackground(true);
    statisticsTable->setCellBackground(themeColor(5));
    statisticsTable->setCellForeground(themeColor(11));
    variableList->header()->setStyleSheet(
        QStringLiteral("QHeaderView::section{padding-left:20px;border-style: solid; border-width: 2px;"
                       "border-color:%1;background-color:%2;color: white;};")
            .arg(themeColorHex(3), themeColorHex(3)));
    variableList->setStyleSheet(QStringLiteral("QTreeView{border:none;background-color:%1;};").arg(themeColorHex(5)));
    QPalette barLook = toolBar->palette();
    barLook.setColor(QPalette::Window, themeColor(1));
    barLook.setColor(QPalette::WindowText, themeColor(1));
    toolBar->setPalette(barLook);
    toolBar->setAutoFillBackground(true);

    // The first layout goes through the same toggles as the buttons, so icons, flags and grid
    // agree from the start.
    menuClicked();
    savedListWidth = 0;
    calculateClicked();
    triggerDialog = new TriggerConfigBox;
    triggerDialog->hide();
    // Queued, so the dialog's signal handler has returned before the criteria are changed.
    connect(triggerDialog, &TriggerConfigBox::TriggerApply, this, &plotTableWidget::TriggerApply, Qt::QueuedConnection);
    connect(triggerDialog, &TriggerConfigBox::FeedbackControlTrigger, this, &plotTableWidget::FeedbackControlTrigger,
            Qt::QueuedConnection);
    feedback = new FeedbackControl(this);
    // From the Start's press on: its loggers start a second later.
    new loggerLossWatch(this, [this] { return runBegun; }, [this](const loggerLoss &loss) {
        // Notes where the record breaks off before the stop begins. collectRunning is cleared
        // first so that an empty batch arriving meanwhile is not announced as a completed
        // collection.
        cut = DocumentCut::at(loss.time, loss.loggers);
        collectRunning = false;
        stopButtonClicked();
    });
}

plotTableWidget::~plotTableWidget()
{
    delete triggerDialog; // made without parent
}

// ---- list and layout -------------------------------------------------------

void plotTableWidget::placeGrid(bool open, bool shown)
{
    // All three widgets are taken out and put back with new spans. The grid has 25 columns beside
    // the side buttons: 21 for the table and 4 for the list, or all 25 for the table when the list
    // is closed.
    mainGrid->removeWidget(dataTable);
    mainGrid->removeWidget(variableList);
    mainGrid->removeWidget(statisticsTable);
    // With statistics shown the table takes rows 0 to 13 and the statistics rows 15 to 18; without
    // them the table takes 18 rows.
    const int tableRows = shown ? 14 : 18;
    const int tableColumns = open ? tableColumnsOpen : 25;
    mainGrid->addWidget(dataTable, 0, 0, tableRows, tableColumns);
    variableList->setVisible(open);
    if (open)
        mainGrid->addWidget(variableList, 0, 21, tableRows, 4, Qt::AlignRight);
    statisticsTable->setVisible(shown);
    if (shown)
        mainGrid->addWidget(statisticsTable, 15, 0, 4, tableColumns);
}

// Opens or closes the column list by animating the list and both tables together. The animations
// move the widgets past the layout; animation1Finished then makes the grid match, or the next
// layout pass would put them back.
void plotTableWidget::menuClicked()
{
    const QRect edge(menuButton->geometry().topRight(), QSize(0, 0));
    if (listOpen) {
        menuButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/retract1")));
        savedListWidth = variableList->width();
        qCDebug(lcCollection) << "listViewWidth1:" << savedListWidth;
        listAnimation->setStartValue(variableList->geometry());
        listAnimation->setEndValue(edge);
        tableAnimation->setStartValue(dataTable->geometry());
        // The tables gain the list's width and the 20 px gap of the grid: a list of 300 px makes
        // them 320 px wider.
        tableAnimation->setEndValue(dataTable->geometry().adjusted(0, 0, savedListWidth + 20, 0));
        statisticsAnimation->setStartValue(statisticsTable->geometry());
        statisticsAnimation->setEndValue(statisticsTable->geometry().adjusted(0, 0, savedListWidth + 20, 0));
        qCDebug(lcCollection) << "listViewWidth2:" << savedListWidth;
    } else {
        menuButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/spread1")));
        variableList->header()->setDefaultSectionSize(menuButton->height());
        variableList->header()->setMinimumHeight(menuButton->height());
        // As wide as five of the side buttons, at least 300 px, but within
        // what the grid leaves beside the table, whose 21 columns keep their
        // spacing between them (on a narrow screen the list ran under the
        // side buttons).
        const int room = dataTable->width() - tableColumnsOpen * mainGrid->horizontalSpacing();
        // With buttons 60 px wide the wish is 300. A table of 1000 px leaves 1000 - 21 * 20 = 580,
        // so 300 stands; one of 700 px leaves 280 and the list gets 280.
        const int width = std::min(std::max(300, 5 * menuButton->width()), room);
        variableList->setMinimumWidth(width);
        listAnimation->setStartValue(edge);
        listAnimation->setEndValue(QRect(menuButton->x() - width - 20, menuButton->y(), width, dataTable->height()));
        tableAnimation->setStartValue(dataTable->geometry());
        tableAnimation->setEndValue(dataTable->geometry().adjusted(0, 0, -(width + 20), 0));
        statisticsAnimation->setStartValue(statisticsTable->geometry());
        statisticsAnimation->setEndValue(statisticsTable->geometry().adjusted(0, 0, -(width + 20), 0));
    }
    listAnimation->start();
    tableAnimation->start();
    statisticsAnimation->start();
    // Flipped after the start values are taken from the old state; animation1Finished runs later
    // and reads the new value.
    listOpen = !listOpen;
}

void plotTableWidget::animation1Finished()
{
    placeGrid(listOpen, statisticsShown);
    if (listOpen) {
        for (int row = 0; row < variableModel->rowCount(); ++row) {
            QStandardItem *item = variableModel->item(row);
            for (int role : {Qt::UserRole + 6, Qt::UserRole + 7, Qt::UserRole + 8})
                item->setData(QVariant(), role);
        }
    }
}

void plotTableWidget::animation2Finished()
{
    placeGrid(listOpen, statisticsShown);
}

// Slides the statistics table in or out and gives the data table, and the list if open, the height
// this takes or frees. animation2Finished then fixes the result in the grid.
void plotTableWidget::calculateClicked()
{
    const int toolbarTop = toolBar->y();
    if (statisticsShown) {
        statisticsSlideAnimation->setStartValue(statisticsTable->geometry());
        statisticsSlideAnimation->setEndValue(QRect(statisticsTable->x(), toolbarTop, statisticsTable->width(), 0));
        // QRect's bottom is top + height - 1, so this works out as the space from the table's top
        // to the toolbar less 9 px. Top 0, height 600 and toolbar at 900 give 900 + 600 - 599 - 10
        // = 891.
        const int grown = toolbarTop + dataTable->height() - dataTable->geometry().bottom() - 10;
        tableSizeAnimation->setStartValue(dataTable->size());
        tableSizeAnimation->setEndValue(QSize(dataTable->width(), grown));
        listSizeAnimation->setStartValue(variableList->size());
        listSizeAnimation->setEndValue(QSize(variableList->width(), grown));
        calculateButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/calculate")));
    } else {
        // The statistics take a fifth of the page. At a height of 1000 that is 200, and the data
        // table gives up 220 with the gap.
        const int h = height() / 5;
        statisticsSlideAnimation->setStartValue(QRect(statisticsTable->x(), toolbarTop + 20, dataTable->width(), 0));
        statisticsSlideAnimation->setEndValue(
            QRect(dataTable->x(), dataTable->geometry().bottom() - h, dataTable->width(), h));
        tableSizeAnimation->setStartValue(dataTable->size());
        tableSizeAnimation->setEndValue(QSize(dataTable->width(), dataTable->height() - h - 20));
        listSizeAnimation->setStartValue(variableList->size());
        listSizeAnimation->setEndValue(QSize(variableList->width(), variableList->height() - h - 20));
        // Shown before the animation starts, since a hidden table would slide unseen. When
        // closing, placeGrid hides it at the end.
        statisticsTable->show();
        calculateButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/calculateEnable")));
    }
    statisticsSlideAnimation->start();
    tableSizeAnimation->start();
    if (listOpen)
        listSizeAnimation->start();
    statisticsShown = !statisticsShown;
}

// Scales buttons, rows and columns to the page size, but only in the adaptive layout; otherwise
// the sizes set in the constructor stay.
void plotTableWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!globalControl::instance()->isAdaptiveLayout())
        return;
    const QSize size = event->size();
    // The smaller of the two ratios decides, so the buttons fit both ways: 1440 by 1861 gives
    // min(0.5, 1) and buttons of at least 50 px.
    const int f = int(100 * std::min(size.width() / 2880.0, size.height() / 1861.0));
    for (QToolButton *button : {menuButton, editButton, calculateButton, drawButton, deleteButton, shareButton,
                                triggerButton})
        button->setMinimumSize(f, f);
    triggerButton->setIconSize(QSize(f, f));
    statisticsTable->setFixedHeight(size.height() / 5);
    // Four statistics rows share the fixed height less 12 px: a page 1000 high gives (200 - 12) /
    // 4 = 47. The lower bound of 1 keeps a tiny page from yielding zero or a negative size.
    const int rowHeight = std::max(1, (size.height() / 5 - 12) / 4);
    const int columnWidth = std::max(1, (size.width() - menuButton->width() - 20) / 10);
    for (TableWidgetEx::QTableWidgetEx *t : {dataTable, statisticsTable}) {
        t->setRowHeight(rowHeight);
        t->setColumnWidth(columnWidth);
    }
    const int side = menuButton->height();
    variableList->header()->setDefaultSectionSize(side);
    variableList->header()->setMinimumHeight(side);
    for (int row = 0; row < variableModel->rowCount(); ++row) {
        QStandardItem *item = variableModel->item(row);
        item->setSizeHint(QSize(0, side));
        if (listOpen)
            for (int role : {Qt::UserRole + 6, Qt::UserRole + 7, Qt::UserRole + 8})
                item->setData(QVariant(), role);
    }
}

bool plotTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A side button's icon takes half of the button as the layout gives it
    // (squeezed on a low or narrow screen), never more than its face.
    if (event->type() == QEvent::Resize)
        if (auto *button = qobject_cast<QToolButton *>(watched); button && button != triggerButton) {
            // A button squeezed to 80 by 50 gets an icon of at most 25. The trigger button is left
            // out because its icon fills the button and is sized in resizeEvent.
            const int icon = std::min({button->width() / 2, button->height() / 2, button->contentsRect().width(),
                                       button->contentsRect().height()});
            button->setIconSize(QSize(icon, icon));
        }
    // The event is not swallowed, so the button still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void plotTableWidget::timerEvent(QTimerEvent *event)
{
    QWidget::timerEvent(event);
    if (event->timerId() != scrollTimer)
        return;
    // Qt timers repeat, so this one is killed after its first shot. The zero tells writeContinuous
    // that it may start the next one.
    killTimer(scrollTimer);
    scrollTimer = 0;
    dataTable->scrollToBottom();
}

QString plotTableWidget::columnHeader(const QString &name, const QString &unit)
{
    // The two-argument form of arg fills both places in one go, so a name that itself contains %2
    // is not filled in a second time.
    return tr("%1 [%2]", "a column's quantity and unit").arg(name, unit);
}

QString plotTableWidget::columnHeader(const varNameInfo &info) const
{
    return columnHeader(QString::fromStdString(info.name), QString::fromStdString(info.unit));
}

// Rebuilds the variable list and the name maps from the sensors now present. Old items are taken
// out, not deleted, so a variable that is still there keeps its item and with it its check; new
// ones get an item and a column in both tables.
void plotTableWidget::sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap)
{
    QMap<QString, QList<QStandardItem *>> previous;
    while (variableModel->rowCount() > 0) {
        const QList<QStandardItem *> row = variableModel->takeRow(0);
        previous[row.first()->data(VariableNameRole).toString()] = row;
    }
    sensorInfoByName.clear();
    varInfoByName.clear();
    for (const auto &group : sortSensorMap) {
        for (const sensorView &view : group) {
            const QString name = QString::fromStdString(view.variableInfo.varName);
            const QString display = QString::fromStdString(view.variableInfo.name);
            const QString unit = QString::fromStdString(view.variableInfo.unit);
            const QVariant header = QVariant::fromValue(view.variableInfo);
            QStandardItem *item = nullptr;
            if (previous.contains(name)) {
                item = previous.take(name).first();
                item->setText(display);
                item->setData(unit, VariableUnitRole);
                // Name or unit may have changed, so the header is written again with the column's
                // present visibility passed along. The bound leaves the number and time columns
                // alone.
                for (TableWidgetEx::QTableWidgetEx *t : {dataTable, statisticsTable}) {
                    const int column = t->columnOfVariable(name);
                    if (column >= firstVariableColumn)
                        t->addColumn(columnHeader(view.variableInfo), name, t->isColumnShown(column), header);
                }
            } else {
                item = new QStandardItem(display);
                item->setSizeHint(QSize(0, menuButton->height()));
                item->setData(themeColor(5), Qt::BackgroundRole);
                item->setData(name, VariableNameRole);
                item->setData(view.variableInfo.varCount, VariableBadgeRole);
                item->setData(view.color, VariableColorRole);
                item->setData(unit, VariableUnitRole);
                // A variable whose logger was lost and is back keeps the
                // check its column kept: the pupil's choice of columns holds.
                const bool shown = dataTable->isColumnChecked(name);
                item->setData(shown, VariableCheckedRole);
                dataTable->addColumn(columnHeader(view.variableInfo), name, shown, header);
                statisticsTable->addColumn(columnHeader(view.variableInfo), name, shown, header);
            }
            // A variable with neither sensor number nor device address gets no entry here; later
            // lookups by its name then yield a default RealSensorInfo.
            if (view.sensorInfo.sensorID != 0 || !view.sensorInfo.deviceMac.empty())
                sensorInfoByName[name] = view.sensorInfo;
            varInfoByName[name] = view.variableInfo;
            item->setToolTip(item->text());
            variableModel->appendRow(item);
        }
    }
    // What is left belongs to variables that are gone. takeRow handed their items over, so they
    // are deleted here. Their columns stay, with the recorded values, until clearTable finds the
    // names missing from varInfoByName.
    for (auto it = previous.cbegin(); it != previous.cend(); ++it) {
        collectVariables.removeAll(it.key());
        qDeleteAll(it.value());
    }
}

// Both tables get the same change, so that a variable's statistics stay under its data column.
void plotTableWidget::listChecked(QModelIndex index, bool state)
{
    const QString name = index.data(VariableNameRole).toString();
    dataTable->setColumnChecked(name, state);
    statisticsTable->setColumnChecked(name, state);
}

bool plotTableWidget::anyVariableChecked() const
{
    for (int row = 0; row < variableModel->rowCount(); ++row)
        if (variableModel->item(row)->data(VariableCheckedRole).toBool())
            return true;
    return false;
}

// ---- rows -------------------------------------------------------------------

void plotTableWidget::rowsRecorded()
{
    // There may be no run keeper for this widget, hence the test. It is told after rows were
    // really written, not for batches without a matching column.
    if (UnsavedRun *run = UnsavedRun::of(this))
        run->recorded(this);
}

// Empties the data and statistics cells, drops the columns of variables no longer known and puts
// back the numbered placeholder rows. The running totals in statistics are not touched; callers
// clear them.
void plotTableWidget::clearTable()
{
    if (UnsavedRun *run = UnsavedRun::of(this))
        run->cleared(this);
    cut.reset();
    for (TableWidgetEx::QTableWidgetEx *t : {dataTable, statisticsTable}) {
        TableWidgetEx::tableModel *model = t->tableData();
        // From the last column down, because a removal shifts the ones to its right: going up,
        // removing column 3 would move column 4 into its place and skip it.
        for (int column = model->columnCount() - 1; column >= firstVariableColumn; --column) {
            const QString key = model->headerData(column, Qt::Horizontal, HeaderKeyRole).toString();
            if (!varInfoByName.contains(key))
                model->removeColumns(column, 1);
        }
    }
    dataTable->clearRows();
    for (int row = 0; row < statisticsRows; ++row)
        for (int column = firstVariableColumn; column < statisticsTable->tableData()->columnCount(); ++column)
            statisticsTable->setCellText(row, column, QString());
    for (int row = 0; row < placeholderRows; ++row) {
        dataTable->setCellText(row, 0, QString::number(row + 1));
        dataTable->setCellText(row, 1, QString());
    }
}

// Entry point for live samples while connectData is on. It reshapes them into criteria records
// grouped by channel, and the rows are written by the callback, not here.
void plotTableWidget::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    std::map<std::string, std::vector<CriteriaData>> batch;
    for (const auto &[channel, samples] : dataInfoMap) {
        std::vector<CriteriaData> &records = batch[std::to_string(channel)];
        records.reserve(samples.size());
        for (const dataLoggerDataInfo &d : samples) {
            if (d.sensorID == 96)
                qCDebug(lcCollection) << "d.GDMTime:" << d.GDMTime;
            // The order follows CriteriaData's fields: the sample's valid flag becomes upside and
            // its sensorID becomes kind, which the writers test later.
            records.push_back({d.vName, d.value, int(d.sensorID), d.valid, d.pointIndex, d.GDMTime});
        }
    }
    criteria->evaluate(batch);
}

void plotTableWidget::onCriteriaData(std::list<CriteriaData> &records)
{
    if (records.empty()) {
        if (collectRunning) {
            // Cleared before the box opens, so that a further empty batch does not bring up a
            // second one.
            collectRunning = false;
            // The stop is scheduled ahead of the box, not after it, so it does not depend on when
            // the user answers.
            delayCall(this, 1, [this] { stopButtonClicked(); });
            MyMessageBox::exec(this, tr("提示"), tr("采集完毕"));
        }
        return;
    }
    if (collectMode == 0)
        writeContinuous(records);
    else if (collectMode == 1)
        writeSingle(records);
}

// Writes each record as it comes, then refreshes the statistics once for the whole batch. Records
// of unknown variables or skipped photogate states reach neither the feedback nor the statistics.
void plotTableWidget::writeContinuous(const std::list<CriteriaData> &records)
{
    bool recorded = false;
    for (const CriteriaData &r : records) {
        const QString name = QString::fromStdString(r.vName);
        double time = 0;
        int decimals = timeDecimals;
        if (isPhotogate(r.kind)) {
            if (r.kind == 96 && !r.upside)
                continue;
            // The column is in seconds and the stamp is divided by 1000: 1234 becomes 1.234, shown
            // with up to six decimals instead of the interval's own number.
            time = r.time / 1000.0;
            decimals = 6;
        } else {
            // Without a trigger the time is counted, not measured: index 7 at an interval of 0.2 s
            // stands at 1.4 s. With a trigger the record's own time is used.
            time = triggerActive ? r.time / 1000.0 : double(r.index) * intervalSeconds;
        }
        if (dataTable->appendRowValues(time, decimals, name, r.value) < 0)
            continue; // no column for the variable
        recorded = true;
        feedback->onValue(name, r.value);
        addStatistic(name, r.value);
        if (r.index > 4)
            scrollPending = true;
    }
    if (recorded)
        rowsRecorded();
    writeStatistics();
    if (scrollPending && scrollTimer == 0)
        scrollTimer = startTimer(scrollIntervalMs); // one scroll for all batches until then
}

// Writes at most one value per variable and button press. A slot in singleRows says whether its
// variable still waits for a value and which row comes next; signalButtonClicked arms the slots.
void plotTableWidget::writeSingle(const std::list<CriteriaData> &records)
{
    QSet<QString> seen;
    for (const CriteriaData &r : records) {
        const QString name = QString::fromStdString(r.vName);
        const int column = dataTable->columnOfVariable(name);
        // Only a variable's first record in the batch counts; later ones are passed over even if
        // that first one was not written.
        if (column < 0 || seen.contains(name))
            continue;
        seen.insert(name);
        feedback->onValue(name, r.value);
        singlePointSlot &slot = singleRows[name];
        if (!slot.armed)
            continue;
        // Skipped while the slot is still armed, so a later batch can fill it.
        if (isPhotogate(r.kind) && r.upside) {
            qCDebug(lcCollection) << "single point skipped, armed:" << slot.armed;
            continue;
        }
        slot.armed = false;
        // Each variable counts its own rows, so values of the same press line up in one row when
        // each variable delivered one.
        const int row = int(slot.row++);
        dataTable->setColumnValue(column, row, r.value);
        rowsRecorded();
        if (isPhotogate(r.kind))
            continue; // photogate states carry no time of their own
        // The factor 0.2 matches the interval of 200 ms that stopChain sets: index 15 gives 3
        // seconds.
        dataTable->setCellText(row, 1, typedNumberText(double(r.index) * 0.2));
        dataTable->setCellText(row, 0, QString::number(row + 1));
        addStatistic(name, r.value);
    }
    writeStatistics();
    ++sampleCount;
    dataTable->scrollToBottom();
    singleArmed = false;
}

// Keeps running figures so that a batch need not reread the column. The values 2, 4 and 9 lead to
// maximum 9, minimum 2, sum 15, count 3 and average 5.
void plotTableWidget::addStatistic(const QString &name, double value)
{
    auto it = statistics.find(name);
    if (it == statistics.end()) {
        // The first value is maximum, minimum, average and sum at once. Starting from zero would
        // give a wrong maximum for a column of negative values.
        statistics.insert(name, {value, value, value, value, 1});
        return;
    }
    columnStatistics &s = it.value();
    s.max = std::max(s.max, value);
    s.min = std::min(s.min, value);
    s.sum += value;
    ++s.count;
    s.average = s.sum / double(s.count);
}

void plotTableWidget::writeStatistics()
{
    for (auto it = statistics.cbegin(); it != statistics.cend(); ++it) {
        const int column = statisticsTable->columnOfVariable(it.key());
        if (column < 0)
            continue;
        const columnStatistics &s = it.value();
        // This order must match the captions set in the constructor: average, maximum, minimum,
        // sum.
        const double values[statisticsRows] = {s.average, s.max, s.min, s.sum};
        for (int row = 0; row < statisticsRows; ++row)
            statisticsTable->setColumnValue(column, row, values[row]);
    }
}

// Writes samples that arrive already filtered, straight into the table without the criteria. Times
// follow the same split as in writeContinuous, except that a trigger makes no difference here.
void plotTableWidget::filteredData(QList<dataLoggerDataInfo> dVector)
{
    bool scroll = false;
    bool recorded = false;
    for (const dataLoggerDataInfo &d : dVector) {
        double time = 0;
        int decimals = 3;
        if (isPhotogate(int(d.sensorID))) {
            if (d.sensorID == 96 && !d.valid)
                continue;
            time = d.GDMTime / 1000.0;
            decimals = 4;
        } else {
            time = double(d.pointIndex) * intervalSeconds;
        }
        const QString name = QString::fromStdString(d.vName);
        if (dataTable->appendRowValues(time, decimals, name, d.value, 6) < 0)
            continue;
        recorded = true;
        addStatistic(name, d.value);
        if (d.pointIndex > 4)
            scroll = true;
    }
    if (recorded)
        rowsRecorded();
    writeStatistics();
    if (scroll)
        dataTable->scrollToBottom();
}

// collectVariables serves as the guard: it is filled at the start of a run and emptied here before
// the box opens, so a repeated call returns at once.
void plotTableWidget::collectionFinished(QStringList)
{
    if (collectVariables.isEmpty())
        return;
    collectVariables.clear();
    finishCollection();
    MyMessageBox::exec(this, tr("提示"), tr("采集完毕"));
}

void plotTableWidget::finishCollection()
{
    toolBar->setAuxWidgetHidden(true);
    link->stopCollect("");
    connectData(false);
    feedback->stop();
    stopChain();
}

void plotTableWidget::deleteClicked()
{
    if (MyMessageBox::exec(this, tr("提示"), tr("是否确定清除数据表"), 0, 1) != 1)
        return;
    clearTable();
    // Columns of present variables are hidden, not removed, so checking a variable in the list
    // brings its column back.
    for (int column = firstVariableColumn; column < dataTable->tableData()->columnCount(); ++column) {
        const QString key = dataTable->tableData()->headerData(column, Qt::Horizontal, HeaderKeyRole).toString();
        dataTable->hideVariableColumn(key);
        statisticsTable->hideVariableColumn(key);
    }
    for (int row = 0; row < variableModel->rowCount(); ++row)
        variableModel->item(row)->setData(false, VariableCheckedRole);
    statistics.clear();
    updateCalculateValue();
}

void plotTableWidget::tableDelete(QModelIndex index)
{
    TableWidgetEx::tableModel *model = dataTable->tableData();
    model->removeRows(index.row(), 1);
    // Closes the gap in the numbering. After deleting the row numbered 5, the former row 6 sits in
    // its place and becomes 5; rows above keep their numbers.
    for (int row = index.row(); row < model->storedRows(); ++row)
        dataTable->setCellText(row, 0, QString::number(row + 1));
    updateCalculateValue();
}

// ---- collection control -----------------------------------------------------

void plotTableWidget::connectData(bool on)
{
    // Connecting twice would deliver each batch twice and double the rows, so a repeated request
    // does nothing.
    if (on == dataConnected)
        return;
    // The text form of connect compares signatures as strings at run time, so the type names here
    // must match the declarations. A mismatch shows up only in connect's result, not when
    // compiling.
    const char *signal = SIGNAL(updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>));
    const char *slot = SLOT(updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>));
    if (on) {
        if (!connect(link, signal, this, slot, Qt::QueuedConnection))
            qCWarning(lcCollection) << "could not connect updateDataLoggerData_SIGNAL";
    } else {
        disconnect(link, signal, this, slot);
    }
    dataConnected = on;
}

// Tells the user, and returns true, if a connected logger cannot sample at the chosen interval.
// Loggers carrying a photogate are gathered first by device address and left out of the check.
bool plotTableWidget::intervalRefused(const frequenceStrcut &choice)
{
    QSet<std::string> photogateLoggers;
    for (const auto &[key, sensor] : link->getCurrentAllSensorInfo())
        if (isPhotogate(int(sensor.sensorID)))
            photogateLoggers.insert(sensor.deviceMac);
    QList<namedIntervalLimits> loggers;
    for (const DataLoggerInfo &logger : link->getCurrentConnectDevice())
        if (!photogateLoggers.contains(logger.deviceMac))
            loggers.append({QString::fromStdString(logger.deviceName), intervalLimitsOf(logger)});
    const intervalRefusal refusal = checkInterval(loggers, choice.value, choice.frequency, samplingIntervalTexts);
    if (!refusal.refused())
        return false;
    MyMessageBox::exec(this, tr("采集间隔不支持"),
                       tr("采集器:%1,不支持 %2 采集间隔").arg(refusal.loggers.join(QStringLiteral("、")), choice.text) +
                           QStringLiteral("\r\n") + tr("支持间隔:") + QStringLiteral("\r\n") + refusal.explanation);
    return true;
}

// Sets the condition that ends a run. It reads collectMode and intervalCode, so both must hold the
// new run's values before it is called.
void plotTableWidget::setStopCriteria()
{
    const qint64 limit = toolBar->collectLimit();
    std::string limitText;
    if (collectMode == 1)
        limitText = singlePointLimit;
    else if (intervalCode == 29)
        limitText = std::to_string(limit + 4);
    else
        limitText = std::to_string(limit);
    criteria->setAndCriteria(indexAbove("-1"));
    criteria->setOrCriteria(indexAbove(limitText));
    // Results left from the previous run must not count towards the new one.
    criteria->clearResults();
}

// Starts a continuous run. All checks and questions come first, so a refusal leaves the old table
// as it was; after them the bar changes at once, while the link and the table follow in two steps
// of 500 ms.
void plotTableWidget::startButtonClicked()
{
    // A document or table is being written: the new run starts once it is.
    if (isWaitingOffThread()) {
        afterWaitingOffThread(this, [this] { startButtonClicked(); });
        return;
    }
    if (!anyVariableChecked()) {
        MyMessageBox::exec(this, tr("选择变量"), tr("请至少选择一个变量"), 0, 0, QSize(600, 300));
        if (!listOpen)
            menuClicked();
        return;
    }
    // A change of mode asks its own question; otherwise an unsaved run asks
    // before it is cleared, once the start is sure to go on.
    const bool modeChange = collectMode == 1;
    if (modeChange && MyMessageBox::exec(this, tr("提示"), tr("切换采集模式会清除数据"), 0, 1) != 1)
        return;
    const frequenceStrcut choice = toolBar->currentFrequency();
    if (choice.frequency <= 0 || toolBar->collectLimit() <= 0) {
        // No interval offered for the limit: nothing to collect at.
        MyMessageBox::exec(this, tr("采集间隔不支持"), tr("请选择采集间隔"));
        return;
    }
    if (intervalRefused(choice))
        return;
    if (!modeChange && !UnsavedRun::mayDiscardAround(this, this))
        return;

    // Set at once, a second before collectRunning, so that dropTriggerClicked already refuses to
    // change the trigger in between.
    globalControl::instance()->setCollecting(true);
    link->stopCollect("");
    toolBar->setAuxWidgetHidden(false);
    runBegun = true;
    steps.run({{500, [this, choice] {
        intervalSeconds = choice.frequency / 1000.0;
        // Counts the decimals the interval needs. 200 ms is 0.2 s, written 0.200000000000000 and
        // trimmed to 0.2, which gives 1. 1000 ms trims to "1." and gives 0.
        QString written = QString::number(intervalSeconds, 'f', 15);
        while (written.endsWith(QLatin1Char('0')))
            written.chop(1);
        const int point = int(written.indexOf(QLatin1Char('.')));
        timeDecimals = point < 0 ? 0 : int(written.size()) - point - 1;
        intervalCode = choice.value;
        link->setFrequency("", choice.frequency);
        setEditControlsEnabled(false);
        clearTable();
        connectData(true);
        // Must come before setStopCriteria, which would otherwise still use the single mode's
        // limit after a change of mode.
        collectMode = 0;
        setStopCriteria();
        if (triggerActive) {
            QToolTip::showText(mapToGlobal(rect().center()), tr("当前为触发采集模式"), this);
        }
    }},
    {500, [this] {
        link->startContinuouslyCollect({});
        collectRunning = true;
    }}});
    // Runs right after the steps are scheduled, before the first of them, so the old totals are
    // gone when data starts to arrive.
    statistics.clear();
    collectVariables = varInfoByName.keys();
    toolBar->setStartEnabled(false);
    toolBar->setSingleEnabled(false);
    toolBar->setStopEnabled(true);
}

// Stops the link and cuts the data connection at once; the controls come back through stopChain.
// It serves the button, the end of a run and the loss of a logger alike.
void plotTableWidget::stopButtonClicked()
{
    toolBar->setAuxWidgetHidden(true);
    link->stopCollect("");
    connectData(false);
    feedback->stop();
    stopChain();
}

// Returns the page to idle in two delayed steps: first the edit controls and the idle interval,
// then collecting and the buttons. Start stays disabled until the last step.
void plotTableWidget::stopChain()
{
    runBegun = false;
    steps.run({{500, [this] {
                    setEditControlsEnabled(true);
                    link->setFrequency("", 200.0);
                }},
               {500, [this] {
                    // The loggers go on measuring while idle. connectData(false) has cut the slot
                    // off, so these samples do not reach the table.
                    link->startContinuouslyCollect({});
                    toolBar->setStartEnabled(true);
                    toolBar->setSingleEnabled(true);
                    toolBar->setStopEnabled(false);
                    collectRunning = false;
                    collectVariables.clear();
                    globalControl::instance()->setCollecting(false);
                }}});
}

// Takes a single point. The first press starts a run in single mode; later presses during that run
// just arm the slots for one more row. Single points and a trigger exclude each other.
void plotTableWidget::signalButtonClicked()
{
    if (triggerActive) {
        MyMessageBox::exec(this, tr("提醒"), tr("触发采集模式下无法单次采集"));
        return;
    }
    bool shown = false;
    for (int column = firstVariableColumn; column < dataTable->tableData()->columnCount(); ++column)
        shown = shown || dataTable->isColumnShown(column);
    if (!shown) {
        MyMessageBox::exec(this, tr("选择变量"), tr("请至少选择一个变量"), 0, 0, QSize(600, 300));
        return;
    }
    if (collectRunning && collectMode == 1) {
        link->triggerAddVarValue();
        // The slots are armed 200 ms after the press, so records that arrive before then do not
        // fill the new row.
        delayCall(this, 200, [this] {
            for (singlePointSlot &slot : singleRows)
                slot.armed = true;
            singleArmed = true;
        });
        return;
    }
    // Coming from continuous mode the user is asked about the change of mode; within single mode
    // the question is about an unsaved run. Just one of the two appears.
    if (collectMode == 0) {
        if (MyMessageBox::exec(this, tr("提示"), tr("切换采集模式会清除数据"), 0, 1) != 1)
            return;
    } else if (!UnsavedRun::mayDiscardAround(this, this)) {
        return;
    }
    link->stopCollect("");
    globalControl::instance()->setCollecting(true);
    toolBar->setAuxWidgetHidden(false);
    runBegun = true;
    steps.run({{500, [this] {
        collectMode = 1;
        setStopCriteria();
        // The connection is queued, so its samples wait until this step has returned to the event
        // loop and find the cleared table and the new slots.
        connectData(true);
        clearTable();
        // Slots are made for the shown columns, armed and starting at row 0. This follows
        // clearTable, which may have removed columns of lost variables.
        singleRows.clear();
        for (int column = firstVariableColumn; column < dataTable->tableData()->columnCount(); ++column)
            if (dataTable->isColumnShown(column))
                singleRows[dataTable->tableData()->headerData(column, Qt::Horizontal, HeaderKeyRole).toString()] = {
                    true, 0};
        setEditControlsEnabled(false);
        link->startContinuouslyCollect({});
        link->triggerAddVarValue();
        collectRunning = true;
        singleArmed = true;
    }}});
    statistics.clear();
    collectVariables.clear();
    sampleCount = 0;
    for (const QString &name : sensorInfoByName.keys())
        collectVariables << name;
    toolBar->setStartEnabled(false);
    // Stays enabled during the run, because the next press takes the next point.
    toolBar->setSingleEnabled(true);
    toolBar->setStopEnabled(true);
}

void plotTableWidget::triggerButtonClicked()
{
    QList<RealSensorInfo> sensors;
    // Goes by all known variables, so one without a sensor of its own adds a default entry to the
    // list.
    for (const QString &name : varInfoByName.keys())
        sensors << sensorInfoByName.value(name);
    triggerDialog->loadDeviceVariables(sensors);
    placeOverWindow(triggerDialog, this);
    triggerDialog->show();
}

void plotTableWidget::dropTriggerClicked()
{
    // Both flags are needed: isCollecting covers the time between pressing start and the moment
    // collectRunning is set.
    if (!collectRunning && !globalControl::instance()->isCollecting()) {
        triggerButtonClicked();
        return;
    }
    MyMessageBox::exec(this, tr("提醒"),
                       triggerActive ? tr("关闭触发采集前请先停止采集") : tr("开启触发采集前请先停止采集"));
}

// Applies or removes the trigger. The criteria get a parent node with two children, one carrying
// the trigger's text and one for the upside state.
void plotTableWidget::TriggerApply(bool switchStatus, QString trigger)
{
    if (switchStatus) {
        criteriaDescription both;
        both.nodeType = 1;
        criteriaDescription variable;
        variable.criterionKind = 2;
        variable.valueText = trigger.toStdString();
        criteriaDescription upside;
        upside.criterionKind = 4;
        upside.valueText = "1";
        both.children = {variable, upside};
        criteria->setCriteria(both);
        triggerButton->setStyleSheet(sideButtonSheet(3));
    } else {
        criteria->resetCriteria();
        triggerButton->setStyleSheet(sideButtonSheet(2));
    }
    // Read elsewhere: it switches writeContinuous to the records' own times and makes
    // signalButtonClicked refuse.
    triggerActive = switchStatus;
}

void plotTableWidget::FeedbackControlTrigger(bool switchStatus, QString vName, int condition, double conditionValue)
{
    // Switching off is passed on as an empty variable name.
    feedback->set(switchStatus ? vName : QString(), condition, conditionValue);
}

// ---- statistics, editing, export, curves -------------------------------------

void plotTableWidget::setEditControlsEnabled(bool enabled)
{
    variableList->setEnabled(enabled);
    editButton->setEnabled(enabled);
    drawButton->setEnabled(enabled);
    deleteButton->setEnabled(enabled);
    // Edit mode ends whichever way the controls are switched, so a run never starts with an
    // editable table and the user has to press edit again afterwards.
    dataTable->setEditable(false);
    editButton->setProperty("status", false);
    editButton->setIcon(QIcon(enabled ? QStringLiteral(":/new/prefix1/edit") : QStringLiteral(":/new/prefix1/editDisEnable")));
    drawButton->setIcon(QIcon(enabled ? QStringLiteral(":/new/prefix1/darw") : QStringLiteral(":/new/prefix1/darw1")));
    deleteButton->setIcon(QIcon(enabled ? QStringLiteral(":/new/prefix1/dalete") : QStringLiteral(":/new/prefix1/delete3")));
}

void plotTableWidget::editClicked()
{
    const bool status = !editButton->property("status").toBool();
    editButton->setProperty("status", status);
    dataTable->setEditable(status);
    editButton->setIcon(QIcon(status ? QStringLiteral(":/new/prefix1/editEnable") : QStringLiteral(":/new/prefix1/edit")));
}

// Gives no value for a cell whose text is not a number, so blank cells are left out of statistics
// and curves instead of counting as zero.
std::optional<double> plotTableWidget::cellValue(int row, int column) const
{
    return typedNumberOrNone(dataTable->tableData()->text(row, column));
}

// Recomputes the statistics from the cells, after edits and deletions that the running totals of
// addStatistic cannot follow. During a run those totals are kept up by the writers, so it returns
// early.
void plotTableWidget::updateCalculateValue()
{
    qCDebug(lcCollection) << "updateCalculateValue - collectState:" << collectRunning;
    if (collectRunning)
        return;
    TableWidgetEx::tableModel *model = dataTable->tableData();
    for (int column = firstVariableColumn; column < model->columnCount(); ++column) {
        const QVariant header = model->headerData(column, Qt::Horizontal, HeaderVarInfoRole);
        if (!header.isValid())
            continue;
        const QString name = model->headerData(column, Qt::Horizontal, HeaderKeyRole).toString();
        columnStatistics s;
        for (int row = 0; row < model->storedRows(); ++row) {
            const std::optional<double> v = cellValue(row, column);
            if (!v)
                continue;
            if (s.count == 0) {
                s = {*v, *v, *v, *v, 1};
                continue;
            }
            s.max = std::max(s.max, *v);
            s.min = std::min(s.min, *v);
            s.sum += *v;
            ++s.count;
        }
        const int statColumn = statisticsTable->columnOfVariable(name);
        // A column without numbers loses its entry, and its four cells are blanked here because
        // writeStatistics visits only the variables in the map. A missing statistics column is
        // allowed.
        if (s.count == 0) {
            statistics.remove(name);
            for (int row = 0; row < statisticsRows && statColumn >= 0; ++row)
                statisticsTable->setCellText(row, statColumn, QString());
            continue;
        }
        s.average = s.sum / double(s.count);
        statistics[name] = s;
    }
    writeStatistics();
}

// After an edit by hand, recalculates the variables in the same row that depend on the edited one,
// then the statistics. Changes outside edit mode, such as live rows, end at the first test.
void plotTableWidget::dataTableItemChanged(const QModelIndex &item)
{
    if (!editButton->property("status").toBool() || item.column() < firstVariableColumn)
        return;
    TableWidgetEx::tableModel *model = dataTable->tableData();
    const int row = item.row();
    const int column = item.column();
    const QString text = model->text(row, column);
    // The text handled last is kept with the cell under this role; a signal that brings no new
    // text ends here.
    if (text == model->cellData(row, column, Qt::UserRole + 4).toString())
        return;
    // Stored before the dependants are written, so that a repeated signal for this cell stops at
    // the comparison above.
    model->setExtra(row, column, Qt::UserRole + 4, text);
    if (!text.isEmpty()) {
        const varNameInfo edited = model->headerData(column, Qt::Horizontal, HeaderVarInfoRole).value<varNameInfo>();
        // Collects the numbers of the row by variable name as input for the formulas. Cells
        // without a number are left out rather than passed as zero.
        CalculatorInfo values;
        for (int c = firstVariableColumn; c < model->columnCount(); ++c) {
            const QVariant header = model->headerData(c, Qt::Horizontal, HeaderVarInfoRole);
            if (!header.isValid())
                continue;
            if (const std::optional<double> v = cellValue(row, c))
                values.variables[header.value<varNameInfo>().varName] = *v;
        }
        for (const std::string &dependant : edited.beRelatedVariableList) {
            const QString name = QString::fromStdString(dependant);
            if (!varInfoByName.contains(name))
                continue;
            const varNameInfo &formula = varInfoByName[name];
            // Each dependant gets its own copy of the inputs, with its own formula put in.
            CalculatorInfo request = values;
            request.formula = formula.formula;
            const double result = link->calculatorFormula(request);
            dataTable->setData(name, result, row);
        }
    }
    updateCalculateValue();
}

bool plotTableWidget::exportCsv(const QString &fileName)
{
    // The shown columns as they stand, written off the window's thread.
    const QString separator = listSeparator();
    TableWidgetEx::tableModel *model = dataTable->tableData();
    QStringList headers;
    std::vector<TableWidgetEx::tableModel::ColumnCells> cells;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (!dataTable->isColumnShown(column))
            continue;
        headers << dataTable->headerText(column);
        qCDebug(lcCollection) << "exportFile headerData:" << headers.last();
        cells.push_back(model->columnCells(column));
    }
    const int rows = model->storedRows();
    struct Written
    {
        bool whole = false;
        QString error;
    };
    // The worker gets its own captures and does not touch the widgets; headers, columns and row
    // count were gathered before it starts. The result comes back here, where the message boxes
    // can be shown.
    const Written written = waitOffThread<Written>([fileName, separator, headers, cells = std::move(cells), rows] {
        Written w;
        w.whole = replaceFile(fileName, [&](QIODevice &file) {
            QString text;
            // A separator follows each field, the last one too: a header line of a and b with a
            // semicolon reads a;b; before the line break.
            for (const QString &header : headers)
                text += csvField(header, separator) + separator;
            text += QLatin1Char('\n');
            bool whole = true;
            const auto flush = [&] {
                const QByteArray bytes = text.toUtf8();
                // A short write makes the flag false for good, which ends the row loop and is
                // returned to replaceFile.
                whole = whole && file.write(bytes) == bytes.size();
                text.resize(0); // keeps the buffer
            };
            for (int row = 0; row < rows && whole; ++row) {
                // A column shorter than the table yields empty fields, so that the columns after
                // it keep their places.
                for (const TableWidgetEx::tableModel::ColumnCells &column : cells)
                    text += csvField(row < column.rows() ? column.text(row) : QString(), separator) + separator;
                text += QLatin1Char('\n');
                // Written out whenever more than 65536 characters have gathered, so a long table
                // is not held in memory as one text. The flush after the loop writes the rest.
                if (text.size() > (1 << 16))
                    flush();
            }
            flush();
            return whole;
        }, &w.error);
        return w;
    });
    if (!written.whole) {
        MyMessageBox::exec(this, tr("导出"), tr("导出失败：%1").arg(written.error));
        return false;
    }
    MyMessageBox::exec(this, tr("导出"), tr("导出成功！"));
    return true;
}

void plotTableWidget::shareClicked()
{
    // Proposes a name made from the current time; its format has no colon, which Windows does not
    // allow in file names. An empty answer means that nothing is exported.
    const QString proposed = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QLatin1Char('/') +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hhmm"));
    const QString fileName = askSaveFileName(this, tr("Export to CSV"), proposed, tr("EXCEL files (*.csv);"));
    if (!fileName.isEmpty())
        exportCsv(fileName);
}

drawStruct plotTableWidget::drawRequest(const drawInfo &choice) const
{
    drawStruct plot;
    const auto axis = [this](const QString &key, varNameInfo &variable, RealSensorInfo &sensor) {
        setDrawAxis(key, {}, variable, sensor);
        if (key != QLatin1String("time") && key != QLatin1String("index")) {
            variable = varInfoByName.value(key);
            sensor = sensorInfoByName.value(key);
        }
    };
    axis(choice.xVName, plot.xVar, plot.xSensor);
    axis(choice.yVName, plot.yVar, plot.ySensor);
    plot.showPoints = choice.isPoint;
    plot.showLine = choice.isLine;
    const int xColumn = dataTable->columnOfVariable(choice.xVName);
    const int yColumn = dataTable->columnOfVariable(choice.yVName);
    // Without both columns the request goes back with its axes and style but no points.
    if (xColumn < 0 || yColumn < 0)
        return plot;
    for (int row = 0; row < dataTable->tableData()->storedRows(); ++row) {
        const std::optional<double> x = cellValue(row, xColumn);
        const std::optional<double> y = cellValue(row, yColumn);
        // A row gives a point only if both cells hold a number. With x filled and y blank the row
        // is left out.
        if (x && y)
            plot.points.insert(*x, *y);
    }
    return plot;
}

void plotTableWidget::drawClicked()
{
    QMap<QString, QString> shown;
    TableWidgetEx::tableModel *model = dataTable->tableData();
    for (int column = firstVariableColumn; column < model->columnCount(); ++column)
        if (dataTable->isColumnShown(column))
            shown.insert(model->headerData(column, Qt::Horizontal, HeaderKeyRole).toString(),
                         dataTable->headerText(column));
    // The dialog starts with points on and the line off, and a curve is requested only if it
    // returns 1.
    drawInfo choice;
    choice.isPoint = true;
    choice.isLine = false;
    if (drawSelectionBox::exec(this, shown, choice) == 1)
        emit drawPlot(drawRequest(choice));
}

QList<DocumentColumn> plotTableWidget::documentColumns() const
{
    QList<DocumentColumn> columns;
    TableWidgetEx::tableModel *model = dataTable->tableData();
    // Starts after the row number but includes the time column, which the loops over variables
    // leave out.
    for (int column = 1; column < model->columnCount(); ++column) {
        if (!dataTable->isColumnShown(column))
            continue;
        const varNameInfo info = model->headerData(column, Qt::Horizontal, HeaderVarInfoRole).value<varNameInfo>();
        QString name = QString::fromStdString(info.name);
        // The time column was added without variable information, so its info is a default one
        // with an empty name; the header text is used instead.
        if (name.isEmpty())
            name = dataTable->headerText(column);
        // The cells as they stand, their texts made where the document is written.
        DocumentColumn cells(QString::fromStdString(info.varName),
                             documentHeading(name, QString::fromStdString(info.unit)));
        cells.cells = std::make_shared<const TableCells>(model->columnCells(column));
        columns.append(std::move(cells));
    }
    return columns;
}
