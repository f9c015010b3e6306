#pragma once

// The senior experiments still to be built, under their own class names:
// each is the base's frame with the experiment's title, and closes and
// takes screenshots as the base does. The Ampère force window deletes
// itself when closed, as the built one will.

#include "seniorsecondaryexp.h"

namespace AmpereForce {

class AmpereForceExp : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit AmpereForceExp(QWidget *parent = nullptr) : seniorSecondaryExp(parent, 31020)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }
};

} // namespace AmpereForce

class Exp35008 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp35008(QWidget *parent = nullptr) : seniorSecondaryExp(parent, 35008) {}
};

class Exp35009 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp35009(QWidget *parent = nullptr) : seniorSecondaryExp(parent, 35009) {}
};

class Exp41005 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp41005(QWidget *parent = nullptr) : seniorSecondaryExp(parent, 41005) {}
};
