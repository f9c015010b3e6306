/*
 * Shows the existing curves in a table above a panel for composing a new one, and passes the
 * user's changes on as signals. applyCurveProperties fills the table and m_records, linked by the
 * curve key in column 0; ticks in the table go through emitChanged, which looks up the record by
 * that key and emits an altered copy. setCurveList fills the axis lists, which addClicked needs
 * before it can emit a new curve. The panel's state, such as the switches, the colour and whether
 * the name was typed, is kept in dynamic properties of its widgets.
 */
#include "grapheditbox.h"

#include "curveeditorcell.h"
#include "dialogs/colorselectbox.h"
#include "dialogs/dialogslog.h"
#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"
#include "dialogs/screenfit.h"
#include "itemdelegatecolumn1.h"
#include "itemdelegatecolumn2.h"
#include "itemdelegatecolumn5.h"

#include "shell/base/curvecolours.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The part of the combo box sheet that does not depend on the theme. applyTheme appends it to the
// themed rules, which works without a separator because each rule ends with its own brace.
const QString kDropDownSheet = QStringLiteral(
    "QComboBox::drop-down {    subcontrol-origin: padding;    subcontrol-position: top right;    width: 20px;    "
    "border-width: 0px;}QComboBox::down-arrow { width: 20px;background: transparent;padding: 0px 0px 0px 0px;"
    "image: url(:/new/prefix1/down);}QComboBox::down-arrow:on {image: url(:/new/prefix1/up);}QComboBox "
    "QScrollBar::vertical{    width:10px;    background-color:rgb(255,255,255);    border:none;    "
    "border-radius:5px;}QComboBox QScrollBar::handle::vertical{   border-radius:5px;border:2px;    width: 10px;    "
    "background:rgb(173,173,173);}QComboBox QScrollBar::handle::vertical::hover{    "
    "background:rgb(232,232,232);}QComboBox QScrollBar::add-line::vertical{    border:none;}QComboBox "
    "QScrollBar::sub-line::vertical{    border:none;}");

// The "#" stands in the sheet, so rgbHex has to deliver the bare digits.
QString colorButtonSheet(const QColor &color)
{
    return QStringLiteral("QToolButton{background-color:#%1;}").arg(dialogStyle::rgbHex(color));
}

// A button whose property was never set counts as off, because an invalid QVariant converts to
// false.
bool switchState(const QToolButton *button)
{
    return button->property("state").toBool();
}

// Sets the property and the icon together. Code that sets only one of them would make the button
// show something other than what addClicked reads.
void setSwitchState(QToolButton *button, bool on)
{
    button->setProperty("state", on);
    button->setIcon(QIcon(on ? QStringLiteral(":/new/prefix1/checked5") : QStringLiteral(":/new/prefix1/uncheck5")));
}

