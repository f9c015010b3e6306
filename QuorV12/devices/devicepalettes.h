#pragma once

#include <QColor>
#include <QList>

// The logger colours of one device tree: a palette per logger family, each a
// list of colours with a use count. Each tree keeps its own counts.
class devicePalettes
{
public:
    devicePalettes();

    // The least used colour of the family's palette (the first of the least
    // used on a tie), counted once more; (240, 240, 240), not counted, when
    // every colour is used 100 times or more.
    QColor take(int family);
    // The first colour equal to `color` loses one use (not below 0).
    void release(const QColor &color);

private:
    struct Slot
    {
        int uses = 0;
        QColor color;
    };
    QList<QList<Slot>> m_palettes;
};
