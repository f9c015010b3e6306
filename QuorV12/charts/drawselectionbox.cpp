/*
 * Builds a modal dialog and runs it through the static exec, which fills both quantity lists,
 * presets the style boxes and waits in runModal. The button handlers pass their outcome back
 * through m_result, and OK also fills m_record; exec reads both once the dialog has closed. The
 * static colour is set before the dialog exists, tested by paintEvent while it is open and cleared
 * by exec at the end.
 */
#include "drawselectionbox.h"

#include "dialogs/dialogslog.h"
#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"
#include "dialogs/ptforpx.h"
#include "dialogs/screenfit.h"
#include "plotdialogstyle.h"

#include "shell/base/themecolors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <memory>

QColor drawSelectionBox::s_borderColor;

drawSelectionBox::drawSelectionBox(QWidget *page) : BaseWindow(nullptr)
{
    const QScreen *screen = ownerScreen(page);
    const int screenWidth = screen ? screen->size().width() : 0;
    // Dividing first keeps whole numbers: a 1920-pixel screen gives 720 by 480 and a title 60
    // high. The width is a multiple of 3, so the height is exactly two thirds of it.
    const int w = (screenWidth / 8) * 3;
    const int h = (w / 3) * 2;
    setFixedSize(w, h);
    titleLabel()->setFixedHeight(h / 8);
    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), Qt::white);

    m_xLabel = new QLabel(tr("x轴"));
    m_yLabel = new QLabel(tr("y轴"));
    m_xCombo = new QComboBox;
    m_yCombo = new QComboBox;
    m_y1 = new QCheckBox(tr("Y1"));
    m_y1Partner = new QCheckBox;
    m_points = new QCheckBox(tr("描点"));
    m_lines = new QCheckBox(tr("描线"));
    m_cancelButton = new QPushButton(tr("取消"));
    m_okButton = new QPushButton(tr("确定"));
    m_quickButton = new QToolButton;
    m_quickButton->setText(tr("快速实验"));

    // Matched by class name through Qt's meta-object, subclasses included, so the string must
    // follow any renaming of that class. With no page the dialog takes the plain plot form.
    const bool lineChartView = page && page->inherits("lineTypeWidget");
    titleLabel()->setText(lineChartView ? tr("添加线") : tr("绘图"));
    m_quickButton->setVisible(lineChartView);

    const QFont font = dialogStyle::uiFont(16);
    // The list type is spelled out because these are pointers to different classes, from which a
    // bare braced list cannot deduce one.
    for (QWidget *widget : std::initializer_list<QWidget *>{titleLabel(), m_xLabel, m_yLabel, m_y1, m_points, m_lines,
                                                             m_xCombo, m_yCombo, m_cancelButton, m_okButton})
        widget->setFont(font);
    m_quickButton->setFont(dialogStyle::uiFont(12));

    m_cancelButton->setStyleSheet(dialogStyle::outlinedButtonSheet());
    m_okButton->setStyleSheet(dialogStyle::filledButtonSheet());
    const QString labelSheet = QStringLiteral("color:%1;background:transparent;").arg(themeColorHex(2));
    m_xLabel->setStyleSheet(labelSheet);
    m_yLabel->setStyleSheet(labelSheet);
    for (QCheckBox *box : {m_y1, m_y1Partner, m_points, m_lines})
        box->setStyleSheet(plotDialogStyle::checkBoxSheet(20));
    m_xCombo->setStyleSheet(plotDialogStyle::comboBoxSheet(true));
    m_yCombo->setStyleSheet(plotDialogStyle::comboBoxSheet(true));
    m_quickButton->setStyleSheet(QStringLiteral("background:transparent;color:%1").arg(themeColorHex(2)));
    m_quickButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/fast")));
    m_quickButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_quickButton->setIconSize(QSize(PtForPx::ptToPxX(45), PtForPx::ptToPxY(45)));

    // An Ignored policy makes the layout disregard the size hint, so here text and font do not set
    // the heights; for the widgets of the next loop they do not set the widths either.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_xLabel, m_yLabel, m_xCombo, m_yCombo})
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_y1, m_y1Partner, m_points, m_lines, m_cancelButton,
                                                             m_okButton, m_quickButton})
        widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    using dialogStyle::stretchColumn;
    using dialogStyle::stretchRow;
    // The parts of this column (50 + 30 + 50) and of the quick column (23 + 95 + 12) both add up
    // to 130, the figure of the body row that holds them. Keep the sums equal when changing one.
    QLayout *leftColumn = stretchColumn({
        {stretchRow({{m_xLabel, 46}, 49, {m_xCombo, 460}}), 50},
        30,
        {stretchRow({{m_yLabel, 46}, 49, {m_yCombo, 460}}), 50},
    });
    QLayout *quickColumn = stretchColumn({23, {m_quickButton, 95}, 12});
    bodyWidget()->setLayout(stretchColumn({
        57,
        {stretchRow({88, {leftColumn, 484}, 51, {quickColumn, 66}, 41}), 130},
        24,
        {stretchRow({120, {m_y1, 120}, 40, {m_y1Partner, 120}, 350}), 51},
        30,
        {stretchRow({175, {m_points, 252}, 12, {m_lines, 252}, 43}), 51},
        20,
        {stretchRow({82, {m_cancelButton, 160}, 248, {m_okButton, 160}, 80}), 70},
        30,
    }));

    m_axisGroup = plotDialogStyle::axisGroup(this, m_y1, m_y1Partner);
    m_styleGroup = plotDialogStyle::styleGroup(this, m_points, m_lines);
    m_y1->setChecked(true);
    m_y1Partner->hide();
    m_points->setChecked(true);
    // The only checked style is locked, so that the user cannot clear both.
    m_points->setEnabled(false);
    m_lines->setChecked(false);

    // Queued, so each handler runs from the event loop after the click has been fully processed,
    // not inside the button's own signal.
    connect(m_styleGroup, &QButtonGroup::idClicked, this, &drawSelectionBox::buttonClicked, Qt::QueuedConnection);
    setAcceptButton(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &drawSelectionBox::onOkClicked, Qt::QueuedConnection);
    connect(m_cancelButton, &QPushButton::clicked, this, &drawSelectionBox::onCancelClicked, Qt::QueuedConnection);
    connect(m_quickButton, &QToolButton::clicked, this, &drawSelectionBox::fastClicked, Qt::QueuedConnection);
}

