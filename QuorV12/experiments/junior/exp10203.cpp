/*
 * Times a worm between two light gates and works out its speeds in a table of surfaces and runs.
 * Sensor information enables the start button; during a run updateDataLoggerData takes the stamps
 * of two different gates, applyRunTime writes their difference into the selected time cell, and
 * the run ends. Speeds and means follow from there, or from a length typed later. The table's
 * selection decides where the next time lands, so itemSelectChange keeps it at one time cell with
 * its speed. The running, armed, lastChannel and startStamp fields carry a run from one delivery
 * to the next.
 */
#include "exp10203.h"

#include "exp10203itemdelegate.h"
#include "exp10203labelex.h"

#include "dialogs/ptforpx.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"
#include "shell/base/typednumbers.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <tuple>

namespace Exp10203 {

namespace {

constexpr uint32_t kGateSensor = 97;
// Rows 0 and 1 are headers and surfaces begin at row 2. Column 0 names the surface, times stand in
// columns 2, 4 and 6 with their speeds in 3, 5 and 7, and the mean is in 8.
constexpr int kFirstSurfaceRow = 2;
constexpr int kLengthColumn = 1;
constexpr int kFirstRunColumn = 2; // time; the speed beside it
// The last time column, not the last column of the runs: its speed lies in column 7.
constexpr int kLastRunColumn = 6;
constexpr int kAverageColumn = 8;
// The number beside a time, speed or mean cell's text.
constexpr int kNumberRole = Qt::UserRole;

const QColor kHeaderColour(7, 127, 123);
const QColor kSurfaceColour(209, 40, 113);
const QColor kCellColour(222, 223, 254);

bool isTimeColumn(int column)
{
    return column >= kFirstRunColumn && column <= kLastRunColumn && column % 2 == 0;
}

} // namespace

Exp10203::Exp10203(QWidget *parent)
    : QWidget(parent), bleButton(new QToolButton(this)), mainButton(new QToolButton(this)),
      printScreenButton(new QToolButton(this)), titleLabel(new QLabel), addToolButton(new QToolButton(this)),
      timeDisplay(new labelEx), tableWidget(new QTableWidget(7, 9)), buttonBar(new QWidget),
      startToolButton(new QToolButton), stopToolButton(new QToolButton), removeToolButton(new QToolButton),
      clearToolButton(new QToolButton)
{
    // Closing deletes the window, so mainClicked ends its life and nothing may use it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    initUi();
    connectDataLogger();
}

Exp10203::~Exp10203() = default;

QLabel *Exp10203::timeLabel() const
{
    return timeDisplay->valueLabel();
}

void Exp10203::initUi()
{
    const QFont cellFont = experimentFont(uiPointSize(14));
    QTableWidget *t = tableWidget;
    t->setItemDelegate(new ItemDelegate(t));
    const QString runs[] = {tr("第一次"), tr("第二次"), tr("第三次")};
    const QString surfaces[] = {tr("粗糙"), tr("光滑"), tr("自定义") + tr("一"), tr("自定义") + tr("二"),
                                tr("自定义") + tr("三")};
    for (int row = 0; row < t->rowCount(); ++row) {
        for (int column = 0; column < t->columnCount(); ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(Qt::black);
            item->setFont(cellFont);
            // The flags decide what the commands can reach. Surface names and lengths can be
            // edited but not selected, run cells can be selected but not edited, and the mean is
            // neither. A measured time or a removal therefore goes to run cells only.
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (row < kFirstSurfaceRow) {
                item->setBackground(kHeaderColour);
            } else {
                item->setBackground(column == 0 ? kSurfaceColour : kCellColour);
                if (column <= kLengthColumn)
                    flags |= Qt::ItemIsEditable;
                else if (column < kAverageColumn)
                    flags |= Qt::ItemIsSelectable;
            }
            item->setFlags(flags);
            t->setItem(row, column, item);
        }
    }
    t->item(0, 0)->setText(tr("表面属性"));
    t->item(0, 1)->setText(headerText(tr("长度"), tr("m")));
    t->item(0, kAverageColumn)->setText(tr("平均速度") + QLatin1Char('\n') + unitText(tr("m/s")));
    // Merges the two header rows where a column has no second heading.
    for (int column : {0, 1, kAverageColumn})
        t->setSpan(0, column, 2, 1);
    for (int run = 0; run < 3; ++run) {
        const int column = kFirstRunColumn + 2 * run;
        t->item(0, column)->setText(runs[run]);
        t->setSpan(0, column, 1, 2);
        t->item(1, column)->setText(headerText(tr("时间"), tr("s")));
        t->item(1, column + 1)->setText(headerText(tr("速度"), tr("m/s")));
    }
    // Needs one name for each surface row: 7 rows less 2 headers make the 5 entries of surfaces.
    for (int row = kFirstSurfaceRow; row < t->rowCount(); ++row)
        t->item(row, 0)->setText(surfaces[row - kFirstSurfaceRow]);
    for (int row = lastVisibleRow + 1; row < t->rowCount(); ++row)
        t->setRowHidden(row, true);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectItems);
    t->setFocusPolicy(Qt::NoFocus);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setStyleSheet(QStringLiteral("QTableWidget{background:transparent;gridline-color:#ffffff;border:none;}"
                                    "QTableWidget::item:selected{background:rgb(188,190,249);color:#000000;}"));
    // The properties remember the run cell last chosen. itemSelectChange reads them when nothing
    // selectable is selected, so they need a valid cell from the beginning.
    t->setProperty("selectRow", kFirstSurfaceRow);
    t->setProperty("selectColumn", kFirstRunColumn);
    t->item(kFirstSurfaceRow, kFirstRunColumn)->setSelected(true);
    t->item(kFirstSurfaceRow, kFirstRunColumn + 1)->setSelected(true);

