/*
 * Provides the frame, field helpers and button handling on which concrete set-up dialogs are
 * built. A subclass fills rows with fields from numberField() and implements handOn(), which
 * okButtonClicked() calls to read and emit the values. Its result decides whether the dialog hides
 * or stays open behind a warning.
 */
#include "resistancesetwidget.h"

#include "dialogs/dialogkeys.h"
#include "dialogs/readableplaceholder.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

resistanceSetWidget::resistanceSetWidget(const QString &title, QWidget *parent)
    : QWidget(parent), rows(new QVBoxLayout), font(uiFontFamily, int(uiPointSize(12))), okButton(new QToolButton),
      cancelButton(new QToolButton)
{
    setObjectName(QStringLiteral("resistanceSetUp"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowModal);
    setWindowTitle(title);
    // The colour is set through the palette because a style sheet on the dialog would cascade to
    // its children; a plain widget paints it only with autoFillBackground on.
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(168, 223, 228));
    setPalette(background);
    setAutoFillBackground(true);

    auto *titleLabel = new QLabel(title);
    titleLabel->setFont(font);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("background:#3f4d5b;color:#ffffff;"));
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Stretches of 1 around two buttons of 2 make seven parts, so each button gets two sevenths of
    // the width.
    for (const auto &[button, text] : {std::pair{okButton, tr("确定")}, std::pair{cancelButton, tr("取消")}}) {
        button->setText(text);
        button->setFont(font);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setStyleSheet(QStringLiteral("background:#e27580;color:#ffffff;border-radius:8px;"));
        buttons->addWidget(button, 2);
        buttons->addStretch(1);
    }
    rows->setContentsMargins(30, 10, 30, 10);
    rows->setSpacing(10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 20);
    layout->setSpacing(10);
    layout->addWidget(titleLabel, 2);
    // Still empty at this point; the subclass constructor runs afterwards and adds its rows.
    layout->addLayout(rows, 6);
    layout->addLayout(buttons, 2);

    connect(okButton, SIGNAL(clicked()), this, SLOT(okButtonClicked()), Qt::QueuedConnection);
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(cancelButtonClicked()), Qt::QueuedConnection);
    answerDialogKeys(this, okButton, cancelButton);
    cancelButton->setFocus();
    // An explicit hide keeps the dialog from appearing together with its parent; it has to be
    // shown on purpose.
    hide();
}

// The field has no parent until the caller puts it into a layout. Its placeholder is more than a
// hint, since positive() parses it as the value of an empty field.
QLineEdit *resistanceSetWidget::numberField(const QString &defaultText, const QString &unit)
{
    auto *field = new QLineEdit;
    field->setFont(font);
    field->setAlignment(Qt::AlignCenter);
    setReadablePlaceholder(field, defaultText);
    field->setStyleSheet(QStringLiteral("background:#ffffff;border:none;"));
    field->setFocusPolicy(Qt::ClickFocus);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (!unit.isEmpty()) {
        auto *unitLabel = new QLabel(unit, field);
        unitLabel->setFont(font);
        auto *inside = new QHBoxLayout(field);
        inside->setContentsMargins(0, 0, 8, 0);
        inside->addStretch(1);
        inside->addWidget(unitLabel);
    }
    return field;
}

QLabel *resistanceSetWidget::label(const QString &text)
{
    auto *l = new QLabel(text);
    l->setFont(font);
    return l;
}

std::optional<double> resistanceSetWidget::positive(const QLineEdit *field)
{
    const std::optional<double> value =
        field->text().isEmpty() ? typedNumberOrNone(field->placeholderText()) : typedNumberOrNone(field->text());
    // Written as a negated comparison so that NaN is rejected too. An empty field with placeholder
    // "0.5" gives 0.5, while a typed 0 gives none.
    if (!value || !(*value > 0))
        return std::nullopt;
    return value;
}

void resistanceSetWidget::okButtonClicked()
{
    // handOn() emits while the dialog is still visible; on refusal the early return skips hide(),
    // so the typed texts remain for correction.
    if (!handOn()) {
        QMessageBox box(QMessageBox::Warning, tr("提示"), tr("请输入大于0的数值!"));
        box.setObjectName(QStringLiteral("resistanceSetRefused"));
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    hide();
}

void resistanceSetWidget::cancelButtonClicked()
{
    hide();
}
