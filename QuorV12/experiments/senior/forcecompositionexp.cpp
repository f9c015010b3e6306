/*
 * Builds the common window of two force sub-experiments and runs the calibration of their force
 * sensors. buildInterface fills three stacks, for readings, diagrams and buttons, in the same page
 * order, so expSelect can switch them with one index. Clicks are connected by slot name, which
 * lets a derived window supply the slots that this class does not declare. A calibration goes from
 * btn1_1Clicked through startCalibration to the finished handler in the constructor, and the idle
 * flag keeps a second one from starting in between.
 */
#include "forcecompositionexp.h"

#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

#include <utility>

namespace {

const QString kNoValue = QStringLiteral("N/A");

// Enabled is the only flag given, so the cell can be neither selected nor edited. The text colour
// is set explicitly because the backgrounds are fixed light colours.
QTableWidgetItem *tableCell(const QString &text, const QColor &background)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(Qt::black);
    item->setBackground(background);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// Starts disabled, so the user cannot type into it unless it is enabled later.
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

// Creates the shared widgets but places none of them; the derived window still has to call
// buildInterface. The two diagrams are stored in page order, composition first.
forceCompositionExp::forceCompositionExp(QWidget *parent, int experimentID, QWidget *composition, QWidget *decomposition)
    : seniorSecondaryExp(parent, experimentID), calibration(new experimentCalibration(this)),
      localFont(experimentFont(uiPointSize(12))), list(new QListWidget), panels(new QStackedWidget),
      diagrams(new QStackedWidget), buttonRows(new QStackedWidget), diagramWidgets{composition, decomposition},
      f1Label(makeValueLabel()), f2Label(makeValueLabel()), fLabel(makeValueLabel()), table(new QTableWidget)
{
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        // The flag has to be set before the buttons are updated, because enableCalibrationButtons
        // combines it with its argument and would otherwise leave them off. Passing sensorsReady
        // keeps them off if the sensors have gone in the meantime.
        m_calibrationIdle = true;
        showTip(text);
        enableCalibrationButtons(sensorsReady);
    });
}

forceCompositionExp::~forceCompositionExp() = default;

// Reads no member declared in this class, which is why the constructor can call it from its
// initializer list.
QLabel *forceCompositionExp::makeValueLabel() const
{
    auto *label = new QLabel(kNoValue);
    label->setFont(valueFont);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background:#ffffff;border-radius:5px;color:#000000;"));
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return label;
}