void drawSelectionBox::setBorderColor(const QColor &color)
{
    s_borderColor = color;
}

// Only OK fills the record, so after any other result `info` holds a default one and its earlier
// contents are gone; check the result before using it.
int drawSelectionBox::exec(QWidget *page, const QMap<QString, QString> &variables, drawInfo &info)
{
    MaskWidget::instance()->addDialogName(QStringLiteral("drawSelectionBox"));
    // Owned here and read after it closes, so the dialog must not delete itself on close.
    auto dialog = std::make_unique<drawSelectionBox>(page);
    dialog->setObjectName(QStringLiteral("drawSelectionBox"));
    dialog->placeOverItsWindow();
    for (QComboBox *combo : {dialog->m_xCombo, dialog->m_yCombo}) {
        combo->addItem(tr("序号"), QStringLiteral("index"));
        combo->addItem(tr("时间"), QStringLiteral("time"));
        // The map yields variables in order of name, after the two fixed entries. A variable u1
        // with the text Voltage is listed as "Voltage(u1)" and carries u1 as its data.
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            combo->addItem(QStringLiteral("%1(%2)").arg(it.value(), it.key()), it.key());
    }
    dialog->setStyles(info);
    dialog->runModal();
    info = dialog->m_record;
    // Cleared so that the next caller, if it sets no colour, does not inherit this one.
    s_borderColor = QColor();
    qCDebug(lcDialogs) << "result:" << dialog->m_result;
    return dialog->m_result;
}

// Enables each box only while the other is checked: with points alone, points is locked and lines
// is free. This must be done by hand, as setChecked does not emit idClicked and so buttonClicked
// does not run.
void drawSelectionBox::setStyles(const drawInfo &info)
{
    if (!info.isPoint && !info.isLine)
        return; // as constructed: points only
    m_points->setChecked(info.isPoint);
    m_lines->setChecked(info.isLine);
    m_points->setEnabled(info.isLine);
    m_lines->setEnabled(info.isPoint);
}

void drawSelectionBox::buttonClicked(int id)
{
    plotDialogStyle::keepOneStyleChecked(m_styleGroup, id);
}

// Stores the item's data as the name and its shown text as the label: "Voltage(u1)" gives u1 and
// "Voltage(u1)". The result is set before close because exec reads it as soon as runModal returns.
void drawSelectionBox::onOkClicked()
{
    m_record.xVName = m_xCombo->currentData().toString();
    m_record.xName = m_xCombo->currentText();
    m_record.yVName = m_yCombo->currentData().toString();
    m_record.yName = m_yCombo->currentText();
    m_record.spareFlag = false;
    m_record.isPoint = m_points->isChecked();
    m_record.isLine = m_lines->isChecked();
    m_result = Draw;
    close();
}

// m_result also starts as Cancelled, so a dialog closed without any of its buttons reports the
// same.
void drawSelectionBox::onCancelClicked()
{
    m_result = Cancelled;
    close();
}

// Opens nothing itself: exec returns QuickDialog and the caller goes on from there.
void drawSelectionBox::fastClicked()
{
    m_result = QuickDialog;
    close();
}

void drawSelectionBox::paintEvent(QPaintEvent *)
{
    // An invalid colour means none was set. The base class's handler is not called, so nothing is
    // then painted on the window itself.
    if (!s_borderColor.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 0, 0));
}
