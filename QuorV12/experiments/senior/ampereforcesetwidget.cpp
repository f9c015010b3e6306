/*
 * Builds a frameless dialog for the turns, length and angle and hands the choice back as a list.
 * The opener passes in its event loop and runs it; whichever way the dialog closes, closeEvent
 * ends that loop, after which the list can be read. The slots therefore have to fill or clear the
 * list before they call close(). The constructor ticks no box, so preselecting the current values
 * is up to the opener, through the box accessors.
 */
#include "ampereforcesetwidget.h"

#include "dialogs/dialogkeys.h"
#include "dialogs/ptforpx.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QToolButton>

namespace AmpereForce {

namespace {

// The lengths offered, in centimetres, by their box's id (1 to 3).
constexpr double kLengths[] = {2.5, 3.75, 5};

} // namespace

setWidget::setWidget(QWidget *parent)
    : QWidget(parent), turnsGroup(new QButtonGroup(this)), lengthGroup(new QButtonGroup(this)),
      angleEdit(new QLineEdit(QStringLiteral("90"))), increaseCheck(new QCheckBox(tr("自增加15°"))),
      okButton(new QToolButton), cancelButton(new QToolButton), closeButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("ampereForceSetUp"));
    // Qt::Window keeps this a window of its own even with a parent, and without a frame there is
    // no title bar, which is why the dialog brings its own X button.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    const double scale = uiZoomFactor > 1 ? 1.5 : 1.0;
    resize(int(PtForPx::ptToPxX(500) * scale), int(PtForPx::ptToPxY(300) * scale));
    const QFont font(uiFontFamily, int(uiPointSize(24)));

    auto *titleLabel = new QLabel(tr("设置"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("backGround:transparent;color:#000000;"));
    QFont titleFont = font;
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    QLabel *turnsLabel = new QLabel(tr("n"));
    QLabel *lengthLabel = new QLabel(tr("L"));
    QLabel *angleLabel = new QLabel(tr("θ"));
    QLabel *degreeLabel = new QLabel(tr("°"));
    for (QLabel *label : {turnsLabel, lengthLabel, angleLabel, degreeLabel}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    degreeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    degreeLabel->setContentsMargins(6, 0, 0, 0); // apart from the angle's field

    const QString checkLook = QStringLiteral(
        "QCheckBox::indicator{width:58px;height:57px;}"
        "QCheckBox::indicator:unchecked{image:url(:/new/ProprietaryExp/unchecked);}"
        "QCheckBox::indicator:checked{image:url(:/new/ProprietaryExp/checked);}");
    const QString turns = tr("匝");
    QCheckBox *turnBoxes[2] = {new QCheckBox(QStringLiteral("100") + turns), new QCheckBox(QStringLiteral("200") + turns)};
    QCheckBox *lengthBoxes[3] = {new QCheckBox(QStringLiteral("2.5cm")), new QCheckBox(QStringLiteral("3.75cm")),
                                 new QCheckBox(tr("5cm"))};
    // Exclusive groups make the check boxes act like radio buttons: ticking one unticks the
    // others. The ids start at 1, and checkedId() gives -1 while nothing is ticked, which
    // okClicked() relies on.
    turnsGroup->setExclusive(true);
    lengthGroup->setExclusive(true);
    for (int i = 0; i < 2; ++i)
        turnsGroup->addButton(turnBoxes[i], i + 1);
    for (int i = 0; i < 3; ++i)
        lengthGroup->addButton(lengthBoxes[i], i + 1);
    for (QCheckBox *box : {turnBoxes[0], turnBoxes[1], lengthBoxes[0], lengthBoxes[1], lengthBoxes[2], increaseCheck}) {
        box->setFont(font);
        box->setStyleSheet(checkLook);
    }
    // Hiding this box keeps its space in the row, so the angle field beside it neither moves nor
    // widens when the box is not offered.
    QSizePolicy keepPlace = increaseCheck->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    increaseCheck->setSizePolicy(keepPlace);

    angleEdit->setAlignment(Qt::AlignCenter);
    angleEdit->setFont(font);
    angleEdit->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;border:1px solid #000000;"));

    const QString buttonLook = QStringLiteral("background-color: #FFF26D7E;border-radius:10px;");
    for (const auto &[button, text] : {std::pair{okButton, tr("确定")}, std::pair{cancelButton, tr("取消")},
                                       std::pair{closeButton, QStringLiteral("X")}}) {
        button->setText(text);
        button->setFont(font);
        button->setStyleSheet(buttonLook);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // The X button is in no layout; resizeEvent() sizes and places it, so it does not take the
    // expanding policy the loop gave it.
    closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const auto row = [](std::initializer_list<boxItem> items) {
        return stretchBox(QBoxLayout::LeftToRight, items);
    };
    // The three value rows start with the same 60, 50 and 20 and each add up to 790, which keeps
    // their labels and first fields in line below one another. A width changed in one row needs a
    // matching change in its spacer.
    stretchBox(QBoxLayout::TopToBottom,
               {{titleLabel, 80}, boxItem(20),
                {row({boxItem(60), {turnsLabel, 50}, boxItem(20), {turnBoxes[0], 200}, {turnBoxes[1], 200},
                      boxItem(260)}),
                 80},
                boxItem(20),
                {row({boxItem(60), {lengthLabel, 50}, boxItem(20), {lengthBoxes[0], 200}, {lengthBoxes[1], 200},
                      {lengthBoxes[2], 200}, boxItem(60)}),
                 80},
                boxItem(20),
                {row({boxItem(60), {angleLabel, 50}, boxItem(20), {angleEdit, 200}, {degreeLabel, 100},
                      {increaseCheck, 300}, boxItem(60)}),
                 80},
                boxItem(20),
                {row({boxItem(230), {okButton, 80}, boxItem(120), {cancelButton, 80}, boxItem(260)}), 50},
                boxItem(20)},
               this);

    connect(okButton, SIGNAL(clicked()), this, SLOT(okClicked()));
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(cancelClicked()));
    // The X and the cancel button share one slot, so both leave an empty result.
    connect(closeButton, SIGNAL(clicked()), this, SLOT(cancelClicked()));
    answerDialogKeys(this, okButton, cancelButton);
    connect(increaseCheck, SIGNAL(stateChanged(int)), this, SLOT(increaseStateChanged(int)));
}

// Any number other than 200 gives the box for 100 turns, so the result is never null. The cast
// holds because only check boxes are added to the group.
QCheckBox *setWidget::turnsBox(int turns) const
{
    return static_cast<QCheckBox *>(turnsGroup->button(turns == 200 ? 2 : 1));
}

// Turns the index from 0 into the group's id from 1. An index outside 0 to 2 matches no button and
// gives null.
QCheckBox *setWidget::lengthBox(int index) const
{
    return static_cast<QCheckBox *>(lengthGroup->button(index + 1));
}

void setWidget::okClicked()
{
    // Whole degrees from 0 to 360.
    const std::optional<int> angle = typedWholeNumberOrNone(angleEdit->text());
    // Both ends are allowed, so 0 and 360 pass while -1, 361 and text that yields no number do
    // not. On a refusal the dialog stays open and the list is left as it was.
    if (!angle || *angle < 0 || *angle > 360) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("请输入角度"));
        box.setObjectName(QStringLiteral("ampereForceNoAngle"));
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    // The order turns, length, angle is what the reader of the list goes by. With 200 turns, the
    // second length box and 90 typed, the ids are 2 and 2, and the list becomes 200, 3.75, 90.
    // With no turns box ticked the id is -1, which counts as 100 turns.
    values.clear();
    values.append(turnsGroup->checkedId() == 2 ? 200 : 100);
    const int length = lengthGroup->checkedId();
    // No length box checked is the longest conductor.
    values.append(kLengths[length >= 1 ? length - 1 : 2]);
    values.append(*angle);
    close();
}

void setWidget::cancelClicked()
{
    values.clear();
    close();
}

void setWidget::increaseStateChanged(int state)
{
    // While the automatic increase is on, the angle cannot be typed, but the field keeps its text
    // and okClicked() still reads and checks it.
    angleEdit->setEnabled(state != Qt::Checked);
}

void setWidget::closeEvent(QCloseEvent *event)
{
    // The loop belongs to whoever set it and has to exist until the dialog has closed. Without
    // one, closing just hides the window.
    if (eventLoop)
        eventLoop->exit(0);
    event->accept();
}

void setWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/new/ProprietaryExp/specialUseExpSetBg1")));
}

void setWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The X was created before the layout's widgets, which would otherwise be stacked above it and
    // could cover it. It is then kept 10 pixels from the top and right edges.
    closeButton->raise();
    closeButton->resize(closeButton->sizeHint());
    closeButton->move(width() - closeButton->width() - 10, 10);
}

} // namespace AmpereForce
