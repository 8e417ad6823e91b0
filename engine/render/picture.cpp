/*
 * A picture reads only its file's header at first; the pixels follow in two stages.
 * PendingPixels::decode, on any thread, finds the ink, crops to it and makes smaller levels.
 * Picture::uploadBand then turns these into textures, one band per call and level after level, on
 * the thread that owns GL. After the last band, finishUpload takes over the ink and lets go of the
 * pending pixels, and only then are ink() and levelFor of use.
 */
#include "engine/render/picture.hpp"

#include <algorithm>

#include "engine/core/asset_folder.hpp"

namespace engine {
namespace {

constexpr int kCell = 64;                    // pixels; the grain at which clear areas are skipped
constexpr int kFringe = 4;                   // pixels kept around the ink, into which filtering spreads it
constexpr int kMostLevels = 4;               // down to an eighth
constexpr int kMostPixelsToHalve = 2000000;  // larger pictures are backdrops, which are never shown small
constexpr int kPixelsPerBand = 256 * 1024;
constexpr float kMostTexelsPerPixel = 2.6f;

// Looks at the cell and a fringe around it, so a pixel at x = 66 also marks the cell that ends at
// 64.
bool hasInk(const Bitmap& bitmap, int left, int top) {
    const int right = std::min(left + kCell + kFringe, bitmap.width);
    for (int y = std::max(top - kFringe, 0); y < std::min(top + kCell + kFringe, bitmap.height); ++y) {
        for (int x = std::max(left - kFringe, 0); x < right; ++x) {
            if (bitmap.at(x, y)[3] != 0) return true;
        }
    }
    return false;
}

/// The runs of inked cells, row by row, in pixels from the top left. A run that matches the one above extends it.
std::vector<Rect> findPatches(const Bitmap& bitmap) {
    std::vector<Rect> patches;
    for (int top = 0; top < bitmap.height; top += kCell) {
        // The cell that ended a run is known to be clear and is skipped: with ink in the first two
        // cells only, the run is 0 to 128 and the search goes on at 192.
        for (int left = 0, right = 0; left < bitmap.width; left = right += kCell) {
            while (right < bitmap.width && hasInk(bitmap, right, top)) right += kCell;
            if (right == left) continue;
            const Rect run{{left, top}, {std::min(right, bitmap.width), std::min(top + kCell, bitmap.height)}};
            const auto above = std::ranges::find_if(patches, [&](const Rect& patch) {
                return patch.min.x == run.min.x && patch.max == Vec2{run.max.x, run.min.y};
            });
            if (above == patches.end()) {
                patches.push_back(run);
            } else {
                above->max = run.max;
            }
        }
    }
    return patches;
}

/// Crops `bitmap` to its ink.
Ink trim(Bitmap& bitmap) {
    const float density = Picture::kPixelsPerUnit;
    // Turns rows counted downward into units counted upward: row 0 of 100 lies at y = 50.
    const Transform toUnits = Transform::about({0, bitmap.height}, {0, 0}, {1 / density, -1 / density});
    Ink ink;
    Rect hull = Rect::nowhere();
    for (const Rect& patch : findPatches(bitmap)) {
        hull = hull.hull(patch);
        ink.patches.push_back(toUnits.apply(patch));
    }
    if (ink.patches.empty()) return ink;
    ink.hull = toUnits.apply(hull);
    const glm::ivec2 corner = hull.min;
    const glm::ivec2 size = hull.size();
    bitmap.crop(corner.x, corner.y, size.x, size.y);
    return ink;
}

}  // namespace

void PendingPixels::decode() {
    std::call_once(once_, [this] {
        // A file that fails to load becomes an empty bitmap, which has no ink and so ends up
        // without levels. The message stays in error_ until finishUpload reports it.
        if (levels_.empty()) levels_.push_back(readPng(path_, error_).value_or(Bitmap()));
        ink_ = trim(levels_.front());
        if (ink_.patches.empty()) {
            levels_.clear();
        } else if (levels_.front().isOneColor()) {
            levels_.front().crop(0, 0, 1, 1);  // a flash or a shade; its one pixel stretches
        } else if (levels_.front().width * levels_.front().height <= kMostPixelsToHalve) {
            while (levels_.size() < kMostLevels) levels_.push_back(levels_.back().halved());
        }
        // Set last, so that whoever sees it true also finds the ink and levels complete.
        isDecoded_ = true;
    });
}

Picture::Picture(std::string name) : name_(std::move(name)) {
    std::string error;
    if (const auto header = readPngHeader(assets().pathOf(name_), error)) {
        size_ = Vec2{header->width, header->height} / kPixelsPerUnit;
        isOpaque_ = header->isOpaque;
        pending_ = std::make_shared<PendingPixels>(assets().pathOf(name_));
    } else {
        assets().reportFailure(name_, error);
    }
}

// isOpaque_ stays false here, so such a picture never counts as a backdrop that hides others.
Picture::Picture(Bitmap bitmap)
    : size_(Vec2{bitmap.width, bitmap.height} / kPixelsPerUnit),
      pending_(std::make_shared<PendingPixels>(std::move(bitmap))) {}

void Picture::upload() {
    while (pending_) uploadBand();
}

int Picture::uploadBand() {
    // Decodes here if no thread has done so yet, or waits for the one at work.
    pending_->decode();
    if (pending_->levels_.empty()) {
        finishUpload();
        return 0;
    }
    if (uploadedRows_ == 0) levels_.emplace_back();
    Bitmap& bitmap = pending_->levels_[levels_.size() - 1];
    // Each level has half the texels per unit of the one before: 2, 1, 0.5, 0.25.
    const float density = kPixelsPerUnit / static_cast<float>(1 << (levels_.size() - 1));
    const Rect& hull = pending_->ink_.hull;
    const auto heightOf = [&](int row) { return hull.max.y - static_cast<float>(row) / density; };

    const int top = uploadedRows_;
    // A width of 1024 gives 256 rows. The width must not exceed kPixelsPerBand, or the band would
    // have no rows.
    const int bottom = std::min(top + kPixelsPerBand / bitmap.width, bitmap.height);
    const bool isLast = bottom == bitmap.height;
    // A row of each neighbour comes along, so that filtering leaves no seam.
    const int firstRow = std::max(top - 1, 0);
    // With 256 rows to a band, the second covers rows 256 to 511 and uploads 255 to 512, which
    // makes 258.
    const int rows = (isLast ? bottom : bottom + 1) - firstRow;
    // The area leaves out the borrowed rows, while toTexture counts from the first uploaded one.
    // The last band ends at the hull because halving rounds up: 101 rows become 51, which would
    // reach half a unit too far down.
    levels_.back().push_back(
        {.area = {{hull.min.x, isLast ? hull.min.y : heightOf(bottom)}, {hull.max.x, heightOf(top)}},
         .texture = std::make_unique<Texture>(bitmap.width, rows, bitmap.at(0, firstRow)),
         .toTexture = Transform::about({hull.min.x, heightOf(firstRow)}, {0, 0}, density / Vec2{bitmap.width, -rows})});

    // The driver holds a copy of these rows now, and the next band starts on this one's last row.
    bitmap.discardRowsAbove(isLast ? bottom : bottom - 1);
    // Worked out before finishUpload, which may free the bitmap.
    const int pixels = bitmap.width * rows;
    uploadedRows_ = isLast ? 0 : bottom;
    if (isLast && levels_.size() == pending_->levels_.size()) finishUpload();
    return pixels;
}

void Picture::finishUpload() {
    if (!pending_->error_.empty()) {
        assets().reportFailure(name_, pending_->error_);
        // The header may have promised an opaque picture, but without pixels it must not hide what
        // lies behind it.
        isOpaque_ = false;
    }
    ink_ = std::move(pending_->ink_);
    pending_.reset();
}

const Picture::Level& Picture::levelFor(float pixelsPerUnit) const {
    std::size_t index = 0;
    // At 0.5 pixels per unit the limit is 1.3 texels, so 2 is too dense and the level with 1 is
    // taken. At a scale of 0 the loop ends at the smallest level.
    for (float density = kPixelsPerUnit; density > kMostTexelsPerPixel * pixelsPerUnit; density /= 2) {
        if (index + 1 == levels_.size()) break;
        ++index;
    }
    return levels_[index];
}

}  // namespace engine
