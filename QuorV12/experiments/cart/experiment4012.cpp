/*
 * Builds the window that compares the speed at one point of the run with averages over the samples
 * around it, and decides when each button may act. A stopped run permits choosing a point, the
 * shown cursor permits taking values, and the first take fills pointList and turns plotStack to
 * the enlarged page. Further takes there reuse pointList and only add table rows, until the x-t
 * button or clearing leads back. The permission flags, the run state and the icons are set
 * separately at each step, so a changed transition has to keep them in agreement.
 */
#include "experiment4012.h"

#include "cartconduct.h"
#include "customwidget.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 4012;
constexpr int kPointsBefore = 1;
constexpr int kPointsAfter = 9;
constexpr int kPoints = kPointsBefore + 1 + kPointsAfter;
// The count serves as index count - 1 into pointList, so this limit may not exceed kPoints. Steps
// of two from 11 pass 9, 7 and 5 and land exactly on 3; if the two limits differed in parity, the
// last step down would pass below the lower one.
constexpr int kMostPoints = 11;
constexpr int kFewestPoints = 3;
// One row for each count that can be set: 11, 9, 7, 5 and 3.
constexpr int kResultRows = 5;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 1.2);
const QString kPageShownStyle = QStringLiteral("background-color:#FFFFFF;border:0px;color:#808080;");
const QString kPageHiddenStyle = QStringLiteral("background-color:#C0C0C0;border:0px;color:#808080;");

// The lambda runs during static initialisation and registers a factory, so no window is built
// until that factory is called. Nothing reads the variable itself, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4012; });
    return true;
}();

// A written value: floored to hundredths (a negative one away from zero,
// −0.123 to −0.13), then as the windows show numbers.
QString flooredNumber(double value)
{
    return cartNumber(experimentWidget::floorDecimals(value, 2), 2);
}

// The item belongs to nobody until setItem hands it to a table, which then deletes it.
QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// The three buttons and enlargedPlot are made in the initialiser list because the build methods
// use them at once: buildRightColumn styles and stacks the plot, buildToolbar places and connects
// the buttons.
experiment4012::experiment4012(QWidget *parent)
    : cartPositionExperiment(kId, nullptr, parent),
      selectPointButton(
          cartNamed(cartToolButton(tr("选点"), QStringLiteral("recordPoint_enable")), "selectPointButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acqurieValueButton")),
      deleteButton(cartNamed(cartToolButton(tr("删除"), QStringLiteral("delete_normal")), "deleteButton")),
      enlargedPlot(cartNamed(new CustomPlotEx, "enlargedPlot"))
{
    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(20);
    content->setContentsMargins(20, 5, 40, 40);
    content->addWidget(buildLeftColumn(), 1);
    content->addLayout(buildRightColumn(), 2);
    buildToolbar();
}

