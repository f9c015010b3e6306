/*
 * Holds what the cart's linear-motion windows share: the two sensors, the logger's preparation,
 * the sampling interval, the trailer, friction balancing and a set of widget builders. sensorCon
 * fills the position and velocity sensors, and once both are there the pages and the logger are
 * made ready. Streamed samples then pass through continuouslyCollectData, which offers them to the
 * friction balancer before the run, while single readings go to the speed field. The builders
 * return widgets for a window to place; intervalBox and speedEdit exist once per window and are
 * created in the constructor.
 */
#include "cartmotionexperiment.h"

#include "frictionbalancer.h"
#include "cartpicture.h"
#include "forcecart.h"
#include "qcellstablewidget.h"
#include "trailerwidget.h"

#include "charts/customplotex.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr quint64 kPositionSensor = 117;
constexpr quint64 kVelocitySensor = 256;
// Each entry of intervalBox carries both values, so the logger's code and the interval in seconds
// always come from the same choice.
constexpr int kRateCodeRole = Qt::UserRole;
constexpr int kSecondsRole = Qt::UserRole + 1;
constexpr int kFrictionDecimals = 1; // the cut of the friction dialog's speeds
// The acquisition words of the linear-motion runs; no force sensor, the live display after 800 ms.
const cartSetup kLoggerSetup{0, {0, 0, 2, 0, 0x20, 0x00, 0x22, 0x00}, 0, true};

QFont familyFont(int pointSize)
{
    return QFont(uiFontFamily, pointSize);
}

} // namespace

cartMotionExperiment::cartMotionExperiment(int experimentID, QWidget *parent)
    : experimentWidget(experimentID, parent),
      trailer(this), friction(new frictionBalancer(this, kFrictionDecimals))
{
    intervalBox = new QComboBox;
    intervalBox->setObjectName(QStringLiteral("intervalBox"));
    struct interval
    {
        const char *milliseconds;
        int rateCode;
        double seconds;
    };
    // "20" for example shows as 20 ms, gives the logger rate code 4 and counts as 0.02 s.
    for (const interval &choice : {interval{"10", 3, 0.01}, interval{"20", 4, 0.02}, interval{"50", 5, 0.05}}) {
        intervalBox->addItem(QLatin1String(choice.milliseconds) + tr("ms"));
        intervalBox->setItemData(intervalBox->count() - 1, choice.rateCode, kRateCodeRole);
        intervalBox->setItemData(intervalBox->count() - 1, choice.seconds, kSecondsRole);
    }
    // Until the user chooses, rateCode() is 4 and intervalSeconds() 0.02.
    intervalBox->setCurrentIndex(1);
    intervalBox->setMaximumHeight(40);
    intervalBox->setStyleSheet(QStringLiteral("background-color:#ffffff;"));
    intervalBox->setProperty("InitFontPointSize", 12);

    speedEdit = new QLineEdit;
    speedEdit->setObjectName(QStringLiteral("speedEdit"));
    speedEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;"));
    speedEdit->setAlignment(Qt::AlignCenter);
    // Display only: the user can't type here, showSpeed writes the text.
    speedEdit->setEnabled(false);
    speedEdit->setFont(familyFont(15));
    speedEdit->setProperty("InitFontPointSize", 15);
    showSpeed(0);

    // Queued, so the trailer is configured from the event loop after the panel has finished
    // emitting, not in the middle of its own handler.
    connect(trailer.panel(), &TrailerWidget::trailerConfiguration, this,
            &cartMotionExperiment::trailerConfiguration, Qt::QueuedConnection);
}

cartMotionExperiment::~cartMotionExperiment() = default;

// ---- sensors and the logger --------------------------------------------------------------

