/*
 * Makes one square button per colour and keeps the colour in the button's BgColor property, which
 * both the styling pass and the click handler read back. A click reaches buttonClicked() through
 * the event loop; the slot finds its button by sender() and emits colorSelect.
 */
#include "colorselectbox.h"

#include "dialogstyle.h"
#include "flowlayout.h"

#include "shell/base/themecolors.h"

#include <QLabel>
#include <QPushButton>

colorSelectBox::colorSelectBox(QList<QColor> colors, QWidget *parent) : BaseWindow(parent)
{
    setObjectName(QStringLiteral("colorSelectBox"));
    titleLabel()->setFont(dialogStyle::uiFont(8));
    titleLabel()->setText(tr("颜色"));
    setAccessibleName(tr("颜色"));

    auto *layout = new FlowLayout(-1, -1, -1);
    for (int i = 0; i < colors.size(); ++i) {
        auto *button = new QPushButton;
        button->setObjectName(QStringLiteral("colorButton%1").arg(i));
        button->setStyleSheet(QStringLiteral("border:none;"));
        button->setFlat(false);
        button->setMinimumSize(50, 50);
        button->setMaximumSize(50, 50);
        button->setProperty("BgColor", colors.at(i));
        button->setAccessibleName(tr("颜色 %1").arg(colors.at(i).name(QColor::HexRgb)));
        connect(button, &QPushButton::clicked, this, &colorSelectBox::buttonClicked, Qt::QueuedConnection);
        layout->addWidget(button);
    }
    bodyWidget()->setLayout(layout);

    titleLabel()->setStyleSheet(
        QStringLiteral("border:none;background:%1;color:%2;").arg(themeColorHex(2), themeColorHex(11)));
    dialogStyle::fill(bodyWidget(), Qt::white);

    // The search works because setLayout() above made the buttons children of the body. The title
    // bar's close button is a QToolButton and isn't matched. A button with an invalid colour keeps
    // the plain borderless style, and its click reports nothing.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        const QColor color = button->property("BgColor").value<QColor>();
        if (color.isValid())
            button->setStyleSheet(QStringLiteral("background-color:#%1;").arg(dialogStyle::rgbHex(color)));
    }
}

void colorSelectBox::buttonClicked()
{
    // Null when the slot is called other than by a button's signal.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const QColor color = button->property("BgColor").value<QColor>();
    if (color.isValid())
        emit colorSelect(color);
}

void colorSelectBox::onButtonCloseClicked()
{
    // Hidden rather than closed, so closeEvent() doesn't run and the same box can be shown again.
    hide();
}

void colorSelectBox::showEvent(QShowEvent *event)
{
    BaseWindow::showEvent(event);
    activateWindow();
    // The keyboard, and a screen reader with it, goes into the box: its
    // first colour.
    if (auto *first = findChild<QPushButton *>(QStringLiteral("colorButton0")))
        first->setFocus(Qt::PopupFocusReason);
}
