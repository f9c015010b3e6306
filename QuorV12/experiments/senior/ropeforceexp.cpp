#include "ropeforceexp.h"

#include "forcesdplot2.h"

#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace {

const QString kNoValue = QStringLiteral("N/A");
const QColor kTheoryBackground(185, 240, 244);
constexpr int kForceDecimals = 2;
constexpr int kAngleDecimals = 1;
// The table's measured and theoretical cells: force row, angle row; F1 and F2 columns.
constexpr int kMeasuredForceRow = 2;
constexpr int kMeasuredAngleRow = 4;
constexpr int kTheoryForceRow = 6;
constexpr int kTheoryAngleRow = 8;
constexpr int kColumns[2] = {2, 4};

// The diagrams are driven by their property names; a connection that does
// not match them is a fault of the window, said at once.
void connectByName(const QObject *sender, const char *signal, const QObject *receiver, const char *slot)
{
    if (!QObject::connect(sender, signal, receiver, slot, Qt::QueuedConnection))
        qCCritical(lcQuorExperiments) << "no connection" << signal << "to" << slot;
}

QTableWidgetItem *tableCell(const QString &text, const QColor &background)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(Qt::black);
    item->setBackground(background);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QLabel *valueLabel(const QFont &font)
{
    auto *label = new QLabel(kNoValue);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background:#ffffff;border-radius:5px;color:#000000;"));
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return label;
}

QLineEdit *weightEdit(const QFont &font)
{
    auto *edit = new QLineEdit(kNoValue);
    edit->setEnabled(false);
    edit->setFont(font);
    edit->setAlignment(Qt::AlignCenter);
    edit->setStyleSheet(QStringLiteral("background:#ffffff;border-radius:5px;color:#000000;"));
    edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return edit;
}

} // namespace

ropeForceExp::ropeForceExp(QWidget *parent, int experimentID)
    : seniorSecondaryExp(parent, experimentID), calibration(new experimentCalibration(this)),
      localFont(uiFontFamily, int(uiZoomFactor * 12)), list(new QListWidget), panels(new QStackedWidget),
      diagrams(new QStackedWidget), buttonRows(new QStackedWidget), compositionPlot(new ForceSDPlot2(0)),
      decompositionPlot(new ForceSDPlot2(1)), f1Label(valueLabel(valueFont)), f2Label(valueLabel(valueFont)),
      fLabel(valueLabel(valueFont)), table(new QTableWidget)
{
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        forceCalibrationIdle = true;
        showTip(text);
        for (QToolButton *button : calibrateButtons)
            setButtonState(button, sensorsReady);
    });
}

ropeForceExp::~ropeForceExp() = default;

