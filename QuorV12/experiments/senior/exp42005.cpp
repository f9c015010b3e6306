/*
 * Records pressure against time for up to fourteen named conditions, each with a button, a table
 * column and a curve, and evaluates spans of the curves. A condition's text is the key that ties
 * these three together; checking its button moves currentColumn and currentCurve, where samples
 * go. Sensor information picks the pressure and pH sensors. Start turns collectState to 0, and
 * logger data then runs through recordSample until the time is up or Stop brings back the preview.
 * Previewed readings feed the value label and the dialogs that are open. Start, Stop and both
 * calibrations share one command chain.
 */
#include "exp42005.h"

#include "buttonstatemachine.h"
#include "customconditionwidget.h"
#include "hsbiologycalibrationwidget.h"
#include "hsbiologydemarcatewidget.h"
#include "seniorwidgets.h"

#include "charts/customplotex.h"
#include "dialogs/flowlayout.h"
#include "dialogs/qradiobuttonlist.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Two rows of kOneRow. addButton is disabled at this count and comes back once a removal leaves 13
// or fewer.
constexpr int kMostConditions = 14;
constexpr int kOneRow = 7; // conditions in one row before the flow layout
// The axes of an empty plot, in s and kPa. A run may widen them, and clear() puts them back.
constexpr double kXLower = 0, kXUpper = 30, kYLower = 90, kYUpper = 170;

// One entry of a radio list. checkedData() returns data, and an interval's seconds are kept as the
// "frq" property of its button. The entry's position in its array is the number setChecked()
// takes.
struct choice
{
    const char *text;
    int data;       // the time's seconds, or the interval's code
    double seconds; // the interval's
};
// The texts are only marked here and translated by tr() in the constructor. The context has to
// stay Exp42005, or tr() won't find them.
const choice kTimes[] = {{QT_TRANSLATE_NOOP("Exp42005", "1min"), 60, 0},
                         {QT_TRANSLATE_NOOP("Exp42005", "2min"), 120, 0},
                         {QT_TRANSLATE_NOOP("Exp42005", "5min"), 300, 0}};
// The order matters: rememberedInterval is an index into this array, while the code is what
// restartCollection gets. The 500ms entry has index 2, code 8 and 0.5 s.
const choice kIntervals[] = {{QT_TRANSLATE_NOOP("Exp42005", "100ms"), 6, 0.1},
                             {QT_TRANSLATE_NOOP("Exp42005", "200ms"), 7, 0.2},
                             {QT_TRANSLATE_NOOP("Exp42005", "500ms"), 8, 0.5}};

const char *const kSelectedView = "background:#4C7E41;color:#ffffff;border:none;border-radius:5px;";
const char *const kUnselectedView = "background:#ffffff;color:#666666;border:none;border-radius:5px;";
const char *const kDashedLine = "border:none;border-left:2px dashed #2C9812;margin-top:2px;margin-bottom:2px;";

QFont zoomedFont(int points)
{
    return experimentFont(uiPointSize(points));
}

QLabel *styledLabel(const QString &text, const QFont &font, const char *style)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

QWidget *line(const char *style)
{
    auto *widget = new QWidget;
    // Makes Qt paint the style sheet's background and border on a bare QWidget.
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QLatin1String(style));
    return widget;
}

QTableWidgetItem *centredItem(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QTableWidgetItem *headerItem(const QString &text)
{
    QTableWidgetItem *item = centredItem(text);
    item->setBackground(QColor("#4C7E41"));
    // Takes away only the selectable flag, so header cells can't be highlighted like data.
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    return item;
}

} // namespace