QWidget *experiment4012::buildLeftColumn()
{
    auto *valuePanel = cartNamed(new QWidget, "valuePanel");
    valuePanel->setStyleSheet(QStringLiteral("background-color:#65AEDC;"));
    instantSpeedEdit = cartNamed(new QLineEdit, "instantSpeedEdit");
    instantSpeedEdit->setEnabled(false);
    instantSpeedEdit->setAlignment(Qt::AlignCenter);
    setCartFont(instantSpeedEdit, 15);
    instantSpeedEdit->setStyleSheet(QStringLiteral("border-radius:3px;background-color:#FFFFFF"));
    instantSpeedEdit->setText(cartNumber(0, 2));
    auto *valueRow = new QHBoxLayout(valuePanel);
    valueRow->setSpacing(5);
    valueRow->setContentsMargins(5, 30, 5, 30);
    valueRow->addWidget(cartLabel(QStringLiteral("v="), 18, Qt::AlignRight | Qt::AlignVCenter), 1);
    valueRow->addWidget(instantSpeedEdit, 3);
    valueRow->addWidget(cartLabel(tr("m/s"), 18, Qt::AlignLeft | Qt::AlignVCenter), 1);

    auto *speedColumn = new QVBoxLayout;
    speedColumn->setSpacing(3);
    speedColumn->setContentsMargins(0, 0, 0, 0);
    speedColumn->addWidget(cartNamed(cartLabel(tr("所取点的瞬时速度:"), 18, Qt::AlignLeft | Qt::AlignVCenter,
                                               QStringLiteral("color:#ffffff;")),
                                     "instantSpeedCaptionLabel"),
                           1);
    speedColumn->addWidget(valuePanel, 4);
    auto *speedRow = new QHBoxLayout;
    speedRow->addLayout(speedColumn, 3);
    speedRow->addStretch(1);

    // Both built-in headers are hidden and row 0 holds the captions as ordinary cells, so the
    // results occupy rows 1 to kResultRows. Every loop and check on rows in this class relies on
    // that offset.
    averageTable = cartNamed(new QTableWidget(1 + kResultRows, 4), "averageTable");
    for (QHeaderView *header : {averageTable->horizontalHeader(), averageTable->verticalHeader()}) {
        header->hide();
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
    averageTable->setStyleSheet(QStringLiteral(
        "QTableWidget{ gridline-color : rgb(251,252,253);selection-background-color:#75B6E0;selection-color:#000000;border:1px solid #ffffff;}"));
    averageTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    averageTable->setSelectionMode(QAbstractItemView::SingleSelection);
    averageTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    averageTable->setFocusPolicy(Qt::NoFocus);
    setCartFont(averageTable, 12);
    const QString headers[] = {tr("平均点数"), tr("位移差\n∆x(m)"), tr("时间差\n∆t(s)"), tr("平均速度\nv(m/s)")};
    for (int column = 0; column < 4; ++column) {
        QTableWidgetItem *header = centredItem(headers[column]);
        header->setBackground(QColor(20, 102, 152));
        header->setForeground(Qt::white);
        // Without flags a caption cannot be selected or edited.
        header->setFlags(Qt::NoItemFlags);
        averageTable->setItem(0, column, header);
        for (int row = 1; row <= kResultRows; ++row) {
            // Each result cell gets an item even while it is empty, because writeAverageRow,
            // deleteClicked and clearSreenClicked call item(row, column) and use the pointer
            // without testing it.
            QTableWidgetItem *cell = centredItem(QString());
            cell->setBackground(row % 2 == 0 ? QColor(234, 239, 247) : QColor(210, 222, 239));
            averageTable->setItem(row, column, cell);
        }
    }
    // The captions' row as high as its longest caption's lines (three in
    // English on a low screen), the result rows sharing the rest.
    averageTable->verticalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Makes the first result row current from the start, so that deleting has a row to work on
    // before the user has clicked one.
    averageTable->setCurrentCell(1, 0);

    auto *column = new QWidget;
    auto *left = new QVBoxLayout(column);
    left->setSpacing(20);
    left->setContentsMargins(0, 30, 0, 0);
    left->addLayout(speedRow, 1);
    left->addWidget(averageTable, 4);
    return column;
}

QLayout *experiment4012::buildRightColumn()
{
    const auto plotButton = [](const QString &text, const char *name) {
        auto *button = cartNamed(new QToolButton, name);
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        setCartFont(button, 18);
        return button;
    };
    xtButton = plotButton(QStringLiteral("x-t"), "xtButton");
    enlargeButton = plotButton(tr("放大图"), "enlargeButton");
    // The button is visible only while the enlarged page is shown: takePoints shows it, while
    // normalButtonClicked and clearSreenClicked hide it again.
    enlargeButton->hide();
    markPage(false);
    connect(xtButton, &QToolButton::clicked, this, &experiment4012::normalButtonClicked);
    connect(enlargeButton, &QToolButton::clicked, this, &experiment4012::enlargeButtonClecked);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    buttons->addWidget(xtButton, 1);
    buttons->addWidget(enlargeButton, 1);
    buttons->addStretch(7);

    styleCartPlot(enlargedPlot, tr("t(s)"), tr("x(m)"), kStartKeys, kStartValues);
    addCartGraph(enlargedPlot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs)
        ->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 8));
    plotStack = cartNamed(new QStackedWidget, "plotStack");
    // The order of these two calls fixes the page numbers: 0 is the x-t plot and 1 the enlarged
    // one. enlarged() and each setCurrentIndex call depend on it.
    plotStack->addWidget(xtPlot);
    plotStack->addWidget(enlargedPlot);

    auto *right = new QVBoxLayout;
    right->setSpacing(1);
    right->setContentsMargins(5, 5, 5, 5);
    right->addLayout(buttons, 1);
    right->addWidget(plotStack, 15);
    return right;
}

