/*
 * Builds a blue bar with two white texts stacked on the left and three picture buttons on the
 * right. The two helpers make each label and button with the bar as parent, so the constructor
 * body only has to arrange them and paint the background. Each part also carries its unscaled font
 * or icon size as a property, from which a later scaling can start.
 */
#include "titlewidget.h"

#include "cartpicture.h"

#include "experiments/kit/experimenttitlebar.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *titleText(QWidget *parent, int pointSize, const QString &placeholder)
{
    auto *label = new QLabel(placeholder, parent);
    label->setFont(QFont(uiFontFamily, pointSize));
    label->setStyleSheet(QStringLiteral("color:#ffffff"));
    // Keeps the starting size apart from the font itself, because a later setFont() would
    // overwrite it.
    label->setProperty("InitFontPointSize", pointSize);
    return label;
}

QToolButton *barButton(QWidget *parent, const char *name, const QString &picture, titleBarAction action)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QStringLiteral("QToolButton{border: none;color: rgb(255,255,255);"
                                         "background-color:rgba(255,255,255,0);}"));
    // Ignored makes the layout disregard the button's size hint, so the stretch factors alone set
    // its width.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setPicture(button, picture);
    button->setIconSize(QSize(60, 60));
    button->setProperty("InitIconSize", QSize(60, 60));
    nameTitleBarButton(button, action);
    return button;
}

} // namespace

titleWidget::titleWidget(QWidget *parent)
    : QWidget(parent),
      m_titleLabel(titleText(this, 24, QStringLiteral("This is a title"))),
      m_subTitleLabel(titleText(this, 12, QStringLiteral("00000000"))),
      m_minButton(barButton(this, "minButton", QStringLiteral(":/new/movira/specialNormal"), titleBarAction::backToList)),
      m_saveButton(barButton(this, "saveButton", QStringLiteral(":/new/movira/save_normal"), titleBarAction::screenshot)),
      m_bthButton(barButton(this, "bthButton", QStringLiteral(":/new/movira/ble_normal"), titleBarAction::loggerLink))
{
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignTop);
    // A long purpose wraps rather than pushing the buttons out of the bar.
    m_subTitleLabel->setWordWrap(true);
    m_subTitleLabel->setAlignment(Qt::AlignTop);

    auto *labels = new QVBoxLayout;
    labels->addWidget(m_titleLabel, 0);
    labels->addWidget(m_subTitleLabel, 0);
    labels->setContentsMargins(0, 10, 0, 0);
    labels->setSpacing(0);

    auto *bar = new QHBoxLayout(this);
    // The stretches are 7, 1, 1, 1 and 1, so the texts get about 7/11 of the width and each button
    // about 1/11.
    bar->addLayout(labels, 7);
    bar->addWidget(m_minButton, 1);
    bar->addWidget(m_saveButton, 1);
    bar->addWidget(m_bthButton, 1);
    bar->addStretch(1);
    bar->setContentsMargins(10, 0, 0, 0);
    bar->setSpacing(10);

    QPalette palette = this->palette();
    palette.setBrush(backgroundRole(), QColor(20, 102, 153, 255));
    setPalette(palette);
    // Without this a child widget does not fill itself from its palette, and the colour set above
    // would not show.
    setAutoFillBackground(true);
}

void titleWidget::setTitle(const QString &text)
{
    m_titleLabel->setText(text);
}

void titleWidget::setSubTitle(const QString &text)
{
    m_subTitleLabel->setText(text);
}
