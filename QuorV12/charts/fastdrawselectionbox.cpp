/*
 * Offers a modal list of variables and turns the checked ones into curve requests against time.
 * exec builds the dialog, fill adds one model row per variable, and once runModal returns exec
 * hands out the result list and code that one of the button handlers set just before closing. A
 * row's check state lives in the model under kCheckedRole and is written by the delegate and by
 * headerClicked. The header bar keeps a summary of it in its "checkState" property, so code that
 * changes rows has to bring the header into step through setHeaderChecked.
 */
#include "fastdrawselectionbox.h"

#include "dialogs/checkedrowsmodel.h"
#include "dialogs/dialogslog.h"
#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"
#include "dialogs/ptforpx.h"
#include "dialogs/screenfit.h"
#include "fds_listheader.h"
#include "fds_listitemdelegate.h"
#include "plotdialogstyle.h"

#include "shell/base/themecolors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>

#include <memory>

// Shared by all instances because exec creates the dialog itself, leaving the asking chart no
// object to set it on. The default, an invalid colour, means that none was asked for.
QColor fastDrawSelectionBox::s_borderColor;

fastDrawSelectionBox::fastDrawSelectionBox(QWidget *parent) : BaseWindow(parent)
{
    const QScreen *owner = ownerScreen(parent);
    const QSize screen = owner ? owner->size() : QSize();
    // The size follows the owner's screen: 1920 by 1080 gives a width of 1920 / 2.8 = 685 and a
    // height of 1080 / 2.1 = 514, of which the title takes 514 / 8 = 64.
    const int h = static_cast<int>(screen.height() / 2.1);
    setFixedSize(static_cast<int>(screen.width() / 2.8), h);
    titleLabel()->setFixedHeight(h / 8);
    // The name has to be set before the next line, which registers whatever objectName() returns
    // at that moment.
    setObjectName(QStringLiteral("fastDrawSelectionBox"));
    MaskWidget::instance()->addDialogName(objectName());
    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), Qt::white);

    titleLabel()->setText(tr("快速添加线"));
    m_points = new QCheckBox(tr("描点"));
    m_lines = new QCheckBox(tr("描线"));
    m_y1 = new QCheckBox(tr("Y1"));
    m_y1Partner = new QCheckBox;
    m_cancelButton = new QPushButton(tr("取消"));
    m_okButton = new QPushButton(tr("确定"));
    m_moreButton = new QToolButton;
    m_moreButton->setText(tr("更多"));
    m_header = new FDS_ListHeader;
    m_header->setText(tr("全选"));

    const QFont font = dialogStyle::uiFont(16);
    // The list type is spelled out because the elements are pointers to different classes, from
    // which no common type would be deduced.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{titleLabel(), m_points, m_lines, m_y1, m_cancelButton, m_okButton})
        widget->setFont(font);
    m_moreButton->setFont(dialogStyle::uiFont(12));

    m_cancelButton->setStyleSheet(dialogStyle::outlinedButtonSheet());
    m_okButton->setStyleSheet(dialogStyle::filledButtonSheet());
    for (QCheckBox *box : {m_points, m_lines, m_y1, m_y1Partner})
        box->setStyleSheet(plotDialogStyle::checkBoxSheet(30));
    m_moreButton->setStyleSheet(QStringLiteral("background:transparent;border:none;color:%1").arg(themeColorHex(2)));
    m_moreButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/more")));
    m_moreButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_moreButton->setIconSize(QSize(PtForPx::ptToPxX(45), PtForPx::ptToPxY(45)));

    // The dialog is the parent because QListView::setModel does not take ownership; the same holds
    // for the delegate below, which the list owns as its parent.
    m_model = new CheckedRowsModel(FDS_ListItemDelegate::kCheckedRole, this);
    m_list = new QListView;
    m_list->setModel(m_model);
    auto *delegate = new FDS_ListItemDelegate(m_list);
    m_list->setItemDelegate(delegate);
    // Only %2 occurs in this sheet. arg fills the lowest-numbered marker present, so the single
    // colour lands there.
    m_list->setStyleSheet(
        QStringLiteral("QListView{background-color:transparent;border:1px solid %2;}").arg(themeColorHex(12)));
    // The arg calls fill the markers in ascending order: the first the width %1 in both rules, the
    // second %2 and %3 together, the last %4. Reordering the calls would swap the values.
    m_list->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:%1px;background:%2;margin:0px,0px,0px,0px;padding-top:0px;"
                       "padding-bottom:0px;}"
                       "QScrollBar::handle:vertical{width:%1px;background-color:%3;border-radius:%4px;}")
            .arg(PtForPx::ptToPxX(10))
            .arg(themeColorHex(16), themeColorHex(12))
            .arg(PtForPx::ptToPxX(5)));
    m_listPanel = new QWidget;
    m_listPanel->setStyleSheet(
        QStringLiteral("background-color:%1;border:1px solid %2;").arg(themeColorHex(11), themeColorHex(12)));
    m_listPanel->setLayout(dialogStyle::stretchColumn({{m_header, 50}, {m_list, 284}}));

    for (QWidget *widget : std::initializer_list<QWidget *>{m_points, m_lines, m_y1, m_y1Partner, m_cancelButton,
                                                             m_okButton, m_moreButton, m_listPanel, m_header, m_list})
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    using dialogStyle::stretchColumn;
    using dialogStyle::stretchRow;
    bodyWidget()->setLayout(stretchColumn({
        24,
        {stretchRow({82, {m_listPanel, 490}, 51, {stretchColumn({92, {m_moreButton, 95}, 92}), 66}, 41}), 370},
        {stretchRow({111, {m_y1, 152}, 128, {m_y1Partner, 152}, 191}), 51},
        {stretchRow({111, {m_points, 152}, 128, {m_lines, 152}, 191}), 51},
        {stretchRow({82, {m_cancelButton, 160}, 248, {m_okButton, 160}, 80}), 70},
        40,
    }));

    m_styleGroup = plotDialogStyle::styleGroup(this, m_points, m_lines);
    m_axisGroup = plotDialogStyle::axisGroup(this, m_y1, m_y1Partner);
    m_y1->setChecked(true);
    m_y1->hide();
    m_y1Partner->hide();
    m_points->setChecked(true);
    m_lines->setChecked(true);
    // Gives the header a complete look before any row exists, in agreement with everyRowChecked,
    // which is true for an empty list. fill works it out again from the real rows.
    setHeaderChecked(true);

    // The connections here are queued, so a handler runs from the event loop after the emitting
    // widget has finished with its own mouse or key event.
    connect(m_styleGroup, &QButtonGroup::idClicked, this, &fastDrawSelectionBox::buttonClicked, Qt::QueuedConnection);
    setAcceptButton(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &fastDrawSelectionBox::onOkClicked, Qt::QueuedConnection);
    connect(m_cancelButton, &QPushButton::clicked, this, &fastDrawSelectionBox::onCancelClicked,
            Qt::QueuedConnection);
    connect(m_moreButton, &QToolButton::clicked, this, &fastDrawSelectionBox::onMoreSetClicked,
            Qt::QueuedConnection);
    connect(m_header, &FDS_ListHeader::clicked, this, &fastDrawSelectionBox::headerClicked, Qt::QueuedConnection);
    connect(delegate, &FDS_ListItemDelegate::checked, this, &fastDrawSelectionBox::listChecked,
            Qt::QueuedConnection);
}

