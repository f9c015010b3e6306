#include "freedmemory.h"

#include <QThreadPool>

#include <dlfcn.h>
#include <jemalloc/jemalloc.h>
#include <malloc.h>

#include <string>

namespace {

using AllocatorControl = int (*)(const char *, void *, size_t *, void *, size_t);

// jemalloc's control where the process allocates with it (it then stands in
// for the C library's allocator everywhere); none in the tests and the
// sanitizer builds, which link other allocators. Looked up, not linked: a
// program that links this would allocate with jemalloc.
AllocatorControl jemallocControl()
{
    static const auto control = reinterpret_cast<AllocatorControl>(dlsym(RTLD_DEFAULT, "mallctl"));
    return control;
}

void giveBack()
{
    if (const AllocatorControl control = jemallocControl()) {
        // Every arena's unused pages, dirty and muzzy.
        const std::string purge = "arena." + std::to_string(MALLCTL_ARENAS_ALL) + ".purge";
        control(purge.c_str(), nullptr, nullptr, nullptr, 0);
    } else {
        malloc_trim(0);
    }
}

} // namespace

void giveFreedMemoryBack()
{
    QThreadPool::globalInstance()->start(giveBack);
}
