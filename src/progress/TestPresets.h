#pragma once

/// What a new save starts with under each value of the progress model's `TEST_MODE`. 0 is the real game.
namespace sorabi::TestPresets {

inline constexpr int allGot = 2;       ///< Every stage cleared and every sticker got.
inline constexpr int allCleared = 3;   ///< Every stage cleared, no sticker.
inline constexpr int beforeFinale = 4; ///< One clear and a few stickers short of the last two stages.
inline constexpr int sixStarted = 5;

int stageState(int testMode, int stageNo);
int stickerState(int testMode, int stageNo, int localNo);

} // namespace sorabi::TestPresets
