#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

namespace engine {

/// Touching fresh pages can take longer than decoding a picture into them. From this call on, all threads share one
/// heap, which uses freed blocks again instead of handing them back to the system. Blocks of half a megabyte and more,
/// such as the driver's copies of large textures, come from the system and go back to it: in the heap they left gaps
/// that the next scenes filled less and less well, which raised the peak by 3 to 4 MB.
void keepFreedMemory();

/// Hands back what was kept. Done between scenes, it stops the gaps that one leaves from adding to those of the next.
void returnFreedMemory();

/// Has all the code and constants of the loaded object that holds `address` in memory now. Otherwise they come in
/// page by page as each scene first runs them, and a later lap holds code at a scene that the first lap had not met.
void pageInCodeAt(std::uintptr_t address);
template <class Function>
void pageInCodeOf(Function* function) {
    pageInCodeAt(reinterpret_cast<std::uintptr_t>(function));
}

/// Large blocks come straight from the system and go back to it, past the shared heap.
[[nodiscard]] void* allocatePages(std::size_t bytes);
void releasePages(void* block, std::size_t bytes);
/// Hands the whole pages among the first `bytes` of such a block back to the system, which fills them with zeros if
/// they are touched again.
void discardPages(void* block, std::size_t bytes);

/// For pixels, which come and go in large blocks of many sizes: in the shared heap they would leave gaps that the next
/// scenes fill less and less well.
template <class T>
struct PageAllocator {
    using value_type = T;
#ifdef __SANITIZE_ADDRESS__
    // None, since the address sanitizer guards only the blocks of the heap.
    static constexpr std::size_t kSmallestBlock = std::numeric_limits<std::size_t>::max();
#else
    static constexpr std::size_t kSmallestBlock = 256 * 1024;
#endif

    PageAllocator() = default;
    template <class U>
    explicit PageAllocator(const PageAllocator<U>& /*other*/) {}

    [[nodiscard]] T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(isLarge(bytes) ? allocatePages(bytes) : ::operator new(bytes));
    }
    void deallocate(T* block, std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        isLarge(bytes) ? releasePages(block, bytes) : ::operator delete(block);
    }
    [[nodiscard]] static bool isLarge(std::size_t bytes) { return bytes >= kSmallestBlock; }

    friend bool operator==(const PageAllocator& /*one*/, const PageAllocator& /*other*/) { return true; }
};

}  // namespace engine