void cartMotionExperiment::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                                     QString unit)
{
    // Any other sensor ID yields null and is ignored.
    cartSensor *kept = sID == kPositionSensor ? &positionSensor : sID == kVelocitySensor ? &velocitySensor : nullptr;
    if (!kept || !kept->keep(deviceMac, sID, channel, vChannel, vName, unit))
        return;
    // A sensor lost and found again during a run leaves the run recording:
    // the pages are not made ready for a new Start, nor is the logger
    // prepared again.
    if (positionSensor && velocitySensor && !recording()) {
        sensorsReady();
        prepareLogger();
    }
}

void cartMotionExperiment::sensorDis(QString vName)
{
    dropFirstOf({&velocitySensor, &positionSensor}, vName);
}

void cartMotionExperiment::prepareLogger()
{
    // The conditions can be met in either order, sensors first or window first. Both sensorCon and
    // showEvent therefore call this, and a call that comes too early simply does nothing.
    if (isHidden() || !positionSensor || !velocitySensor)
        return;
    prepareCart(this, kLoggerSetup, channelsOf({&positionSensor, &velocitySensor}), nullptr);
}

void cartMotionExperiment::showEvent(QShowEvent *event)
{
    // The base class handles the event first; the logger is prepared only after that.
    experimentWidget::showEvent(event);
    if (takeFirstShow())
        prepareLogger();
}

std::vector<int> cartMotionExperiment::runChannels() const
{
    // Velocity comes first here and in balanceFrictionClicked, whereas prepareLogger lists the
    // position first.
    return channelsOf({&velocitySensor, &positionSensor});
}

// True means the run must not start. A missing device is explained to the user; an empty channel
// list refuses without a message.
bool cartMotionExperiment::refuseStart()
{
    if (!deviceConnected) {
        warn(tr("请先连接设备"));
        return true;
    }
    return runChannels().empty();
}

int cartMotionExperiment::rateCode() const
{
    return intervalBox->currentData(kRateCodeRole).toInt();
}

double cartMotionExperiment::intervalSeconds() const
{
    return intervalBox->currentData(kSecondsRole).toDouble();
}

void cartMotionExperiment::continuouslyCollectData(QString vName, double key, double value)
{
    // A sample that watch() claims belongs to the friction dialog and never reaches the run.
    if (!friction->watch(vName, value))
        runSample(vName, key, value);
}

void cartMotionExperiment::singleData(QString vName, double value, int)
{
    qCDebug(lcQuorExperiments) << "singleData:" << vName << ":" << value;
    // Position readings are logged but leave the speed field alone.
    if (isVelocity(vName))
        showSpeed(value);
}

void cartMotionExperiment::showSpeed(double value)
{
    speedEdit->setText(cartNumber(value, 2));
}

// ---- the motor trailer -------------------------------------------------------------------

void cartMotionExperiment::trailerClicked()
{
    trailer.showPanel();
}

void cartMotionExperiment::trailerConfiguration(int velocity, int acceleration, int direction)
{
    trailer.configure(velocity, acceleration, direction);
}

void cartMotionExperiment::onAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    trailer.report(list);
}

void cartMotionExperiment::setTrailerOperatingStatus(bool b)
{
    trailer.setRunning(b);
}

// ---- friction balancing ------------------------------------------------------------------

void cartMotionExperiment::balanceFrictionClicked()
{
    // Both sensors are dereferenced and passed on as raw pointers below, so neither may be
    // missing.
    if (!positionSensor || !velocitySensor)
        return;
    // While balancing, watch() can claim samples, and a run recording at the same time would lose
    // them.
    if (recording()) {
        qCDebug(lcQuorExperiments) << "balanceFriction refused while a run records";
        return;
    }
    // Uses the sampling rate chosen in intervalBox, like the code that rateCode() gives to any
    // other caller.
    friction->run(positionSensor.get(), velocitySensor.get(), {velocitySensor->vChannel, positionSensor->vChannel},
                  rateCode());
}

// ---- messages --------------------------------------------------------------------------------

void cartMotionExperiment::warn(const QString &text)
{
    // The box has no standard buttons, so the one added below is the only one. exec() returns when
    // the user closes it, which means callers such as refuseStart wait here.
    QMessageBox box(QMessageBox::Warning, windowTitle(), text);
    box.setObjectName(QStringLiteral("cartWarningBox"));
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
}

