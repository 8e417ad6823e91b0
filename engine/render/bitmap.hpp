#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/heap.hpp"

namespace engine {

/// RGBA pixels with premultiplied alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t, PageAllocator<std::uint8_t>> bytes;

    Bitmap() = default;
    /// All clear.
    Bitmap(int columns, int rows) : width(columns), height(rows), bytes(offset(0, rows)) {}

    [[nodiscard]] std::uint8_t* at(int x, int y) { return bytes.data() + offset(x, y); }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const { return bytes.data() + offset(x, y); }

    [[nodiscard]] bool isOneColor() const;

    void crop(int left, int top, int columns, int rows);
    /// Hands back what it can of the rows above `row`, which are not to be read again: they may read as clear.
    void discardRowsAbove(int row);
    void flipRows();
    /// Half as wide and high, rounded up.
    [[nodiscard]] Bitmap halved() const;

private:
    [[nodiscard]] std::size_t offset(int x, int y) const { return 4 * static_cast<std::size_t>(y * width + x); }
};

struct PngHeader {
    int width;
    int height;
    bool isOpaque;
};

// On failure, each of these leaves the reason in `error`. Any thread may call them.
[[nodiscard]] std::optional<PngHeader> readPngHeader(const std::string& path, std::string& error);
[[nodiscard]] std::optional<Bitmap> readPng(const std::string& path, std::string& error);
[[nodiscard]] bool writePng(const std::string& path, Bitmap bitmap, std::string& error);
/// The decoder takes other paths of its code for other kinds of picture, which the scenes meet in their own order.
void pageInPngDecoder();

}  // namespace engine