// Builds the widgets first, then the default conditions, then the dialogs, and connects the logger
// at the end. Widgets created without a parent get one when a layout or viewStack takes them in.
// The three dialogs stay windows of their own, held by unique_ptr.
Exp42005::Exp42005(QWidget *parent)
    : seniorSchoolBiology(parent, 42005), valueLabel(new QLabel(tr("无传感器"))), timeList(new QRadioButtonList),
      intervalList(new QRadioButtonList), demarcateButton(new QToolButton), calibrationButton(new QToolButton),
      startButton(new QToolButton), stopButton(new QToolButton), selectAreaButton(new QToolButton),
      deleteButton(new QToolButton), clearButton(new QToolButton), plotButton(new QToolButton(contentWidget)),
      tableButton(new QToolButton(contentWidget)), viewStack(new QStackedWidget), headerTable(new QTableWidget(2, 1)),
      dataTable(new QTableWidget(11, 1)), plot(new CustomPlotEx), addButton(new QToolButton),
      subtractButton(new QToolButton), conditionBox(new QWidget), conditionGroup(new QButtonGroup(this)),
      conditionWidget(std::make_unique<CustomConditionWidget>()), resultTable(nullptr),
      demarcateDialog(std::make_unique<hsBiologyDemarcateWidget>()),
      calibrationDialog(std::make_unique<hsBiologyCalibrationWidget>()), chain(this),
      calibration(new experimentCalibration(this))
{
    const QString pressureCaption = headerText(tr("压强"), tr("kPa"));

    // The value panel under its header picture.
    auto *headerPicture = new QLabel;
    headerPicture->setStyleSheet(QStringLiteral(
        "QLabel{border-image:url(:/new/ProprietaryExp/seniorSchoolBiology_LabelHeader) 0 10 10 10 stretch stretch;}"));
    auto *valuePanel = new QWidget;
    valuePanel->setObjectName(QStringLiteral("vWidget"));
    valuePanel->setStyleSheet(QStringLiteral("#vWidget{background:#ffffff;border:2px solid #2C9812;border-radius:15px;}"));
    QLabel *caption = styledLabel(pressureCaption, valueFont, "background:transparent;border:none;color:#666666;");
    valueLabel->setFont(valueFont);
    valueLabel->setAlignment(Qt::AlignCenter);
    valueLabel->setStyleSheet(QStringLiteral("background:transparent;color:#4C7E41;"));
    // With its own size ignored, a long text can't push the panel wider; the stretch factors
    // decide alone.
    valueLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    stretchBox(QBoxLayout::TopToBottom, {{caption, 1}, {valueLabel, 2}}, valuePanel);

    // The settings panel: collection time and interval, the lists' fonts set
    // before their buttons, which copy it.
    for (QRadioButtonList *list : {timeList, intervalList}) {
        list->setDirection(QBoxLayout::LeftToRight);
        list->setFont(zoomedFont(14));
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    for (const choice &c : kTimes)
        timeList->addButton(tr(c.text), c.data);
    // id counts the positions for setButtonProperty, while c.data is the code. The seconds travel
    // with the button, so Start can read both from the checked one.
    for (int id = 0; const choice &c : kIntervals) {
        intervalList->addButton(tr(c.text), c.data);
        intervalList->setButtonProperty(id++, QStringLiteral("frq"), c.seconds);
    }
    // Position 1 is the 2min entry, so a run lasts 120 s unless the pupil chooses another time.
    timeList->setChecked(1);
    intervalList->setChecked(rememberedInterval);
    // One half of the panel: a framed caption in the middle third of the width, above a list that
    // gets 32 of the 59 parts of the height.
    const auto half = [](const QString &text, QWidget *list) {
        QLabel *label = styledLabel(text, zoomedFont(18),
                                    "background:#ffffff;border:1px solid rgba(0, 0, 0, 0.2);border-radius: 5px;");
        return stretchBox(QBoxLayout::TopToBottom,
                          {boxItem(7), {stretchBox(QBoxLayout::LeftToRight, {boxItem(1), {label, 1}, boxItem(1)}), 13},
                           boxItem(7), {list, 32}});
    };
    auto *settingsPanel = new QWidget;
    settingsPanel->setAttribute(Qt::WA_StyledBackground);
    settingsPanel->setStyleSheet(QStringLiteral("background:#ffffff;border:none;border-radius: 10px;"));
    stretchBox(QBoxLayout::LeftToRight,
               {{half(tr("采集时间"), timeList), 105},
                {line("background:rgba(112, 112, 112, 100);border:none;margin-top:2px;margin-bottom:2px;"), 2},
                {half(tr("采集间隔"), intervalList), 105}},
               settingsPanel);

    // The views: the plot and the two tables.
    plotButton->setText(tr("线形图"));
    tableButton->setText(tr("表格"));
    for (QToolButton *button : {plotButton, tableButton}) {
        button->setFont(zoomedFont(18));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    plotButton->setStyleSheet(QLatin1String(kSelectedView));
    tableButton->setStyleSheet(QLatin1String(kUnselectedView));
    seniorAxes(plot, headerText(tr("时间"), tr("s")), pressureCaption, axisFont);
    plot->xAxis->setRange(kXLower, kXUpper);
    plot->yAxis->setRange(kYLower, kYUpper);
    plot->legend->setVisible(true);
    plot->legend->setFont(axisFont);
    plot->legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
    // With rows filled first, five names stand under each other before the next column begins; 14
    // conditions take three columns.
    plot->legend->setWrap(5);
    plot->legend->setMargins(QMargins(0, 2, 0, 2));
    plot->legend->setBrush(QBrush(QColor(0, 0, 0, 0)));
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);

    const QFont tableFont = zoomedFont(18);
    for (QTableWidget *table : {headerTable, dataTable}) {
        table->setFont(tableFont);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setFocusPolicy(Qt::NoFocus);
        // Shown in both tables, so both lose the same width to the bar and their columns line up.
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    for (QHeaderView *header : {headerTable->horizontalHeader(), headerTable->verticalHeader()}) {
        header->setStretchLastSection(true);
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
    // The header needs no bar of its own: it follows the data table's through the valueChanged
    // connection below.
    headerTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This bar takes 5 px like the data table's but is painted transparent, as it is there only
    // for the alignment.
    headerTable->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background-color:transparent;width:5px;padding-left:0px;padding-right:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;border:none;}"
        "QScrollBar::handle:vertical{background:transparent;border:none;}"));
    headerTable->setStyleSheet(QStringLiteral(
        "QTableWidget{background:#4C7E41;color:#ffffff;gridline-color:#2C9812;border:1px solid #2C9812;"
        "border-top-left-radius:10px;border-top-right-radius:10px;}"));
    // Column 0 holds the time for all conditions. Its caption covers both header rows, whereas the
    // condition columns have the quantity in row 0 and the condition's name in row 1.
    headerTable->setItem(0, 0, headerItem(headerText(tr("时间"), tr("s"))));
    headerTable->setSpan(0, 0, 2, 1);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataTable->setSelectionMode(QAbstractItemView::SingleSelection);
    dataTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dataTable->setStyleSheet(QStringLiteral(
        "QTableWidget{background:#ffffff;color:#000000;gridline-color:#2C9812;border:1px solid #2C9812;}"
        "QTableWidget::item:selected{background:#EBE4B7;color:#666666;}"));
    dataTable->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:5px;}QScrollBar::handle:vertical{background:#2C9812;}"));
    connect(dataTable->horizontalScrollBar(), &QScrollBar::valueChanged, headerTable->horizontalScrollBar(),
            &QScrollBar::setValue);
    auto *tablePage = new QWidget;
    stretchBox(QBoxLayout::TopToBottom, {{headerTable, 35}, {dataTable, 176}}, tablePage);
    // Page 0 is the plot and page 1 the tables; plotButtonClicked and tableButtonClicked rely on
    // this order.
    viewStack->addWidget(plot);
    viewStack->addWidget(tablePage);
    viewStack->setStyleSheet(QStringLiteral("background:#ffffff;border:none;border-radius:10px;"));
    viewStack->setContentsMargins(5, 5, 5, 5);
    viewStack->setCurrentIndex(0);

    // The conditions row.
    auto *conditionsRow = new QWidget;
    conditionsRow->setAttribute(Qt::WA_StyledBackground);
    conditionsRow->setStyleSheet(QStringLiteral("background:#ffffff;border:none;border-radius: 5px;"));
    addButton->setIcon(QIcon(picture(QStringLiteral("add"))));
    subtractButton->setIcon(QIcon(picture(QStringLiteral("subtract"))));
    addButton->setAccessibleName(tr("添加条件"));
    subtractButton->setAccessibleName(tr("删除条件"));
    for (QToolButton *button : {addButton, subtractButton}) {
        button->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QLabel *conditionCaption =
        styledLabel(tr("设置条件"), zoomedFont(16), "background:transparent;color:#2C9812;border:none;");
    conditionCaption->setObjectName(QStringLiteral("conditionCaption"));
    stretchBox(QBoxLayout::LeftToRight,
               {{conditionCaption, 59},
                {line(kDashedLine), 1},
                {conditionBox, 374},
                {line(kDashedLine), 1},
                boxItem(2),
                {addButton, 25},
                boxItem(1),
                {subtractButton, 25},
                boxItem(2)},
               conditionsRow);

    // The action buttons with their pictures.
    const struct
    {
        QToolButton *button;
        QString text;
        const char *picture;
    } actions[] = {{demarcateButton, tr("标定pH"), "Demarcate_pH"}, {calibrationButton, tr("校准"), "Demarcate_P"},
                   {startButton, tr("开始"), "Start"},            {stopButton, tr("停止"), "Stop"},
                   {selectAreaButton, tr("选区"), "SelectArea"},   {deleteButton, tr("删除"), "Delete"},
                   {clearButton, tr("清屏"), "Clear"}};
    auto *actionRow = new QHBoxLayout;
    actionRow->setSpacing(0);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->addStretch(58);
    for (const auto &action : actions) {
        // The first button already has the stretch of 58 to its left; each later one gets a gap
        // that weighs as much as a button.
        if (action.button != demarcateButton)
            actionRow->addStretch(30);
        action.button->setText(action.text);
        action.button->setFont(buttonFont);
        action.button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        action.button->setStyleSheet(
            buttonSheet("QToolButton", QStringLiteral("background:transparent;border:none;color:#2C9812;")));
        action.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The stem of three picture names: "Start" gives StartEnable, StartHover and StartClick.
        const QString name = QLatin1String(action.picture);
        installButtonStateMachine(this, action.button, QIcon(picture(name + QStringLiteral("Enable"))),
                                  QIcon(picture(name + QStringLiteral("Hover"))),
                                  QIcon(picture(name + QStringLiteral("Click"))));
        actionRow->addWidget(action.button, 30);
    }
    actionRow->addStretch(60);

    // The content area.
    QBoxLayout *leftColumn = stretchBox(
        QBoxLayout::TopToBottom,
        {boxItem(27),
         {stretchBox(QBoxLayout::LeftToRight,
                     {boxItem(32),
                      {stretchBox(QBoxLayout::TopToBottom, {{headerPicture, 12}, {valuePanel, 100}}), 136},
                      boxItem(32)}),
          112},
         boxItem(21),
         {settingsPanel, 70},
         boxItem(13)});
    QBoxLayout *rightColumn = stretchBox(
        QBoxLayout::TopToBottom,
        {boxItem(7),
         {stretchBox(QBoxLayout::LeftToRight, {{plotButton, 50}, boxItem(1), {tableButton, 50}, boxItem(178)}), 20},
         {viewStack, 206}});
    rightColumn->setSpacing(2);
    QBoxLayout *mainColumn = stretchBox(
        QBoxLayout::TopToBottom,
        {{stretchBox(QBoxLayout::LeftToRight, {{leftColumn, 200}, boxItem(7), {rightColumn, 280}}), 261},
         boxItem(4),
         {conditionsRow, 20},
         boxItem(10),
         {actionRow, 33},
         boxItem(7)});
    stretchBox(QBoxLayout::LeftToRight, {boxItem(13), {mainColumn, 487}, boxItem(12)}, contentWidget);
    contentWidget->setStyleSheet(QStringLiteral("#contentWidget{background:#EEEEEE;}"));

    // The clicks are queued, so a slot runs only after the button has finished handling its click.
    // That matters for slots that open a dialog or wait for an answer.
    connect(demarcateButton, &QToolButton::clicked, this, &Exp42005::demarcateButtonClicked, Qt::QueuedConnection);
    connect(calibrationButton, &QToolButton::clicked, this, &Exp42005::calibrationButtonClicked, Qt::QueuedConnection);
    connect(startButton, &QToolButton::clicked, this, &Exp42005::startButtonClicked, Qt::QueuedConnection);
    connect(stopButton, &QToolButton::clicked, this, &Exp42005::stopButtonClicked, Qt::QueuedConnection);
    connect(selectAreaButton, &QToolButton::clicked, this, &Exp42005::selectAreaButtonClicked, Qt::QueuedConnection);
    connect(deleteButton, &QToolButton::clicked, this, &Exp42005::deleteButtonClicked, Qt::QueuedConnection);
    connect(clearButton, &QToolButton::clicked, this, &Exp42005::clearClicked, Qt::QueuedConnection);
    connect(plotButton, &QToolButton::clicked, this, &Exp42005::plotButtonClicked, Qt::QueuedConnection);
    connect(tableButton, &QToolButton::clicked, this, &Exp42005::tableButtonClicked, Qt::QueuedConnection);
    connect(addButton, &QToolButton::clicked, this, &Exp42005::addButtonClicked, Qt::QueuedConnection);
    connect(subtractButton, &QToolButton::clicked, this, &Exp42005::subtractButtonClicked, Qt::QueuedConnection);
    connect(plot, &CustomPlotEx::selectAreaFinish, this, &Exp42005::selectAreaFinish, Qt::QueuedConnection);

    // The default conditions, the first one checked.
    layOutConditions(false);
    // Each call appends, so the three get columns 1, 2 and 3 in this order. The layout made just
    // before has to exist, since addCondition puts its button into it.
    for (int pH : {3, 7, 11})
        addCondition(tr("pH=") + QLocale().toString(pH));
    // Calls radioChecked at once, so currentColumn and currentCurve point to the first condition
    // before a run can begin.
    conditionGroup->buttons().constFirst()->setChecked(true);
    // The choosers ask only once their first checking is over.
    delayCall(this, 500, [this] {
        connect(timeList, &QRadioButtonList::radioChannge, this, &Exp42005::radioChannge1, Qt::QueuedConnection);
        connect(intervalList, &QRadioButtonList::radioChannge, this, &Exp42005::radioChannge2, Qt::QueuedConnection);
    });

    conditionWidget->hide();
    connect(conditionWidget.get(), &CustomConditionWidget::conditionfinish, this, &Exp42005::conditionfinish,
            Qt::QueuedConnection);
    resultTable = createResultTable(plot);
    demarcateDialog->hide();
    // Connections of this form are matched as text, and a queued one copies its arguments. The
    // type names must therefore be spelled as declared and be known to Qt's meta-type system.
    connect(demarcateDialog.get(), SIGNAL(calibrationPH(double,int32,double,int32)), this,
            SLOT(calibrationPH(double,int32,double,int32)), Qt::QueuedConnection);
    calibrationDialog->hide();
    connect(calibrationDialog.get(), SIGNAL(calibration(double,std::vector<int32>,double)), this,
            SLOT(calibrationP(double,std::vector<int32>,double)), Qt::QueuedConnection);
    // Both calibrations end here. calibratingDialog, set when one is sent, tells which dialog
    // shows the text.
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        if (calibratingDialog)
            showCalibrationEnd(calibratingDialog, text);
    });

    // Comes last because the logger's slots use the labels, buttons and dialogs made above.
    communication = connectDataLoggerOf(this);
}

