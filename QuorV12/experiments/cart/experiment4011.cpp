/*
 * Measures a selected stretch of a position curve and then the mean speed in each of its 2, 5, 10
 * or 20 equal sections. The bottom bar has two pages: on the first a run is made and a stretch
 * selected, and calculating fills the three result fields, locks the plot's mouse and turns to the
 * second. There a division sets markers on the curve and divisionCount, and taking the values
 * reads both to fill the matching table. Going back drops the markers and the count, unlocks the
 * mouse and returns to the first page. The run's buttons and the plot come from the base class.
 */
#include "experiment4011.h"

#include "cartconduct.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "shell/base/localehelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 4011;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 1.2);

// The section tables: sections, rows, caption; five result cells a row
// after the caption column (two in the halves' table).
const struct
{
    // rows * (columns - 1) must equal sections, as achieveValueClicked spreads the speeds over
    // just these cells: 4 * 5 = 20 in the last table. The order of the entries must match the
    // table arrays in buildSectionPanel and tableOf.
    int sections;
    int rows;
    int columns;
    // Only marked for translation here; buildSectionPanel passes it to tr() when the table is
    // built.
    const char *caption;
    const char *name;
} kSectionTables[] = {
    {2, 1, 3, QT_TRANSLATE_NOOP("experiment4011", "二等分"), "halvesTable"},
    {5, 1, 6, QT_TRANSLATE_NOOP("experiment4011", "五等分"), "fifthsTable"},
    {10, 2, 6, QT_TRANSLATE_NOOP("experiment4011", "十等分"), "tenthsTable"},
    {20, 4, 6, QT_TRANSLATE_NOOP("experiment4011", "二十等分"), "twentiethsTable"},
};

[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4011; });
    return true;
}();

// Without flags the pupil can neither select nor edit the cell, while setText from the code still
// works. The table that receives the item through setItem owns it.
QTableWidgetItem *cellItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::NoItemFlags);
    item->setForeground(QColor(0, 0, 0)); // read, not the grey of a disabled item
    return item;
}

} // namespace

// Takes the boundaries in order, (t, x) each; n + 1 of them give n speeds, fewer than two give
// none. (1.0, 0.2), (1.5, 0.5), (2.0, 0.9) give 0.6 and 0.8 m/s. Neighbours must differ in time,
// as their distance is the divisor.
std::vector<double> experiment4011::sectionSpeeds(const QList<QPointF> &boundaries)
{
    std::vector<double> speeds;
    for (qsizetype k = 0; k + 1 < boundaries.size(); ++k)
        speeds.push_back(std::abs(boundaries[k].y() - boundaries[k + 1].y())
                         / std::abs(boundaries[k].x() - boundaries[k + 1].x()));
    return speeds;
}

// The base class is constructed first, so its plot and buttons exist by the time buildWindow lays
// them out together with calculateButton.
experiment4011::experiment4011(QWidget *parent)
    : cartPositionExperiment(
          kId, cartNamed(cartToolButton(tr("选区"), QStringLiteral("zoon_enable")), "selectAreaButton"), parent),
      calculateButton(
          cartNamed(cartToolButton(tr("计算"), QStringLiteral("calculaBtn_enable")), "calculateButton"))
{
    buildWindow();
}

void experiment4011::buildWindow()
{
    auto *selection = new QVBoxLayout;
    selection->setSpacing(0);
    selection->addWidget(cartNamed(cartLabel(tr("选区的物理量:"), 18, Qt::AlignLeft | Qt::AlignVCenter,
                                             QStringLiteral("color:#ffffff;")),
                                   "selectionCaptionLabel"),
                         1);
    selection->addWidget(buildResultPanel(), 6);
    auto *left = new QVBoxLayout;
    left->setSpacing(25);
    left->addLayout(selection, 4);
    left->addWidget(buildSectionPanel(), 9);

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(30);
    content->setContentsMargins(20, 30, 20, 30);
    content->addLayout(left, 1);
    content->addWidget(xtPlot, 2);
    buildToolbars();
}

