#pragma once

// The bytes the program holds from its allocator now: jemalloc's count, as
// the benchmarks link it (glibc's mallinfo sees none of them).

#include <jemalloc/jemalloc.h>

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

inline double allocatedBytes()
{
    uint64_t epoch = 1;
    size_t size = sizeof(epoch);
    mallctl("epoch", &epoch, &size, &epoch, size);
    size_t allocated = 0;
    size = sizeof(allocated);
    if (mallctl("stats.allocated", &allocated, &size, nullptr, 0) != 0)
        qFatal("the allocator gives no statistics");
    return double(allocated);
}