// ---- looks -------------------------------------------------------------------------------

QString cartMotionExperiment::tabStyle(bool selected)
{
    // The selected tab drops its bottom border, so it seems to run into the page below, and takes
    // the darker blue that headerStyle also uses.
    return selected ? QStringLiteral("border:1px solid #ffffff;border-bottom:none;background-color:#146698;color:#ffffff;")
                    : QStringLiteral("border:1px solid #ffffff;background-color:#1F7CB7;color:#ffffff;");
}

QString cartMotionExperiment::scrollBarStyle()
{
    return QStringLiteral(
        "QScrollBar:vertical{width:8px;background:rgba(0,0,0,0%);margin:0px,0px,0px,0px;padding-top:9px;"
        "padding-bottom:9px;}QScrollBar::handle:vertical{width:8px;background:rgba(0,0,0,25%); "
        "border-radius:4px;min-height:20;}QScrollBar::handle:vertical:hover{width:8px;"
        "background:rgba(0,0,0,50%); border-radius:4px;min-height:20;}QScrollBar::add-line:vertical{height:9px;"
        "width:8px;border-image:url(:/images/a/3.png);subcontrol-position:bottom;}QScrollBar::sub-line:vertical{"
        "height:9px;width:8px;border-image:url(:/images/a/1.png);subcontrol-position:top;}"
        "QScrollBar::add-line:vertical:hover{height:9px;width:8px;border-image:url(:/images/a/4.png);"
        "subcontrol-position:bottom;}QScrollBar::sub-line:vertical:hover{height:9px;width:8px;"
        "border-image:url(:/images/a/2.png);subcontrol-position:top;}QScrollBar::add-page:vertical,"
        "QScrollBar::sub-page:vertical{background:rgba(0,0,0,10%);border-radius:4px;}");
}

QString cartMotionExperiment::headerStyle()
{
    return QStringLiteral("QHeaderView::section{border-style: solid; border-width: 1px;border-color:#ffffff;"
                          "border-top:none;background-color:#146698;color: white;gridline-color:rgb(255, 255, "
                          "255);};");
}

// The Init properties repeat the starting icon and font size; a change to one needs the same
// change to the other.
QToolButton *cartMotionExperiment::barButton(const char *objectName, const QString &text, const QString &picture)
{
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setPicture(button, picture);
    button->setIconSize(QSize(60, 60));
    button->setProperty("InitIconSize", QSize(60, 60));
    button->setProperty("InitFontPointSize", 11);
    // Padding between the declarations; the style sheet parser ignores it.
    const QString blanks(18, QLatin1Char(' '));
    button->setStyleSheet(QStringLiteral("QToolButton{") + blanks + QStringLiteral("border:none;") + blanks
                          + QStringLiteral("color: rgb(255,255,255);") + blanks
                          + QStringLiteral("background-color:rgba(255,255,255,0);") + blanks + QStringLiteral("}"));
    return button;
}

// Takes speedEdit into its layout, which makes the new panel its parent. There is one such field,
// so a second call would pull it out of the first panel.
QWidget *cartMotionExperiment::speedPanel(int verticalMargin)
{
    auto *panel = new QWidget;
    // Without a selector this colour also reaches the child widgets; speedEdit stays white because
    // its own style sheet takes precedence.
    panel->setStyleSheet(QStringLiteral("background-color:#65AEDC"));
    auto *caption = new QLabel(tr("实时速度") + QStringLiteral(" v="));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *unit = new QLabel(tr("m/s"));
    for (QLabel *label : {caption, unit}) {
        label->setFont(familyFont(15));
        label->setProperty("InitFontPointSize", 15);
    }
    auto *row = new QHBoxLayout(panel);
    row->setSpacing(5);
    row->setContentsMargins(5, verticalMargin, 5, verticalMargin);
    // Stretches of 2, 2 and 1 give the caption and the field two fifths of the width each and the
    // unit one fifth.
    row->addWidget(caption, 2);
    row->addWidget(speedEdit, 2);
    row->addWidget(unit, 1);
    return panel;
}

