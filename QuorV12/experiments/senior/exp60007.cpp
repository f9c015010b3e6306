/*
 * Follows a pendulum's energies reading by reading. takeStep adds the step to the deflection,
 * works out speed, height and energies and leaves them in last, from which plotted makes the curve
 * points and sampleTaken the table row; both therefore need takeStep to have run for the same
 * reading. previousStep and previousPotential carry one reading over to the next, because the
 * computed speed belongs to the instant of the previous reading. Length and mass are used as
 * takeRunSettings last converted them, in metres and kilograms.
 */
#include "exp60007.h"

#include "buttonstatemachine.h"
#include "customwordwrapheaderview.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

constexpr double kGravity = 9.8; // m/s²
constexpr int kColumns = 6;
// Rows of an empty table, not a limit: sampleTaken adds more when a run has more samples.
constexpr int kRows = 14;
// The energies' table headers and boxes carry this unit suffix: values in mJ.
const QString kMilli = QStringLiteral("*10⁻³");

} // namespace

Exp60007::Exp60007(QWidget *parent)
    : rotationExperiment(parent, 60007, tr("机械能、动能、势能"), tr("J"), true),
      mechanicalLabel(new QLabel(QStringLiteral("N/A"))), kineticLabel(new QLabel(QStringLiteral("N/A"))),
      potentialLabel(new QLabel(QStringLiteral("N/A"))), lengthEdit(numberEntry(QStringLiteral("315"), 10000)), massEdit(numberEntry(QStringLiteral("200"), 1000, 0)),
      dataTable(new QTableWidget), viewStack(new QStackedWidget), plotPageButton(new QToolButton),
      tablePageButton(new QToolButton)
{
    if (currentLanguage() != QLatin1String("zh"))
        titleLabel->setFont(experimentFont(24));

    // Graph 0 of the base is E; K and the previous P join it.
    const struct
    {
        const char *quantity;
        QColor colour;
    } graphs[] = {{QT_TR_NOOP("机械能"), QColor(236, 105, 65)},
                  {QT_TR_NOOP("动能"), QColor(0, 153, 68)},
                  {QT_TR_NOOP("势能"), QColor(29, 32, 136)}};
    // The order of the graphs has to match the list that plotted returns, as the names and colours
    // are tied to the position.
    for (int i = 0; i < 3; ++i) {
        QCPGraph *graph = i == 0 ? plot->graph(0) : plot->addGraph();
        graph->setName(headerText(tr(graphs[i].quantity), tr("J")));
        graph->setPen(QPen(graphs[i].colour, 2));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    }
    plot->legend->setFont(plot->xAxis->tickLabelFont());
    plot->legend->setVisible(true);
    // previousStep is not reset for a run, so the speed at sample 0 still averages in the step
    // read before it.
    firstIndexMovingAxes = 2;

    addCollectTimeChooser()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    intervalCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    // The three boxes, each value with its unit suffix in its lower right corner.
    auto *left = new QVBoxLayout;
    left->addStretch(54);
    const struct
    {
        const char *name;
        const char *quantity;
        QLabel *value;
        int after;
    } boxes[] = {{"tempWidget1", QT_TR_NOOP("机械能"), mechanicalLabel, 72},
                 {"tempWidget2", QT_TR_NOOP("动能"), kineticLabel, 73},
                 {"tempWidget3", QT_TR_NOOP("势能"), potentialLabel, 94 + 51}};
    for (const auto &b : boxes) {
        left->addWidget(valueBox(b.name, headerText(tr(b.quantity), tr("J")), b.value, 12, 18), 150);
        // The layout sits on the value label itself, so the suffix lies over the label's corner
        // and stays when showEnergies replaces the number.
        auto *suffixRow = new QHBoxLayout(b.value);
        suffixRow->setContentsMargins(0, 0, 10, 10);
        suffixRow->setSpacing(0);
        auto *suffix = new QLabel(kMilli);
        suffix->setStyleSheet(QStringLiteral("background:transparent;color:#ffffff;border:none;"));
        suffix->setFont(labelFont);
        suffixRow->addWidget(suffix, 0, Qt::AlignRight | Qt::AlignBottom);
        left->addStretch(b.after);
    }
    auto *timeRow = new QHBoxLayout;
    tighten({timeRow});
    timeRow->addWidget(rowLabel(tr("采集时间")), 147);
    timeRow->addWidget(collectTimeCombo, 205);
    timeRow->addStretch(30);
    timeRow->addWidget(rowLabel(tr("采集间隔")), 147);
    timeRow->addWidget(intervalCombo, 205);
    left->addLayout(timeRow, 63);
    left->addStretch(51);
    const std::pair<QLabel *, QLineEdit *> entries[] = {
        {rowLabel(headerText(tr("摆长"), tr("mm"))), lengthEdit}, {rowLabel(headerText(tr("质量"), tr("g"))), massEdit}};
    for (const auto &[caption, entry] : entries) {
        // With the size hint ignored, a long translated caption cannot force the column wider.
        caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        left->addLayout(settingRow(caption, entry, 388, 350), 63);
        left->addStretch(entry == lengthEdit ? 49 : 52);
    }

    // The table: time, the three energies, the speed and the height.
    dataTable->setFont(experimentFont(uiPointSize(12)));
    dataTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *header = new CustomWordWrapHeaderView(dataTable);
    header->setFont(dataTable->font());
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    header->setStyleSheet(
        QStringLiteral("QHeaderView{background:#2E3C76;color:#ffffff;}QHeaderView::section{background:#2E3C76;border:none;"
                       "color:#ffffff;}"));
    dataTable->setHorizontalHeader(header);
    header->setSectionResizeMode(QHeaderView::Stretch);
    dataTable->verticalHeader()->setVisible(false);
    dataTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The cells are output only, so editing, focus and selection are all switched off.
    dataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataTable->setFocusPolicy(Qt::NoFocus);
    dataTable->setSelectionMode(QAbstractItemView::NoSelection);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dataTable->setStyleSheet(QStringLiteral(
        "QTableWidget{background:#ffffff;border:1px solid #2E3C76;color:#2E3C76;gridline-color: #2E3C76;}"));
    dataTable->setColumnCount(kColumns);
    // The columns stand in the same order as the cells in sampleTaken; change both together. milli
    // marks the energies, whose cells hold mJ under a heading in J: a cell of 9.38 reads as
    // 9.38*10⁻³ J.
    const struct
    {
        const char *quantity;
        const char *unit;
        bool milli;
    } columns[kColumns] = {{QT_TR_NOOP("时间"), QT_TR_NOOP("s"), false},   {QT_TR_NOOP("动能"), QT_TR_NOOP("J"), true},
                           {QT_TR_NOOP("势能"), QT_TR_NOOP("J"), true},     {QT_TR_NOOP("机械能"), QT_TR_NOOP("J"), true},
                           {QT_TR_NOOP("线速度"), QT_TR_NOOP("m/s"), false}, {QT_TR_NOOP("摆高"), QT_TR_NOOP("m"), false}};
    for (int c = 0; c < kColumns; ++c) {
        QString text = headerText(tr(columns[c].quantity), tr(columns[c].unit));
        if (columns[c].milli)
            text += QStringLiteral("*10⁻") + QChar(0x00B3);
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(labelFont);
        item->setToolTip(text);
        dataTable->setHorizontalHeaderItem(c, item);
    }
    resetTable();
    installTableHoverTooltip(this, dataTable);

    auto *tablePage = new QWidget;
    // The style below selects by this name, which keeps it to the page and off the table inside.
    tablePage->setObjectName(QStringLiteral("tempWidget4"));
    tablePage->setStyleSheet(QStringLiteral("#tempWidget4{background:#ffffff;border:none;}"));
    auto *tableLayout = new QHBoxLayout(tablePage);
    tableLayout->setContentsMargins(5, 10, 5, 10);
    tableLayout->setSpacing(0);
    tableLayout->addWidget(dataTable);
    // The plot must be page 0 and the table page 1, as plot1Clicked and plot2Clicked pass these
    // indexes.
    viewStack->addWidget(plot);
    viewStack->addWidget(tablePage);
    viewStack->setContentsMargins(0, 0, 0, 0);

    plotPageButton->setText(tr("数据曲线"));
    tablePageButton->setText(tr("数据表格"));
    auto *pageRow = new QHBoxLayout;
    tighten({pageRow});
    for (QToolButton *button : {plotPageButton, tablePageButton}) {
        button->setFont(labelFont);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pageRow->addWidget(button, 210);
    }
    pageRow->addStretch(750);
    // Queued, so the page changes from the event loop after the button has finished handling its
    // click.
    connect(plotPageButton, &QToolButton::clicked, this, &Exp60007::plot1Clicked, Qt::QueuedConnection);
    connect(tablePageButton, &QToolButton::clicked, this, &Exp60007::plot2Clicked, Qt::QueuedConnection);
    // Called directly to set the page and both buttons before any click.
    plot1Clicked();

    auto *right = new QVBoxLayout;
    right->addLayout(pageRow, 73);
    right->addWidget(viewStack, 1011);
    tighten({right});
    layOutBesidePlot(left, {55, 738, 49, 21, 1084, 83}, right);
    open();
}

