#pragma once

// Where the readings of an offline read-out go as the data-processing
// library makes them, in place of the experiment record that otherwise
// gathers them all until the read-out ends: a replayed record file of
// hundreds of thousands of records need never be held as readings whole.
// The library calls a sink on its worker thread only, in this order: readings
// (and restarts) while the read-out runs, then its end once; nothing after
// the end.

#include "DataRecordTypes.h"

class OfflineReadingSink
{
public:
    virtual ~OfflineReadingSink() = default;

    // The readings made since the last call, by channel, in the order made;
    // the library drops them once the call returns.
    virtual void readingsMade(const dataLoggerDataMap &readings) = 0;
    // The read-out opened afresh at its header: the readings made before it
    // are not the experiment's.
    virtual void restarted() = 0;
    // The read-out ended: the experiment as the library hands it to the
    // host, whose record holds no readings (they all came here).
    virtual void ended(const offlineExpData &experiment) = 0;
    // False once the frames of the replay not yet parsed are no longer
    // wanted (the replay was given up): the library drops them. Any thread.
    virtual bool wanted() const { return true; }
};