QWidget *experiment4012::buildPointCountPanel()
{
    const auto stepButton = [](const char *name, const char *icon) {
        auto *button = cartNamed(new QToolButton, name);
        setCartIcon(button, QLatin1String(icon));
        button->setIconSize(QSize(30, 30));
        button->setProperty("InitIconSize", QSize(30, 30));
        button->setStyleSheet(QStringLiteral("QToolButton{border:none;background-color:rgba(255,255,255,0);}"));
        return button;
    };
    subPointButton = stepButton("subPointButton", "sub_normal");
    addPointButton = stepButton("addPointButton", "add_normal");
    subPointButton->setAccessibleName(tr("减少取点数"));
    addPointButton->setAccessibleName(tr("增加取点数"));
    // The label is also the only store of the count; pointCount() reads it back from the text. It
    // starts at the largest count, so the first row taken covers all eleven samples.
    pointCountLabel = cartNamed(new QLabel(QString::number(kMostPoints)), "pointCountLabel");
    pointCountLabel->setAlignment(Qt::AlignCenter);
    pointCountLabel->setEnabled(false);
    pointCountLabel->setStyleSheet(
        QStringLiteral("border:none;color:#000000;background-color:#ffffff;margin-top:10px;margin-bottom:10px;"));
    pointCountLabel->setFont(QFont(uiFontFamily, 18));
    pointCountLabel->setProperty("InitFontPointSize", 18);
    connect(subPointButton, &QToolButton::clicked, this, &experiment4012::subPointClicked);
    connect(addPointButton, &QToolButton::clicked, this, &experiment4012::addPointClicked);

    auto *panel = cartNamed(new customWidget, "pointCountPanel");
    panel->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(panel);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(subPointButton);
    row->addWidget(pointCountLabel);
    row->addWidget(addPointButton);
    return panel;
}

void experiment4012::buildToolbar()
{
    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20, QMargins(10, 5, 10, 0));
    // The style sheet below selects by this object name, which keeps the transparent background on
    // the toolbar itself and off the widgets placed in it. The two names have to stay equal.
    toolbar->parentWidget()->setObjectName(QStringLiteral("tool1"));
    toolbar->parentWidget()->setStyleSheet(QStringLiteral("QWidget#tool1{background-color:rgba(255,255,255,0);}"));
    for (QToolButton *button : {trailerButton, startButton, stopButton, selectPointButton})
        toolbar->addWidget(button);
    auto *countColumn = new QVBoxLayout;
    countColumn->addWidget(buildPointCountPanel(), 3);
    countColumn->addStretch(1);
    toolbar->addLayout(countColumn, 2);
    toolbar->addWidget(acquireButton);
    toolbar->addWidget(deleteButton);
    toolbar->addStretch(1);
    toolbar->addWidget(clearButton);
    connect(selectPointButton, &QToolButton::clicked, this, &experiment4012::selectionPointClicked);
    connect(acquireButton, &QToolButton::clicked, this, &experiment4012::acqurieValueClicked);
    connect(deleteButton, &QToolButton::clicked, this, &experiment4012::deleteClicked);
    connect(clearButton, &QToolButton::clicked, this, &experiment4012::clearSreenClicked);
}

// ---- the run -----------------------------------------------------------------------------

void experiment4012::startClicked()
{
    // When the run does not start, the cursor, the flags and the icons stay as they were.
    if (!startRun())
        return;
    xtPlot->showVerticalCursor(false, true);
    // A new run withdraws the permission to choose a point until the next stop. The icon names
    // mislead: recordPoint_enable goes with a button that does not act, recordPoint_normal with
    // one that does.
    pointSelectionAllowed = false;
    pointChosen = false;
    savedPointSelectionAllowed = false;
    setCartIcon(selectPointButton, QStringLiteral("recordPoint_enable"));
    setCartIcon(acquireButton, QStringLiteral("SaveToTable_disabled"));
}

void experiment4012::stopClicked()
{
    if (!stopRun())
        return;
    // Both flags rise together, so a later return from the enlarged page finds the permission that
    // the stop gave.
    pointSelectionAllowed = true;
    savedPointSelectionAllowed = true;
    setCartIcon(selectPointButton, QStringLiteral("recordPoint_normal"));
}

// ---- the chosen point --------------------------------------------------------------------

void experiment4012::selectionPointClicked()
{
    if (!pointSelectionAllowed)
        return;
    // The button is a toggle: the new state is the opposite of the cursor's present one. A first
    // click shows the cursor and lets values be taken, a second hides it and blocks taking again.
    pointChosen = !xtPlot->isVerticalCursorShown();
    xtPlot->showVerticalCursor(pointChosen, true);
    setCartIcon(selectPointButton, pointChosen ? QStringLiteral("recordPoint_Selected")
                                               : QStringLiteral("recordPoint_normal"));
    setCartIcon(acquireButton, pointChosen ? QStringLiteral("SaveToTable_normal")
                                           : QStringLiteral("SaveToTable_disabled"));
}