// The caller owns the item until it puts it into the table, which then takes it over.
QTableWidgetItem *centredItem(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

graphEditBox::graphEditBox(QWidget *parent) : BaseWindow(parent)
{
    // Registered by type so that the signals carrying these records can also be delivered through
    // queued connections.
    qRegisterMetaType<drawInfo>();
    qRegisterMetaType<lT_curveProerty>();
    // Keeps the flags set by the base class and adds Qt::Window, which makes this a window of its
    // own even when it has a parent.
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowModality(Qt::ApplicationModal);

    // Both builders must run first: the texts, fonts, sizes and colours below are applied to
    // widgets that they create.
    buildTable();
    buildPanel();
    bodyWidget()->setLayout(dialogStyle::stretchColumn({{m_table, 304}, {m_panel, 402}}));

    m_colorPopup = new colorSelectBox(curveColorMap.values(), this);
    m_colorPopup->resize(200, 400);
    // As a popup the palette is a window of its own that closes on a press outside it. It stays
    // hidden until colorSet places and shows it.
    m_colorPopup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_colorPopup->raise();
    m_colorPopup->hide();
    // The palette's colours in key order from key 2 on, those that would
    // not stand out from the plot skipped.
    const int firstKey = nextReadableCurveKey(1, kPlotGround);
    // Two properties are kept on the button: "colorCode" is the position reached in the palette,
    // "color" the colour the next curve will get. They part company once the user picks a colour
    // by hand.
    m_colorButton->setProperty("colorCode", firstKey);
    setColor(curveColorMap.value(firstKey));
    setSwitchState(m_pointSwitch, true);
    setSwitchState(m_lineSwitch, true);

    titleLabel()->setText(tr("图线编辑"));
    m_table->setHorizontalHeaderLabels({tr("显示/隐藏"), tr("名称"), tr("x轴"), tr("y轴"), tr("显示形式")});
    m_nameLabel->setText(tr("名称"));
    m_xLabel->setText(tr("x轴"));
    m_yLabel->setText(tr("y轴"));
    m_colorLabel->setText(tr("颜色"));
    m_colorButton->setAccessibleName(tr("颜色"));
    m_pointLabel->setText(tr("显示点"));
    m_lineLabel->setText(tr("显示线"));
    m_pointSwitch->setAccessibleName(m_pointLabel->text());
    m_lineSwitch->setAccessibleName(m_lineLabel->text());
    m_removeButton->setText(tr("删除"));
    m_addButton->setText(tr("增加"));

    titleLabel()->setFont(dialogStyle::uiFont(18));
    QFont headerFont(uiFontFamily);
    headerFont.setPointSizeF(uiPointSize(18));
    m_table->horizontalHeader()->setFont(headerFont);
    m_table->setFont(curveEditorCell::font());
    QFont panelFont = QApplication::font();
    panelFont.setPointSizeF(uiPointSize(16));
    // The widgets were created without a parent and became children of the panel when its layout
    // was installed, so this search finds them only after buildPanel.
    for (QWidget *widget : m_panel->findChildren<QWidget *>())
        widget->setFont(panelFont);
    // Measured after both the text and the font have been set, since the height depends on them. A
    // height of 20 gives a colour button of 40 by 40 and switch icons of 20 by 20.
    const int h = QFontMetrics(m_nameLabel->font()).boundingRect(m_nameLabel->text()).height();
    m_colorButton->setFixedSize(2 * h, 2 * h);
    m_pointSwitch->setIconSize(QSize(h, h));
    m_lineSwitch->setIconSize(QSize(h, h));

    sizeFor(parent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    setObjectName(QStringLiteral("graphEditBox"));
    MaskWidget::instance()->addDialogName(objectName());
    applyTheme();

    connect(m_colorPopup, &colorSelectBox::colorSelect, this, &graphEditBox::colorSelectFinish, Qt::QueuedConnection);
    connect(m_colorButton, &QToolButton::clicked, this, &graphEditBox::colorSet, Qt::QueuedConnection);
    connect(m_pointSwitch, &QToolButton::clicked, this, &graphEditBox::pointChecked, Qt::QueuedConnection);
    connect(m_lineSwitch, &QToolButton::clicked, this, &graphEditBox::lineChecked, Qt::QueuedConnection);
    connect(m_nameEdit, &QLineEdit::textEdited, this, &graphEditBox::nameTextEdited, Qt::QueuedConnection);
    connectQuantityLists();
    connect(m_removeButton, &QPushButton::clicked, this, &graphEditBox::removeClicked, Qt::QueuedConnection);
    connect(m_addButton, &QPushButton::clicked, this, &graphEditBox::addClicked, Qt::QueuedConnection);
    connect(m_delegate1, &ItemDelegateColumn1::checked, this, &graphEditBox::showChecked, Qt::QueuedConnection);
    connect(m_delegate5, &ItemDelegateColumn5::checked1, this, &graphEditBox::isDescription, Qt::QueuedConnection);
    connect(m_delegate5, &ItemDelegateColumn5::checked2, this, &graphEditBox::isDrawingLine, Qt::QueuedConnection);
}

// Three quarters of the screen's width, and half of that as height. A screen 1920 wide gives 6 *
// 240 = 1440 by 720, with a title of 720 / 9.8 = 73. The division by 8 comes first and drops the
// remainder: 1366 gives 6 * 170 = 1020. Without a screen the size is 0.
void graphEditBox::sizeFor(const QWidget *owner)
{
    const QScreen *screen = ownerScreen(owner);
    const int width = 6 * ((screen ? screen->size().width() : 0) / 8);
    const int height = static_cast<int>((width / 3) * 1.5);
    setFixedSize(width, height);
    titleLabel()->setFixedHeight(static_cast<int>(height / 9.8));
}

void graphEditBox::buildTable()
{
    m_table = new QTableWidget(0, 5);
    // The delegates belong to the dialog, because a view does not take ownership of the delegates
    // it is given. Columns 2 and 3 keep the default one.
    m_delegate1 = new ItemDelegateColumn1(this);
    m_delegate2 = new ItemDelegateColumn2(this);
    m_delegate5 = new ItemDelegateColumn5(this);
    m_table->setItemDelegateForColumn(0, m_delegate1);
    m_table->setItemDelegateForColumn(1, m_delegate2);
    m_table->setItemDelegateForColumn(4, m_delegate5);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    // Fixed sections cannot be dragged by the user, so the widths set in resizeEvent hold.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->verticalHeader()->setHighlightSections(false);
    // Cells cannot be opened for editing. The ticks in columns 0 and 4 reach the dialog through
    // the delegates' own signals instead.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click in any column marks the whole curve, which is the unit removeClicked works on.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setFocusPolicy(Qt::NoFocus);
    // The column widths share out the whole width.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->horizontalHeader()->setMinimumHeight(70);
    m_table->verticalHeader()->setMinimumSectionSize(60);
    m_table->verticalHeader()->setDefaultSectionSize(60);
}

void graphEditBox::buildPanel()
{
    m_panel = new QWidget;
    m_nameLabel = new QLabel;
    m_nameEdit = new QLineEdit;
    // False means that the name may be generated from the chosen axes; nameTextEdited makes it
    // true once the user types one.
    m_nameEdit->setProperty("isEdit", false);
    m_xLabel = new QLabel;
    m_xCombo = new QComboBox;
    m_yLabel = new QLabel;
    m_yCombo = new QComboBox;
    m_thirdLabel = new QLabel;
    m_thirdCombo = new QComboBox;
    m_colorLabel = new QLabel;
    m_colorButton = new QToolButton;
    m_pointSwitch = new QToolButton;
    m_pointLabel = new QLabel;
    m_lineSwitch = new QToolButton;
    m_lineLabel = new QLabel;
    m_removeButton = new QPushButton;
    m_addButton = new QPushButton;

    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_nameLabel, m_nameEdit, m_xLabel, m_xCombo, m_yLabel, m_yCombo, m_thirdLabel, m_thirdCombo,
             m_colorLabel, m_colorButton, m_pointSwitch, m_pointLabel, m_lineSwitch, m_lineLabel, m_removeButton,
             m_addButton})
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The last letter's ink right of its advance ("Colour") stays inside.
    for (QLabel *label : {m_nameLabel, m_xLabel, m_yLabel, m_thirdLabel, m_colorLabel}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setIndent(4);
    }
    m_pointLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lineLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    using dialogStyle::stretchColumn;
    using dialogStyle::stretchRow;
    QLayout *colorColumn = stretchColumn({19, {stretchRow({{m_colorLabel, 113}, 35, {m_colorButton, 54}}), 50}, 27});
    QLayout *switchColumn = stretchColumn({
        {stretchRow({{m_pointSwitch, 28}, 22, {m_pointLabel, 272}}), 32},
        18,
        {stretchRow({{m_lineSwitch, 28}, 22, {m_lineLabel, 272}}), 32},
    });
    // Installing the layout also makes the panel the parent of the widgets created above,
    // including those in the nested rows and columns, and so settles who deletes them.
    m_panel->setLayout(stretchColumn({
        49,
        {stretchRow({{m_nameLabel, 113}, 35, {m_nameEdit, 218}, 2, {m_xLabel, 105}, 25, {m_xCombo, 237}, 2,
                     {m_yLabel, 105}, 25, {m_yCombo, 237}, 38}),
         50},
        20,
        {stretchRow({737, {m_thirdLabel, 105}, 25, {m_thirdCombo, 237}, 38}), 50},
        20,
        {stretchRow({{colorColumn, 202}, 44, {switchColumn, 322}, 575}), 118},
        64,
        {stretchRow({679, {m_removeButton, 160}, 80, {m_addButton, 160}, 64}), 50},
        51,
    }));
    m_thirdLabel->hide();
    m_thirdCombo->hide();
}

