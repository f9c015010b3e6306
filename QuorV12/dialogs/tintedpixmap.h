#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>

// An SVG icon of the resources rendered onto a transparent 128 x 128 pixmap
// with the colours of its style rules replaced, so one icon serves every
// colour theme. Only rules inside <style> elements are recoloured, and only
// values that hold a "#" colour; named colours and presentation attributes
// stay as drawn.

// Every "fill:#..." of the icon's style rules becomes `colour` ("#rrggbb").
QPixmap tintedPixmap(const QString &path, const QString &colour);

// For each attribute name (in key order), every "<name>:...#...;" of the
// style rules gets the mapped colour text from its "#" up to the ";".
QPixmap renderRecoloredSvg(const QString &path, const QMap<QString, QString> &colours);
