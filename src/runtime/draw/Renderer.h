#pragma once

#include "runtime/draw/DrawList.h"
#include "runtime/draw/RasterCache.h"

#include <array>
#include <deque>
#include <map>

namespace sorabi {

/// Keeps a picture of the display tree, repainting only what has changed, from cached rasters.
class Renderer {
public:
    /// Rasters are painted on `workers` threads besides the one that calls `update`.
    explicit Renderer(Graphics& graphics, std::size_t workers = Workers::forThisMachine())
        : graphics_(graphics), workers_(workers)
    {
    }

    /// Returns the part of the screen that was repainted.
    Region update(const DisplayObject& root, const Matrix& toPixels, const PixelRect& viewport,
                  Argb background);
    const Image& screen() const { return screen_; }
    /// Where the last frame drew art that was being zoomed or turned from rasters of another size or angle,
    /// which the next frame draws again.
    const Region& approximated() const { return approximated_; }

    /// How long the rasters that a frame lacks may take to paint on all threads, where what lies in a layer
    /// that is beginning to fade in may be drawn rough for a frame or two instead, and sharp once there is
    /// time.
    void setGatheringTime(std::chrono::nanoseconds time) { gatheringTime_ = time; }

    /// Art that paints on the game's thread alone, and what paints the same on any.
    using ArtForAnyThread = std::map<const Art*, ArtPtr>;
    /// Paints straight from the art, for a picture that is taken once; art in `readied` is painted from
    /// what it maps to.
    static void drawOnce(Graphics& graphics, Image& target, const DisplayObject& object,
                         const Matrix& toPixels, const ArtForAnyThread& readied = {});

    /// The picture of a layer that is being faded, with its mask and colour, before its alpha. While the
    /// contents stay the same, each step of the fade is one blend of it.
    struct FadedLayer {
        DrawItem head;
        DrawList contents;
        PixelRect area;
        Image pixels;
        bool used = true;
        /// Where the picture holds art drawn from stand-ins, which is painted again the next time.
        Region approximate;
    };

    /// A picture of the bottom of the display list while that stays the same from frame to frame, as a
    /// stage's backdrops do beneath what moves on them: a repaint starts from a copy of it instead of
    /// painting all of that again. It is painted where repaints need it, a tile at a time.
    struct Underlay {
        static constexpr int tile = 32;
        /// Whole items from the bottom of the list.
        DrawList items;
        Image pixels;
        /// Which tiles of the screen it holds, row after row.
        std::vector<bool> painted;
        /// How far from the bottom the list stayed the same in each of the last frames, the latest first.
        std::array<std::size_t, 8> steady{};
    };

private:
    void keepUnderlay(std::size_t steady);

    Graphics& graphics_;
    Workers workers_;
    RasterCache cache_;
    /// Those that the last frame painted.
    std::vector<FadedLayer> faded_;
    Image screen_;
    /// For layers, kept from one frame to the next.
    std::deque<Image> sheets_;
    DrawList shown_;
    Underlay underlay_;
    Argb background_ = 0;
    Region approximated_;
    std::chrono::nanoseconds gatheringTime_ = std::chrono::milliseconds(8);
};

} // namespace sorabi