QWidget *experiment4011::buildResultPanel()
{
    auto *panel = cartNamed(new QWidget, "resultPanel");
    panel->setStyleSheet(QStringLiteral("background-color:#65AEDC;"));
    auto *rows = new QVBoxLayout(panel);
    rows->setSpacing(10);
    rows->setContentsMargins(0, 10, 0, 10);
    const QString delta = QStringLiteral("\u2206");
    const bool german = currentLanguage() == QLatin1String("de");
    const struct
    {
        QString caption;
        QString unit;
        // The address of the member, so that the loop below can store each field it creates in its
        // own member.
        QLineEdit **edit;
        const char *name;
        int captionPoints;
    } results[] = {
        {tr("位移差") + delta + QStringLiteral("x="), tr("m"), &displacementEdit, "displacementEdit", 18},
        {tr("时间差值") + delta + QStringLiteral("t="), tr("s"), &timeEdit, "timeEdit", 18},
        {tr("平均速度") + QStringLiteral(" v="), tr("m/s"), &averageSpeedEdit, "averageSpeedEdit", german ? 11 : 18},
    };
    for (const auto &result : results) {
        auto *edit = cartNamed(new QLineEdit, result.name);
        edit->setEnabled(false);
        edit->setAlignment(Qt::AlignCenter);
        setCartFont(edit, 18);
        edit->setStyleSheet(QStringLiteral("border-radius:3px;background-color:#FFFFFF"));
        edit->setText(cartNumber(0, 2));
        *result.edit = edit;
        auto *row = new QHBoxLayout;
        row->setSpacing(5);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(cartLabel(result.caption, result.captionPoints, Qt::AlignRight | Qt::AlignVCenter), 3);
        row->addWidget(edit, 2);
        row->addWidget(cartLabel(result.unit, 18, Qt::AlignLeft | Qt::AlignVCenter), 1);
        rows->addLayout(row);
    }
    return panel;
}

QWidget *experiment4011::buildSectionPanel()
{
    auto *panel = cartNamed(new QWidget, "sectionPanel");
    panel->setStyleSheet(QStringLiteral("background-color:#159FEC;"));
    auto *column = new QVBoxLayout(panel);
    column->setSpacing(10);
    column->setContentsMargins(0, 0, 0, 0);

    // Matches "zh" as well as longer codes that contain it. Chinese has one caption for the panel;
    // the other languages share the line between a short caption and the subtitle.
    const bool chinese = currentLanguage().contains(QLatin1String("zh"));
    const QString white = QStringLiteral("color:#ffffff;");
    auto *caption = cartNamed(cartLabel(chinese ? tr("每等分中的平均速度") : tr("SECTIONS"), 15,
                                        Qt::AlignLeft | Qt::AlignVCenter, white),
                              "sectionCaptionLabel");
    auto *subtitle = cartNamed(cartLabel(tr("AVG.SECTION SPEEDS"), 15, Qt::AlignLeft | Qt::AlignVCenter, white),
                               "sectionSubtitleLabel");
    subtitle->setVisible(!chinese);
    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(caption, 1);
    captionRow->addStretch(1);
    captionRow->addWidget(subtitle, 4);
    column->addLayout(captionRow, 1);

    // Addresses of the members, in the order of kSectionTables, so that the loop fills them as it
    // builds each table.
    QTableWidget **tables[] = {&halvesTable, &fifthsTable, &tenthsTable, &twentiethsTable};
    for (int t = 0; t < 4; ++t) {
        const auto &shape = kSectionTables[t];
        auto *table = cartNamed(new QTableWidget(shape.rows, shape.columns), shape.name);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->setFrameShape(QFrame::NoFrame);
        table->setWordWrap(true);
        table->setStyleSheet(QStringLiteral("background-color:#FFFFFF"));
        setCartFont(table, 12);
        auto *captionCell = cellItem(tr(shape.caption));
        captionCell->setBackground(QColor(222, 234, 246));
        table->setItem(0, 0, captionCell);
        // The caption spans all rows of its table. One-row tables are left out because QTableView
        // warns about a span of a single cell.
        if (shape.rows > 1)
            table->setSpan(0, 0, shape.rows, 1);
        // Each result cell gets its item now: achieveValueClicked and deleteClicked use
        // table->item() without a null check. Column 0 keeps the caption.
        for (int row = 0; row < shape.rows; ++row)
            for (int c = 1; c < shape.columns; ++c)
                table->setItem(row, c, cellItem(QString()));
        *tables[t] = table;
    }
    for (QTableWidget *small : {halvesTable, fifthsTable}) {
        small->setMaximumHeight(60);
        small->setMinimumSize(30, 10);
    }
    auto *halvesRow = new QHBoxLayout;
    halvesRow->setSpacing(0);
    halvesRow->addWidget(halvesTable, 1);
    halvesRow->addStretch(1);
    column->addLayout(halvesRow, 1);
    column->addWidget(fifthsTable, 1);
    column->addWidget(tenthsTable, 2);
    column->addWidget(twentiethsTable, 4);
    return panel;
}

