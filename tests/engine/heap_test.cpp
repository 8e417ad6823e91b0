#include "engine/platform/heap.hpp"

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/bitmap.hpp"

namespace engine {
namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

// The pixels of every picture pass through a Bitmap, in blocks of many sizes that come and go while a scene runs.
TEST(HeapTest, LargePixelsComeAndGoPastTheSharedHeap) {
    keepFreedMemory();  // as the game does, which keeps blocks of this size in the heap
    const std::size_t before = heapInUse();
    Bitmap large(400, 300);
    large.at(399, 299)[3] = 255;
    if (PageAllocator<std::uint8_t>::isLarge(large.bytes.size())) {  // not under the address sanitizer
        EXPECT_LT(heapInUse() - before, 4096U) << "the pixels were taken from the heap";
    }

    Bitmap copy = large;
    copy.crop(390, 290, 10, 10);  // small enough for the heap again
    EXPECT_EQ(copy.at(9, 9)[3], 255);
    EXPECT_EQ(copy.bytes.size(), 400U);
    const Bitmap half = large.halved();
    EXPECT_EQ(half.at(199, 149)[3], 64);
}

}  // namespace
}  // namespace engine