// The row has no parent yet, so the caller must add it to a layout. Like speedPanel, it is meant
// for one use per window, since it places the single intervalBox.
QHBoxLayout *cartMotionExperiment::intervalRow(const QString &label)
{
    auto *caption = new QLabel(label);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setFont(familyFont(12));
    caption->setProperty("InitFontPointSize", 12);
    auto *row = new QHBoxLayout;
    // Three of seven parts stay empty on the left, which pushes the caption and the box to the
    // right.
    row->addStretch(3);
    row->addWidget(caption, 2);
    row->addWidget(intervalBox, 2);
    return row;
}

QToolButton *cartMotionExperiment::tabButton(const char *objectName, const QString &text, bool selected)
{
    auto *tab = new QToolButton;
    tab->setObjectName(QLatin1String(objectName));
    tab->setText(text);
    tab->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A tool button keeps a fixed size by default; expanding lets the tabs fill the space of their
    // bar.
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tab->setFont(familyFont(13));
    tab->setProperty("InitFontPointSize", 13);
    // Only the starting look: showTab replaces the whole style sheet at each switch.
    tab->setStyleSheet(tabStyle(selected));
    return tab;
}

void cartMotionExperiment::styleHeader(QHeaderView *header, int minimumHeight, const QString &style)
{
    header->setMinimumHeight(minimumHeight);
    header->setStyleSheet(style);
    header->setFont(familyFont(13));
    header->setProperty("InitFontPointSize", 13);
    // Sections share the full length of the header evenly, and the user can't drag them to another
    // size.
    header->setSectionResizeMode(QHeaderView::Stretch);
}

QCellsTableWidget *cartMotionExperiment::liveTable(const char *objectName, const QString &style)
{
    auto *table = new QCellsTableWidget;
    table->setObjectName(QLatin1String(objectName));
    table->setVisibleRowCount(6);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("时间\nt(s)"), tr("速度\nv(m/s)")});
    styleHeader(table->horizontalHeader(), 80, headerStyle());
    // The vertical header still sets the row heights after it is hidden, so the rows stretch to
    // fill the table's height.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->disableEditing();
    table->grid()->setFocusPolicy(Qt::NoFocus);
    // The scroll bar rules are appended to the caller's style, so that style must be complete
    // rules with selectors, not bare declarations.
    table->grid()->setStyleSheet(style + scrollBarStyle());
    // Works on a copy of the table's font, which keeps the family and changes just the size.
    QFont font = table->font();
    font.setPointSize(12);
    table->setTableFont(font);
    table->setFont(font);
    table->setProperty("InitFontPointSize", 12);
    return table;
}

CustomPlotEx *cartMotionExperiment::makePlot(const char *objectName, const QString &keyLabel,
                                             const QString &valueLabel)
{
    auto *plot = new CustomPlotEx;
    plot->setObjectName(QLatin1String(objectName));
    plot->xAxis->setLabel(keyLabel);
    plot->yAxis->setLabel(valueLabel);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(familyFont(18));
        axis->setTickLabelFont(familyFont(12));
        axis->setProperty("InitLabelFontPointSize", 18);
        axis->setProperty("InitTickLabelFontPointSize", 12);
    }
    // A starting view for the empty plot: keys from 0 to 2, values from 0 to 1.
    plot->xAxis->setRange(0, 2);
    plot->yAxis->setRange(0, 1);
    return plot;
}

// Relies on the page order in the stack: live data at index 0, records at index 1. Both tabs are
// restyled on each call, so exactly one of them looks selected.
void cartMotionExperiment::showTab(QStackedWidget *tables, QToolButton *dataTab, QToolButton *recordTab, bool records)
{
    tables->setCurrentIndex(records ? 1 : 0);
    dataTab->setStyleSheet(tabStyle(!records));
    recordTab->setStyleSheet(tabStyle(records));
}