void experiment4011::buildToolbars()
{
    const QMargins margins(10, 5, 10, 0);
    // The measuring bar has to be added before the sections' bar: resetExperiment takes index 0
    // for the measuring page, and calculateClicked reaches the sections with next().
    QHBoxLayout *measure = addCartToolbar(bottomStack, 0, margins);
    measure->addStretch(1);
    for (QToolButton *button : {trailerButton, startButton, stopButton, selectButton, calculateButton})
        measure->addWidget(button);
    measure->addStretch(2);
    measure->addWidget(clearButton);
    connect(selectButton, &QToolButton::clicked, this, &experiment4011::selectionAreaClicked);
    connect(calculateButton, &QToolButton::clicked, this, &experiment4011::calculateClicked);
    connect(clearButton, &QToolButton::clicked, this, &experiment4011::deleteClicked);

    QHBoxLayout *sections = addCartToolbar(bottomStack, 0, margins);
    const struct
    {
        const char *caption;
        const char *icon;
        const char *name;
        // The slot is held as a pointer to a member function, so one connect in the loop serves
        // all the buttons.
        void (experiment4011::*slot)();
    } buttons[] = {
        {QT_TR_NOOP("二等分"), "twoDivideBtn_nornal", "twoDivideButton", &experiment4011::average_2Clicked},
        {QT_TR_NOOP("五等分"), "fiveDivideBtn_nornal", "fiveDivideButton", &experiment4011::average_5Clicked},
        {QT_TR_NOOP("十等分"), "tenDivideBtn_nornal", "tenDivideButton", &experiment4011::average_10Clicked},
        {QT_TR_NOOP("二十等分"), "twentDivideBtn_nornal", "twentyDivideButton", &experiment4011::average_20Clicked},
        {QT_TR_NOOP("取值"), "SaveToTable_normal", "acquireButton", &experiment4011::achieveValueClicked},
        {QT_TR_NOOP("返回"), "backBtn_normal", "backButton", &experiment4011::backButtonClicked},
    };
    for (const auto &b : buttons) {
        QToolButton *button = cartNamed(cartToolButton(tr(b.caption), QLatin1String(b.icon)), b.name);
        sections->addWidget(button);
        connect(button, &QToolButton::clicked, this, b.slot);
    }
    sections->addStretch(2);
}

// ---- the run -----------------------------------------------------------------------------

void experiment4011::startClicked()
{
    // The icon is refreshed only if the run really started; a refused start leaves it as it was.
    if (startRun())
        showCalculateIcon();
}

void experiment4011::stopClicked()
{
    stopRun();
}

// ---- the stretch and its sections ---------------------------------------------------------

void experiment4011::selectionAreaClicked()
{
    run.toggleSelection();
    showCalculateIcon();
}

// The icon is derived from run.selecting alone and does not follow it by itself, so this is called
// after each step here that may change the flag.
void experiment4011::showCalculateIcon()
{
    setCartIcon(calculateButton, run.selecting ? QStringLiteral("calculaBtn_normal")
                                               : QStringLiteral("calculaBtn_enable"));
}

void experiment4011::calculateClicked()
{
    if (!run.selecting)
        return;
    // Locked before the stretch is read. On success the lock stays while the sections' page is
    // shown, as the divisions work on the same selection, and leaveSections releases it; the early
    // return below has to release it itself.
    xtPlot->lockMouse();
    const QMap<double, double> stretch = xtPlot->selectAreaData(kRunGraph);
    // With fewer than two samples there is no time difference to divide by, and first() and last()
    // must not be called on an empty map.
    if (stretch.size() < 2) {
        cartInformation(this, tr("请正确选区"));
        xtPlot->unlockMouse();
        return;
    }
    // Only the end points count: 0.25 m at 1.00 s and 1.00 m at 3.00 s give 0.75 m, 2.00 s and
    // 0.375 m/s, shown as 0.37. A movement back towards the sensor's zero gives positive values
    // too.
    const double dx = std::abs(stretch.first() - stretch.last());
    const double dt = std::abs(stretch.firstKey() - stretch.lastKey());
    // Cut to hundredths (the values are not negative: floored); v from the
    // uncut Δx and Δt.
    displacementEdit->setText(cartNumber(dx, 2));
    timeEdit->setText(cartNumber(dt, 2));
    averageSpeedEdit->setText(cartNumber(dx / dt, 2));
    bottomStack->next();
}

