#pragma once

#include <QColor>
#include <QString>

// The colour theme: colour id -> colour, read once at start-up from
// "color_<skin code>.xml" in the working folder. A missing id reads as
// transparent white.

// Loads the skin of `skinCode` over the shipped skin, built into the
// program: an id its file does not name, or gives no colour (a value that is
// not three numbers 0 to 255 and an opacity), has the shipped colour. When
// the file is missing, cannot be read, is no colour file (or names no
// colour) or gives a value that is no colour, false is returned: the caller
// tells the user (skinReplacedText).
bool loadColorTheme(int skinCode);
// Loads one colour file into the theme; false, with a warning, when it is
// missing, cannot be read or is no colour file (the theme as it was), or when
// an entry gives no colour (that entry's id as it was, the others taken).
bool loadColorThemeFile(const QString &fileName);
// What the user is told when the skin of `skinCode` could not be loaded.
QString skinReplacedText(int skinCode);

QColor themeColor(int id);
// The colour with its alpha replaced; a missing id stays transparent white.
QColor colorThemeRecord(int id, int alpha);
QString themeColorHex(int id);                       // "#rrggbb"
QString themeColorRgba(int id);                      // "rgba(r,g,b,a)"
QString themeColorRgbaAlpha(int id, int alpha);

// The contrast ratio of two opaque colours (WCAG 2): 1 for one colour, 21
// for black on white; a text wants 4.5 or more to be read.
double colourContrast(const QColor &a, const QColor &b);
// The text colour that reads best on `ground`, white or black: the one of
// the larger contrast, for a text on a fill of a varying colour (a logger's
// palette colour, a curve's).
QColor readableTextOn(const QColor &ground);
