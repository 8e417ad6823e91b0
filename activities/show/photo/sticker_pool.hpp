#pragma once

#include <array>
#include <span>

#include "activities/common/edit_frame.hpp"

namespace game::photo {

inline constexpr Vec2 kPageCenter{725, 364};

/// The cover's stickers of one kind, texts or icons. A tap opens a sticker's edit frame; with the frame closed, the
/// selected sticker follows the finger. Points are in the activity's space.
class StickerPool {
public:
    static constexpr int kCapacity = 99;

    struct Sticker {
        Sprite* sprite = nullptr;
        EditFrame* frame = nullptr;
        /// Keeps the frame shut until a touch that began on a sticker has ended.
        bool wasJustClosed = false;
    };

    void addStickers(Node& activity, const std::string& picture);
    void addFrames(Node& activity);

    /// Shows the next sticker in the middle of the page. Returns false once all have been used, deleted ones included.
    bool place(const std::string& picture);
    /// In the order of their placing.
    [[nodiscard]] std::span<const Sticker> stickers() const { return std::span(stickers_).first(count_); }

    /// A sticker that is hit takes the selection away from `otherKind`.
    void touchBegan(Vec2 point, StickerPool& otherKind);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);

private:
    enum class TouchState { Untouched, Resting, OnSticker, Turning };

    [[nodiscard]] std::span<Sticker> placed() { return std::span(stickers_).first(count_); }
    void closeFramesAt(Vec2 point);
    void editSelected(Vec2 point);
    void openFramesAt(Vec2 point);

    std::array<Sticker, kCapacity> stickers_{};
    std::size_t count_ = 0;
    Sticker* selected_ = nullptr;
    TouchState touchState_ = TouchState::Untouched;
    int moves_ = 0;
};

}  // namespace game::photo
