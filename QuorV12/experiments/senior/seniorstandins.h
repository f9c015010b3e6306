#pragma once

// The senior experiments still to be built, under their own class names:
// each is the base's frame with the experiment's title, and closes and
// takes screenshots as the base does.

#include "seniorsecondaryexp.h"

class Exp42005 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp42005(QWidget *parent = nullptr) : seniorSecondaryExp(parent, 42005) {}
};
