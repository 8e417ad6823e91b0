#include "engine/platform/heap.hpp"

#include <gtest/gtest.h>
#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>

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

// A picture's rows go once they are uploaded, a page at a time: a page that still holds a row to upload must stay.
TEST(HeapTest, DiscardedRowsGiveBackWholePagesOnly) {
    Bitmap large(401, 300);  // rows of 1604 bytes, which do not end on a page
    std::ranges::fill(large.bytes, 7);
    const int firstKept = 150;
    large.discardRowsAbove(firstKept);
    const auto kept = std::span(large.bytes).subspan(static_cast<std::size_t>(large.at(0, firstKept) - large.at(0, 0)));
    EXPECT_TRUE(std::ranges::all_of(kept, [](std::uint8_t byte) { return byte == 7; }))
        << "a row still to upload was lost";
    if (PageAllocator<std::uint8_t>::isLarge(large.bytes.size())) {
        EXPECT_EQ(large.at(0, 0)[0], 0) << "nothing was handed back";
    }

    large.discardRowsAbove(large.height + 5);  // all of it, however it is asked
    EXPECT_EQ(large.width * large.height * 4, static_cast<int>(large.bytes.size()));
}

/// How much of the memory map's part that holds `address` is in memory, and how large it is, in kB.
std::pair<long, long> residentAndSizeOfPartWith(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    bool isWanted = false;
    long size = -1;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first;
        long kilobytes = 0;
        words >> first >> kilobytes;
        if (const auto dash = first.find('-'); dash != std::string::npos && first.back() != ':') {
            isWanted = std::stoull(first.substr(0, dash), nullptr, 16) <= wanted &&
                       wanted < std::stoull(first.substr(dash + 1), nullptr, 16);
        } else if (isWanted && first == "Size:") {
            size = kilobytes;
        } else if (isWanted && first == "Rss:") {
            return {kilobytes, size};
        }
    }
    return {-1, -1};
}

// Code comes into memory page by page as it first runs, so a later lap would hold code that the first had not yet met.
TEST(HeapTest, TheGamesCodeAndTheDecodersAreInMemoryFromTheStart) {
    pageInCodeOf(&keepFreedMemory);
    pageInPngDecoder();
    for (const void* code :
         {reinterpret_cast<const void*>(&keepFreedMemory), reinterpret_cast<const void*>(&png_image_finish_read)}) {
        const auto [resident, size] = residentAndSizeOfPartWith(code);
        EXPECT_GT(size, 0);
        EXPECT_EQ(resident, size) << "of the part at " << code;
    }
}

}  // namespace
}  // namespace engine
