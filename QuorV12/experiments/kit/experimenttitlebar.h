#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QToolButton;

// The title bars of the experiment windows.

// An icon-only title-bar button: no border, transparent, white 11-point
// "Arial" text, size policy Ignored both ways.
void makeTitleBarButton(QToolButton *button, const QString &icon);
// Square icons of (bar height / 7) × 3 pixels (integer division).
void setTitleBarIconSizes(const QList<QToolButton *> &buttons, int barHeight);
// The title: the interface family at 42 points, 30 for a language other
// than Chinese.
QFont titleFont();
