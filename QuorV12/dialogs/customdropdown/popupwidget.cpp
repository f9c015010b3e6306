/*
 * Keeps the drop-down's rows in an item model of its own and shows them in a list that fills the
 * pop-up. Rows are matched by variable name across refills, with m_keys pointing at items the
 * model owns. A resize gives the rows a new height and drops their fitted fonts, which the
 * delegate then fits anew. Clicks on a row's check come back through the delegate's signal.
 */
#include "popupwidget.h"

#include "dropdownroles.h"
#include "listitemdelegate.h"

#include "dialogs/ptforpx.h"
#include "shell/base/themecolors.h"

#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>

namespace CustomDropDown {

namespace {

// A new row starts unchecked if its variable has this type or its sensor the type below.
constexpr int photogateResultType = 2;
constexpr unsigned uncheckedSensorType = 4;

} // namespace

popupWidget::popupWidget(QWidget *parent)
    : QWidget(parent), m_list(new QListView(this)), m_model(std::make_unique<QStandardItemModel>())
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_model.get());
    auto *delegate = new listItemDelegate(m_list);
    m_list->setItemDelegate(delegate);
    m_list->setProperty("itemToolTips", true); // a name cut to fit shows whole in its tool tip
    connect(delegate, &listItemDelegate::checked, this, &popupWidget::checked, Qt::QueuedConnection);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_list);

    m_list->setStyleSheet(QStringLiteral("QListView{border-radius:10px;border:1px;background-color:%1;}")
                              .arg(themeColorHex(5)));
    const int barWidth = PtForPx::ptToPxX(5);
    // arg() fills the lowest-numbered places left, so the calls must follow the numbers: %1 first,
    // then %2 and %3 together, then %4.
    m_list->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:%1px;background:%2;margin:0px,0px,0px,0px;padding-top:0px;"
                       "padding-bottom:0px;}QScrollBar::handle:vertical{width:%1px;background-color:%3;"
                       "border-radius:%4px;}")
            .arg(barWidth)
            .arg(themeColorHex(5), themeColorHex(12))
            .arg(barWidth));
}

popupWidget::~popupWidget()
{
    // m_model is a member and dies before the child widgets do, so the list lets go of it first.
    m_list->setModel(nullptr);
}

void popupWidget::setItems(const QList<sensorView> &items)
{
    // takeRow() hands the item over without deleting it, so its check state survives. Refilling A,
    // B with B, C puts back the old B, makes C and leaves A in this map, to be deleted at the end.
    QMap<QString, QStandardItem *> previous;
    while (m_model->rowCount() > 0) {
        QStandardItem *row = m_model->takeRow(0).constFirst();
        previous.insert(row->data(KeyRole).toString(), row);
    }
    m_keys.clear();

    for (const sensorView &view : items) {
        const QString key = QString::fromStdString(view.variableInfo.varName);
        QStandardItem *row = previous.take(key);
        if (!row) {
            row = new QStandardItem(QString::fromStdString(view.variableInfo.name));
            row->setData(key, KeyRole);
            row->setData(view.variableInfo.type != photogateResultType
                             && view.sensorInfo.sensorType != uncheckedSensorType,
                         CheckedRole);
            row->setData(view.variableInfo.channel, BadgeNumberRole);
            row->setData(view.color, BadgeColorRole);
        }
        row->setSizeHint(QSize(0, m_rowHeight));
        m_model->appendRow(row);
        m_keys.insert(key, row);
    }
    qDeleteAll(previous);
}

bool popupWidget::setItemChecked(const QString &key, bool checked)
{
    QStandardItem *row = m_keys.value(key);
    if (!row)
        return false;
    // Doesn't emit checked, which comes from the delegate's mouse handling alone.
    row->setData(checked, CheckedRole);
    return true;
}

void popupWidget::setRowHeight(int height)
{
    m_rowHeight = height;
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setSizeHint(QSize(0, height));
}

QString popupWidget::checkSummary() const
{
    // Two of three rows checked give "2/3"; an empty list gives "0/0".
    int checkedRows = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        checkedRows += m_model->item(row)->data(CheckedRole).toBool() ? 1 : 0;
    return QStringLiteral("%1/%2").arg(checkedRows).arg(m_model->rowCount());
}

void popupWidget::mousePressEvent(QMouseEvent *event)
{
    // As a Qt::Popup window it also gets presses made outside it. The base handler, which would
    // close the window, isn't called; the drop-down hides it on clickedNull.
    if (!rect().contains(event->position().toPoint()))
        emit clickedNull();
}

void popupWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        // An invalid variant marks the fonts as not fitted. A pop-up 292 high gives each row 73.
        item->setData(QVariant(), BadgeFontRole);
        item->setData(QVariant(), NameFontRole);
        item->setData(height() / 4, RowHeightRole);
    }
}

void popupWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setFocus();
}

void popupWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit popupHide();
}

} // namespace CustomDropDown
