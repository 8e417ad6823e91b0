/*
 * Reads and writes PNG files through libpng's simplified interface, and crops, flips and halves
 * pixels in memory. The files hold straight alpha but a Bitmap holds it premultiplied, so readPng
 * multiplies after decoding and writePng divides before encoding.
 */
#include "engine/render/bitmap.hpp"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Also keeps the pixel index in Bitmap::offset within an int: 8192 * 8192 is about 67 million.
constexpr png_uint_32 kLongestSide = 8192;

// Frees libpng's reading state on every way out, including after a header that is never followed
// by pixels.
struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    std::optional<PngHeader> open(const std::string& path, std::string& error) {
        const bool isOpen = png_image_begin_read_from_file(this, path.c_str()) != 0;
        if (!isOpen || std::max(width, height) > kLongestSide) {
            error = isOpen ? "the picture is too large" : message;
            return std::nullopt;
        }
        return PngHeader{static_cast<int>(width), static_cast<int>(height), (format & PNG_FORMAT_FLAG_ALPHA) == 0};
    }
};

template <class Convert>
void convertTranslucentPixels(Bitmap& bitmap, Convert convert) {
    const std::uint8_t* end = bitmap.at(0, bitmap.height);
    for (std::uint8_t* pixel = bitmap.at(0, 0); pixel != end; pixel += 4) {
        // Full alpha changes nothing. Alpha 0 clears the colour without calling `convert`, which
        // may therefore divide by alpha.
        if (pixel[3] == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = pixel[3] ? static_cast<std::uint8_t>(convert(pixel[i], pixel[3])) : 0;
    }
}

}  // namespace

void Bitmap::crop(int left, int top, int columns, int rows) {
    const std::size_t rowBytes = offset(columns, 0);
    // Packs the rows at the front, top to bottom, so no row is overwritten before it has moved.
    // The rectangle must lie within the bitmap, and `width` has to keep its old value until the
    // loop is done, since at() uses it.
    for (int y = 0; y < rows; ++y) std::memmove(bytes.data() + rowBytes * y, at(left, top + y), rowBytes);
    width = columns;
    height = rows;
    bytes.resize(offset(0, rows));
    bytes.shrink_to_fit();
}

void Bitmap::discardRowsAbove(int row) {
    if (PageAllocator<std::uint8_t>::isLarge(bytes.size()))
        discardPages(bytes.data(), offset(0, std::min(row, height)));
}

// Compares each byte with the one four places on, so every pixel must equal its neighbour.
bool Bitmap::isOneColor() const { return !bytes.empty() && std::equal(bytes.begin() + 4, bytes.end(), bytes.begin()); }

void Bitmap::flipRows() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(at(0, y), at(0, y + 1), at(0, height - 1 - y));
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = at(0, 2 * y);
        // At an odd edge the last row or column counts twice: a width of 5 gives 3. Adding 2
        // rounds to nearest, so 10, 11, 11, 11 gives 11.
        const std::uint8_t* lower = at(0, std::min(2 * y + 1, height - 1));
        std::uint8_t* out = half.at(0, y);
        for (int x = 0; x < width; x += 2) {
            const int right = x + 1 < width ? 4 : 0;
            for (int i = 4 * x; i < 4 * x + 4; ++i) {
                *out++ = static_cast<std::uint8_t>((upper[i] + upper[i + right] + lower[i] + lower[i + right] + 2) / 4);
            }
        }
    }
    return half;
}

void pageInPngDecoder() { pageInCodeOf(&png_image_finish_read); }

std::optional<PngHeader> readPngHeader(const std::string& path, std::string& error) { return Png().open(path, error); }

std::optional<Bitmap> readPng(const std::string& path, std::string& error) {
    Png png;
    const std::optional<PngHeader> header = png.open(path, error);
    if (!header) return std::nullopt;
    Bitmap bitmap(header->width, header->height);
    // Set only after open() has read from the same field whether the file has alpha.
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&png, nullptr, bitmap.bytes.data(), 0, nullptr)) {
        error = png.message;
        return std::nullopt;
    }
    if (!header->isOpaque) convertTranslucentPixels(bitmap, [](int value, int a) { return (value * a + 127) / 255; });
    return bitmap;
}

bool writePng(const std::string& path, Bitmap bitmap, std::string& error) {
    // Undoes the premultiplying in the function's own copy. Added light can leave a colour above
    // its alpha: 200 at alpha 100 would give 510, hence the limit.
    convertTranslucentPixels(bitmap, [](int value, int a) { return std::min(255, (value * 255 + a / 2) / a); });
    Png png;
    png.width = static_cast<png_uint_32>(bitmap.width);
    png.height = static_cast<png_uint_32>(bitmap.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&png, path.c_str(), 0, bitmap.bytes.data(), 0, nullptr)) return true;
    error = png.message;
    return false;
}

}  // namespace engine
