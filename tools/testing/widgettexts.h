#pragma once

// What a user reads in a window, for the language and layout tests of the
// programs.

#include <QString>
#include <QStringList>

class QWidget;

// Whether a text holds a Chinese (Han) character.
bool hasHan(const QString &text);

// The texts of a window and of its visible children: the window title, the
// texts of labels, buttons, line edits (and their placeholders), group boxes,
// tab bars and combo boxes, the entries of the buttons' menus, and every
// tool tip. Empty texts are left out.
QStringList visibleTexts(const QWidget *window);

// The visible labels, tool buttons, push buttons and line edits of a window
// whose text needs more room than its widget gives it at the widget's font:
// QFontMetrics of the text against the contents rectangle (a word-wrapped
// label's text wrapped to its width; a line edit's and a push button's the
// rectangle their style draws the text in); a tool button's own size against
// the style's size of its text and icon with its border and padding. One line
// a widget: its object name (else its class), the text and the sizes.
QStringList clippedTexts(const QWidget *window);