// To be called before exec. The value serves one dialog, since exec resets it on the way out.
void fastDrawSelectionBox::setBorderColor(const QColor &color)
{
    s_borderColor = color;
}

// Returns a Result value. If the window closes without one of its three buttons, the initial
// values stand: Cancelled and an empty list. Whatever requests held before is overwritten in every
// case.
int fastDrawSelectionBox::exec(QWidget *page, const QMap<QString, QMap<int, QJsonObject>> &variables,
                               QList<drawInfo> &requests)
{
    // The dialog has no parent, so this pointer is its only owner and destroys it on return. The
    // result must therefore be copied out first.
    auto dialog = std::make_unique<fastDrawSelectionBox>();
    dialog->fill(variables);
    dialog->placeOverItsWindow(page);
    dialog->runModal();
    requests = dialog->m_result;
    s_borderColor = QColor();
    qCDebug(lcDialogs) << "result:" << dialog->m_resultCode;
    return dialog->m_resultCode;
}

// Rows follow the order of the map keys: devices by their string key, then the variables of each
// device by number. Rows are appended, never replaced, which suits a dialog that is filled once.
void fastDrawSelectionBox::fill(const QMap<QString, QMap<int, QJsonObject>> &variables)
{
    for (const QMap<int, QJsonObject> &device : variables) {
        for (const QJsonObject &variable : device) {
            // Both parts go in with one arg call, so a "%2" inside a variable's name is not
            // mistaken for the second marker.
            QString text = QStringLiteral("%1 (%2)").arg(variable.value(QStringLiteral("name")).toString(),
                                                          variable.value(QStringLiteral("vName")).toString());
            QString address = variable.value(QStringLiteral("deviceMac")).toString();
            qCDebug(lcDialogs) << "deviceMac:" << address;
            address.remove(QLatin1Char(':'));
            // The tail tells equal variables of different devices apart. "12:34:56" becomes
            // "123456", which has 6 characters, so "Temp (T1)" turns into "Temp (T1)-3456". With 5
            // characters or fewer nothing is added.
            if (address.size() > 5)
                text += QLatin1Char('-') + address.right(4);
            auto *item = new QStandardItem(text);
            // The variable name is stored apart from the label, so onOkClicked need not parse it
            // back out of the text.
            item->setData(variable.value(QStringLiteral("vName")).toString(), FDS_ListItemDelegate::kVariableRole);
            item->setData(variable.value(QStringLiteral("checkedState")).toBool(false),
                          FDS_ListItemDelegate::kCheckedRole);
            m_model->appendRow(item);
        }
    }
    // Done once after the last row, because the header depends on all of them.
    setHeaderChecked(everyRowChecked());
}

