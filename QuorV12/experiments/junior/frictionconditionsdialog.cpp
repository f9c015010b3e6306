/*
 * Keeps two lists in step: a tick in the offered list puts its text into the used list, and
 * clearing the tick takes it out again. The lists are matched by exact, case-sensitive text. Edits
 * show at once but reach the experiment only when confirmClicked emits updateCondition; cancelling
 * just hides the window and leaves the lists as last edited. The numbers in the used list are
 * labels laid over the items, so they have to be rewritten when an item goes. resizeEvent lays
 * everything out on a 600 × 500 grid.
 */
#include "frictionconditionsdialog.h"

#include "dialogs/dialogkeys.h"
#include "shell/base/sharedtables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

frictionConditionsDialog::frictionConditionsDialog(const QStringList &offered, int addButtonWidth)
    : offeredHeading(new QLabel(tr("摩擦力的条件"), this)), usedHeading(new QLabel(tr("当前摩擦力的条件"), this)),
      stripLabel(new QLabel(this)), offeredList(new QListWidget(this)), usedList(new QListWidget(this)),
      addPushButton(new QPushButton(QIcon(QStringLiteral(":/new/ProprietaryExp/juniorMiddlePhysics_add")), tr("添加"),
                                    this)),
      removePushButton(new QPushButton(tr("删除"), this)), conditionEdit(new QLineEdit(this)),
      cancelPushButton(new QPushButton(tr("取消"), this)), confirmPushButton(new QPushButton(tr("确定"), this)),
      noteLabel(new QLabel(this)), addWidth(addButtonWidth)
{
    setObjectName(QStringLiteral("frictionConditionsDialog"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(118, 222, 248));
    setPalette(background);
    offeredHeading->setAlignment(Qt::AlignCenter);
    usedHeading->setAlignment(Qt::AlignCenter);
    stripLabel->setStyleSheet(QStringLiteral(
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 rgba(255,255,255,0),stop:0.5 #ffffff,"
        "stop:1 rgba(255,255,255,0));"));
    conditionEdit->setMaxLength(10);
    conditionEdit->setAccessibleName(tr("新条件的名称"));
    addPushButton->setIconSize(QSize(30, 30));
    for (const QString &text : offered) {
        auto *item = new QListWidgetItem(text, offeredList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // Called directly, because itemClicked reports clicks and not a check state set by code.
        addUsed(text);
    }
    // SLOT() strings let the four buttons share one connect. Each must name a declared slot
    // exactly; a mismatch shows up only at run time.
    const std::pair<QPushButton *, const char *> buttons[] = {
        {addPushButton, SLOT(addClicked())},
        {removePushButton, SLOT(removeItem())},
        {confirmPushButton, SLOT(confirmClicked())},
        {cancelPushButton, SLOT(cancelClicked())},
    };
    for (const auto &[button, slot] : buttons)
        connect(button, SIGNAL(clicked()), this, slot);
    answerDialogKeys(this, confirmPushButton, cancelPushButton);
    connect(offeredList, SIGNAL(itemClicked(QListWidgetItem*)), this, SLOT(listWidget1ItemClicked(QListWidgetItem*)));
}

QStringList frictionConditionsDialog::currentConditions() const
{
    QStringList texts;
    for (int i = 0; i < usedList->count(); ++i)
        texts << usedList->item(i)->text();
    return texts;
}

void frictionConditionsDialog::addClicked()
{
    const QString text = conditionEdit->text();
    // An empty text or one already offered adds nothing: the lists find each other's entries by
    // text, so a duplicate could not be told from the first. "a" and "A" count as different.
    if (text.isEmpty() || !offeredList->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return;
    auto *item = new QListWidgetItem(text, offeredList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void frictionConditionsDialog::listWidget1ItemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QList<QListWidgetItem *> used = usedList->findItems(item->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A click on the text need not change the tick, so the used list is compared with the tick
    // instead of being toggled. Ticked and already in use changes nothing.
    if (item->checkState() == Qt::Checked) {
        if (used.isEmpty())
            addUsed(item->text());
        return;
    }
    if (!used.isEmpty()) {
        // Deleting an item also takes it out of its list. With three in use and the second
        // deleted, the labels read 1, 3 until renumber makes them 1, 2.
        delete used.first();
        renumber();
    }
}

void frictionConditionsDialog::removeItem()
{
    QListWidgetItem *item = offeredList->currentItem();
    if (!item)
        return;
    // The tick goes first so that the click handler takes the text out of the used list; it needs
    // the item's text, so the item is deleted last.
    item->setCheckState(Qt::Unchecked);
    listWidget1ItemClicked(item);
    delete item;
}

void frictionConditionsDialog::confirmClicked()
{
    QMessageBox question(QMessageBox::Question, tr("提示"), tr("改变条件将清除所有数据,是否确定?"),
                         QMessageBox::NoButton);
    question.setObjectName(QStringLiteral("frictionConditionsQuestion"));
    QPushButton *yes = question.addButton(tr("确定"), QMessageBox::AcceptRole);
    question.addButton(tr("取消"), QMessageBox::RejectRole);
    question.setDefaultButton(yes);
    question.exec();
    // Anything but the confirm button, Escape included, leaves this dialog open with its lists
    // unchanged.
    if (question.clickedButton() != yes)
        return;
    emit updateCondition(currentConditions());
    hide();
}

void frictionConditionsDialog::cancelClicked()
{
    hide();
}

void frictionConditionsDialog::addUsed(const QString &text)
{
    auto *item = new QListWidgetItem(text, usedList);
    // The item joined the list when it was constructed, so count() already includes it: the third
    // one gets 3.
    auto *number = new QLabel(QLocale().toString(usedList->count()));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A grey that reads on the list's white (#808080 gave 3.95:1).
    number->setStyleSheet(QStringLiteral("color:#767676;background:transparent;"));
    // The font loop in resizeEvent reaches only labels that exist at that moment, so a later one
    // copies the list's font.
    number->setFont(usedList->font());
    usedList->setItemWidget(item, number);
}

void frictionConditionsDialog::renumber()
{
    for (int i = 0; i < usedList->count(); ++i)
        if (auto *number = qobject_cast<QLabel *>(usedList->itemWidget(usedList->item(i))))
            number->setText(QLocale().toString(i + 1));
}

void frictionConditionsDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Width and height scale separately: at 1200 × 500 the offered list goes to (120, 110) and
    // measures 400 × 300. Only the icon uses the smaller factor, which keeps it square.
    const double sx = width() / 600.0;
    const double sy = height() / 500.0;
    scaleFactor = std::min(sx, sy);
    const auto place = [sx, sy](QWidget *widget, int x, int y, int w, int h) {
        widget->setGeometry(int(x * sx), int(y * sy), int(w * sx), int(h * sy));
    };
    place(offeredHeading, 0, 65, 300, 32);
    place(usedHeading, 300, 65, 300, 32);
    stripLabel->setGeometry(0, int(101 * sy), width(), int(2 * sy));
    place(offeredList, 60, 110, 200, 300);
    place(usedList, 360, 110, 200, 300);
    place(removePushButton, 280, 372, 60, 38);
    place(addPushButton, 60, 420, addWidth, 38);
    place(conditionEdit, 166, 420, 100, 40);
    place(cancelPushButton, 351, 420, 72, 35);
    place(confirmPushButton, 491, 420, 72, 35);
    place(noteLabel, 60, 463, 210, 34);
    const QFont font(uiFontFamily, int(uiPointSize(14)));
    for (QWidget *widget : findChildren<QWidget *>())
        widget->setFont(font);
    const QString itemStyle = QStringLiteral(
        "QListWidget{background:#ffffff;padding-left:10px;}"
        "QListWidget::indicator:checked{image:url(:/new/ProprietaryExp/juniorMiddlePhysics_checked);}"
        "QListWidget::indicator:unchecked{image:url(:/new/ProprietaryExp/juniorMiddlePhysics_unChecked);}");
    offeredList->setStyleSheet(itemStyle);
    usedList->setStyleSheet(itemStyle);
    const int icon = int(scaleFactor * 36);
    addPushButton->setIconSize(QSize(icon, icon));
}
