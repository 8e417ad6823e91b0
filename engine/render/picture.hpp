#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/render/gl_objects.hpp"

namespace engine {

/// Where a picture is not clear. All rectangles are in the picture's own units, y up.
struct Ink {
    Rect hull{};
    /// Cover the ink more tightly than the hull does, without overlapping.
    std::vector<Rect> patches{};
};

/// A picture's pixels on their way to the GPU: without clear margins, and at several sizes.
class PendingPixels {
public:
    explicit PendingPixels(std::string path) : path_(std::move(path)) {}
    explicit PendingPixels(Bitmap bitmap) { levels_.push_back(std::move(bitmap)); }

    /// Any thread may call it. The work is done once, and later callers wait for it.
    void decode();
    [[nodiscard]] bool isDecoded() const { return isDecoded_; }

private:
    friend class Picture;

    std::string path_;
    std::once_flag once_;
    std::atomic<bool> isDecoded_ = false;
    std::string error_;
    Ink ink_;
    std::vector<Bitmap> levels_;
};

/// A picture knows its size from the start, but is decoded only if something is drawn at all.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    static constexpr float kPixelsPerUnit = 2;

    /// An asset. One that cannot be loaded is reported, and draws nothing.
    explicit Picture(std::string name);
    explicit Picture(Bitmap bitmap);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Vec2 size() const { return size_; }
    [[nodiscard]] bool isOpaque() const { return isOpaque_; }

    /// Null once the picture has been uploaded.
    [[nodiscard]] const std::shared_ptr<PendingPixels>& pending() const { return pending_; }
    void upload();
    /// Uploads one band, which is little enough for any frame, and returns its number of pixels. Only while pending.
    int uploadBand();

    // After the upload:

    [[nodiscard]] const Ink& ink() const { return ink_; }
    /// Some rows of the picture, as a texture of their own.
    struct Band {
        Rect area;
        std::unique_ptr<Texture> texture;
        Transform toTexture;  // from the picture's units
    };
    using Level = std::vector<Band>;
    /// The level that is sharp without flickering when one unit covers so many pixels. Only if there is ink.
    [[nodiscard]] const Level& levelFor(float pixelsPerUnit) const;

private:
    void finishUpload();

    std::string name_;
    Vec2 size_{0, 0};
    bool isOpaque_ = false;
    std::shared_ptr<PendingPixels> pending_;
    Ink ink_;
    std::vector<Level> levels_;
    int uploadedRows_ = 0;  // of the last level
};

}  // namespace engine