void graphEditBox::applyTheme()
{
    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(m_panel, themeColor(14));
    // Each piece is formatted on its own before the pieces are joined, so marker numbers can be
    // used again. In the second piece only %1 and %4 occur, and its two values go to them in
    // ascending order.
    m_table->setStyleSheet(
        QStringLiteral("QTableWidget{border:none;color:%1;background:%2;text-align:center;}")
            .arg(themeColorHex(2), themeColorHex(11)) +
        QStringLiteral("QTableWidget::item::selected{border:none;color:%1;background:%4;}")
            .arg(themeColorHex(2), themeColorHex(14)) +
        QStringLiteral("QHeaderView::section {color: %1;text-align:center;background: %2;border:none;}")
            .arg(themeColorHex(2), themeColorHex(11)));
    const QString labelSheet = QStringLiteral("background:transparent;color:%1;").arg(themeColorHex(2));
    for (QLabel *label : {m_nameLabel, m_xLabel, m_yLabel, m_thirdLabel, m_colorLabel, m_pointLabel, m_lineLabel})
        label->setStyleSheet(labelSheet);
    m_pointSwitch->setStyleSheet(QStringLiteral("background:transparent;border:none"));
    m_lineSwitch->setStyleSheet(QStringLiteral("background:transparent;border:none"));
    m_removeButton->setStyleSheet(QStringLiteral("border:1px solid %1;border-radius:4px;background:transparent;color:%2;")
                                      .arg(themeColorHex(12), themeColorHex(2)));
    m_addButton->setStyleSheet(QStringLiteral("border:none;border-radius:4px;background:%1;color:%2;")
                                   .arg(themeColorHex(12), themeColorHex(11)));
    // As above, arg binds to each piece before the +. kDropDownSheet has no markers and is added
    // last, untouched by the formatting.
    const QString comboSheet =
        QStringLiteral("QComboBox {border: 1px solid %1;padding: 0px 0px 0px 0px;color: %2;background-color:%3 ;"
                       "margin:0px;}")
            .arg(themeColorHex(12), themeColorHex(2), themeColorHex(11)) +
        QStringLiteral("QComboBox QAbstractItemView {outline: 0px solid gray;border: 1px solid %1;color: %2;"
                       "background-color: %3;background:transparent;selection-background-color: %4;margin:0px; }")
            .arg(themeColorHex(12), themeColorHex(2), themeColorHex(11), themeColorHex(13)) +
        kDropDownSheet;
    for (QComboBox *combo : {m_xCombo, m_yCombo, m_thirdCombo})
        combo->setStyleSheet(comboSheet);
    m_nameEdit->setStyleSheet(QStringLiteral("border: 1px solid %1;color: %2;background-color:%3;")
                                  .arg(themeColorHex(12), themeColorHex(2), themeColorHex(11)));
}

