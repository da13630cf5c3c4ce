#pragma once

#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own books; glibc's are not used then.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes of the heap in use now, small blocks and mapped ones.
inline std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// By how many bytes the heap in use grew from before to after; 0 when it
// stayed or shrank (a block another test left behind may be freed meanwhile).
inline std::size_t heapGrowth(std::size_t before, std::size_t after) {
    return after > before ? after - before : 0;
}
