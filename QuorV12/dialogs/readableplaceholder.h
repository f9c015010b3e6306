#pragma once

class QLineEdit;
class QString;

// Gives `edit` the placeholder `text` (the value an empty field stands for,
// a hint) and keeps it readable on the field: drawn in the field's text colour laid over
// its ground only as far as it still stands out from that ground by 4.5:1
// (Qt's own lays it at half strength: 4.0:1 for black on white, 2.1:1 for a
// grey). It follows the field's colours as they change (a style sheet).
void setReadablePlaceholder(QLineEdit *edit, const QString &text);
