/*
 * Styles the title-bar and command buttons of the experiment windows, fills their interval
 * choosers and gives the title's font and icon sizes.
 */
#include "juniorwindowframes.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QToolButton>

void makeTitleBarButton(QToolButton *button, const QString &icon)
{
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // With Ignored the size hint of the icon does not count, so a layout's stretch factors alone
    // set the button's size.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setStyleSheet(
        QStringLiteral("QToolButton{border:none;font:11pt \"Arial\";color:#ffffff;background:transparent;}"));
    button->setIcon(QIcon(icon));
}

namespace {

QString experimentPicture(const char *name)
{
    return QStringLiteral(":/new/ProprietaryExp/%1").arg(QLatin1String(name));
}

} // namespace

void makeToolButton(QToolButton *button, const QString &text, const QFont &font, const char *icon)
{
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    button->setIcon(QIcon(experimentPicture(icon)));
}

void makeCommandButton(QToolButton *button, const QString &text, const QFont &font, const char *iconOn,
                       const char *iconOff)
{
    makeToolButton(button, text, font, iconOn);
    // Both properties must be set before setButtonState() below, which reads them to choose the
    // icon.
    button->setProperty("status_true", experimentPicture(iconOn));
    button->setProperty("status_false", experimentPicture(iconOff));
    setButtonState(button, false);
}

void addIntervalChoice(QComboBox *chooser, const char *context, const intervalChoice &choice)
{
    chooser->addItem(QCoreApplication::translate(context, choice.text), choice.seconds);
    // addItem() appends and stores the seconds under Qt::UserRole, so the entry just added is the
    // last one; the code needs a role of its own.
    chooser->setItemData(chooser->count() - 1, choice.code, kIntervalCodeRole);
}

void setTitleBarIconSizes(const QList<QToolButton *> &buttons, int barHeight)
{
    // The division comes first and drops the remainder: a bar of 64 gives 9 × 3 = 27, and one
    // below 7 gives 0.
    const int side = barHeight / 7 * 3;
    for (QToolButton *button : buttons)
        button->setIconSize(QSize(side, side));
}

QFont titleFont()
{
    return QFont(uiFontFamily, currentLanguage() == QLatin1String("zh") ? 42 : 30);
}
