/*
 * Connects signature pairs at run time; slots run from the receiver's event loop, and a failed
 * pair does not stop the following ones.
 */
#include "queuedconnections.h"

void connectQueued(QObject *sender, QObject *receiver, std::initializer_list<SignalToSlot> pairs,
                   const QLoggingCategory &(*category)())
{
    for (const auto &[signal, slot] : pairs)
        if (!QObject::connect(sender, signal, receiver, slot, Qt::QueuedConnection))
            qCWarning(category) << receiver->metaObject()->className() << "could not connect" << signal;
}