void ropeForceExp::buildInterface(QWidget *angle1, QWidget *angle2, int tableRows)
{
    const QString rowStyle = QStringLiteral("#%1{background:#39C4CE;border-radius:15px;}");
    const QString captionStyle = QStringLiteral("background:transparent;color:#ffffff;");
    const auto caption = [&](const char *text) {
        auto *label = new QLabel(QLatin1String(text));
        label->setFont(valueFont);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(captionStyle);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        return label;
    };
    // A reading row: a turquoise box with its caption and value widgets.
    const auto readingRow = [&](const char *name, const char *text, std::initializer_list<boxItem> values) {
        auto *box = new QWidget;
        box->setObjectName(QLatin1String(name));
        box->setStyleSheet(rowStyle.arg(QLatin1String(name)));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        QBoxLayout *inner = stretchBox(QBoxLayout::LeftToRight, {});
        inner->addWidget(caption(text), 58);
        for (const boxItem &item : values) {
            if (item.widget)
                inner->addWidget(item.widget, item.stretch);
            else
                inner->addStretch(item.stretch);
        }
        QBoxLayout *column = stretchBox(QBoxLayout::TopToBottom, {boxItem(15), {inner, 30}, boxItem(15)}, box);
        column->setContentsMargins(0, 5, 0, 5);
        return box;
    };
    const QString forceHeader = tr("力") + QStringLiteral("[") + tr("N") + QStringLiteral("]");
    const QString angleHeader = tr("角度") + QStringLiteral("[") + tr("°") + QStringLiteral("]");
    const auto header = [&](const QString &text) {
        auto *label = new QLabel(text);
        label->setFont(localFont);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background:#39C4CE;border-radius:15px;color:#ffffff;"));
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        return label;
    };
    // "取值" of a page beside its G box.
    const auto weightRow = [&](page p, const char *name) {
        gFields[int(p)] = weightEdit(valueFont);
        gButtons[int(p)] = new QToolButton;
        gButtons[int(p)]->setText(tr("取值"));
        gButtons[int(p)]->setFont(localFont);
        gButtons[int(p)]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return stretchBox(QBoxLayout::LeftToRight, {{readingRow(name, "G", {{gFields[int(p)], 88}, boxItem(16)}), 162},
                                                    boxItem(19),
                                                    {gButtons[int(p)], 89}});
    };

    // The sub-experiments.
    list->setFont(localFont);
    list->setStyleSheet(QStringLiteral("QListWidget{background:#ffffff;color:#6f6f6f;border:none;}"
                                       "QListWidget::item:selected{background:#b9f0f4;color:#6f6f6f;}"));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char *text : {QT_TR_NOOP("合成"), QT_TR_NOOP("分解")}) {
        auto *item = new QListWidgetItem(tr(text));
        item->setTextAlignment(Qt::AlignCenter);
        list->addItem(item);
    }
    list->setCurrentRow(0);
    list->installEventFilter(this);
    auto *selector = new QWidget;
    selector->setObjectName(QStringLiteral("sWidget"));
    selector->setStyleSheet(QStringLiteral("#sWidget{background:#32C0A4;}"));
    selector->setAttribute(Qt::WA_StyledBackground);
    selector->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    stretchBox(QBoxLayout::TopToBottom, {boxItem(20), {list, 92}, boxItem(16)}, selector);

    // Panel 0: the readings of the composition.
    auto *composition = new QWidget;
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(13),
                {stretchBox(QBoxLayout::LeftToRight,
                            {boxItem(65), {header(forceHeader), 82}, boxItem(32), {header(angleHeader), 82}, boxItem(9)}),
                 38},
                boxItem(15),
                {readingRow("tempWidget1", "F1", {{f1Label, 88}, boxItem(29), {angle1, 88}, boxItem(7)}), 60},
                boxItem(17),
                {readingRow("tempWidget2", "F2", {{f2Label, 88}, boxItem(29), {angle2, 88}, boxItem(7)}), 60},
                boxItem(48),
                {stretchBox(QBoxLayout::LeftToRight,
                            {{readingRow("tempWidget3", "F", {{fLabel, 88}, boxItem(16)}), 162}, boxItem(108)}),
                 60},
                boxItem(30),
                {weightRow(page::composition, "tempWidget4"), 60},
                boxItem(37)},
               composition);

    // Panel 1: the weight and the table of the decomposition.
    table->setRowCount(tableRows);
    table->setColumnCount(6);
    for (QHeaderView *h : {table->horizontalHeader(), table->verticalHeader()}) {
        h->hide();
        h->setSectionResizeMode(QHeaderView::Stretch);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFont(localFont);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget{background:#ffffff;border:4px solid #6acfd6;border-radius:10px;gridline-color: #c9caca;}"));
    table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QColor corner(211, 236, 116), heading(195, 223, 87);
    struct spanCell
    {
        int row, column, rows, columns;
        QString text;
        QColor background;
    };
    std::vector<spanCell> cells = {
        {0, 0, 2, 2, QString(), corner},
        {0, 2, 1, 4, tr("分解力"), heading},
        {1, 2, 1, 2, QStringLiteral("F1"), heading},
        {1, 4, 1, 2, QStringLiteral("F2"), heading},
        {kMeasuredForceRow, 0, 4, 1, tr("测量值"), corner},
        {kMeasuredForceRow, 1, 2, 1, forceHeader, corner},
        {kMeasuredAngleRow, 1, 2, 1, angleHeader, corner},
        {kTheoryForceRow, 0, tableRows - kTheoryForceRow, 1, tr("理论值"), corner},
        {kTheoryForceRow, 1, 2, 1, forceHeader, corner},
    };
    if (tableRows > kTheoryAngleRow)
        cells.push_back({kTheoryAngleRow, 1, 2, 1, angleHeader, corner});
    for (int row = kMeasuredForceRow; row < tableRows; row += 2)
        for (int column : kColumns)
            cells.push_back({row, column, 2, 2, kNoValue, Qt::white});
    for (const spanCell &c : cells) {
        table->setSpan(c.row, c.column, c.rows, c.columns);
        table->setItem(c.row, c.column, tableCell(c.text, c.background));
    }
    installItemToolTip(this, table);
    auto *decomposition = new QWidget;
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(5), {weightRow(page::decomposition, "tempWidget5"), 60}, boxItem(19), {table, 355}},
               decomposition);
    panels->addWidget(composition);
    panels->addWidget(decomposition);
    panels->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // The diagrams.
    diagrams->addWidget(compositionPlot);
    diagrams->addWidget(decompositionPlot);
    diagrams->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    diagrams->setStyleSheet(QStringLiteral("background:transparent;border:2px solid #39C4CE;"));

    // The button rows.
    for (int p = 0; p < 2; ++p) {
        auto *row = new QWidget;
        const std::pair<QToolButton **, const char *> steps[] = {{&calibrateButtons[p], QT_TR_NOOP("力校准")},
                                                                 {&computeButtons[p], QT_TR_NOOP("计算")},
                                                                 {&refreshButtons[p], QT_TR_NOOP("刷新")},
                                                                 {&clearButtons[p], QT_TR_NOOP("清屏")}};
        QBoxLayout *buttons = stretchBox(QBoxLayout::LeftToRight, {boxItem(262)}, row);
        for (const auto &[button, text] : steps) {
            *button = new QToolButton;
            (*button)->setText(tr(text));
            (*button)->setFont(largeFont);
            (*button)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            buttons->addStretch(50);
            buttons->addWidget(*button, 100);
        }
        buttons->addStretch(162);
        buttonRows->addWidget(row);
    }
    buttonRows->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    QBoxLayout *left = stretchBox(QBoxLayout::TopToBottom,
                                  {{stretchBox(QBoxLayout::LeftToRight, {boxItem(18), {selector, 235}, boxItem(18)}), 128},
                                   {panels, 440}});
    QBoxLayout *mainRow = stretchBox(QBoxLayout::LeftToRight,
                                     {boxItem(44), {left, 271}, boxItem(18), {diagrams, 675}, boxItem(18)});
    stretchBox(QBoxLayout::TopToBottom, {boxItem(38), {mainRow, 566}, boxItem(35), {buttonRows, 40}, boxItem(25)},
               contentWidget);

    enableStepButtons(false);
    for (QToolButton *button : clearButtons)
        setButtonState(button, true);

    connect(list, SIGNAL(currentRowChanged(int)), this, SLOT(expSelect(int)), Qt::QueuedConnection);
    const std::pair<QToolButton *, const char *> clicks[] = {
        {calibrateButtons[0], SLOT(btn1_1Clicked())}, {computeButtons[0], SLOT(btn1_3Clicked())},
        {refreshButtons[0], SLOT(btn1_4Clicked())},   {clearButtons[0], SLOT(btn1_5Clicked())},
        {calibrateButtons[1], SLOT(btn1_1Clicked())}, {computeButtons[1], SLOT(btn2_3Clicked())},
        {refreshButtons[1], SLOT(btn2_4Clicked())},   {clearButtons[1], SLOT(btn2_5Clicked())},
        {gButtons[0], SLOT(getG1Value())},            {gButtons[1], SLOT(getG2Value())},
    };
    for (const auto &[button, slot] : clicks)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    connectByName(compositionPlot, SIGNAL(FChanged(double)), this, SLOT(forceSChanged(double)));
    connectByName(decompositionPlot, SIGNAL(TF1Changed(double)), this, SLOT(force1DF1Changed(double)));
    connectByName(decompositionPlot, SIGNAL(TF2Changed(double)), this, SLOT(force2DF2Changed(double)));
    connectByName(decompositionPlot, SIGNAL(anagelChanged(double)), this, SLOT(angleDChanged(double)));
}

