#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;
class QToolButton;
class QWidget;

// The title bars of the experiment windows.

// What an icon-only title-bar button does, which its accessible name says
// (a screen reader reads it, a keyboard user finds the button by it): back
// to the list of experiments (the home or back icon), the experiment's
// introduction (the information icon), a screenshot (the camera), the
// loggers' connection (the Bluetooth icon, which shows whether a logger is
// linked: its name says the same, no logger linked until showLoggerLink
// shows one), and on an introduction page, into the experiment (the arrow).
enum class titleBarAction { backToList, introduction, screenshot, loggerLink, enterExperiment };

// The translated accessible name of the action.
QString titleBarActionName(titleBarAction action);
// Gives the button the accessible name of its action.
void nameTitleBarButton(QAbstractButton *button, titleBarAction action);

// The pictures of a window's logger button: a logger linked, none linked.
struct loggerLinkIcons
{
    QString linked;
    QString unlinked;
};
// Shows on the logger button whether a logger is linked: the picture of the
// state and, with it, the accessible name that tells it ("数据采集器已连接",
// "数据采集器未连接"). `place` puts the picture on the button; by default it
// becomes the button's icon (a window that keeps its pictures' paths passes
// the function that does).
void showLoggerLink(QAbstractButton *button, bool linked, const loggerLinkIcons &icons,
                    void (*place)(QAbstractButton *, const QString &) = nullptr);
// An icon-only title-bar button: no border, transparent, white 11-point
// "Arial" text, size policy Ignored both ways, the name of its action.
void makeTitleBarButton(QToolButton *button, const QString &icon, titleBarAction action);
// Square icons of (bar height / 7) × 3 pixels (integer division).
void setTitleBarIconSizes(const QList<QToolButton *> &buttons, int barHeight);
// The title: the interface family at 42 points, 30 for a language other
// than Chinese.
QFont titleFont();
// Fits the title label's font to its bar: its design font (the label's font
// at the first call, or the one set since), smaller where it must be, so
// that the ink of the title keeps a fifth of the bar's height clear above
// and below it and the centred title keeps clear of the buttons `beside` it
// (on the bar or over it); never below the smallest body size.
void fitTitleFont(QLabel *title, const QList<QWidget *> &beside);