Exp42005::~Exp42005() = default;

// Conditions

QSize Exp42005::conditionButtonSize() const
{
    // A seventh of the width and half the height, less the spacing of the present layout. A box of
    // 700 by 80 gives 100 by 40 in the single row and 90 by 35 in the flow.
    return {conditionBox->width() / kOneRow - buttonSpacingH, conditionBox->height() / 2 - buttonSpacingV};
}

// Replaces the layout of the condition buttons: a single row, or a flow that wraps into further
// rows. The buttons are children of conditionBox, so they outlive the old layout and are put into
// the new one.
void Exp42005::layOutConditions(bool flow)
{
    // A QWidget takes no second layout while it has one, so the old one must be deleted before
    // setLayout() below. In the first call there is none, and deleting null does nothing.
    delete conditionBox->layout();
    QLayout *layout = nullptr;
    if (flow) {
        layout = new FlowLayout(-1, -1, -1);
        buttonSpacingH = 10;
        buttonSpacingV = 5;
    } else {
        auto *box = new QHBoxLayout;
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout = box;
        buttonSpacingH = 0;
        buttonSpacingV = 0;
    }
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QAbstractButton *button : conditionGroup->buttons()) {
        // Has to follow the choice of layout above, because conditionButtonSize() subtracts the
        // spacings set there.
        button->setFixedSize(conditionButtonSize());
        layout->addWidget(button);
    }
    conditionBox->setLayout(layout);
}

