#include "engine/platform/heap.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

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

void discardPages(void* block, std::size_t bytes) {
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t wholePages = bytes / pageSize * pageSize;  // a block from mmap starts on a page
    if (wholePages > 0) madvise(block, wholePages, MADV_DONTNEED);
}

}  // namespace engine
