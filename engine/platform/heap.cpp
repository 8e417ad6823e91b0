#include "engine/platform/heap.hpp"

#include <malloc.h>
#include <sys/mman.h>

namespace engine {

void keepFreedMemory() {
    constexpr int kMegabyte = 1024 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kMegabyte / 2);
    mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
}

void returnFreedMemory() { malloc_trim(0); }

void* allocatePages(std::size_t bytes) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

void releasePages(void* block, std::size_t bytes) { munmap(block, bytes); }

}  // namespace engine