// Kept apart from the other connections because setCurveList cuts these two while it refills the
// lists and then calls this again. Calling it without that disconnect would run each handler twice
// per change.
void graphEditBox::connectQuantityLists()
{
    connect(m_xCombo, &QComboBox::currentIndexChanged, this, &graphEditBox::xCurrentIndexChanged,
            Qt::QueuedConnection);
    connect(m_yCombo, &QComboBox::currentIndexChanged, this, &graphEditBox::yCurrentIndexChanged,
            Qt::QueuedConnection);
}

// Rebuilds the table from nothing, so the rows follow the order of the list given. The selection
// does not survive a call.
void graphEditBox::applyCurveProperties(QList<lT_curveProerty> curves)
{
    m_table->clearContents();
    m_table->setRowCount(0);
    for (const lT_curveProerty &curve : curves) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        QTableWidgetItem *shown = centredItem();
        shown->setData(curveEditorCell::kVisibleRole, curve.visible);
        // The key is stored in column 0 alone. removeClicked and emitChanged read it there,
        // whichever column was clicked.
        shown->setData(curveEditorCell::kKeyRole, curve.curveKey);
        QTableWidgetItem *name = centredItem(curve.curveName);
        name->setToolTip(curve.curveName);
        name->setData(curveEditorCell::kColorRole, curve.lineProerty.color);
        name->setData(curveEditorCell::kVisibleRole, true);
        QTableWidgetItem *x = centredItem(curve.xName.toString());
        x->setToolTip(curve.xName.toString());
        x->setData(curveEditorCell::kVisibleRole, true);
        QTableWidgetItem *y = centredItem(curve.yName.toString());
        y->setToolTip(curve.yName.toString());
        y->setData(curveEditorCell::kVisibleRole, true);
        QTableWidgetItem *parts = centredItem();
        parts->setData(curveEditorCell::kPointsRole, curve.pointProerty.show);
        parts->setData(curveEditorCell::kLineRole, curve.lineProerty.show);
        // The order here is the order of the columns, and the delegates set in buildTable rely on
        // it: the visible flag in column 0, the point and line flags in column 4. setItem hands
        // each item over to the table.
        QTableWidgetItem *items[] = {shown, name, x, y, parts};
        for (int column = 0; column < 5; ++column)
            m_table->setItem(row, column, items[column]);
        // A record with the same key is replaced, so emitChanged works on the latest properties
        // given for that curve.
        m_records.insert(curve.curveKey, curve);
        qCDebug(lcDialogs) << "xName:" << curve.xName;
    }
}

