/*
 * Supplies the common body of a calibration dialog: its buttons, its painted card and its switch
 * between idle and busy. The constructor creates the widgets but lays none of them out; row(),
 * biologyHeading() and wrapBiologyColumn() are the helpers with which a derived dialog arranges
 * them. The busy flag is written in setButtonsEnabled() and read in updateConfirmButton(), which
 * joins it with the derived dialog's readyToConfirm(). The look is fixed at construction and
 * decides on the separator and on the kind of shadow that paintEvent() draws.
 */
#include "calibrationdialogframe.h"

#include "dialogs/dialogkeys.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"

#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QPainter>
#include <QToolButton>

#include <cmath>

// Both buttons start without a parent and get one when a layout that holds them is set on a
// widget. The spinner label and its movie belong to the dialog from the start, because no layout
// manages them.
calibrationDialogFrame::calibrationDialogFrame(dialogLook look, const QString &confirmText, QWidget *parent)
    : QWidget(parent), look(look), confirmButton(new QToolButton), exitButton(new QToolButton),
      loadingLabel(new QLabel(this)),
      loadingMovie(new QMovie(QStringLiteral(":/new/prefix1/loading"), QByteArray(), this)), confirmText(confirmText)
{
    setObjectName(QStringLiteral("calibrationDialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowModal);
    // paintEvent() leaves the outermost pixels unpainted or half transparent; without this
    // attribute they would not let the desktop show through.
    setAttribute(Qt::WA_TranslucentBackground);
    loadingLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    loadingLabel->setMovie(loadingMovie);
    loadingLabel->hide();

    const QFont font(uiFontFamily, currentLanguage() == QLatin1String("zh") ? 32 : 20);
    const bool chemistry = look == dialogLook::chemistry;
    confirmButton->setText(confirmText);
    exitButton->setText(tr("退出"));
    for (QToolButton *button : {confirmButton, exitButton}) {
        button->setFont(font);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    if (chemistry) {
        // Created in the chemistry look alone; in the biology look the pointer stays null, which
        // resizeEvent() tests.
        separator = new QLabel;
        separator->setStyleSheet(QStringLiteral("background-color:#FFECEB;"));
    }
    // Queued, so the dialog hides from the event loop, after the button has finished handling its
    // click.
    connect(exitButton, &QToolButton::clicked, this, &calibrationDialogFrame::cancelClicked, Qt::QueuedConnection);
    answerDialogKeys(this, confirmButton, exitButton);
}

void calibrationDialogFrame::setButtonsEnabled(bool enabled)
{
    // Must be set before updateConfirmButton() runs at the end, since that call reads it to decide
    // whether the confirm button may be enabled.
    busy = !enabled;
    if (enabled) {
        loadingMovie->stop();
        loadingLabel->hide();
        confirmButton->setText(confirmText);
    } else {
        confirmButton->setText(QString());
        // The geometry below is in the dialog's coordinates, so the label has to be a direct child
        // of the dialog.
        loadingLabel->setParent(this);
        loadingLabel->setAlignment(Qt::AlignCenter);
        // Integer division comes first: a button 50 px high gives 50 / 3 = 16 and a side of 32,
        // not 33.
        const int side = confirmButton->height() / 3 * 2;
        const QPoint corner = confirmButton->mapTo(this, QPoint(0, 0));
        loadingMovie->setScaledSize(QSize(side, side));
        // Centres the square on the button. For a button of 200 × 50 at (20, 300) and a side of
        // 32, the label lands at (20 + 84, 300 + 9) = (104, 309).
        loadingLabel->setGeometry(corner.x() + (confirmButton->width() - side) / 2,
                                  corner.y() + (confirmButton->height() - side) / 2, side, side);
        // Buttons that joined the dialog after the label lie above it in the stacking order and
        // would cover the spinner.
        loadingLabel->raise();
        loadingLabel->show();
        loadingMovie->start();
    }
    exitButton->setEnabled(enabled);
    updateConfirmButton();
}

void calibrationDialogFrame::updateConfirmButton()
{
    // The end of a busy phase alone does not enable the button: a dialog whose readyToConfirm() is
    // false keeps it disabled. A change in what readyToConfirm() answers shows on the button once
    // this method is called again.
    confirmButton->setEnabled(!busy && readyToConfirm());
}

void calibrationDialogFrame::cancelClicked()
{
    // Hiding leaves the object and its entries in place, so the same dialog can be shown again.
    hide();
}

void calibrationDialogFrame::refuse()
{
    // exec() runs an event loop of its own and returns when the box is answered, so the caller
    // stands still while other events are still handled.
    QMessageBox box(QMessageBox::Warning, tr("警告"), tr("请输入正确的数值"), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("calibrationValueWarning"));
    box.exec();
}

// The rules are read as Latin-1, so they must hold no characters beyond that set.
QString calibrationDialogFrame::buttonStyle(const char *rules)
{
    return buttonSheet("QToolButton", QLatin1String(rules), QStringLiteral("background:#F2F2F2;border-color:#D8D8D8;"));
}

// The shadow is a stack of one-pixel outlines, each one pixel further out and fainter than the
// last. In the chemistry look the opacity falls from 150 at k = 0 to 150 - 50 × 3 = 0 at k = 9; in
// the biology look from 120 to 120 - 40 × 2 = 40 at k = 4. The number of outlines equals the
// inset, so the outermost still fits inside the window.
void calibrationDialogFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chemistry = look == dialogLook::chemistry;
    const int inset = chemistry ? 10 : 5;
    painter.fillRect(rect().adjusted(inset, inset, -inset, -inset), Qt::white);
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < inset; ++k) {
        const QRect outline(inset - k, inset - k, width() - 2 * inset + 2 * k, height() - 2 * inset + 2 * k);
        if (chemistry) {
            painter.setPen(QColor(0, 0, 0, int(150 - 50 * std::sqrt(double(k)))));
            painter.drawRect(outline);
        } else {
            painter.setPen(QColor(50, 50, 50, int(120 - 40 * std::sqrt(double(k)))));
            painter.drawRoundedRect(outline, 15, 15);
        }
    }
}

void calibrationDialogFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height is cut to whole pixels: 623 px of dialog give 0, which makes the line vanish, and
    // 1248 px give 2.
    if (separator)
        separator->setFixedHeight(int(height() / 312.0 * 0.5));
}

// Neither widget has a parent on return; the caller has to place both in a layout, which then
// hands them to a parent.
std::pair<QLabel *, QWidget *> calibrationDialogFrame::biologyHeading(const QString &text, int leftMargin,
                                                                      const QString &lineStyle)
{
    auto *heading = new QLabel(text);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setContentsMargins(leftMargin, 0, 0, 0);
    heading->setFont(QFont(uiFontFamily, 38));
    heading->setStyleSheet(QStringLiteral("background:transparent;color:#4C7E41;"));
    heading->adjustSize();
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("line"));
    line->setStyleSheet(lineStyle);
    line->setFixedHeight(2);
    return {heading, line};
}

QBoxLayout *calibrationDialogFrame::row(std::initializer_list<boxItem> items)
{
    return stretchBox(QBoxLayout::LeftToRight, items);
}

void calibrationDialogFrame::wrapBiologyColumn(QLayout *column)
{
    // Unlike row(), this passes the dialog itself along, so the column becomes its top-level
    // layout; a widget takes one such layout, hence one call per dialog. At a width of 810 px the
    // shares are 55, 700 and 55.
    stretchBox(QBoxLayout::LeftToRight, {boxItem(11), {column, 140}, boxItem(11)}, this);
}
