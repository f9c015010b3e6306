#pragma once

// The layout checks of a shown window, each family in a file pair of its
// own, and layoutFaults, which runs them all.
#include "layoutcontrast.h"
#include "layoutgeometry.h"
#include "layoutkeptpairs.h"
#include "layoutpaintedtexts.h"
#include "layoutpictures.h"
#include "layoutreaders.h"
#include "layouttexts.h"

// Every check above on a shown part of a window (or a window, then with
// frameOutside on the screen's work area), texts and curves below the
// contrast ratio `minimum` counted as nearly invisible, smallTexts below the
// smallest body size, kSmallestBodyPoints (10 points), unreadableTexts and
// faintIcons with the kept pairs of the program's design, and
// namelessToReaders.
QStringList layoutFaults(QWidget *part, double minimum);
