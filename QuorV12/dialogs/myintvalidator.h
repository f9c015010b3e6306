#pragma once

#include <QIntValidator>

// An integer validator that drops no keystroke: a text is acceptable when
// it reads as a whole number within the range (typedWholeNumberOrNone, the
// locale shown or the C form), and any other text stays as typed. Fix-up
// replaces input it cannot accept by the lowest accepted value.
class MyIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit MyIntValidator(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};
