#pragma once

// Gives the memory the program has freed back to the system, on a thread of
// the pool (it takes a few milliseconds for a hundred megabytes). The
// allocator keeps freed pages for the allocations to come: jemalloc, which
// the program allocates with, for ten seconds or more, and for good while
// nothing is allocated; glibc's allocator (the tests') what does not lie at
// the top of its heap. Called once much of the program's memory was freed at
// once: a long record's or document's viewer closed kept some 100 MB resident.
void giveFreedMemoryBack();
