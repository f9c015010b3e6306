#pragma once

// The bytes the program holds from its allocator now: jemalloc's count, as
// the benchmarks link it (glibc's mallinfo sees none of them); and the
// allocator's heap profile of who holds them.

#include <jemalloc/jemalloc.h>

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <string>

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

// Under MALLOC_CONF=prof:true, writes the allocator's heap profile of who
// holds what (read it with jeprof) to <name>.heap in the working folder.
inline void dumpHeapProfile(const char *name)
{
    const std::string file = std::string(name) + ".heap";
    const char *path = file.c_str();
    bool active = false;
    size_t size = sizeof(active);
    if (mallctl("opt.prof", &active, &size, nullptr, 0) == 0 && active)
        mallctl("prof.dump", nullptr, nullptr, &path, sizeof(path));
}