bool experiment4012::enlarged() const
{
    return plotStack->currentIndex() == 1;
}

int experiment4012::pointCount() const
{
    // The label must hold nothing but the number. toInt() yields 0 for other text, and the callers
    // would then index pointList at -1.
    return pointCountLabel->text().toInt();
}

void experiment4012::acqurieValueClicked()
{
    if (!pointChosen)
        return;
    // Only a take from the x-t page collects samples. On the enlarged page the block is skipped,
    // so the user can alter the count and take again, adding a row from the same samples.
    if (!enlarged()) {
        // On failure takePoints has already told the user; the x-t page stays up and no flag
        // changes.
        if (!takePoints())
            return;
        // The permission has to be saved before it is dropped three lines below;
        // normalButtonClicked puts it back.
        savedPointSelectionAllowed = pointSelectionAllowed;
        run.idle = false;
        run.collecting = false;
        pointSelectionAllowed = false;
        setCartIcon(startButton, QStringLiteral("start_enable"));
        setCartIcon(stopButton, QStringLiteral("stop_enable"));
        setCartIcon(selectPointButton, QStringLiteral("recordPoint_enable"));
    }
    writeAverageRow();
    markPage(true);
}

bool experiment4012::takePoints()
{
    // Near either end of the curve there may be fewer samples than asked for. Such a list is
    // emptied and refused, since the code below reads indexes 1 and 2 and the counts reach up to
    // index 10.
    pointList = xtPlot->pointsAroundCursor(kRunGraph, kPointsBefore, kPointsAfter);
    if (pointList.size() < kPoints) {
        pointList.clear();
        cartInformation(this, tr("请正确取点"));
        return false;
    }
    plotStack->setCurrentIndex(1);
    enlargeButton->show();

    const QPointF &p0 = pointList.first();
    const QPointF &p1 = pointList[1];
    const QPointF &last = pointList.last();
    // Half a sample step of margin on each side keeps the outer discs off the frame. With samples
    // at 1.00 s, 1.05 s and so on to 1.50 s, h is 0.025 and the axis runs from 0.975 to 1.525. w
    // does the same for x(m), from the rise between the first two samples.
    const double h = std::abs(p1.x() - p0.x()) / 2;
    const double w = (p1.y() - p0.y()) / 2;
    SmoothGraph *graph = enlargedPlot->graph(0);
    graph->data()->clear();
    enlargedPlot->xAxis->setRange(p0.x() - h, last.x() + h);
    enlargedPlot->yAxis->setRange(p0.y() - w, last.y() + w);
    for (const QPointF &p : std::as_const(pointList))
        enlargedPlot->addData(0, p.x(), p.y());
    enlargedPlot->replot();
    // The band follows the count already set, which may have been changed on the x-t page before
    // this take.
    showBand(pointCount());
    enlargedPlot->showVerticalCursorAt(true, p1.x(), false);
    enlargedPlot->replot();
    enlargedPlot->lockMouse();

    const QPointF &p2 = pointList[2];
    // The slope between the neighbours P0 and P2 stands for the speed at P1. From 0.3000 m at 1.00
    // s to 0.3575 m at 1.10 s it is 0.0575 / 0.10 = 0.575, written as 0.57. A count of 3 averages
    // over the same two samples and so gives the same speed.
    instantSpeedEdit->setText(flooredNumber((p2.y() - p0.y()) / std::abs(p2.x() - p0.x())));
    return true;
}

void experiment4012::writeAverageRow()
{
    const QPointF &first = pointList.first();
    const QPointF &last = pointList[pointCount() - 1];
    const double dt = std::abs(last.x() - first.x());
    const double dx = last.y() - first.y();
    // Finds the first row whose count cell is empty, so a deleted row is filled again before the
    // later ones. When all five are taken the search stops at the last row, and the new values
    // replace those there.
    int row = 1;
    while (row < kResultRows && !averageTable->item(row, 0)->text().isEmpty())
        ++row;
    // The speed comes from the unfloored differences, so it need not equal the quotient of the two
    // cells beside it: 0.567 m in 0.50 s shows as 0.56 and 0.50, but the speed is 1.134, written
    // 1.13.
    const QString texts[] = {pointCountLabel->text(), flooredNumber(dx), flooredNumber(dt), flooredNumber(dx / dt)};
    for (int column = 0; column < 4; ++column)
        averageTable->item(row, column)->setText(texts[column]);
}

// ---- the count of averaged points --------------------------------------------------------

void experiment4012::showBand(int count)
{
    // pointList must hold at least count samples. The callers see to that by calling only after a
    // successful take, while the enlarged page is up.
    enlargedPlot->setSelectArea(pointList.first().x(), pointList[count - 1].x());
}

