/*
 * Names, styles and sizes title-bar buttons and fits the title between them. The accessible names
 * come from one table indexed by the action, except the linked state of the logger button, which
 * has a text of its own. Fitting the title depends on the current geometry of the label and
 * buttons, so it has to run again after a layout change. Between calls its state lives in two
 * dynamic properties of the label.
 */
#include "experimenttitlebar.h"

#include "experimentwindows.h"

#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

namespace {

// By titleBarAction; the logger button's is its state with no logger linked.
const char *const kActionNames[] = {
    QT_TRANSLATE_NOOP("experimentTitleBar", "返回实验列表"),
    QT_TRANSLATE_NOOP("experimentTitleBar", "实验介绍"),
    QT_TRANSLATE_NOOP("experimentTitleBar", "保存截图"),
    QT_TRANSLATE_NOOP("experimentTitleBar", "数据采集器未连接"),
    QT_TRANSLATE_NOOP("experimentTitleBar", "进入实验"),
};
const char kLinkedName[] = QT_TRANSLATE_NOOP("experimentTitleBar", "数据采集器已连接");

} // namespace

QString titleBarActionName(titleBarAction action)
{
    // The enum value is used as the index without a check, so the table must keep the order of
    // titleBarAction and gain a row with each new enumerator.
    return QCoreApplication::translate("experimentTitleBar", kActionNames[int(action)]);
}

void nameTitleBarButton(QAbstractButton *button, titleBarAction action)
{
    button->setAccessibleName(titleBarActionName(action));
}

void showLoggerLink(QAbstractButton *button, bool linked, const loggerLinkIcons &icons,
                    void (*place)(QAbstractButton *, const QString &))
{
    const QString &picture = linked ? icons.linked : icons.unlinked;
    if (place)
        place(button, picture);
    else
        button->setIcon(QIcon(picture));
    // The name is set whichever way the picture was placed, so a `place` function has to handle
    // the picture alone.
    button->setAccessibleName(linked ? QCoreApplication::translate("experimentTitleBar", kLinkedName)
                                     : titleBarActionName(titleBarAction::loggerLink));
}

void makeTitleBarButton(QToolButton *button, const QString &icon, titleBarAction action)
{
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setStyleSheet(
        QStringLiteral("QToolButton{border:none;font:11pt \"Arial\";color:#ffffff;background:transparent;}"));
    button->setIcon(QIcon(icon));
    nameTitleBarButton(button, action);
}

void setTitleBarIconSizes(const QList<QToolButton *> &buttons, int barHeight)
{
    // Dividing first rounds down to a multiple of 3: a bar of 75 gives 75 / 7 = 10 and a side of
    // 30, where 75 * 3 / 7 would give 32.
    const int side = barHeight / 7 * 3;
    for (QToolButton *button : buttons)
        button->setIconSize(QSize(side, side));
}

QFont titleFont()
{
    return QFont(uiFontFamily, currentLanguage() == QLatin1String("zh") ? 42 : 30);
}

void fitTitleFont(QLabel *title, const QList<QWidget *> &beside)
{
    // The design font is kept beside the label; a font set since replaces it.
    constexpr char kDesign[] = "titleDesignFont";
    constexpr char kFitted[] = "titleFittedFont";
    QFont font = title->font();
    // A label still carrying the last fitted font restarts from its design font, so a title shrunk
    // from 42 to 30 points can grow back when the bar widens. Any other font was set in between
    // and becomes the new design. The validity test covers the first call, when neither property
    // exists.
    if (title->property(kFitted).value<QFont>() == font && title->property(kDesign).isValid())
        font = title->property(kDesign).value<QFont>();
    title->setProperty(kDesign, font);

    // The room of the centred text: the bar less, on both sides, the wider
    // of the two ends the buttons take.
    int end = 0;
    for (const QWidget *button : beside) {
        if (button->isHidden() && !button->sizePolicy().retainSizeWhenHidden())
            continue;
        // Both positions are mapped to the common window because a button need not be a child of
        // the label; the difference is the button's place in the label's coordinates.
        const QRect at(button->mapTo(title->window(), QPoint()) - title->mapTo(title->window(), QPoint()),
                       button->size());
        // In a title 1000 wide, a left button covering 10 to 69 takes 70 and a right one starting
        // at 880 takes 120. The wider end, 120, is kept clear on both sides so that the text stays
        // centred, which leaves 760.
        end = std::max(end, at.center().x() < title->width() / 2 ? at.right() + 1 : title->width() - at.left());
    }
    const int width = std::max(1, title->width() - 2 * end);
    const int inkHeight = title->height() * 3 / 5;
    while (font.pointSize() > kSmallestBodyPoints) {
        const QFontMetrics metrics(font);
        if (metrics.tightBoundingRect(title->text()).height() <= inkHeight
            && metrics.horizontalAdvance(title->text()) <= width)
            break;
        font.setPointSize(font.pointSize() - 1);
    }
    title->setFont(font);
    title->setProperty(kFitted, font);
}
