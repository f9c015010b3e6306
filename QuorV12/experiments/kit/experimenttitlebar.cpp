#include "experimenttitlebar.h"

#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"

#include <QIcon>
#include <QToolButton>

void makeTitleBarButton(QToolButton *button, const QString &icon)
{
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setStyleSheet(
        QStringLiteral("QToolButton{border:none;font:11pt \"Arial\";color:#ffffff;background:transparent;}"));
    button->setIcon(QIcon(icon));
}

void setTitleBarIconSizes(const QList<QToolButton *> &buttons, int barHeight)
{
    const int side = barHeight / 7 * 3;
    for (QToolButton *button : buttons)
        button->setIconSize(QSize(side, side));
}

QFont titleFont()
{
    return QFont(uiFontFamily, currentLanguage() == QLatin1String("zh") ? 42 : 30);
}