// Stops at the first unchecked row. With no rows the answer is true.
bool fastDrawSelectionBox::everyRowChecked() const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->item(row)->data(FDS_ListItemDelegate::kCheckedRole).toBool())
            return false;
    }
    return true;
}

// Changes the property and the look together, so that the two cannot disagree; the rows are left
// alone. The header's setters only store their values, hence the update() at the end.
void fastDrawSelectionBox::setHeaderChecked(bool checked)
{
    m_header->setProperty("checkState", checked);
    m_header->setPixmap(QPixmap(checked ? QStringLiteral(":/new/prefix1/checkAll")
                                        : QStringLiteral(":/new/prefix1/checkAll1")));
    m_header->setTextColor(checked ? themeColor(11) : themeColor(2));
    m_header->setBackgroundBrush(checked ? themeColor(12) : themeColor(11));
    m_header->setBorderColor(themeColor(12));
    m_header->update();
}

void fastDrawSelectionBox::buttonClicked(int id)
{
    plotDialogStyle::keepOneStyleChecked(m_styleGroup, id);
}

// The header's property decides, not a count of the rows. With two of three rows checked it is
// false, so a press checks all three, and the next press unchecks them all. The rows are written
// directly in the model, where the delegate's checked signal plays no part, so the header has to
// be set here as well.
void fastDrawSelectionBox::headerClicked()
{
    const bool allChecked = m_header->property("checkState").toBool();
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setData(!allChecked, FDS_ListItemDelegate::kCheckedRole);
    setHeaderChecked(!allChecked);
}

// Runs after the delegate has stored the new state. A row just checked may have been the last one
// missing, which takes a scan of all rows; a row just unchecked settles the matter alone, and the
// header is touched only if it was on.
void fastDrawSelectionBox::listChecked(QModelIndex, bool state)
{
    const bool headerChecked = m_header->property("checkState").toBool();
    if (state)
        setHeaderChecked(everyRowChecked());
    else if (headerChecked)
        setHeaderChecked(false);
}

void fastDrawSelectionBox::onOkClicked()
{
    // Matches an opening bracket, at least one character other than a closing bracket, and the
    // closing bracket. Being static, it is built once.
    static const QRegularExpression parenthesised(QStringLiteral("[\\((][^\\)]+[\\)]"));
    m_result.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        if (!item->data(FDS_ListItemDelegate::kCheckedRole).toBool())
            continue;
        drawInfo info;
        info.xVName = QStringLiteral("time");
        info.xName = tr("时间");
        info.yVName = item->data(FDS_ListItemDelegate::kVariableRole).toString();
        // Takes the variable name out of the label again and keeps the device tail: "Temp
        // (T1)-3456" becomes "Temp -3456" and then "Temp-3456". Brackets and spaces that belong to
        // the name itself go too.
        info.yName = item->text().remove(parenthesised).remove(QLatin1Char(' '));
        info.isPoint = m_points->isChecked();
        info.isLine = m_lines->isChecked();
        info.spareFlag = false;
        info.isShow = true;
        m_result.append(info);
    }
    // Draw is reported even if no row was checked, so a caller can receive it with an empty list.
    // The code is set before close() because exec reads it as soon as the modal run ends.
    m_resultCode = Draw;
    close();
}

void fastDrawSelectionBox::onCancelClicked()
{
    m_result.clear();
    m_resultCode = Cancelled;
    close();
}

// Leaves the list empty like a cancel; only the code tells the caller that the full editor is
// wanted. The rows checked so far are not passed on.
void fastDrawSelectionBox::onMoreSetClicked()
{
    m_result.clear();
    m_resultCode = MoreSettings;
    close();
}

void fastDrawSelectionBox::paintEvent(QPaintEvent *)
{
    // Nothing is drawn while no colour is set, which is also the state exec leaves behind.
    if (!s_borderColor.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 0, 0));
}
