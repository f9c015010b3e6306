/*
 * Lets the user put together the list of light conditions in a frameless modal window. The left
 * list holds the known names with a chosen flag, and the right list mirrors the flagged ones with
 * a number label on each row. A click on the left goes through one toggle handler that keeps both
 * lists in step, and deletion reuses that handler. Nothing leaves the window until the confirm
 * question is accepted, when the names on the right are emitted in their order. Geometry is set by
 * hand at each resize, as there is no layout.
 */
#include "exp35003setwidget.h"

#include "dialogs/dialogkeys.h"
#include "shell/base/sharedtables.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

namespace {

// The names are only marked for translation here. The constructor passes them through tr(), so the
// context string has to stay equal to the class name.
const char *const kDefaultConditions[] = {
    QT_TRANSLATE_NOOP("Exp35003SetWidget", "红光(强)"), QT_TRANSLATE_NOOP("Exp35003SetWidget", "红光(弱)"),
    QT_TRANSLATE_NOOP("Exp35003SetWidget", "黄光(强)"), QT_TRANSLATE_NOOP("Exp35003SetWidget", "黄光(弱)"),
    QT_TRANSLATE_NOOP("Exp35003SetWidget", "蓝光(强)"), QT_TRANSLATE_NOOP("Exp35003SetWidget", "蓝光(弱)"),
};

// Limits typed names only; the default names do not pass through the edit field.
constexpr int kNameLength = 10;
constexpr double kDesignWidth = 600;
constexpr double kDesignHeight = 500;

QIcon chosenIcon(bool chosen)
{
    return QIcon(chosen ? QStringLiteral(":/new/prefix1/Checked6") : QStringLiteral(":/new/prefix1/Unchecked6"));
}

// The windows' teal, a shade darker, so the white captions read on it
// (#39C5CD gave 2.09:1).
const QString kButtonStyle = QStringLiteral("QToolButton{background:#228288;border:2px solid #228288;"
                                            "border-radius:5px;color:#ffffff;}");

} // namespace