double Exp60007::takeStep(double step)
{
    constexpr double radian = std::numbers::pi / 180;
    const double length = m_swingLenValue;
    totalAngle += step;
    // The central difference of the last two steps: the speed at the previous reading.
    last.speed = (step + previousStep) * radian / (2 * sampleInterval) * length;
    // The factor 1000 turns joules into the mJ that the boxes, the plot and the table share.
    last.kinetic = last.speed * last.speed * m_massValue * 0.5 * 1000;
    last.height = (1 - std::cos(totalAngle * radian)) * length;
    const double potentialNow = m_massValue * kGravity * last.height * 1000;
    // Kept apart because previousPotential is overwritten below, while plotted and sampleTaken
    // still need the P that went into E.
    last.previousPotential = previousPotential;
    last.mechanical = last.kinetic + previousPotential;
    // The potential box shows the present P while E contains the previous one, so the three boxes
    // need not add up. The plotted and tabled values do, apart from rounding.
    showEnergies(shownNumber(last.mechanical, 2), shownNumber(last.kinetic, 2), shownNumber(potentialNow, 2));
    // These two are replaced last, since the speed and E above need the values of the reading
    // before.
    previousStep = step;
    previousPotential = potentialNow;
    return last.mechanical;
}

// Both arguments go unused: the three values come from last, in the order in which the constructor
// set up the graphs.
QList<double> Exp60007::plotted(int64_t /*index*/, double /*value*/)
{
    return {last.mechanical, last.kinetic, last.previousPotential};
}

