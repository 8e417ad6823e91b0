/*
 * Tunes how glibc's allocator holds on to memory, and handles whole pages directly through Linux
 * calls. The functions share no state; the allocator settings apply to the entire process.
 */
#include "engine/platform/heap.hpp"

#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Address = ElfW(Addr);
using Segment = ElfW(Phdr);

// Segment addresses are relative to where the object was loaded, hence the added base.
bool holds(const dl_phdr_info& object, Address address) {
    return std::ranges::any_of(std::span(object.dlpi_phdr, object.dlpi_phnum), [&](const Segment& segment) {
        const Address start = object.dlpi_addr + segment.p_vaddr;
        return segment.p_type == PT_LOAD && address >= start && address < start + segment.p_memsz;
    });
}

int pageInIfHolding(dl_phdr_info* object, std::size_t /*size*/, void* address) {
    // Returning 0 makes dl_iterate_phdr go on to the next object.
    if (!holds(*object, *static_cast<const Address*>(address))) return 0;
    const auto pageSize = static_cast<Address>(sysconf(_SC_PAGESIZE));
    for (const Segment& segment : std::span(object->dlpi_phdr, object->dlpi_phnum)) {
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;  // the code and its constants
        const Address start = object->dlpi_addr + segment.p_vaddr;
        // madvise wants the start of a page, so the range begins earlier and grows by the same
        // amount: with pages of 4096, 5000 becomes 4096.
        const Address firstPage = start / pageSize * pageSize;
        madvise(reinterpret_cast<void*>(firstPage), start + segment.p_memsz - firstPage, MADV_POPULATE_READ);
    }
    return 1;  // the one looked for: no need to go on
}

}  // namespace

void keepFreedMemory() {
    constexpr int kMegabyte = 1024 * 1024;
    // With a single arena, memory freed by one thread can be reused by another.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kMegabyte / 2);
    mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
}

void returnFreedMemory() { malloc_trim(0); }

void pageInCodeAt(std::uintptr_t address) {
    Address wanted = address;
    dl_iterate_phdr(pageInIfHolding, &wanted);
}

void* allocatePages(std::size_t bytes) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

void releasePages(void* block, std::size_t bytes) { munmap(block, bytes); }

void discardPages(void* block, std::size_t bytes) {
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t wholePages = bytes / pageSize * pageSize;  // a block from mmap starts on a page
    // The block stays mapped, and the discarded pages read as zeros afterwards. Of 10000 bytes
    // with pages of 4096, the first 8192 go and the rest keep their contents.
    if (wholePages > 0) madvise(block, wholePages, MADV_DONTNEED);
}

}  // namespace engine