// Adds a button, a curve and a column under the same text. The text must not be in use yet,
// because the lookups by text stop at their first match; conditionfinish checks this for
// conditions that are typed in.
void Exp42005::addCondition(const QString &text)
{
    auto *button = new QToolButton(conditionBox);
    button->setText(text);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(QIcon(picture(QStringLiteral("RadioFalse"))));
    button->setIconSize(conditionIconSize);
    button->setFont(zoomedFont(16));
    button->setFixedSize(conditionButtonSize());
    // Ids only grow, so a removed condition's id isn't given out again.
    conditionGroup->addButton(button, nextConditionId);
    conditionBox->layout()->addWidget(button);
    // The eighth button turns the row into the flow. The look at the layout's type keeps the ninth
    // and later ones from rebuilding it.
    if (conditionGroup->buttons().size() > kOneRow && !dynamic_cast<FlowLayout *>(conditionBox->layout()))
        layOutConditions(true);
    // A direct connection: currentColumn and currentCurve have already changed when setChecked()
    // returns. The new button is unchecked, so samples keep going to the condition checked before.
    connect(button, &QToolButton::toggled, this, &Exp42005::radioChecked);
    addConditionCurve(text);
    addConditionColumn(text);
    ++nextConditionId;
    // The limits are kept on both sides here: from two conditions one may be removed, and at
    // fourteen no more may be added.
    const qsizetype count = conditionGroup->buttons().size();
    if (count > 1)
        subtractButton->setEnabled(true);
    if (count >= kMostConditions)
        addButton->setEnabled(false);
}