void experiment4012::addPointClicked()
{
    const int n = pointCount();
    if (n >= kMostPoints)
        return;
    // On the x-t page only the number changes; takePoints draws the matching band later. Rows
    // already written keep the count they were taken with.
    pointCountLabel->setText(QString::number(n + 2));
    if (enlarged())
        showBand(n + 2);
}

void experiment4012::subPointClicked()
{
    const int n = pointCount();
    if (n <= kFewestPoints)
        return;
    pointCountLabel->setText(QString::number(n - 2));
    if (enlarged())
        showBand(n - 2);
}

// ---- the two plots -----------------------------------------------------------------------

void experiment4012::markPage(bool enlargedShown)
{
    xtButton->setStyleSheet(enlargedShown ? kPageHiddenStyle : kPageShownStyle);
    enlargeButton->setStyleSheet(enlargedShown ? kPageShownStyle : kPageHiddenStyle);
}

void experiment4012::showSelectPointIcon()
{
    // The cursor decides first, because it stays shown on the x-t plot while the enlarged page is
    // up. Only when it is hidden does the saved permission choose between the other two icons.
    if (xtPlot->isVerticalCursorShown()) {
        qCDebug(lcQuorExperiments) << "myCustomPlot->vStcratchLineStatus : true";
        setCartIcon(selectPointButton, QStringLiteral("recordPoint_Selected"));
    } else {
        setCartIcon(selectPointButton, savedPointSelectionAllowed ? QStringLiteral("recordPoint_normal")
                                                                  : QStringLiteral("recordPoint_enable"));
    }
}

void experiment4012::normalButtonClicked()
{
    // Without this check a click while the x-t plot is already shown would overwrite the run state
    // and the start and stop icons.
    if (!enlarged())
        return;
    enlargeButton->hide();
    plotStack->setCurrentIndex(0);
    run.idle = true;
    run.collecting = false;
    // pointChosen is left alone, so with the cursor still in place values can be taken again
    // straight away.
    pointSelectionAllowed = savedPointSelectionAllowed;
    setCartIcon(startButton, QStringLiteral("start_normal"));
    setCartIcon(stopButton, QStringLiteral("stop_enable"));
    showSelectPointIcon();
    markPage(false);
}

// ---- deleting and clearing ---------------------------------------------------------------

void experiment4012::deleteClicked()
{
    // currentRow() is -1 when no cell is current, which the test below catches together with the
    // caption row 0.
    const int row = averageTable->currentRow();
    if (row < 1)
        return; // the headers stay
    // Only the texts are emptied. The row and its items stay, and writeAverageRow sees the empty
    // first cell as a free row.
    for (int column = 0; column < 4; ++column)
        averageTable->item(row, column)->setText(QString());
}

void experiment4012::clearSreenClicked()
{
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    clearCartPlot(xtPlot, kStartKeys, kStartValues);
    for (int row = 1; row <= kResultRows; ++row)
        for (int column = 0; column < 4; ++column)
            averageTable->item(row, column)->setText(QString());
    instantSpeedEdit->setText(cartNumber(0, 2));
    if (xtPlot->isVerticalCursorShown())
        xtPlot->showVerticalCursor(false, true);
    // pointList keeps its old samples, but nothing reads them from here on: with page 0 shown and
    // pointChosen false, the next take must first go through takePoints, which replaces the list.
    clearCartPlot(enlargedPlot, kStartKeys, kStartValues);
    enlargeButton->hide();
    plotStack->setCurrentIndex(0);
    run.idle = true;
    run.collecting = false;
    setCartIcon(startButton, QStringLiteral("start_normal"));
    setCartIcon(stopButton, QStringLiteral("stop_enable"));
    markPage(false);
    pointSelectionAllowed = false;
    savedPointSelectionAllowed = false;
    pointChosen = false;
    setCartIcon(selectPointButton, QStringLiteral("recordPoint_enable"));
    setCartIcon(acquireButton, QStringLiteral("SaveToTable_disabled"));
    pointCountLabel->setText(QString::number(kMostPoints));
    pointsCleared();
}

void experiment4012::resetExperiment()
{
    // The order matters: stopping first ends a run in progress but also permits choosing a point,
    // which the clearing at the end withdraws. clearAllowed is raised because clearSreenClicked
    // would otherwise return at once; it still returns early if clearingConfirmed() is false.
    stopClicked();
    run.clearAllowed = true;
    normalButtonClicked();
    clearSreenClicked();
}