// Has to run once, before anything uses the weight fields or the page buttons, since those
// pointers have no initial value. Only the angle calibration buttons start as null, and they stay
// null when angleCalibration is false. Call it from the derived constructor's body or later: the
// slots are looked up by name in the object's meta-object, which is still this class's own while
// the base constructor runs.
void forceCompositionExp::buildInterface(QWidget *angle1, QWidget *angle2, int tableRows, bool angleCalibration)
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
        // The object name doubles as the id in the style sheet, so the turquoise background
        // applies to this box and not to the widgets inside it.
        box->setStyleSheet(rowStyle.arg(QLatin1String(name)));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        QBoxLayout *inner = stretchBox(QBoxLayout::LeftToRight, {});
        inner->addWidget(caption(text), 58);
        // An item without a widget is a gap and adds only stretch.
        for (const boxItem &item : values) {
            if (item.widget)
                inner->addWidget(item.widget, item.stretch);
            else
                inner->addStretch(item.stretch);
        }
        // The content gets 30 of 60 parts, half the height of the box, centred between equal gaps.
        QBoxLayout *column = stretchBox(QBoxLayout::TopToBottom, {boxItem(15), {inner, 30}, boxItem(15)}, box);
        column->setContentsMargins(0, 5, 0, 5);
        return box;
    };
    const QString forceHeader = headerText(tr("力"), tr("N"));
    const QString angleHeader = headerText(tr("角度"), tr("°"));
    // An angle's field lies after its force's reading: its name is its row's and its column's.
    angle1->setAccessibleName(QStringLiteral("F1 ") + angleHeader);
    angle2->setAccessibleName(QStringLiteral("F2 ") + angleHeader);
    const auto header = [&](const QString &text) {
        auto *label = new QLabel(text);
        label->setObjectName(QStringLiteral("readingHeader"));
        label->setFont(localFont);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background:#39C4CE;border-radius:15px;color:#ffffff;"));
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        return label;
    };
    // "取值" of a page beside its G box.
    const auto weightRow = [&](page p, const char *name) {
        // Creating the row also fills the page's slots in gFields and gButtons, so it has to be
        // called for both pages before the button states and connections further down.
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
    // Happens before currentRowChanged is connected, so expSelect is not called. That is enough,
    // as a QStackedWidget shows the first page added to it.
    list->setCurrentRow(0);
    // Lets eventFilter fit the two entries to the list's height whenever it is resized.
    list->installEventFilter(this);
    auto *selector = new QWidget;
    selector->setObjectName(QStringLiteral("sWidget"));
    selector->setStyleSheet(QStringLiteral("#sWidget{background:#32C0A4;}"));
    selector->setAttribute(Qt::WA_StyledBackground);
    selector->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    stretchBox(QBoxLayout::TopToBottom, {boxItem(20), {list, 92}, boxItem(16)}, selector);

    // Panel 0: the readings of the composition.
    auto *composition = new QWidget;
    // The rows share a width of 270 parts, which lines up the columns. The header row is 65 + 82 +
    // 32 + 82 + 9 and a force row is 58 + 88 + 29 + 88 + 7, so the force header spans 65 to 147
    // above a field from 58 to 146. A changed stretch in one row needs its counterpart in the
    // others.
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
    // Column 0 holds the measured or theoretical group and column 1 the quantity; F1 takes columns
    // 2 and 3, F2 columns 4 and 5.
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
    // Each entry gives a top left cell and its span. The theory group runs to the end of the
    // table: with 10 rows it covers 10 - 6 = 4, with 8 rows only the 2 of the forces.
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
    // A table of 8 rows ends before the angles of the theory, so their heading is left out.
    if (tableRows > kTheoryAngleRow)
        cells.push_back({kTheoryAngleRow, 1, 2, 1, angleHeader, corner});
    // Value cells are two rows by two columns. Ten rows give starts at 2, 4, 6 and 8, thus eight
    // cells; eight rows give six.
    for (int row = kMeasuredForceRow; row < tableRows; row += 2)
        for (int column : kColumns)
            cells.push_back({row, column, 2, 2, kNoValue, Qt::white});
    // Only the top left cell of a span gets an item. The cells it covers have none.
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
    diagrams->addWidget(diagramWidgets[0]);
    diagrams->addWidget(diagramWidgets[1]);
    diagrams->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    diagrams->setStyleSheet(QStringLiteral("background:transparent;border:2px solid #39C4CE;"));

    // The button rows.
    for (int p = 0; p < 2; ++p) {
        auto *row = new QWidget;
        // Holds the addresses of the member pointers, so the loop below can create the buttons and
        // store them in their members in one go. The order here is the order on screen.
        std::vector<std::pair<QToolButton **, const char *>> steps = {{&calibrateButtons[p], QT_TR_NOOP("力校准")}};
        if (angleCalibration)
            steps.push_back({&angleCalibrateButtons[p], QT_TR_NOOP("角校准")});
        steps.insert(steps.end(), {{&computeButtons[p], QT_TR_NOOP("计算")},
                                   {&refreshButtons[p], QT_TR_NOOP("刷新")},
                                   {&clearButtons[p], QT_TR_NOOP("清屏")}});
        // Four buttons leave a wider margin than five.
        QBoxLayout *buttons = stretchBox(QBoxLayout::LeftToRight, {boxItem(angleCalibration ? 162 : 262)}, row);
        for (size_t n = 0; n < steps.size(); ++n) {
            QToolButton *&button = *steps[n].first;
            button = new QToolButton;
            button->setText(tr(steps[n].second));
            button->setFont(largeFont);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // Without the angle button the first gap is kept, so the first button starts at 262 +
            // 50 = 312 parts. With five buttons the second one starts at 162 + 100 + 50 = 312 as
            // well. The last button therefore stays in the same place in both layouts.
            if (n > 0 || !angleCalibration)
                buttons->addStretch(50);
            buttons->addWidget(button, 100);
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

    for (int p = 0; p < 2; ++p) {
        // Everything that depends on readings starts disabled; clearing needs none and stays
        // available.
        for (QToolButton *button : {calibrateButtons[p], angleCalibrateButtons[p], computeButtons[p], refreshButtons[p], gButtons[p]})
            setButtonState(button, false);
        setButtonState(clearButtons[p], true);
    }

    connect(list, SIGNAL(currentRowChanged(int)), this, SLOT(expSelect(int)), Qt::QueuedConnection);
    // SLOT names are resolved at run time against the actual window, so a misspelt or missing slot
    // still compiles and only yields a Qt warning and a dead button. Both force calibration
    // buttons share one slot, as they calibrate the same two sensors.
    const std::pair<QToolButton *, const char *> clicks[] = {
        {calibrateButtons[0], SLOT(btn1_1Clicked())}, {computeButtons[0], SLOT(btn1_3Clicked())},
        {refreshButtons[0], SLOT(btn1_4Clicked())},   {clearButtons[0], SLOT(btn1_5Clicked())},
        {calibrateButtons[1], SLOT(btn1_1Clicked())}, {computeButtons[1], SLOT(btn2_3Clicked())},
        {refreshButtons[1], SLOT(btn2_4Clicked())},   {clearButtons[1], SLOT(btn2_5Clicked())},
        {gButtons[0], SLOT(getG1Value())},            {gButtons[1], SLOT(getG2Value())},
    };
    for (const auto &[button, slot] : clicks)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    for (QToolButton *button : angleCalibrateButtons)
        if (button)
            connect(button, SIGNAL(clicked()), this, SLOT(btn1_2Clicked()), Qt::QueuedConnection);
    // Only the composition diagram is connected here.
    connectDiagram(diagramWidgets[0], SIGNAL(FChanged(double)), SLOT(forceSChanged(double)));
}

// Returns null for a cell covered by a span, and for the theory angle row of a table with 8 rows.
QTableWidgetItem *forceCompositionExp::cellAt(int row, int column) const
{
    return table->item(row, column);
}

// The item is used without a check, so row and column have to name the top left cell of a span:
// one of the row constants that the table has, with a column from kColumns.
void forceCompositionExp::setCell(int row, int column, const QString &text, const QColor &background)
{
    QTableWidgetItem *item = cellAt(row, column);
    item->setText(text);
    item->setBackground(background);
}

// The diagrams are known only as QWidget, so their signals are connected by name and a mismatch
// shows up only at run time. It is logged and the window carries on without that connection.
void forceCompositionExp::connectDiagram(QWidget *diagram, const char *signal, const char *slot)
{
    if (!connect(diagram, signal, this, slot, Qt::QueuedConnection))
        qCCritical(lcQuorExperiments) << "no connection" << signal << "to" << slot;
}

// Gives both entries half of the list's height, for example 46 pixels each at 92. The event is
// then handed to the base class, so the list still handles its own resize.
bool forceCompositionExp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::Resize)
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSizeHint(QSize(0, list->height() / 2));
    return seniorSecondaryExp::eventFilter(watched, event);
}