// Takes the first of curveColors that no curve has, so the colour of a removed condition is given
// out again. When all of them are in use, the first one is used once more.
void Exp42005::addConditionCurve(const QString &text)
{
    QColor colour = curveColors.constFirst();
    for (const QColor &candidate : curveColors) {
        bool used = false;
        for (int i = 0; i < plot->graphCount(); ++i)
            used = used || plot->graph(i)->pen().color() == candidate;
        if (!used) {
            colour = candidate;
            break;
        }
    }
    QCPGraph *curve = plot->addGraph();
    seniorStyleGraph(curve, text, colour, true, 4);
    curve->setSelectable(QCP::stNone);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// The caption above the condition columns. Its item sits in column 1 and goes with it when the
// first condition is removed, so subtractButtonClicked makes it again.
void Exp42005::createPressureCaption()
{
    headerTable->setItem(0, 1, headerItem(headerText(tr("压强"), tr("kPa"))));
}

// Appends a column to both tables. Their counts must stay equal, because currentColumn is an index
// into either. With n columns before the call, the new one has index n.
void Exp42005::addConditionColumn(const QString &text)
{
    const int n = headerTable->columnCount();
    headerTable->setColumnCount(n + 1);
    dataTable->setColumnCount(n + 1);
    // Spans the caption over the n condition columns there are now: the third condition comes with
    // n = 3 and the caption covers columns 1 to 3. With n = 1 it is a single cell and needs no
    // span.
    if (n > 1)
        headerTable->setSpan(0, 1, 1, n);
    if (!headerTable->item(0, 1))
        createPressureCaption();
    headerTable->setItem(1, n, headerItem(text));
    adjustColumnWidths();
}

// Looks the condition up by its header text, from column 1 on because column 0 is the time. It
// returns -1 when there is none, and recordSample then leaves the table alone.
int Exp42005::conditionColumn(const QString &text) const
{
    for (int k = 1; k < headerTable->columnCount(); ++k) {
        if (headerTable->item(1, k) && headerTable->item(1, k)->text() == text)
            return k;
    }
    return -1;
}

// The same lookup among the curves, by name, with nullptr when none has the text.
QCPGraph *Exp42005::conditionCurve(const QString &text) const
{
    for (int i = 0; i < plot->graphCount(); ++i) {
        if (plot->graph(i)->name() == text)
            return plot->graph(i);
    }
    return nullptr;
}

// Runs for the button that goes off as well as for the one that goes on. Qt unchecks the old
// button before it announces the new one, so the newly checked condition is the last to set
// currentColumn and currentCurve.
void Exp42005::radioChecked(bool checked)
{
    auto *button = qobject_cast<QToolButton *>(sender());
    // A button outside the group has id -1; its toggling must not move the target of the samples.
    if (!button || conditionGroup->id(button) < 0)
        return;
    button->setIcon(QIcon(picture(checked ? QStringLiteral("RadioTrue") : QStringLiteral("RadioFalse"))));
    if (button->text().isEmpty())
        return;
    currentColumn = conditionColumn(button->text());
    currentCurve = conditionCurve(button->text());
}

void Exp42005::addButtonClicked()
{
    // The button is disabled at the limit, but a queued click may still arrive after that.
    if (conditionGroup->buttons().size() >= kMostConditions)
        return;
    // Scaled with the window: 550 by 440 at 1920 x 1080, 275 by 220 at half that size.
    conditionWidget->resize(int(width() / 1920.0 * 550), int(height() / 1080.0 * 440));
    showOverWindow(conditionWidget.get(), this);
}

// Takes a condition from the dialog. If a button already has the text, it warns and leaves the
// dialog open for another entry; otherwise it hides the dialog and adds the condition, unchecked.
void Exp42005::conditionfinish(QString Condition)
{
    for (const QToolButton *button : conditionBox->findChildren<QToolButton *>()) {
        // Compares the texts exactly, so "pH=7" and "pH=7.0" count as two conditions.
        if (button->text() == Condition) {
            QMessageBox box(QMessageBox::Warning, tr("自定义") + tr("pH"), tr("输入的pH值已存在"), QMessageBox::Ok);
            box.setObjectName(QStringLiteral("conditionExists"));
            box.exec();
            return;
        }
    }
    conditionWidget->hide();
    addCondition(Condition);
}

// Removes the checked condition after a question: its button, its column in both tables and its
// curve. The last condition can't be removed, so one is left to take the samples.
void Exp42005::subtractButtonClicked()
{
    if (conditionGroup->buttons().size() <= 1)
        return;
    if (!askQuestion(tr("删除"), tr("确认删除?")))
        return;
    QAbstractButton *removed = conditionGroup->checkedButton();
    if (!removed)
        return;
    const QString text = removed->text();
    conditionGroup->removeButton(removed);
    conditionBox->layout()->removeWidget(removed);
    // The removed button has left the group, so the first one is another condition. Checking it
    // moves currentCurve off the curve that is deleted below; otherwise the pointer would be left
    // dangling.
    conditionGroup->buttons().constFirst()->setChecked(true);
    const int column = conditionColumn(text);
    // Column 0, the time, must never be removed, and -1 means the text wasn't found.
    if (column > 0) {
        headerTable->removeColumn(column);
        dataTable->removeColumn(column);
    }
    if (QCPGraph *curve = conditionCurve(text))
        plot->removeGraph(curve);
    plot->replot(QCustomPlot::rpQueuedReplot);
    // Deleted at once, so conditionfinish no longer finds this text among the children of
    // conditionBox and the same condition can be added again.
    delete removed;
    experimentReadingsCleared(this, plotHoldsReadings(plot));
    if (headerTable->columnCount() > 1 && !headerTable->item(0, 1))
        createPressureCaption();
    // The checked condition's column and curve again: both moved or went.
    if (QAbstractButton *checked = conditionGroup->checkedButton()) {
        // Example: with the first of three conditions removed, the second was looked up as column
        // 2 when it was checked and is column 1 now.
        currentColumn = conditionColumn(checked->text());
        currentCurve = conditionCurve(checked->text());
    }
    adjustColumnWidths();
    const qsizetype count = conditionGroup->buttons().size();
    // The reverse of the switch in addCondition: with seven left, the buttons go back to one row.
    if (count <= kOneRow && dynamic_cast<FlowLayout *>(conditionBox->layout()))
        layOutConditions(false);
    if (count <= 1)
        subtractButton->setEnabled(false);
    if (count < kMostConditions)
        addButton->setEnabled(true);
}

// Up to five columns share the width of the table. From six on, the time and five conditions, each
// column is a sixth of the view and the table scrolls: at 600 px a column gets 100, so eight
// columns take 800. Both tables are treated alike to stay aligned.
void Exp42005::adjustColumnWidths()
{
    const bool fixed = headerTable->columnCount() >= 6;
    for (QTableWidget *table : {headerTable, dataTable}) {
        table->horizontalHeader()->setSectionResizeMode(fixed ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (fixed) {
            for (int k = 0; k < table->columnCount(); ++k)
                table->setColumnWidth(k, viewStack->width() / 6);
        }
    }
}

// Readings

void Exp42005::updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap)
{
    // The state of one kind of sensor during this report: the member it fills, by reference,
    // whether the held sensor was seen, and another one that could take over.
    struct held
    {
        uint32_t sensorId;
        std::optional<RealSensorInfo> &sensor;
        bool present = false;
        std::optional<RealSensorInfo> replacement = std::nullopt;
    };
    held sensors[] = {{1, pressureSensor}, {20, phSensor}};
    for (const auto &[channel, sensor] : rsInfoMap) {
        qCDebug(lcQuorExperiments) << "updateDataLoggerSensorInfo:" << sensor.sensorID;
        for (held &h : sensors) {
            if (sensor.sensorID != h.sensorId)
                continue;
            // With none held, the first in the order of the map's keys is taken. A second one of
            // the same kind may land in replacement, but it isn't used because present is already
            // set.
            if (!h.sensor) {
                h.sensor = sensor;
                h.present = true;
            } else if (sensor.varName == h.sensor->varName) {
                h.present = true;
            } else if (!h.replacement) {
                // Another sensor doesn't displace the held one by itself. With A held and both A
                // and B reported, A stays; with only B reported, B takes over in the loop below.
                h.replacement = sensor;
            }
        }
    }
    for (held &h : sensors) {
        if (h.present)
            continue;
        // A held sensor that is missing ends the run before another takes its place, so one run
        // doesn't mix two sensors. Where none was held, there is nothing to stop.
        if (h.sensor)
            stopButtonClicked(); // a calibration it cuts short ends and says so
        // Stays empty when the report has no other sensor of this kind.
        h.sensor = h.replacement;
    }
    qCDebug(lcQuorExperiments) << (pressureSensor ? "updateDataLoggerSensorInfo1" : "updateDataLoggerSensorInfo2");
    valueLabel->setText(pressureSensor ? QStringLiteral("0.00") : tr("无传感器"));
    valueShown = 0;
    // A run that keeps its sensors goes on from its Start's press: Stop stays its way out.
    const bool recording = experimentRunBegun(this);
    // Has to follow the loop, because stopButtonClicked enables Start and both calibrations
    // whether or not their sensors are there.
    setMachineButtonEnabled(calibrationButton, pressureSensor && !recording);
    setMachineButtonEnabled(startButton, pressureSensor && !recording);
    setMachineButtonEnabled(stopButton, recording);
    setMachineButtonEnabled(selectAreaButton, false);
    setMachineButtonEnabled(demarcateButton, phSensor && !recording);
}

void Exp42005::updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // A copy, because recordSample may call stopButtonClicked and change collectState in the
    // middle of this delivery.
    const int state = collectState;
    const auto show = [this](const RealSensorInfo &sensor, double value) {
        const int decimals = sensorDecimals(sensor);
        // Rounded to the same decimals as the text, so the calibration dialog works with the
        // number the pupil sees.
        valueShown = roundedToDecimals(value, decimals);
        valueLabel->setText(shownNumber(value, decimals));
    };
    // State 0 is a recording: each reading of the pressure sensor becomes a sample, and pH
    // readings are passed over. In other states only the newest reading of a channel is shown.
    if (state == 0) {
        if (!pressureSensor)
            return;
        const RealSensorInfo sensor = *pressureSensor;
        for (const auto &[channel, readings] : dataInfoMap) {
            for (const dataLoggerDataInfo &reading : readings) {
                if (!isReadingOf(reading, sensor))
                    continue;
                recordSample(reading.pointIndex, reading.value);
                show(sensor, reading.value);
            }
        }
        return;
    }
    for (const auto &[channel, readings] : dataInfoMap) {
        if (readings.empty())
            continue;
        // back() needs the check for an empty vector just above.
        const dataLoggerDataInfo &reading = readings.back();
        if (pressureSensor && isReadingOf(reading, *pressureSensor)) {
            show(*pressureSensor, reading.value);
            // The pressure dialog gets the whole list of raw values, the pH dialog below only the
            // first of its list.
            if (calibrationDialog->isVisible() && !reading.valueList.empty())
                calibrationDialog->setCurrentValue(valueLabel->text(), reading.valueList, valueShown);
        } else if (phSensor && isReadingOf(reading, *phSensor)) {
            const QString text = shownNumber(reading.value, sensorDecimals(*phSensor));
            if (demarcateDialog->isVisible() && !reading.valueList.empty())
                demarcateDialog->setCurrentValue(text, reading.valueList.front());
            // In automatic mode the measured pH is written into the edit of the condition dialog,
            // and each new reading replaces it.
            if (conditionWidget->isVisible() && conditionWidget->autoMode)
                conditionWidget->valueEdit->setText(text);
        }
    }
}

