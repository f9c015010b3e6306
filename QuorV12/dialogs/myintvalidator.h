#pragma once

#include <QIntValidator>

// An integer validator that replaces input it cannot accept by the lowest
// accepted value.
class MyIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit MyIntValidator(QObject *parent = nullptr);

    void fixup(QString &input) const override;
};
