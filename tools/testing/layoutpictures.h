#pragma once

#include <QStringList>

class QWidget;

// Checks of the pictures a shown window shows, read from its own widgets;
// one line per fault, empty when all is well.

// The visible labels of `window` in a cell of an item view (a table's row
// caption) that show a picture in place of a text: its type is drawn at the
// size the cell squeezes the picture to, and a screen reader reads nothing.
QStringList picturesInPlaceOfTexts(QWidget *window);

// The visible buttons of `window` whose icon was given a picture that does
// not load or draws nothing at the button's icon size (an empty square where
// the icon should be), and the visible widgets whose own style sheet names a
// picture that does not load.
QStringList missingPictures(QWidget *window);