// Turns a reading into a table row and a curve point. The reading's index, not its time of
// arrival, gives the row and with it the time: row 10 at an interval of 0.2 s is t = 2.00.
void Exp42005::recordSample(int64_t index, double value)
{
    // The rows of the recording, one past its last sample: a stray or
    // restarted index would add rows without end.
    const int64_t samples = std::llround(collectDuration / sampleInterval) + 2;
    // For 60 s at 0.5 s, samples is 120 + 2 = 122. It is rounded because such a quotient can come
    // out just below the whole number, and cutting it off would lose a row.
    const std::optional<int> row = sampleSlot(index, samples, -1);
    if (!row) {
        qCDebug(lcQuorExperiments) << "reading" << index << "outside the recording of" << samples << "samples skipped";
        return;
    }
    // The product can be off in its last digits, hence the 1e-9 in the comparison below. In a 60 s
    // run at 0.5 s, row 120 gives t = 60 and stops the run. That sets collectState to 1, so a
    // later row of the same delivery doesn't stop it again.
    const double t = double(*row) * sampleInterval;
    // The reading that reaches the time ends the recording once; the rest
    // of its delivery is still recorded.
    if (t >= collectDuration - 1e-9 && collectState == 0)
        stopButtonClicked();
    // All conditions share the time column, so each run writes the same times over the old ones.
    // This holds only because a change of the interval clears all data.
    if (currentColumn > 0) {
        setDataCell(*row, 0, shownNumber(t, 2));
        setDataCell(*row, currentColumn, shownNumber(value, 1));
    }
    if (!currentCurve)
        return;
    currentCurve->addData(t, value);
    widenByFive(plot, t, value);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Adds rows as needed and creates an item when a cell is first written. Later runs find the item
// and change only its text.
void Exp42005::setDataCell(int row, int column, const QString &text)
{
    if (row >= dataTable->rowCount())
        dataTable->setRowCount(row + 1);
    QTableWidgetItem *item = dataTable->item(row, column);
    if (!item) {
        item = centredItem();
        if (column == 0) {
            item->setBackground(QColor("#ffffff"));
            // Without flags a time cell can be neither selected nor edited.
            item->setFlags(Qt::NoItemFlags);
        }
        dataTable->setItem(row, column, item);
    }
    item->setText(text);
    // Keeps the newest row in sight while a run goes on.
    dataTable->scrollToItem(item);
}

// Start, stop and clearing

void Exp42005::closeSelection()
{
    // Undoes what selectAreaButtonClicked and selectAreaFinish have set: the open area, the
    // button's picture and halted state machine, the result table and the disabled wheel zoom. The
    // methods that clear points call it too, since the results would describe points that are
    // gone.
    plot->closeSelectArea();
    selectAreaButton->setIcon(QIcon(picture(QStringLiteral("SelectAreaEnable"))));
    setMachineButtonRunning(selectAreaButton, true);
    plot->wheelZoomEnabled = true;
    resultTable->hide();
}

// Clears the checked condition, locks what could change the run and restarts the collection with
// the chosen interval. Readings count as samples only from the last callback on, where
// collectState becomes 0.
void Exp42005::startButtonClicked()
{
    // The condition's column and curve take the new run.
    if (currentCurve && !currentCurve->data()->isEmpty() && !experimentRunMayClear(this, clearedPoints::part))
        return;
    // From here on the old run is lost; a refused question has returned before anything changed.
    clearConditionColumn(currentColumn);
    closeSelection();
    if (currentCurve)
        currentCurve->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
    // Locked until stopButtonClicked: another condition would draw the samples into its own
    // column, and the callback below still has to read the interval and the time.
    for (QWidget *widget : {static_cast<QWidget *>(intervalList), static_cast<QWidget *>(timeList), conditionBox,
                            static_cast<QWidget *>(addButton), static_cast<QWidget *>(subtractButton)})
        widget->setEnabled(false);
    for (QToolButton *button :
         {calibrationButton, demarcateButton, startButton, selectAreaButton, deleteButton, clearButton})
        setMachineButtonEnabled(button, false);
    // Stop is offered from the press: it drops what is left of the Start.
    restartCollection(chain, intervalList->checkedData().toInt(),
                      {[this] { setMachineButtonEnabled(stopButton, true); },
                       [this] {
                           // Both values are stored before collectState becomes 0, because
                           // recordSample divides one by the other. A run of 1min at 200ms stores
                           // 0.2 and 60.
                           sampleInterval = intervalList->checkedProperty(QStringLiteral("frq")).toDouble();
                           collectDuration = timeList->checkedData().toInt();
                       },
                       [this] { collectState = 0; }});
}

// Ends a run for the Stop button, for recordSample when the time is up and for a sensor that has
// gone. It unlocks what Start locked and restarts the collection at the preview's period, on the
// same chain as Start.
void Exp42005::stopButtonClicked()
{
    // Set first, so that deliveries from now on are only shown.
    collectState = 1;
    for (QToolButton *button : {calibrationButton, demarcateButton, startButton, deleteButton, clearButton,
                                selectAreaButton})
        setMachineButtonEnabled(button, true);
    setMachineButtonEnabled(stopButton, false);
    for (QWidget *widget : {static_cast<QWidget *>(intervalList), static_cast<QWidget *>(timeList), conditionBox,
                            static_cast<QWidget *>(addButton), static_cast<QWidget *>(subtractButton)})
        widget->setEnabled(true);
    restartCollection(chain, kPreviewPeriodMs);
}

// Empties the texts but keeps the rows and items, so the readings of other conditions stay where
// they are. A column of -1 has no items, and nothing happens.
void Exp42005::clearConditionColumn(int column)
{
    for (int row = 0; row < dataTable->rowCount(); ++row) {
        if (QTableWidgetItem *item = dataTable->item(row, column))
            item->setText(QString());
    }
}

// Clears the readings of the checked condition but keeps the condition, unlike
// subtractButtonClicked. The time column stays, since the other conditions use it as well.
void Exp42005::deleteButtonClicked()
{
    // Asks only when there are points to lose; a refusal leaves table and curve as they are.
    if (currentCurve && !currentCurve->data()->isEmpty() && !experimentRunMayClear(this, clearedPoints::part))
        return;
    clearConditionColumn(currentColumn);
    closeSelection();
    if (currentCurve)
        currentCurve->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
    // Judged on the whole plot, because the other conditions may still have points.
    experimentReadingsCleared(this, plotHoldsReadings(plot));
}

void Exp42005::clearSignalColumn()
{
    deleteButtonClicked();
}

void Exp42005::clearClicked()
{
    if (plotHoldsReadings(plot) && !experimentRunMayClear(this))
        return;
    clear();
}

// Clears the readings of all conditions and the time column, but keeps the conditions themselves.
// It doesn't ask: clearClicked and radioChannge2 do so before they call it.
void Exp42005::clear()
{
    for (int column = 0; column < dataTable->columnCount(); ++column)
        clearConditionColumn(column);
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
    closeSelection();
    // A run may have widened the axes, so the emptied plot goes back to 0 to 30 s and 90 to 170
    // kPa.
    plot->xAxis->setRange(kXLower, kXUpper);
    plot->yAxis->setRange(kYLower, kYUpper);
    plot->replot(QCustomPlot::rpQueuedReplot);
    experimentPointsCleared(this, clearedPoints::all);
}

// Views and choosers

void Exp42005::plotButtonClicked()
{
    plotButton->setStyleSheet(QLatin1String(kSelectedView));
    tableButton->setStyleSheet(QLatin1String(kUnselectedView));
    viewStack->setCurrentIndex(0);
}

void Exp42005::tableButtonClicked()
{
    tableButton->setStyleSheet(QLatin1String(kSelectedView));
    plotButton->setStyleSheet(QLatin1String(kUnselectedView));
    viewStack->setCurrentIndex(1);
}

// Asks before a new interval takes effect, because it gives the rows other times: row 10 is 1.00 s
// at 100ms but 5.00 s at 500ms. Consent clears all conditions; a refusal checks the old interval
// again.
void Exp42005::radioChannge2()
{
    const int code = intervalList->checkedData().toInt();
    // A code that isn't in kIntervals leaves this index as it is and so counts as no change.
    int checked = rememberedInterval;
    for (int id = 0; const choice &c : kIntervals) {
        // Turns the code into an index: 6 gives 0, 7 gives 1 and 8 gives 2.
        if (c.data == code)
            checked = id;
        ++id;
    }
    if (checked == rememberedInterval)
        return;
    if (askQuestion(tr("清屏"), tr("切换采集间隔将会清除全部数据、是否切换？"))) {
        rememberedInterval = checked;
        clear();
        return;
    }
    // Cut off while the old interval is checked again, since that changes the list too and would
    // call this slot once more.
    disconnect(intervalList, &QRadioButtonList::radioChannge, this, &Exp42005::radioChannge2);
    intervalList->setChecked(rememberedInterval);
    connect(intervalList, &QRadioButtonList::radioChannge, this, &Exp42005::radioChannge2, Qt::QueuedConnection);
}

// Span evaluation

void Exp42005::selectAreaButtonClicked()
{
    // The button works as a switch: a second click closes the area and hides the results.
    if (plot->isSelectAreaOpen()) {
        closeSelection();
        return;
    }
    plot->openSelectArea();
    selectAreaButton->setIcon(QIcon(picture(QStringLiteral("SelectAreaClick"))));
    // The button's state machine is halted while the area is open, so the picture just set can
    // stay; closeSelection starts it again.
    setMachineButtonRunning(selectAreaButton, false);
}

// Fills the result table with the highest value, the lowest and their difference for each curve in
// the selected area, in the curve's own colour.
void Exp42005::selectAreaFinish()
{
    resultTable->clearContents();
    QList<QStringList> rows;
    QList<QColor> colours;
    if (plot->isSelectAreaOpen()) {
        for (int i = 0; i < plot->graphCount(); ++i) {
            const QMap<double, double> points = plot->selectAreaData(i);
            // A single point has no span to evaluate.
            if (points.size() < 2)
                continue;
            // Iterators of a QMap give its values, so this compares pressures and not times. A
            // curve between 101.2 and 118.7 kPa gives the row 118.7, 101.2, 17.5.
            const auto [lowest, highest] = std::minmax_element(points.cbegin(), points.cend());
            rows.append({plot->graph(i)->name(), shownNumber(*highest, 1), shownNumber(*lowest, 1),
                         shownNumber(*highest - *lowest, 1)});
            colours.append(plot->graph(i)->pen().color());
        }
    }
    // Either the area is closed or no curve has two points in it. An earlier selection may have
    // switched the zoom off and left its table open, so both are put back.
    if (rows.isEmpty()) {
        plot->wheelZoomEnabled = true;
        resultTable->hide();
        return;
    }
    fillResultTable(resultTable, rows, colours);
    // Centred across the plot, with its top edge at half the height: a table 500 wide in a plot
    // 800 wide starts at x = 150.
    resultTable->move((plot->width() - resultTable->width()) / 2, plot->height() / 2);
    resultTable->raise();
    resultTable->show();
    // Stays off while the results are shown; closeSelection or an empty selection turns it on
    // again.
    plot->wheelZoomEnabled = false;
    qCDebug(lcQuorExperiments) << "contents:" << rows;
}

// Calibration

void Exp42005::calibrationButtonClicked()
{
    // Scaled with the window: 1100 by 1000 at 3840 x 2160, 550 by 500 at 1920 x 1080.
    calibrationDialog->resize(int(width() / 3840.0 * 1100), int(height() / 2160.0 * 1000));
    showOverWindow(calibrationDialog.get(), this);
}

void Exp42005::demarcateButtonClicked()
{
    demarcateDialog->resize(int(width() / 3840.0 * 950), int(height() / 2160.0 * 1000));
    // Points recorded in an earlier opening are dropped, and the two reference values go back to 4
    // and 9.18.
    demarcateDialog->clearRecords();
    demarcateDialog->setReferenceValues(QStringLiteral("4"), QStringLiteral("9.18"));
    showOverWindow(demarcateDialog.get(), this);
}

// Hands the dialog's values to the calibration object and locks the dialog's buttons. The end
// comes back through the finished signal to showCalibrationEnd, which unlocks them.
void Exp42005::calibrationP(double currentValue, std::vector<int32> currentADArray, double calibrateValue)
{
    // The sensor may have gone while the dialog was open.
    if (!pressureSensor)
        return;
    // Set before the call, so the handler of finished knows its dialog however soon the end comes.
    calibratingDialog = calibrationDialog.get();
    calibrationDialog->setButtonsEnabled(false);
    if (!calibration->calibrate(chain, *pressureSensor, currentADArray, currentValue, calibrateValue))
        calibrationDialog->setButtonsEnabled(true);
}

// Takes the same course for two pH points, each a value with its raw reading. It shares the
// calibration object, the chain and calibratingDialog with calibrationP, so the dialog remembered
// is that of the latest request.
void Exp42005::calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD)
{
    if (!phSensor)
        return;
    calibratingDialog = demarcateDialog.get();
    demarcateDialog->setButtonsEnabled(false);
    if (!calibration->demarcate(chain, *phSensor, lValue, lAD, hValue, hAD))
        demarcateDialog->setButtonsEnabled(true);
}