// Takes a map from variable name to shown name and offers the same choices for both axes. An entry
// shows "Temp(T1)" and carries "T1" as its data; the running number and the time come first, so
// the variables start at index 2.
void graphEditBox::setCurveList(const QMap<QString, QString> &variables)
{
    // Adding the first entry to an empty combo box selects it, and clearing one changes the index
    // too. With the handlers connected, refilling could overwrite the name field with a generated
    // name.
    m_xCombo->disconnect(this);
    m_yCombo->disconnect(this);
    for (QComboBox *combo : {m_xCombo, m_yCombo}) {
        combo->clear();
        combo->addItem(tr("序号"), QStringLiteral("index"));
        combo->addItem(tr("时间"), QStringLiteral("time"));
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            combo->addItem(QStringLiteral("%1(%2)").arg(it.value(), it.key()), it.key());
        // Nothing is selected to begin with, so addClicked refuses until the user has chosen both
        // axes.
        combo->setCurrentIndex(-1);
    }
    connectQuantityLists();
}

// Undoes the label built in setCurveList: for "Temp(T1)" with the key "T1" it drops 2 + 2
// characters, the key and its two brackets, leaving "Temp". A label that does not contain its key
// is returned whole. For index -1 the result is empty, which autoName uses as its sign that an
// axis is missing.
QString graphEditBox::displayName(const QComboBox *combo, int index)
{
    QString text = combo->itemText(index);
    const QString key = combo->itemData(index).toString();
    if (!key.isEmpty() && text.contains(key))
        text.chop(key.size() + 2);
    return text;
}