    const std::tuple<QToolButton *, const char *, const char *> commands[] = {
        {startToolButton, QT_TR_NOOP("开始"), ":/new/ProprietaryExp/bi_startBtnDisable"},
        {stopToolButton, QT_TR_NOOP("停止"), ":/new/ProprietaryExp/bi_stopBtnDisable"},
        {removeToolButton, QT_TR_NOOP("删除"), ":/new/ProprietaryExp/bi_deleteBtnNormal"},
        {clearToolButton, QT_TR_NOOP("清屏"), ":/new/ProprietaryExp/bi_clearBtnNormal"},
    };
    for (const auto &[button, text, icon] : commands) {
        button->setText(tr(text));
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(experimentFont(32));
        button->setStyleSheet(buttonSheet("QToolButton", QStringLiteral("color:#000000;background:transparent;border:none;")));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Start stays off until updateDataLoggerSensorInfo finds a gate.
    startToolButton->setEnabled(false);
    stopToolButton->setEnabled(false);
    buttonBar->setObjectName(QStringLiteral("buttonBar"));
    buttonBar->setStyleSheet(QStringLiteral("#buttonBar{background:#ffffff;}"));
    buttonBar->setAttribute(Qt::WA_StyledBackground);
    stretchBox(QBoxLayout::LeftToRight,
               {boxItem(1), {startToolButton, 1}, boxItem(1), {stopToolButton, 1}, boxItem(1),
                {removeToolButton, 1}, boxItem(1), {clearToolButton, 1}, boxItem(1)},
               buttonBar)
        ->setContentsMargins(0, 10, 0, 10);

    titleLabel->setText(tr("观察蚯蚓的运动"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setFont(experimentFont(38));
    titleLabel->setStyleSheet(QStringLiteral("color:#000000;background:#ffffff;"));
    titleLabel->setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(245, 247, 253));
    setPalette(background);
    setAutoFillBackground(true);

    // The stretches of each of these three rows add up to 1024, so one unit is equally wide in all
    // of them and the parts line up: 377 + 274 + 373, 41 + 942 + 41, 332 + 360 + 332. A change to
    // one number needs its counterpart in the same row.
    QBoxLayout *displayRow = stretchBox(QBoxLayout::LeftToRight, {boxItem(377), {timeDisplay, 274}, boxItem(373)});
    QBoxLayout *tableRow = stretchBox(QBoxLayout::LeftToRight, {boxItem(41), {tableWidget, 942}, boxItem(41)});
    QBoxLayout *barRow = stretchBox(QBoxLayout::LeftToRight, {boxItem(332), {buttonBar, 360}, boxItem(332)});
    stretchBox(QBoxLayout::TopToBottom,
               {{titleLabel, 80}, boxItem(19), {displayRow, 184}, boxItem(59), {tableRow, 252}, boxItem(82),
                {barRow, 82}, boxItem(18)},
               this);

    // These buttons lie in no layout; adjustLayout places them over the title. They became
    // children of the window before the title label did, so without raise() its filled background
    // would cover them.
    const std::tuple<QToolButton *, const char *, titleBarAction> bar[] = {
        {mainButton, ":/new/ProprietaryExp/JuniorMiddleBiologyMain", titleBarAction::backToList},
        {printScreenButton, ":/new/ProprietaryExp/JuniorMiddleBiologyPhoto", titleBarAction::screenshot},
        {bleButton, ":/new/ProprietaryExp/JuniorMiddleBiologyBLE", titleBarAction::loggerLink},
    };
    const int side = PtForPx::ptToPx(35);
    for (const auto &[button, icon, action] : bar) {
        makeTitleBarButton(button, QString::fromLatin1(icon), action);
        button->setIconSize(QSize(side, side));
        button->raise();
    }
    addToolButton->setIcon(QIcon(QStringLiteral(":/new/ProprietaryExp/bi_pluseBtnBg")));
    addToolButton->setAccessibleName(tr("添加一行"));
    addToolButton->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}"));
    addToolButton->raise();

    // Connected after the table is filled, so the setup above does not set off these slots. Queued
    // delivery runs them once the table has finished its own handling of the click or edit, when
    // they may change selection and cells freely.
    connect(tableWidget, SIGNAL(itemSelectionChanged()), this, SLOT(itemSelectChange()), Qt::QueuedConnection);
    connect(tableWidget, SIGNAL(itemChanged(QTableWidgetItem*)), this, SLOT(on_tableWidget_itemChanged(QTableWidgetItem*)),
            Qt::QueuedConnection);
    const std::pair<QToolButton *, const char *> connections[] = {
        {mainButton, SLOT(mainClicked())},          {printScreenButton, SLOT(printScreenClicked())},
        {addToolButton, SLOT(addClicked())},        {startToolButton, SLOT(startClicked())},
        {stopToolButton, SLOT(stopClicked())},      {removeToolButton, SLOT(removeClicked())},
        {clearToolButton, SLOT(clearClicked())},
    };
    for (const auto &[button, slot] : connections)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
}

void Exp10203::connectDataLogger()
{
    facade = connectDataLoggerOf(this);
}

void Exp10203::setCommandState(QToolButton *button, bool on, const char *onIcon, const char *offIcon)
{
    button->setEnabled(on);
    button->setIcon(QIcon(QString::fromLatin1(on ? onIcon : offIcon)));
}

void Exp10203::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // Rebuilt from nothing on each call, so a gate missing from the map is dropped.
    timerSensors = {};
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (sensor.sensorID != kGateSensor)
            continue;
        // Takes the first two gates in the order of the map's keys; a third is not looked at.
        std::optional<RealSensorInfo> &slot = timerSensors[0] ? timerSensors[1] : timerSensors[0];
        slot = sensor;
        if (timerSensors[1])
            break;
    }
    if (timerSensors[0]) {
        // A run under way keeps its buttons and its display as long as one gate is left.
        if (running)
            return;
        timeLabel()->setText(QLocale().toString(0.0, 'f', 2));
        setCommandState(startToolButton, true, ":/new/ProprietaryExp/bi_startBtnNormal",
                        ":/new/ProprietaryExp/bi_startBtnDisable");
        setCommandState(stopToolButton, false, ":/new/ProprietaryExp/bi_stopBtnNormal",
                        ":/new/ProprietaryExp/bi_stopBtnDisable");
        return;
    }
    timeLabel()->setText(tr("无传感器"));
    // timerSensors is already empty here, so stopClicked leaves the start button off.
    if (running)
        stopClicked();
    setCommandState(startToolButton, false, ":/new/ProprietaryExp/bi_startBtnNormal",
                    ":/new/ProprietaryExp/bi_startBtnDisable");
    setCommandState(stopToolButton, false, ":/new/ProprietaryExp/bi_stopBtnNormal",
                    ":/new/ProprietaryExp/bi_stopBtnDisable");
}

