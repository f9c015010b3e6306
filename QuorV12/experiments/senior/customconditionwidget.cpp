/*
 * Lets a pH be typed, or written in from outside while automatic mode is on, and hands it on as a
 * condition string. The constructor builds the card and ties the three buttons to slots through
 * queued connections. autoCheckClicked() flips the public autoMode flag together with the state of
 * the entry field, okClicked() checks the text and emits conditionfinish, and cancelClicked()
 * hides the window. Neither emitting nor cancelling resets the field or the mode.
 */
#include "customconditionwidget.h"

#include "dialogs/dialogkeys.h"
#include "dialogs/readableplaceholder.h"
#include "dialogs/typednumberrefusal.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Inclusive: okClicked() accepts 14 itself and refuses 14.01.
constexpr double kHighestPh = 14;
constexpr int kCardMargin = 10;  // the transparent border around the card
// Outline i lies i pixels outside the card, so ten of them reach 9 px out and stay within the
// margin of 10. With more outlines than kCardMargin the outer ones would be cut off at the
// window's edge.
constexpr int kShadowOutlines = 10;

const QString kFilledButton = QStringLiteral("background: #4C7E41;color:#ffffff;border:none;border-radius: 10px;");

// The application's font at zoom × size points.
QFont zoomedFont(int size, bool bold = false)
{
    // A default-constructed QFont is the application's font. The scaled size is cut to whole
    // points, so 22.5 becomes 22.
    QFont font;
    font.setPointSize(int(uiPointSize(size)));
    font.setBold(bold);
    return font;
}

// Without spacing or margins the stretch factors alone share out the space. The layout is returned
// so that the call can wrap its creation.
QBoxLayout *tight(QBoxLayout *layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QToolButton *button(const QString &text, const QFont &font, const QString &style)
{
    auto *b = new QToolButton;
    b->setText(text);
    b->setFont(font);
    b->setStyleSheet(style);
    // A tool button keeps to its size hint by default; expanding both ways lets the layout's
    // stretch factors decide its size.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return b;
}

} // namespace