// Shows the outcome as a tool tip in the middle of the dialog and unlocks its buttons, whatever
// the text says.
void Exp42005::showCalibrationEnd(calibrationDialogFrame *dialog, const QString &text)
{
    const QFont font = experimentFont(28);
    // The tool tip font is shared by the whole application, so later tool tips use it as well.
    QToolTip::setFont(font);
    const QRect box = QFontMetrics(font).boundingRect(text);
    // showText() takes screen coordinates, hence mapToGlobal(). In a dialog 500 wide, a text 200
    // wide starts 150 from the left edge.
    QToolTip::showText(dialog->mapToGlobal(QPoint((dialog->width() - box.width()) / 2,
                                                  (dialog->height() - box.height()) / 2)),
                       text, this);
    dialog->setButtonsEnabled(true);
}

// Resizing

void Exp42005::resizeEvent(QResizeEvent *event)
{
    seniorSchoolBiology::resizeEvent(event);
    const int h = height();
    // Icon sizes follow the height of the window: at 768, big is 40 and small is 15.
    const int big = int(h / 1536.0 * 80), small = int(h / 1536.0 * 30);
    for (QToolButton *button : {demarcateButton, calibrationButton, startButton, stopButton, selectAreaButton,
                                deleteButton, clearButton, addButton, subtractButton})
        button->setIconSize(QSize(big, big));
    timeList->setIconSize(QSize(small, small));
    intervalList->setIconSize(QSize(small, small));
    // Kept in a member so that addCondition gives the same size to buttons made later.
    conditionIconSize = QSize(small, small);
    const QList<QToolButton *> buttons = conditionBox->findChildren<QToolButton *>();
    if (!buttons.isEmpty()) {
        // The condition buttons get the same font, so the first one serves to measure. A text
        // height of 20 px gives buttons 60 high.
        const int buttonHeight = 3 * QFontMetrics(buttons.constFirst()->font()).height();
        for (QToolButton *button : buttons) {
            button->setIconSize(conditionIconSize);
            button->setFixedSize(conditionBox->width() / kOneRow - buttonSpacingH, buttonHeight);
        }
    }
    if (QTableWidgetItem *item = headerTable->item(0, 0)) {
        // A caption 20 px high gives rows of 30 and a header table of 60 for its two rows. The
        // data rows get the same height.
        const int rowHeight = int(1.5 * QFontMetrics(headerTable->font()).boundingRect(item->text()).height());
        // Fixed columns are a sixth of the view's width, so they have to be worked out again after
        // a resize.
        adjustColumnWidths();
        headerTable->setFixedHeight(2 * rowHeight);
        headerTable->verticalHeader()->setDefaultSectionSize(rowHeight);
        dataTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
}