void Exp60007::sampleTaken(int64_t index, double t)
{
    // Rows only for the samples of the collection time: an index the run
    // cannot have reached (a counter not restarted, a bad frame) makes none.
    const int64_t lastIndex = std::llround(collectSeconds / sampleInterval);
    // A collection time of 10 s at 0.1 s makes lastIndex 100; index 101 still gets a row, 102 only
    // a log line. Rounding keeps a quotient that falls just short of a whole number from losing a
    // row.
    if (index >= 0 && index <= lastIndex + 1) {
        // The sample index is the row number, so rows stay in sample order and a repeated index
        // overwrites its row.
        if (index >= dataTable->rowCount())
            dataTable->setRowCount(int(index) + 1);
        // The height needs four decimals: a 315 mm pendulum at 10° is raised by 0.0048 m, which
        // two decimals would show as 0.00.
        const std::pair<double, int> cells[kColumns] = {{t, 2},
                                                        {last.kinetic, 2},
                                                        {last.previousPotential, 2},
                                                        {last.mechanical, 2},
                                                        {last.speed, 2},
                                                        {last.height, 4}};
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem *item = dataTable->item(int(index), c);
            // Rows added by setRowCount have no items yet, unlike those filled by resetTable. The
            // table owns an item once it is set.
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                dataTable->setItem(int(index), c, item);
            }
            item->setText(shownNumber(cells[c].first, cells[c].second));
        }
    } else {
        qCDebug(lcQuorExperiments) << "mechanical energy: no row for sample" << index;
    }
}

void Exp60007::clearRecords()
{
    // Drops the items but keeps the column headers, which are made only in the constructor.
    dataTable->clearContents();
    resetTable();
}

void Exp60007::resetTable()
{
    dataTable->setColumnCount(kColumns);
    // Also cuts off the rows that a long run added beyond the fourteen.
    dataTable->setRowCount(kRows);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            dataTable->setItem(r, c, item);
        }
    }
}

void Exp60007::showEnergies(const QString &mechanicalText, const QString &kineticText, const QString &potentialText)
{
    mechanicalLabel->setText(mechanicalText);
    kineticLabel->setText(kineticText);
    potentialLabel->setText(potentialText);
}

void Exp60007::showCleared()
{
    const QString zero = shownNumber(0, 2);
    showEnergies(zero, zero, zero);
}

void Exp60007::showNoSensor()
{
    const QString none = QStringLiteral("N/A");
    showEnergies(none, none, none);
}

// Later heights are measured from where the bob is at this moment, so it has to hang at its lowest
// point for P to be right.
void Exp60007::zero()
{
    totalAngle = 0;
}

// Entries in mm and g become m and kg, 315 to 0.315 and 200 to 0.2. Until the first call the
// members' initial values, equal to the preset entries, are used.
void Exp60007::takeRunSettings()
{
    m_swingLenValue = enteredNumber(lengthEdit) / 1000;
    m_massValue = enteredNumber(massEdit) / 1000;
    qCDebug(lcQuorExperiments) << "m_swingLenValue:" << m_swingLenValue << "m_massValue:" << m_massValue;
}

void Exp60007::plot1Clicked()
{
    showPage(viewStack, 0, plotPageButton, tablePageButton);
}

void Exp60007::plot2Clicked()
{
    showPage(viewStack, 1, tablePageButton, plotPageButton);
}

// Needs the header items and the view stack, which the constructor creates before it calls open().
void Exp60007::resizeEvent(QResizeEvent *event)
{
    rotationExperiment::resizeEvent(event);
    // Room for three lines of header text; the fourteen rows share the rest.
    QTableWidgetItem *first = dataTable->horizontalHeaderItem(0);
    const int r = QFontMetrics(dataTable->horizontalHeader()->font()).boundingRect(first->text()).height();
    // A stack 1011 high with r = 20 leaves 921 for 14 rows, 65 each after integer division. The
    // lower bound of 1 covers a window so low that the difference is zero or negative.
    dataTable->verticalHeader()->setDefaultSectionSize(std::max(1, (viewStack->height() - 3 * r - 30) / kRows));
    // The width can be 0 because the header's Stretch mode sets the column widths.
    first->setSizeHint(QSize(0, 3 * r));
}
