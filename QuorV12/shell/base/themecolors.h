#pragma once

#include <QColor>
#include <QString>

// The colour theme: colour id -> colour, read once at start-up from
// "color_<skin code>.xml" in the working folder. A missing id reads as
// transparent white.

void loadColorTheme(int skinCode);
void loadColorThemeFile(const QString &fileName);

QColor themeColor(int id);
// The colour with its alpha replaced; a missing id stays transparent white.
QColor colorThemeRecord(int id, int alpha);
QString themeColorHex(int id);                       // "#rrggbb"
QString themeColorRgba(int id);                      // "rgba(r,g,b,a)"
QString themeColorRgbaAlpha(int id, int alpha);