// textEdited fires for typing only, not for setText, so a generated name does not count as the
// user's. Emptying the field by hand allows generated names again.
void graphEditBox::nameTextEdited(QString text)
{
    m_nameEdit->setProperty("isEdit", !text.isEmpty());
}

// Writes a name only when both axes are chosen: "Time" and "Temp" give "Time-Temp". With one of
// them missing the field is left as it is.
void graphEditBox::autoName(int xIndex, int yIndex)
{
    const QString x = displayName(m_xCombo, xIndex);
    const QString y = displayName(m_yCombo, yIndex);
    if (!x.isEmpty() && !y.isEmpty())
        m_nameEdit->setText(QStringLiteral("%1-%2").arg(x, y));
}

// A typed name has priority over a generated one. The index -1 comes from resets such as the one
// in addClicked and must not lead to a name.
void graphEditBox::xCurrentIndexChanged(int index)
{
    if (m_nameEdit->property("isEdit").toBool() || index == -1)
        return;
    autoName(index, m_yCombo->currentIndex());
}

void graphEditBox::yCurrentIndexChanged(int index)
{
    if (m_nameEdit->property("isEdit").toBool() || index == -1)
        return;
    // The new index comes from the signal, the other axis from its combo box, so the name is
    // formed whichever axis is chosen last.
    autoName(m_xCombo->currentIndex(), index);
}

// Keeps at least one of the two switches on, because a curve with neither points nor line would
// not be seen. From both on, turning points off disables the line switch, which is now the last
// one on; turning points on again enables it.
void graphEditBox::toggleSwitch(QToolButton *toggled, QToolButton *other)
{
    const bool on = !switchState(toggled);
    setSwitchState(toggled, on);
    if (!on && switchState(other))
        other->setEnabled(false);
    else if (on && !other->isEnabled())
        other->setEnabled(true);
}

void graphEditBox::pointChecked()
{
    toggleSwitch(m_pointSwitch, m_lineSwitch);
}

void graphEditBox::lineChecked()
{
    toggleSwitch(m_lineSwitch, m_pointSwitch);
}

void graphEditBox::colorSet()
{
    // The popup is a top-level window, so its position has to be in screen coordinates.
    const QPoint corner = m_colorButton->mapToGlobal(QPoint(0, 0));
    m_colorPopup->resize(200, 400);
    // With a width of 200, moving 210 to the left leaves a gap of 10 beside the button. Of the
    // height of 400, 300 lie above the button's top edge and 100 below.
    m_colorPopup->move(corner.x() - 210, corner.y() - 300);
    m_colorPopup->show();
}

// The sheet only shows the colour; the property is what addClicked reads. Both are set here so
// that the curve gets the colour on display.
void graphEditBox::setColor(const QColor &color)
{
    m_colorButton->setStyleSheet(colorButtonSheet(color));
    m_colorButton->setProperty("color", color);
}

// Leaves "colorCode" alone, so a colour picked by hand serves one curve and the palette then goes
// on from where it was.
void graphEditBox::colorSelectFinish(QColor color)
{
    setColor(color);
}