void Exp10203::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    showLoggerLink(bleButton, followLoggerStatus(connectedDevices, dataLoggerInfo),
                   {QStringLiteral(":/new/ProprietaryExp/JuniorMiddleBiologyBLEHL"),
                    QStringLiteral(":/new/ProprietaryExp/JuniorMiddleBiologyBLE")});
}

void Exp10203::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // Edges outside a run must not set startStamp or arm a measurement.
    if (!running)
        return;
    const auto ofTimer = [this](const dataLoggerDataInfo &reading) {
        for (const std::optional<RealSensorInfo> &sensor : timerSensors)
            if (sensor && isReadingOf(reading, *sensor))
                return true;
        return false;
    };
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &reading : samples) {
            // The gates' own edges only (not the timings the logger link
            // derives from them), and of those the restoring ones: the worm
            // has passed the gate.
            if (reading.sensorID != kGateSensor || !ofTimer(reading))
                continue;
            qCDebug(lcQuorExperiments) << "d.virtualChannel:" << reading.virtualChannel;
            qCDebug(lcQuorExperiments) << "dataChannel:" << lastChannel;
            if (reading.valid)
                continue;
            // The worm has passed the same gate again, so timing begins anew from the later stamp.
            // With stamps 1000 and 1400 at one gate and 3900 at the other, the time is 2500 / 1000
            // = 2.50 s.
            if (reading.virtualChannel == lastChannel) {
                startStamp = reading.GDMTime;
                continue;
            }
            lastChannel = reading.virtualChannel;
            // The first gate of a run only arms it and sets the stamp. Which of the two gates
            // comes first does not matter.
            if (!armed) {
                armed = 1;
                startStamp = reading.GDMTime;
                continue;
            }
            // The outer loop goes channel by channel, not by time, so in one delivery the gate
            // handled second may carry the earlier stamp. The absolute value keeps the time
            // positive in that order too.
            applyRunTime(std::fabs(reading.GDMTime - startStamp) / 1000.0);
            stopClicked();
        }
    }
}

