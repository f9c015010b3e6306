#pragma once

// What a window says of a text typed into one of its number fields that it
// cannot use, where the field has no message of its own: the text as it was
// typed (typedNumberRefusal), in a notice box over the window. The window
// keeps the text or puts back the number it uses.

class QLineEdit;
class QString;
class QWidget;

void refuseTypedNumber(QWidget *window, const QString &typed);

// A field whose editing finishes with a text that is no number has it
// refused at once; an empty field is none.
void refuseNonNumbersWhenFinished(QLineEdit *field);
