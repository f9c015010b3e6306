/*
 * Draws and edits the data table's cells. The delete button is not a widget in the cell: paint()
 * draws it and editorEvent() tests clicks against it, both through hasDeleteButton() and
 * deleteSquare(), so picture and clickable area agree. An edit runs from createEditor() through
 * setEditorData() to setModelData(), which decides whether the typed text reaches the model.
 */
#include "itemdelegate.h"

#include "dialogs/dialogstyle.h"
#include "dialogs/typednumberrefusal.h"
#include "shell/base/typednumbers.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace TableWidgetEx {

namespace {

constexpr int rowNumberColumn = 0;
// The most characters the cell editor accepts.
constexpr int editorLength = 10;

} // namespace

ItemDelegate::ItemDelegate(QObject *parent) : QStyledItemDelegate(parent), m_button(std::make_unique<QToolButton>())
{
    m_button->setStyleSheet(QStringLiteral("QToolButton {background: transparent;border:none;}"));
}

// Defined here because std::unique_ptr needs the complete QToolButton to delete it, and the header
// only declares the class.
ItemDelegate::~ItemDelegate() = default;

QRect ItemDelegate::deleteSquare(const QRect &cell)
{
    // Half the shorter side, centred vertically, a quarter of its size away from the right edge: a
    // 200 x 80 cell at (0, 0) gives a 40 x 40 square at (149, 20).
    const int side = qMin(cell.width(), cell.height()) / 2;
    return QRect(cell.right() - side - side / 4, cell.y() + (cell.height() - side) / 2, side, side);
}

bool ItemDelegate::hasDeleteButton(const QModelIndex &index)
{
    return index.column() == rowNumberColumn && (index.flags() & Qt::ItemIsEditable)
           && !index.data(Qt::DisplayRole).toString().isEmpty();
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // With 400 covered, a cell from 350 to 549 is clipped to start at 400, and one that ends at
    // 199 is skipped. The delete button is left out in this branch; a delegate whose covered width
    // is 0 draws it.
    if (option.rect.left() < m_coveredWidth) {
        // Under the frozen columns, which may be transparent: nothing shows through.
        const QRect visible = option.rect.adjusted(m_coveredWidth - option.rect.left(), 0, 0, 0);
        if (visible.isEmpty())
            return;
        painter->save();
        painter->setClipRect(visible, Qt::IntersectClip);
        QStyledItemDelegate::paint(painter, option, index);
        painter->restore();
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    if (!hasDeleteButton(index))
        return;
    QStyleOptionToolButton button;
    button.rect = deleteSquare(option.rect);
    button.state = QStyle::State_Enabled;
    button.subControls = QStyle::SC_ToolButton;
    button.toolButtonStyle = Qt::ToolButtonIconOnly;
    button.icon = QIcon(QStringLiteral(":/new/prefix1/delete3"));
    button.iconSize = button.rect.size();
    m_button->style()->drawComplexControl(QStyle::CC_ToolButton, &button, painter, m_button.get());
}

QWidget *ItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFont(dialogStyle::uiFont(12));
    editor->setMaxLength(editorLength);
    editor->setStyleSheet(QStringLiteral("margin-left:%1px;margin-right:%2px;margin-top:%3px;margin-bottom:%4px;"
                                         "color:#ffffff;border:none;background-color:rgba(32, 38, 74,255)")
                              .arg(m_margins.left() + 2)
                              .arg(m_margins.right() + 2)
                              .arg(m_margins.top() + 2)
                              .arg(m_margins.bottom() + 2));
    return editor;
}

void ItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The cast relies on createEditor() making a QLineEdit, as does the one in setModelData().
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
}

void ItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString text = static_cast<QLineEdit *>(editor)->text();
    if (!text.trimmed().isEmpty() && !typedNumberOrNone(text)) {
        // Said once the editor has closed: a box over an editor still open
        // would take its focus and have it committed again.
        QWidget *view = editor->parentWidget();
        // The view is the call's context, so the call is dropped if the view is destroyed first.
        // The text is captured by value, as the editor may be gone by then.
        QMetaObject::invokeMethod(
            view, [view, text] { refuseTypedNumber(view->window(), text); }, Qt::QueuedConnection);
        return;
    }
    // Closing an editor without a change must not count as an edit of the data.
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

bool ItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
         || type == QEvent::MouseButtonDblClick)
        && hasDeleteButton(index)
        && deleteSquare(option.rect).contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        // Only the release emits, while the press and the double click are consumed too, so that
        // neither opens an editor beneath the button.
        if (type == QEvent::MouseButtonRelease)
            emit deleteIndex(index);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace TableWidgetEx
