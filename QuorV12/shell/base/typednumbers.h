#pragma once

// Numbers typed by the user: the one reading of the programs
// (TypedNumberReading.h: typedNumberOrNone, typedNumber,
// typedWholeNumberOrNone), and what this program says of a text it refuses.
#include "TypedNumberReading.h"

#include <QString>

// What a field says of a text it refuses when it has no message of its own.
QString typedNumberRefusal(const QString &text);
