#pragma once

#include <QFont>
#include <QtGlobal>
#include <QList>
#include <QString>

class QComboBox;
class QToolButton;

// An entry of a window's interval chooser: its text (marked for translation
// in the window's context), the interval in seconds, and its code in the
// logger's sampling-interval table.
struct intervalChoice
{
    const char *text;
    double seconds;
    int code;
};
// The item data role of an entry's code; its seconds are its Qt::UserRole
// data (currentData()).
constexpr int kIntervalCodeRole = Qt::UserRole + 1;
// The entry at the end of the chooser, its text translated in `context`.
void addIntervalChoice(QComboBox *chooser, const char *context, const intervalChoice &choice);

// The title bars of the junior and primary experiment windows.

// An icon-only title-bar button: no border, transparent, white 11-point
// "Arial" text, size policy Ignored both ways.
void makeTitleBarButton(QToolButton *button, const QString &icon);
// A tool button of the junior physics windows: text under the icon
// (":/new/ProprietaryExp/<icon>") in `font`, transparent without border.
void makeToolButton(QToolButton *button, const QString &text, const QFont &font, const char *icon);
// The same as a command button, disabled: its icons in the properties
// "status_true" and "status_false" that setButtonState reads.
void makeCommandButton(QToolButton *button, const QString &text, const QFont &font, const char *iconOn,
                       const char *iconOff);
// Square icons of (bar height / 7) × 3 pixels (integer division).
void setTitleBarIconSizes(const QList<QToolButton *> &buttons, int barHeight);
// The title: the interface family at 42 points, 30 for a language other
// than Chinese.
QFont titleFont();