// Writes the time into the selected pair, has the speed and the mean follow, and moves the
// selection to the next run. With fewer than two cells selected the time is only displayed. The
// list is sorted because selectedItems() promises no order and the first entry must be the time
// cell.
void Exp10203::applyRunTime(double seconds)
{
    timeLabel()->setText(QLocale().toString(seconds, 'f', 2));
    QList<QTableWidgetItem *> selected = tableWidget->selectedItems();
    std::sort(selected.begin(), selected.end(),
              [](const QTableWidgetItem *a, const QTableWidgetItem *b) { return a->column() < b->column(); });
    if (selected.size() >= 2) {
        const int row = selected.first()->row();
        const int timeColumn = selected.first()->column();
        setCell(row, timeColumn, typedNumberText(seconds, 'f', 2), roundedToDecimals(seconds, 2));
        updateSpeed(row, timeColumn);
        int nextRow = row;
        int nextColumn = timeColumn + 2;
        // From column 6 the next would be 8, the mean, so the selection goes to column 2 of the
        // next row. On the last visible row it stays at column 6, and the next run overwrites that
        // time.
        if (nextColumn > kLastRunColumn) {
            nextColumn = timeColumn;
            if (row + 1 <= lastVisibleRow) {
                nextRow = row + 1;
                nextColumn = kFirstRunColumn;
            }
        }
        {
            // The selection passes through half-finished states here. Blocked signals keep those
            // from queuing itemSelectChange, which is called directly afterwards to add the speed
            // cell and remember the place.
            const QSignalBlocker quiet(tableWidget);
            for (QTableWidgetItem *item : selected)
                item->setSelected(false);
            tableWidget->item(nextRow, nextColumn)->setSelected(true);
        }
        itemSelectChange();
    }
    // The list was copied before the selection moved, so this is still the row that received the
    // time.
    if (!selected.isEmpty())
        updateAverage(selected.first()->row());
}