// The child widgets are created without a parent; they pass to this window when the finished
// column is added to the layout that is set on it.
CustomConditionWidget::CustomConditionWidget(QWidget *parent)
    : QWidget(parent), captionLabel(new QLabel(tr("自定义") + tr("pH"))),
      prefixLabel(new QLabel(tr("pH") + QLatin1Char('='))), valueEdit(new QLineEdit),
      autoButton(button(tr("自动测定"), QFont(uiFontFamily, int(uiPointSize(14))), kFilledButton)),
      okButton(button(tr("确定"), zoomedFont(18), kFilledButton)),
      cancelButton(button(tr("取消"), zoomedFont(18),
                          QStringLiteral("background:#ffffff;color:#4C7E41;border:1px solid #4C7E41;border-radius: 10px;")))
{
    setObjectName(QStringLiteral("customCondition"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_TranslucentBackground);
    // A click on the bare card takes the keyboard focus, and so takes it out of the entry field.
    setFocusPolicy(Qt::ClickFocus);

    captionLabel->setFont(zoomedFont(24, true));
    captionLabel->setStyleSheet(QStringLiteral("background:transparent;color:#4C7E41;"));
    captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    captionLabel->adjustSize();
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("line"));
    line->setStyleSheet(QStringLiteral("background:#2C9812;border:none;"));
    line->setFixedHeight(2);
    prefixLabel->setFont(zoomedFont(18));
    prefixLabel->setStyleSheet(QStringLiteral("background:transparent;color:#666666;"));
    prefixLabel->setAlignment(Qt::AlignCenter);
    prefixLabel->adjustSize();
    setReadablePlaceholder(valueEdit, tr("请输入"));
    valueEdit->setFont(zoomedFont(18));
    valueEdit->setStyleSheet(QStringLiteral("background:transparent;color:#666666;border:1px solid #D8D8D8;"));

    // The parts add up to 197, as those of the button row do, so one unit is equally wide in both:
    // with 394 px the entry field gets 200 and the automatic button 80.
    QBoxLayout *valueRow = tight(new QHBoxLayout);
    valueRow->addWidget(prefixLabel, 41);
    valueRow->addWidget(valueEdit, 100);
    valueRow->addStretch(8);
    valueRow->addWidget(autoButton, 40);
    valueRow->addStretch(8);
    QBoxLayout *buttonRow = tight(new QHBoxLayout);
    buttonRow->addStretch(44);
    buttonRow->addWidget(okButton, 44);
    buttonRow->addStretch(17);
    buttonRow->addWidget(cancelButton, 44);
    buttonRow->addStretch(48);
    QBoxLayout *column = tight(new QVBoxLayout);
    column->addStretch(10);
    column->addWidget(captionLabel, 10);
    column->addStretch(5);
    column->addWidget(line, 1);
    column->addStretch(21);
    column->addLayout(valueRow, 15);
    column->addStretch(31);
    column->addLayout(buttonRow, 16);
    column->addStretch(21);
    QBoxLayout *window = tight(new QHBoxLayout(this));
    // The side margins are 11 parts of 220 each. They exceed the card's 10 px border once the
    // window is wider than 200 px; at 440 px they are 22 px, which leaves 12 px of white beside
    // the contents.
    window->addStretch(11);
    window->addLayout(column, 198);
    window->addStretch(11);

    connect(autoButton, &QToolButton::clicked, this, &CustomConditionWidget::autoCheckClicked, Qt::QueuedConnection);
    connect(okButton, &QToolButton::clicked, this, &CustomConditionWidget::okClicked, Qt::QueuedConnection);
    connect(cancelButton, &QToolButton::clicked, this, &CustomConditionWidget::cancelClicked, Qt::QueuedConnection);
    answerDialogKeys(this, okButton, cancelButton);
}

void CustomConditionWidget::autoCheckClicked()
{
    // The flag, the read-only state and the caption change together here. Code that set autoMode
    // directly would leave the other two as they were.
    autoMode = !autoMode;
    // Read-only stops typing but not setText(), so a reading can still be written into the field
    // from code.
    valueEdit->setReadOnly(autoMode);
    // The caption names the mode the next click leads to, not the one in force.
    autoButton->setText(autoMode ? tr("手动输入") : tr("自动测定"));
}

void CustomConditionWidget::okClicked()
{
    // An empty field is passed over without a message, unlike a text that cannot be used.
    if (valueEdit->text().isEmpty())
        return;
    const std::optional<double> ph = typedNumberOrNone(valueEdit->text());
    // The test for a missing number has to come first, because the comparison dereferences the
    // optional.
    if (!ph || *ph > kHighestPh) {
        refuseTypedNumber(this, valueEdit->text());
        return;
    }
    // The text is sent, not the parsed number: "7.50" becomes "pH=7.50", so 7 and 7.0 arrive as
    // two different strings.
    emit conditionfinish(QStringLiteral("pH=%1").arg(valueEdit->text()));
}

void CustomConditionWidget::cancelClicked()
{
    hide();
}

void CustomConditionWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A window of 300 × 200 gives a card of 280 × 180 at (10, 10).
    const QRect card(kCardMargin, kCardMargin, width() - 2 * kCardMargin, height() - 2 * kCardMargin);
    painter.fillRect(card, Qt::white);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < kShadowOutlines; ++i) {
        // The opacity drops quickly at first and then more slowly: 120 at i = 0, 80 at i = 1, 40
        // at i = 4 and 0 at i = 9.
        painter.setPen(QColor(50, 50, 50, int(120 - 40 * std::sqrt(double(i)))));
        painter.drawRoundedRect(card.adjusted(-i, -i, i, i), 4, 4, Qt::AbsoluteSize);
    }
}