void experiment4011::divide(int sections)
{
    // The markers set here are what achieveValueClicked reads later, so the count has to be stored
    // with them. After several divisions the last one decides which table is filled.
    xtPlot->averageOfSelection(kRunGraph, sections);
    divisionCount = sections;
}

void experiment4011::average_2Clicked()
{
    divide(2);
}

void experiment4011::average_5Clicked()
{
    divide(5);
}

void experiment4011::average_10Clicked()
{
    divide(10);
}

void experiment4011::average_20Clicked()
{
    divide(20);
}

// Finds the table by its number of sections; 0, the count before a division and after going back,
// matches none and gives nullptr.
QTableWidget *experiment4011::tableOf(int sections) const
{
    QTableWidget *const tables[] = {halvesTable, fifthsTable, tenthsTable, twentiethsTable};
    for (int t = 0; t < 4; ++t)
        if (kSectionTables[t].sections == sections)
            return tables[t];
    return nullptr;
}

void experiment4011::achieveValueClicked()
{
    QTableWidget *table = tableOf(divisionCount);
    const QList<QPointF> &boundaries = xtPlot->markerList();
    // n sections need n + 1 boundaries. Without a division, or with too few markers, the tables
    // keep what they show.
    if (!table || boundaries.size() < divisionCount + 1)
        return;
    // Cut to the boundaries of this division, so that further markers in the list add no speeds.
    const std::vector<double> speeds = sectionSpeeds(boundaries.mid(0, divisionCount + 1));
    // Column 0 holds the caption, so a row takes one value less than it has columns. In the
    // tenths' table perRow is 5, and k = 7 goes to row 1, column 3, the eighth section.
    const int perRow = table->columnCount() - 1;
    for (int k = 0; k < divisionCount; ++k)
        table->item(k / perRow, 1 + k % perRow)->setText(cartNumber(speeds[size_t(k)], 2));
}

void experiment4011::leaveSections()
{
    // Without the reset, taking values after the next calculation could use this count before a
    // new division was chosen.
    divisionCount = 0;
    xtPlot->removeMarkers();
    xtPlot->unlockMouse();
    // The counterpart of the next() in calculateClicked: it turns back to the measuring bar.
    bottomStack->forward();
}

void experiment4011::backButtonClicked()
{
    leaveSections();
}

// ---- clearing ----------------------------------------------------------------------------

void experiment4011::deleteClicked()
{
    // The question is put only when clearing is allowed at all; a refusal leaves the curve, the
    // tables and the fields alone.
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    clearCartPlot(xtPlot, kStartKeys, kStartValues);
    // Starts at column 1 so that the captions survive; only the texts are emptied, as the items
    // are needed for the next values.
    for (QTableWidget *table : {halvesTable, fifthsTable, tenthsTable, twentiethsTable})
        for (int row = 0; row < table->rowCount(); ++row)
            for (int c = 1; c < table->columnCount(); ++c)
                table->item(row, c)->setText(QString());
    for (QLineEdit *edit : {displacementEdit, timeEdit, averageSpeedEdit})
        edit->setText(cartNumber(0, 2));
    // Comes before showCalculateIcon, which reads the selection state from `run`.
    run.cleared();
    showCalculateIcon();
    pointsCleared();
}

void experiment4011::resetExperiment()
{
    // The run is stopped first, and clearAllowed is set so that deleteClicked gets past its first
    // check.
    stopClicked();
    run.clearAllowed = true;
    deleteClicked();
    // Only from the sections' page: on the measuring page there is nothing to leave, and
    // leaveSections would turn the bar away from it.
    if (bottomStack->currentIndex() != 0)
        leaveSections();
}