void forceCompositionExp::showTip(const QString &text)
{
    QToolTip::showText(mapToGlobal(rect().center()), text);
}

// Works because the three stacks and the list were filled in the same order; a new page has to be
// added to all of them.
void forceCompositionExp::expSelect(int index)
{
    for (QStackedWidget *stack : {panels, diagrams, buttonRows})
        stack->setCurrentIndex(index);
}

// Covers both pages, since they share one calibration. The argument is not remembered: the
// finished handler goes by sensorsReady, so that member has to be kept up to date as well.
void forceCompositionExp::enableCalibrationButtons(bool on)
{
    for (int p = 0; p < 2; ++p) {
        setButtonState(calibrateButtons[p], on && m_calibrationIdle);
        setButtonState(angleCalibrateButtons[p], on && m_calibrationIdle);
    }
}

// Returns false with the flag and the buttons unchanged when a calibration is running or
// calibrateAll declines. On success the buttons stay off until the finished signal sets the flag
// again.
bool forceCompositionExp::startCalibration(const std::vector<experimentCalibration::point> &points)
{
    // The flag is tested even though the buttons are disabled during a run, because clicks arrive
    // through queued connections and one may already be waiting. It comes first, so calibrateAll
    // is not called while another calibration runs.
    if (!m_calibrationIdle || !calibration->calibrateAll(chain, points, 500))
        return false;
    m_calibrationIdle = false;
    enableCalibrationButtons(false);
    showTip(tr("校准传感器"));
    return true;
}

// Takes both sensors or neither: one missing sensor or reading ends the click before anything is
// started.
void forceCompositionExp::btn1_1Clicked()
{
    if (!forceSensors[0] || !forceSensors[1])
        return;
    std::vector<experimentCalibration::point> points;
    for (int n = 0; n < 2; ++n) {
        if (!forceReadings[n].value)
            return;
        // Pairs the shown number and the raw values behind it with 0.0, for example 0.12 and 0.0
        // for a sensor that shows 0.12 N. The number comes from the stored reading and not from
        // the label's text.
        points.push_back({*forceSensors[n], forceReadings[n].raws, *forceReadings[n].value, 0.0});
    }
    startCalibration(points);
}
