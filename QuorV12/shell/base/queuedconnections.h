#pragma once

#include <QLoggingCategory>
#include <QObject>

#include <initializer_list>

// A signal and the slot it goes to, by signature (SIGNAL(...), SLOT(...)).
struct SignalToSlot
{
    const char *signal;
    const char *slot;
};

// Connects each signal of the sender to its slot of the receiver, queued, as
// the pages connect to the logger-link facade by signature; a pair that does
// not connect (a signature that changed) is named in a warning of the
// category.
void connectQueued(QObject *sender, QObject *receiver, std::initializer_list<SignalToSlot> pairs,
                   const QLoggingCategory &(*category)());
