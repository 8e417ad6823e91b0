#include "engine/platform/heap.hpp"

#include <malloc.h>

namespace engine {

void keepFreedMemory() {
    constexpr int kMegabyte = 1024 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 8 * kMegabyte);  // only the pixels of a backdrop that is being decoded are larger
    mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
}

void returnFreedMemory() { malloc_trim(0); }

}  // namespace engine