// Divides the row's length by the time in timeColumn and writes the result one column to the
// right: 0.25 m in 2.50 s gives 0.1000. A missing length or time, or a time of zero, blanks the
// speed, so no old value stays beside a changed one.
void Exp10203::updateSpeed(int row, int timeColumn)
{
    const std::optional<double> length = cellNumber(row, kLengthColumn);
    const std::optional<double> time = cellNumber(row, timeColumn);
    if (length && time && *time != 0.0) {
        const double speed = *length / *time;
        setCell(row, timeColumn + 1, typedNumberText(speed, 'f', 4), roundedToDecimals(speed, 4));
    } else {
        setCell(row, timeColumn + 1, QString(), std::nullopt);
    }
}

// Averages the speeds themselves, not total length over total time, and passes over blank ones. It
// takes at least two: 0.1000 and 0.1200 give 0.1100, while a single speed leaves the mean blank.
void Exp10203::updateAverage(int row)
{
    double sum = 0.0;
    int count = 0;
    for (int column = kFirstRunColumn + 1; column < kAverageColumn; column += 2) {
        if (const std::optional<double> speed = cellNumber(row, column)) {
            sum += *speed;
            ++count;
        }
    }
    if (count >= 2) {
        const double mean = sum / count;
        setCell(row, kAverageColumn, typedNumberText(mean, 'f', 4), roundedToDecimals(mean, 4));
    } else {
        setCell(row, kAverageColumn, QString(), std::nullopt);
    }
}

// Stores the number beside the text so later calculations need not parse what is displayed. Both
// must change together: a blank text with an old number, or the reverse, would part the display
// from the arithmetic. No number clears the role.
void Exp10203::setCell(int row, int column, const QString &text, std::optional<double> number)
{
    QTableWidgetItem *item = tableWidget->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        tableWidget->setItem(row, column, item);
    }
    item->setData(kNumberRole, number ? QVariant(*number) : QVariant());
    item->setText(text);
}

// An empty text means no value, whatever the role holds. Lengths are typed by the user and carry
// no stored number, so they reach the parser in the last line.
std::optional<double> Exp10203::cellNumber(int row, int column) const
{
    const QTableWidgetItem *item = tableWidget->item(row, column);
    if (!item || item->text().isEmpty())
        return std::nullopt;
    const QVariant number = item->data(kNumberRole);
    if (number.isValid())
        return number.toDouble();
    // A typed length, in the locale the table shows.
    return typedNumberOrNone(item->text());
}