Exp35003SetWidget::Exp35003SetWidget(QWidget *parent)
    : QWidget(parent), conditionTitle(new QLabel(tr("条件"), this)), currentTitle(new QLabel(tr("当前条件"), this)),
      divider(new QLabel(this)), listWidget1(new QListWidget(this)), listWidget2(new QListWidget(this)),
      addButton(new QToolButton(this)), deleteButton(new QToolButton(this)), nameEdit(new QLineEdit(this)),
      cancelButton(new QToolButton(this)), confirmButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("exp35003SetUp"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowModal);
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the colour set below would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("Exp35003SetWidget{background:rgb(118,222,248);}"));

    for (QLabel *title : {conditionTitle, currentTitle})
        title->setAlignment(Qt::AlignCenter);
    divider->setStyleSheet(QStringLiteral(
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #b6ecfa,stop:0.5 #e4f8fd,stop:1 #b6ecfa);"));
    listWidget1->setIconSize(QSize(30, 30));
    listWidget1->setStyleSheet(QStringLiteral("QListWidget::item{padding:10px;}"));
    nameEdit->setMaxLength(kNameLength);
    nameEdit->setAccessibleName(tr("新条件的名称"));

    addButton->setText(tr("添加"));
    addButton->setIcon(QIcon(QStringLiteral(":/new/ProprietaryExp/juniorMiddlePhysics_add")));
    addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    deleteButton->setText(tr("删除"));
    cancelButton->setText(tr("取消"));
    confirmButton->setText(tr("确定"));
    for (QToolButton *button : {addButton, deleteButton, cancelButton, confirmButton})
        button->setStyleSheet(kButtonStyle);

    // Each default condition starts chosen, so it goes into both lists and the window opens with
    // six rows numbered 1 to 6. The item constructor already adds the item to the left list.
    for (const char *name : kDefaultConditions) {
        auto *item = new QListWidgetItem(tr(name), listWidget1);
        setChosen(item, true);
        appendCurrent(item->text());
    }

    connect(confirmButton, &QToolButton::clicked, this, &Exp35003SetWidget::confirmClicked);
    connect(cancelButton, &QToolButton::clicked, this, &Exp35003SetWidget::cancelClicked);
    answerDialogKeys(this, confirmButton, cancelButton);
    connect(addButton, &QToolButton::clicked, this, &Exp35003SetWidget::addClicked);
    connect(deleteButton, &QToolButton::clicked, this, &Exp35003SetWidget::removeItem);
    connect(listWidget1, &QListWidget::itemClicked, this, &Exp35003SetWidget::listWidget1ItemClicked);
}

QStringList Exp35003SetWidget::chosenNames() const
{
    QStringList names;
    for (int row = 0; row < listWidget2->count(); ++row)
        names << listWidget2->item(row)->text();
    return names;
}

// The cast relies on appendCurrent() having set a QLabel on each row of the right list. A row
// added any other way would have no label to read here, in renumber() or in resizeEvent().
QStringList Exp35003SetWidget::shownNumbers() const
{
    QStringList numbers;
    for (int row = 0; row < listWidget2->count(); ++row)
        numbers << static_cast<QLabel *>(listWidget2->itemWidget(listWidget2->item(row)))->text();
    return numbers;
}

// The flag decides what the next click does and the icon only shows it, so both are changed
// together here and nowhere else.
void Exp35003SetWidget::setChosen(QListWidgetItem *item, bool chosen)
{
    item->setData(kChosenRole, chosen);
    item->setIcon(chosenIcon(chosen));
}

QFont Exp35003SetWidget::textFont() const
{
    return QFont(uiFontFamily, int(uiPointSize(14)));
}

// The item is in the list before the count is read, so the count is already the new row's number:
// the first row gets 1. The list takes ownership of the label.
void Exp35003SetWidget::appendCurrent(const QString &name)
{
    auto *item = new QListWidgetItem(name, listWidget2);
    auto *number = new QLabel(QLocale().toString(listWidget2->count()));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Grey that reads on the white row (4.5:1; #8E8E8E was 3.3:1).
    number->setStyleSheet(QStringLiteral("background:transparent;color:#767676;"));
    number->setFont(listWidget2->font());
    listWidget2->setItemWidget(item, number);
}

// Closes the gap after a removal: with 1, 2, 3 and the second row gone, the labels 1, 3 become 1,
// 2.
void Exp35003SetWidget::renumber()
{
    for (int row = 0; row < listWidget2->count(); ++row)
        static_cast<QLabel *>(listWidget2->itemWidget(listWidget2->item(row)))->setText(QLocale().toString(row + 1));
}

// Toggles a condition. Names are the only link between the lists, so they are matched whole and by
// case; a looser match could take out the row of another condition.
void Exp35003SetWidget::listWidget1ItemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString name = item->text();
    if (item->data(kChosenRole).toBool()) {
        setChosen(item, false);
        const QList<QListWidgetItem *> rows = listWidget2->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!rows.isEmpty()) {
            // takeItem() hands ownership to the caller, so the item has to be deleted here.
            delete listWidget2->takeItem(listWidget2->row(rows.constFirst()));
            renumber();
        }
        return;
    }
    setChosen(item, true);
    // Keeps a name from standing twice on the right when its row is already there.
    if (listWidget2->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        appendCurrent(name);
}

// An empty name, or one already known, is ignored, which keeps the names on the left unique as the
// matching by name requires. The new condition starts unchosen and joins the right list only when
// it is clicked.
void Exp35003SetWidget::addClicked()
{
    const QString name = nameEdit->text();
    if (name.isEmpty() || !listWidget1->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return;
    setChosen(new QListWidgetItem(name, listWidget1), false);
}

void Exp35003SetWidget::removeItem()
{
    QListWidgetItem *item = listWidget1->currentItem();
    if (!item)
        return;
    // Setting the flag first forces the toggle handler into its unchoosing branch whatever the
    // state was, so any row on the right goes too and the rest are renumbered. The handler deletes
    // only items of the right list, so the pointer stays valid for the deletion below.
    setChosen(item, true);
    listWidget1ItemClicked(item);
    delete listWidget1->takeItem(listWidget1->row(item));
}

void Exp35003SetWidget::confirmClicked()
{
    // Closing the question without an answer changes nothing, as "取消" does.
    QMessageBox box(QMessageBox::Question, tr("提示"), tr("改变条件将清除所有数据,是否确定?"));
    box.setObjectName(QStringLiteral("exp35003ConfirmConditions"));
    QPushButton *yes = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(tr("取消"), QMessageBox::RejectRole));
    box.exec();
    // Only the accepting button goes on. With any other ending the window stays open and its lists
    // are untouched, so the user can continue editing.
    if (box.clickedButton() != yes)
        return;
    // The order on the right is the order handed over. It may be empty when no condition is
    // chosen.
    emit updateCondition(chosenNames());
    hide();
}

// Emits nothing, so the receiver of updateCondition() keeps the conditions it was last given.
void Exp35003SetWidget::cancelClicked()
{
    hide();
}

// Places the children from a design of 600 × 500, each axis with its own factor. At 900 × 500 the
// factors are 1.5 and 1, so the delete button's 280, 372, 60, 36 becomes 420, 372, 90, 36.
void Exp35003SetWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double a = width() / kDesignWidth;
    const double b = height() / kDesignHeight;
    scale = std::min(a, b);
    const auto at = [a, b](double x, double y, double w, double h) {
        return QRect(int(x * a), int(y * b), int(w * a), int(h * b));
    };
    const QFont font = textFont();
    for (QWidget *widget : std::initializer_list<QWidget *>{conditionTitle, currentTitle, listWidget1, listWidget2,
                                                            addButton, deleteButton, nameEdit, cancelButton,
                                                            confirmButton})
        widget->setFont(font);
    // The number labels have a font of their own, so the new list font is passed to those already
    // there; later ones copy it in appendCurrent().
    for (int row = 0; row < listWidget2->count(); ++row)
        listWidget2->itemWidget(listWidget2->item(row))->setFont(font);
    conditionTitle->setGeometry(at(0, 45, 300, 40));
    currentTitle->setGeometry(at(300, 45, 300, 40));
    divider->setGeometry(at(0, 100, 600, 2));
    listWidget1->setGeometry(at(60, 110, 200, 300));
    listWidget2->setGeometry(at(360, 110, 200, 300));
    deleteButton->setGeometry(at(280, 372, 60, 36));
    addButton->setGeometry(at(60, 425, 90, 40));
    nameEdit->setGeometry(at(160, 425, 100, 40));
    cancelButton->setGeometry(at(360, 425, 90, 40));
    confirmButton->setGeometry(at(470, 425, 90, 40));
    // The icon is square, so it follows the smaller factor and does not outgrow the button when
    // the window is stretched one way.
    const int icon = int(scale * 36);
    addButton->setIconSize(QSize(icon, icon));
}