QTableWidgetItem *ropeForceExp::cellAt(int row, int column) const
{
    return table->item(row, column);
}

bool ropeForceExp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::Resize)
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSizeHint(QSize(0, list->height() / 2));
    return seniorSecondaryExp::eventFilter(watched, event);
}

void ropeForceExp::enableStepButtons(bool on)
{
    for (int p = 0; p < 2; ++p)
        for (QToolButton *button : {computeButtons[p], refreshButtons[p], gButtons[p]})
            setButtonState(button, on);
    for (QToolButton *button : calibrateButtons)
        setButtonState(button, on && forceCalibrationIdle);
}

void ropeForceExp::setSensorsReady(bool ready)
{
    sensorsReady = ready;
    if (ready) {
        enableStepButtons(true);
        for (ForceSDPlot2 *plot : {compositionPlot, decompositionPlot})
            plot->setProperty("IsDrawF", true);
        return;
    }
    btn1_5Clicked();
    btn2_5Clicked();
    enableStepButtons(false);
    for (ForceSDPlot2 *plot : {compositionPlot, decompositionPlot}) {
        plot->setProperty("IsDrawJF", false);
        plot->setProperty("IsDrawF", false);
        plot->update();
    }
}

void ropeForceExp::showForce(int which, const dataLoggerDataInfo &sample)
{
    const QString text = shownNumber(sample.value, kForceDecimals);
    QLabel *label = which == 0 ? f1Label : f2Label;
    const char *property = which == 0 ? "F1" : "F2";
    label->setText(text);
    forceReadings[which] = {sample.value, sample.valueList};
    if (!compositionPlot->IsDrawJF())
        compositionPlot->setProperty(property, sample.value);
    cellAt(kMeasuredForceRow, kColumns[which])->setText(text);
    forceCells[which] = sample.value;
    decompositionPlot->setProperty(property, sample.value);
}