// Brings any selection back to one time cell and its speed. Clicking the speed in column 5 gives
// timeColumn 4 and selects columns 4 and 5. The queued signal that this causes runs the slot once
// more, finds the pair complete and changes nothing.
void Exp10203::itemSelectChange()
{
    if (selecting)
        return;
    selecting = true;
    const QList<QTableWidgetItem *> selected = tableWidget->selectedItems();
    QTableWidgetItem *run = nullptr;
    QTableWidgetItem *current = tableWidget->currentItem();
    // The current cell comes first because it is the one just clicked. After applyRunTime has
    // moved the selection, the current cell is still the old one and no longer selected, so the
    // loop below takes the first selectable cell.
    if (current && selected.contains(current) && (current->flags() & Qt::ItemIsSelectable))
        run = current;
    for (QTableWidgetItem *item : selected)
        if (!run && (item->flags() & Qt::ItemIsSelectable))
            run = item;
    if (run) {
        tableWidget->setProperty("selectRow", run->row());
        tableWidget->setProperty("selectColumn", run->column());
    } else {
        run = tableWidget->item(tableWidget->property("selectRow").toInt(), tableWidget->property("selectColumn").toInt());
    }
    const int row = run->row();
    // A cell that is no time is taken for the speed to its right, which holds because only columns
    // 2 to 7 can be selected.
    const int timeColumn = isTimeColumn(run->column()) ? run->column() : run->column() - 1;
    for (QTableWidgetItem *item : tableWidget->selectedItems())
        if (item->row() != row || (item->column() != timeColumn && item->column() != timeColumn + 1))
            item->setSelected(false);
    tableWidget->item(row, timeColumn)->setSelected(true);
    tableWidget->item(row, timeColumn + 1)->setSelected(true);
    selecting = false;
}

// Recalculates a row after its length was typed. Cells written by setCell come here as well; the
// column test turns away times, speeds and means, which keeps the recalculation from setting
// itself off again, and the blanks of clearClicked end at the empty-text test.
void Exp10203::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    if (!item || item->column() != kLengthColumn || item->row() < kFirstSurfaceRow || item->text().isEmpty())
        return;
    // A length that is no number leaves its row's speeds empty, and is said.
    if (!typedNumberOrNone(item->text()))
        refuseTypedNumber(this, item->text());
    const int row = item->row();
    // Only runs that have a time are recalculated; the others have no speed to bring up to date.
    for (int column = kFirstRunColumn; column <= kLastRunColumn; column += 2)
        if (cellNumber(row, column))
            updateSpeed(row, column);
    updateAverage(row);
}

void Exp10203::mainClicked()
{
    close();
}

void Exp10203::printScreenClicked()
{
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

// Reveals one of the rows that initUi hid. The button goes once the last one shows, and
// adjustLayout moves it down beside the new row until then.
void Exp10203::addClicked()
{
    if (lastVisibleRow >= tableWidget->rowCount() - 1)
        return;
    ++lastVisibleRow;
    tableWidget->setRowHidden(lastVisibleRow, false);
    if (lastVisibleRow == tableWidget->rowCount() - 1)
        addToolButton->hide();
    adjustLayout();
}

void Exp10203::startClicked()
{
    running = true;
    // The next gate passed must set a new stamp, not complete an earlier measurement.
    armed = 0;
    setCommandState(startToolButton, false, ":/new/ProprietaryExp/bi_startBtnNormal",
                    ":/new/ProprietaryExp/bi_startBtnDisable");
    setCommandState(stopToolButton, true, ":/new/ProprietaryExp/bi_stopBtnNormal",
                    ":/new/ProprietaryExp/bi_stopBtnDisable");
}

// Reached from the button, from a finished measurement and from the loss of the last gate. It
// leaves the table alone, so a time just written stays.
void Exp10203::stopClicked()
{
    running = false;
    setCommandState(startToolButton, timerSensors[0].has_value(), ":/new/ProprietaryExp/bi_startBtnNormal",
                    ":/new/ProprietaryExp/bi_startBtnDisable");
    setCommandState(stopToolButton, false, ":/new/ProprietaryExp/bi_stopBtnNormal",
                    ":/new/ProprietaryExp/bi_stopBtnDisable");
    armed = 0;
    // Were the old channel kept, a first passing at that gate would take the same-gate branch,
    // which sets the stamp without arming the run.
    lastChannel = -1;
}

void Exp10203::removeClicked()
{
    // The selection is a time with its speed, so both go together. The mean is then recalculated
    // and turns blank if fewer than two speeds remain.
    const QList<QTableWidgetItem *> selected = tableWidget->selectedItems();
    for (QTableWidgetItem *item : selected)
        setCell(item->row(), item->column(), QString(), std::nullopt);
    if (!selected.isEmpty())
        updateAverage(selected.first()->row());
}

void Exp10203::clearClicked()
{
    // Includes rows still hidden and leaves the surface names in column 0. Means are blanked
    // directly, so no recalculation is needed.
    for (int row = kFirstSurfaceRow; row < tableWidget->rowCount(); ++row)
        for (int column = kLengthColumn; column <= kAverageColumn; ++column)
            setCell(row, column, QString(), std::nullopt);
}

void Exp10203::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The icon size counts in a tool button's size hint, so large icons would keep the bar from
    // shrinking with the window. They are reduced first, and adjustLayout sizes them again from
    // the bar's new height after a short delay.
    for (QToolButton *button : {startToolButton, stopToolButton, removeToolButton, clearToolButton})
        button->setIconSize(QSize(1, 1));
    delayCall(this, 10, [this] { adjustLayout(); });
}

