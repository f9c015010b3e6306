#pragma once

// What the openers of a stored experiment document (".sorv") tell the user
// about what they read: why it cannot be opened, or which of its parts are
// damaged.

#include "collection/document/experimentdocument.h"

#include <QString>

// The message of a document that did not open (the file and why), or of one
// that opened without some parts (how many, and the first); empty when it
// was read whole.
QString documentReadingText(const QString &path, const DocumentReading &reading);
