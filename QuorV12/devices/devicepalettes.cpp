/*
 * Hands out logger colours so that those of one family are used evenly. The constructor fills one
 * palette per index of paletteOf, take() counts a use and release() gives it back, so each counted
 * take needs one release.
 */
#include "devicepalettes.h"

namespace {

constexpr int maximumUses = 100;

// Palette index of each family.
int paletteOf(int family)
{
    switch (family) {
    case 1: case 60: return 0;
    case 17: case 59: return 1;
    case 13: return 2;
    case 16: return 3;
    case 11: return 4;
    case 23: return 5;
    case 9: return 6;
    default: return 7; // 0 and 14
    }
}

} // namespace

devicePalettes::devicePalettes()
{
    // The order must follow the indexes of paletteOf, and no palette may be empty, since take()
    // reads its least used slot unchecked.
    const QList<QList<QColor>> colours = {
        {{95, 186, 254}, {61, 79, 149}, {24, 59, 99}, {22, 102, 191}, {0, 64, 136}, {60, 102, 175}},
        {{38, 199, 106}, {62, 168, 1}, {64, 125, 92}, {13, 75, 56}},
        {{134, 205, 25}},
        {{76, 50, 96}},
        {{77, 84, 88}},
        {{159, 44, 0}},
        {{116, 54, 67}},
        {{146, 150, 172}},
    };
    for (const QList<QColor> &palette : colours) {
        QList<Slot> entries;
        for (const QColor &color : palette)
            entries.append({0, color});
        m_palettes.append(entries);
    }
}

QColor devicePalettes::take(int family)
{
    QList<Slot> &palette = m_palettes[paletteOf(family)];
    Slot *least = nullptr;
    for (Slot &slot : palette) {
        // Strictly less keeps the earlier slot on a tie: four takes for family 17 give its four
        // colours in order, the fifth the first again.
        if (!least || slot.uses < least->uses)
            least = &slot;
    }
    if (least->uses >= maximumUses)
        return QColor(240, 240, 240);
    ++least->uses;
    return least->color;
}

void devicePalettes::release(const QColor &color)
{
    for (QList<Slot> &palette : m_palettes) {
        for (Slot &slot : palette) {
            if (slot.color == color) {
                slot.uses = qMax(0, slot.uses - 1);
                return;
            }
        }
    }
}