// Does nothing unless a name and both axes are given. Otherwise it emits the new curve and readies
// the panel for the next one; the two switches keep their positions.
void graphEditBox::addClicked()
{
    if (m_nameEdit->text().isEmpty() || m_xCombo->currentIndex() < 0 || m_yCombo->currentIndex() < 0)
        return;
    drawInfo info;
    info.name = m_nameEdit->text();
    info.xVName = m_xCombo->currentData().toString();
    info.yVName = m_yCombo->currentData().toString();
    // The identifier is made of the two variable names, for example "time_T1", so the same pair of
    // axes yields the same identifier whatever the curve is called.
    info.graphID = QStringLiteral("%1_%2").arg(info.xVName, info.yVName);
    info.xName = displayName(m_xCombo, m_xCombo->currentIndex());
    info.yName = displayName(m_yCombo, m_yCombo->currentIndex());
    info.isPoint = switchState(m_pointSwitch);
    info.isLine = switchState(m_lineSwitch);
    info.isShow = true;
    info.color = m_colorButton->property("color").value<QColor>();
    qCDebug(lcDialogs) << "graphInfo.xName:" << info.xName;
    // Emitted before the panel is reset; info holds copies of the values, so the reset cannot
    // alter what a receiver gets.
    emit newlyIncreasedGraph_SIGNALS(info);

    // The index handlers run later, through their queued connections, and return at once on -1, so
    // they do not fill the cleared name again.
    m_xCombo->setCurrentIndex(-1);
    m_yCombo->setCurrentIndex(-1);
    m_nameEdit->clear();
    // clear() does not emit textEdited, so the mark of a typed name has to be removed by hand, or
    // the next curve would get no generated name.
    m_nameEdit->setProperty("isEdit", false);

    // Moves on from the last palette position to the next colour that can be read on the plot, so
    // that successive curves differ without the user's help.
    const int code = nextReadableCurveKey(m_colorButton->property("colorCode").toInt(), kPlotGround);
    m_colorButton->setProperty("colorCode", code);
    setColor(curveColorMap.value(code));
}

// Sends only the key of the current row. The row itself stays until applyCurveProperties is called
// with a new list. Without a current row the index is -1 and nothing is sent.
void graphEditBox::removeClicked()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_table->rowCount())
        return;
    emit removeGraph_SIGNALS(m_table->item(row, 0)->data(curveEditorCell::kKeyRole).toString());
}

// The common path of the three tick handlers: set writes the one flag that differs between them.
// The given index may lie in any column, since the key is fetched from column 0 of its row. An
// unknown key is ignored.
void graphEditBox::emitChanged(const QModelIndex &row, bool state, void (*set)(lT_curveProerty &, bool))
{
    const QString key = row.siblingAtColumn(0).data(curveEditorCell::kKeyRole).toString();
    const auto found = m_records.constFind(key);
    if (found == m_records.constEnd())
        return;
    // The change is made on a copy, and m_records keeps what applyCurveProperties stored.
    lT_curveProerty copy = found.value();
    set(copy, state);
    emit updataGraphInfo(copy);
}

void graphEditBox::showChecked(QModelIndex index, bool state)
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // emitChanged takes.
    emitChanged(index, state, [](lT_curveProerty &curve, bool on) { curve.visible = on; });
}

// Answers the first of the two ticks in column 4 and affects the points only; isDrawingLine does
// the same for the line. Neither touches the visible flag of the whole curve.
void graphEditBox::isDescription(QModelIndex index, bool state)
{
    emitChanged(index, state, [](lT_curveProerty &curve, bool on) { curve.pointProerty.show = on; });
}

void graphEditBox::isDrawingLine(QModelIndex index, bool state)
{
    emitChanged(index, state, [](lT_curveProerty &curve, bool on) { curve.lineProerty.show = on; });
}

// Shares out the width in the proportion 796 to 347, which add up to 1143: four equal columns and
// a wider last one. At a width of 1440 the four get 1002 / 4 = 250 each and the last 437, in all
// 1437. Rounding down keeps the sum within the window, which matters because the horizontal scroll
// bar is switched off.
void graphEditBox::resizeEvent(QResizeEvent *event)
{
    BaseWindow::resizeEvent(event);
    const int w = width();
    const int narrow = static_cast<int>(w / 1143.0 * 796) / 4;
    for (int column = 0; column < 4; ++column)
        m_table->setColumnWidth(column, narrow);
    m_table->setColumnWidth(4, static_cast<int>(w / 1143.0 * 347));
}
