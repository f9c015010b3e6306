#pragma once

// Creation of photogate calculators by class name, the only way to create
// one: the photogate configuration names each calculator by the text of its
// class name (such as "TGDMCalc_A_Speed_I"). The table of the 128 classes is
// built at its first use and only read afterwards, so creation is safe from
// any thread. Names match exactly, byte by byte.

#include "OrvPhotoGate.h"

#include <memory>
#include <string>
#include <vector>

// Allocates one calculator of its class.
using GDMCreator = std::unique_ptr<OrvPhotoGate> (*)();

// Builds the table when it does not exist yet; calling it again changes
// nothing. The library calls it at start-up; CreateCalculator does not depend
// on it.
void registerGDMCalculators();

// A new calculator of the class named, carrying its label row (owned by the
// caller), or null when no class bears exactly that name.
std::unique_ptr<OrvPhotoGate> CreateCalculator(std::string className);

// The class names of the table, in byte order.
std::vector<std::string> registeredGDMCalculatorNames();