void ropeForceExp::showAngle(int which, const dataLoggerDataInfo &sample)
{
    const QString text = shownNumber(sample.value, kAngleDecimals);
    angleLabels[which]->setText(text);
    angleReadings[which] = {sample.value, sample.valueList};
    const char *property = which == 0 ? "anagel" : "anagel2";
    if (!compositionPlot->IsDrawJF())
        compositionPlot->setProperty(property, sample.value);
    decompositionPlot->setProperty(property, sample.value);
    cellAt(kMeasuredAngleRow, kColumns[which])->setText(text);
}

void ropeForceExp::showTip(const QString &text)
{
    QToolTip::showText(mapToGlobal(rect().center()), text);
}

void ropeForceExp::expSelect(int index)
{
    for (QStackedWidget *stack : {panels, diagrams, buttonRows})
        stack->setCurrentIndex(index);
}

void ropeForceExp::takeWeight(page p, const std::optional<double> &first, const std::optional<double> &second)
{
    if (!first || !second)
        return;
    const double weight = std::max(*first, *second);
    gFields[int(p)]->setText(shownNumber(weight, kForceDecimals));
    diagram(p)->setProperty("GF", weight);
    setButtonState(gButtons[int(p)], false);
}

void ropeForceExp::getG1Value()
{
    takeWeight(page::composition, forceReadings[0].value, forceReadings[1].value);
}

void ropeForceExp::getG2Value()
{
    takeWeight(page::decomposition, forceCells[0], forceCells[1]);
}

