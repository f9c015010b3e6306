/*
 * Lets the pupil edit four curve names and returns them as one list in curve order. The caller
 * fills the edits through setTexts; confirming replaces blank names, emits textSet and hides the
 * dialog, while cancelling just hides it. Both ways end in hideEvent, so widgetHide tells the
 * caller that the dialog is gone, whichever button was pressed.
 */
#include "exp20101setwidget.h"

#include "dialogs/dialogkeys.h"
#include "shell/base/sharedtables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The macro merely marks the texts for translation; tr looks them up at use, so the context must
// stay the class name. One index links default, colour, swatch and edit, so a further name needs
// an entry in each.
const char *const kDefaults[] = {QT_TRANSLATE_NOOP("Exp20101SetWidget", "镁"), QT_TRANSLATE_NOOP("Exp20101SetWidget", "锌"),
                                 QT_TRANSLATE_NOOP("Exp20101SetWidget", "铁"), QT_TRANSLATE_NOOP("Exp20101SetWidget", "铜")};
const char *const kColours[] = {"#FF9994", "#7CEEEB", "#FFD527", "#78D1FF"};

} // namespace

Exp20101SetWidget::Exp20101SetWidget(QWidget *parent)
    : QWidget(parent), confirmPushButton(new QPushButton(tr("确认"))), cancelPushButton(new QPushButton(tr("取消")))
{
    setObjectName(QStringLiteral("setWidget"));
    // A QWidget subclass draws its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#setWidget{background:#ffffff;border:2px solid #4a90e2;border-radius:10px;}"));
    auto *rows = new QGridLayout;
    for (size_t i = 0; i < edits.size(); ++i) {
        swatches[i] = new QWidget;
        swatches[i]->setAttribute(Qt::WA_StyledBackground);
        swatches[i]->setStyleSheet(QStringLiteral("background:%1;").arg(QLatin1String(kColours[i])));
        edits[i] = new QLineEdit(tr(kDefaults[i]));
        edits[i]->setMaxLength(10);
        edits[i]->setAlignment(Qt::AlignCenter);
        edits[i]->setAccessibleName(tr("曲线%1的名称").arg(i + 1)); // beside its curve's colour
        rows->addWidget(swatches[i], int(i), 0, Qt::AlignCenter);
        rows->addWidget(edits[i], int(i), 1);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(confirmPushButton);
    buttons->addWidget(cancelPushButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    connect(confirmPushButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
    connect(cancelPushButton, SIGNAL(clicked()), this, SLOT(cancelClicked()));
    answerDialogKeys(this, confirmPushButton, cancelPushButton);
}

void Exp20101SetWidget::setTexts(const QStringList &texts)
{
    // A shorter list leaves the remaining edits as they are; surplus names are ignored.
    for (size_t i = 0; i < edits.size() && qsizetype(i) < texts.size(); ++i)
        edits[i]->setText(texts[qsizetype(i)]);
}

void Exp20101SetWidget::confirmClicked()
{
    QStringList texts;
    for (size_t i = 0; i < edits.size(); ++i) {
        // simplified turns tabs and the like into spaces, which are then removed, so a name of
        // white space alone counts as blank. Other names go out as typed.
        if (edits[i]->text().simplified().remove(QLatin1Char(' ')).isEmpty())
            edits[i]->setText(tr(kDefaults[i]));
        texts << edits[i]->text();
    }
    emit textSet(texts);
    hide();
}

void Exp20101SetWidget::cancelClicked()
{
    hide();
}

void Exp20101SetWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit widgetHide();
}

void Exp20101SetWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // 15 pixels at a width of 219, 30 at 438.
    const int side = int(width() / 219.0 * 15);
    for (QWidget *swatch : swatches)
        swatch->setFixedSize(side, side);
    const QFont font(uiFontFamily, int(uiPointSize(12)));
    for (QWidget *widget : findChildren<QWidget *>())
        widget->setFont(font);
}