// Sizes what the layouts do not: columns, rows, icons and the buttons lying free over the window.
// It reads the current sizes of table, bar and title, so it must run after the layouts have
// settled.
void Exp10203::adjustLayout()
{
    QTableWidget *t = tableWidget;
    // The surface column is one and a half shares wide and the other eight divide the rest. A
    // width of 942 gives 104 × 1.5 = 156, then 786 / 8 = 98 each; whole-number division leaves 2
    // pixels over.
    const int first = int((t->width() / t->columnCount()) * 1.5);
    t->setColumnWidth(0, first);
    for (int column = 1; column < t->columnCount(); ++column)
        t->setColumnWidth(column, (t->width() - first) / (t->columnCount() - 1));
    // Hidden rows count too, so revealing one does not change the height of the others: 252 / 7 =
    // 36.
    const int rowHeight = t->height() / t->rowCount();
    for (int row = 0; row < t->rowCount(); ++row)
        t->setRowHeight(row, rowHeight);
    const int icon = buttonBar->height() / 2;
    for (QToolButton *button : {startToolButton, stopToolButton, removeToolButton, clearToolButton})
        button->setIconSize(QSize(icon, icon));

    // Margin and button side are 2 and 6 tenths of the title's height. At 80 that is 16 and 48, so
    // the right-hand buttons begin at w - 128 and w - 64 with 16 between them.
    const int h = titleLabel->height();
    const int w = titleLabel->width();
    const int a = int(h / 10.0 * 2);
    const int s = int(h / 10.0 * 6);
    mainButton->setGeometry(a, a, s, s);
    printScreenButton->setGeometry(w - 5 * a - s, a, s, s);
    bleButton->setGeometry(w - a - s, a, s, s);
    for (QToolButton *button : {mainButton, printScreenButton, bleButton})
        button->setIconSize(QSize(s, s)); // the icon as large as its button, not beyond it
    fitTitleFont(titleLabel, {mainButton, printScreenButton, bleButton});

    const int d = int(rowHeight / 10.0 * 6);
    // Adds up the rows above the last visible one, which gives that row's top edge. The button
    // sits at the table's right edge, 0.3 of a row below it; with rows of 36 its side is 21 and
    // its offset 10.
    int y = t->geometry().top();
    for (int row = 0; row < lastVisibleRow; ++row)
        if (!t->isRowHidden(row))
            y += t->rowHeight(row);
    addToolButton->setIconSize(QSize(d, d));
    addToolButton->setGeometry(t->geometry().right(), y + int(rowHeight * 0.3), d, d);
}

void Exp10203::closeEvent(QCloseEvent *event)
{
    // Sent before the event is accepted, while the window still exists; deletion follows the
    // close.
    emit closeSignals();
    event->accept();
}

} // namespace Exp10203