void ropeForceExp::btn1_1Clicked()
{
    if (!forceSensors[0] || !forceSensors[1] || !forceCalibrationIdle)
        return;
    std::vector<experimentCalibration::point> points;
    for (int n = 0; n < 2; ++n) {
        if (!forceReadings[n].value)
            return;
        points.push_back({*forceSensors[n], forceReadings[n].raws, *forceReadings[n].value, 0.0});
    }
    if (!calibration->calibrateAll(chain, points, 500))
        return;
    forceCalibrationIdle = false;
    for (QToolButton *button : calibrateButtons)
        setButtonState(button, false);
    showTip(tr("校准传感器"));
}

void ropeForceExp::btn1_2Clicked() {}

void ropeForceExp::btn1_3Clicked()
{
    compositionPlot->setProperty("IsDrawJF", true);
    setButtonState(computeButtons[0], false);
}

void ropeForceExp::btn1_4Clicked()
{
    compositionPlot->setProperty("IsDrawJF", false);
    setButtonState(computeButtons[0], true);
}

void ropeForceExp::btn1_5Clicked()
{
    btn1_4Clicked();
    for (QLabel *label : {f1Label, f2Label, fLabel, angleLabels[0], angleLabels[1]})
        if (label)
            label->setText(kNoValue);
    forceReadings[0] = forceReadings[1] = angleReadings[0] = angleReadings[1] = {};
    gFields[0]->setText(kNoValue);
    compositionPlot->setProperty("GF", -1.0);
    if (sensorsReady)
        setButtonState(gButtons[0], true);
    else
        setButtonState(computeButtons[0], false);
}

void ropeForceExp::forceSChanged(double F)
{
    fLabel->setText(shownNumber(F, kForceDecimals));
}

void ropeForceExp::btn2_3Clicked()
{
    decompositionPlot->setProperty("IsDrawJF", true);
    setButtonState(computeButtons[1], false);
    // The diagram reports only changed forces: a "计算" with the weight and
    // angles of the one before would leave the cells empty.
    fillTheory();
}

void ropeForceExp::clearTheory()
{
    for (int row = kTheoryForceRow; row < table->rowCount(); row += 2)
        for (int column : kColumns) {
            QTableWidgetItem *item = cellAt(row, column);
            item->setText(kNoValue);
            item->setBackground(Qt::white);
        }
}

void ropeForceExp::btn2_4Clicked()
{
    decompositionPlot->setProperty("IsDrawJF", false);
    setButtonState(computeButtons[1], true);
    clearTheory();
}

void ropeForceExp::btn2_5Clicked()
{
    btn2_4Clicked();
    for (int column : kColumns) {
        cellAt(kMeasuredForceRow, column)->setText(kNoValue);
        if (angleLabels[0])
            cellAt(kMeasuredAngleRow, column)->setText(kNoValue);
    }
    forceCells[0] = forceCells[1] = std::nullopt;
    gFields[1]->setText(kNoValue);
    decompositionPlot->setProperty("GF", -1.0);
    if (sensorsReady)
        setButtonState(gButtons[1], true);
    else
        setButtonState(computeButtons[1], false);
}

void ropeForceExp::fillTheory()
{
    if (!decompositionPlot->IsDrawJF())
        return;
    if (!decompositionPlot->hasTheoreticalForces()) {
        clearTheory();
        return;
    }
    const double values[2][2] = {{decompositionPlot->TF1(), decompositionPlot->TF2()},
                                 {decompositionPlot->drawnAnagel(), decompositionPlot->drawnAnagel2()}};
    for (int row = kTheoryForceRow, n = 0; row < table->rowCount(); row += 2, ++n)
        for (int which = 0; which < 2; ++which) {
            QTableWidgetItem *item = cellAt(row, kColumns[which]);
            item->setText(shownNumber(values[n][which], n == 0 ? kForceDecimals : kAngleDecimals));
            item->setBackground(kTheoryBackground);
        }
}

void ropeForceExp::force1DF1Changed(double)
{
    fillTheory();
}

void ropeForceExp::force2DF2Changed(double)
{
    fillTheory();
}

void ropeForceExp::angleDChanged(double) {}
