// The pictures by which players and tests know the controls that several activities have.
#pragma once

namespace game {

inline constexpr const char* kNextButton = "next_button.png";
/// That of the activities without a wallet panel.
inline constexpr const char* kOwnNextButton = "Nxt_button.png";
inline constexpr const char* kDoneButton = "Done.png";

// The usual reward popup.
inline constexpr const char* kWatchButton = "watch-btnvideonew.png";
inline constexpr const char* kCloseButton = "close-btnvideonew.png";

}  // namespace game
