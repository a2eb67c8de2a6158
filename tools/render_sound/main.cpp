// render_sound SOUNDFONT_DIR SOURCE OUTPUT.ogg: makes one recording from its source (see docs/sounds.md).

#include "render_sound/Layers.h"
#include "render_sound/Workshop.h"
#include "sound/SoundTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace sorabi::render {
namespace {

constexpr double effectLoudnessDb = -17;
constexpr double musicLoudnessDb = -20;
/// Below full scale by as much as the encoder may overshoot.
constexpr double ceiling = 0.8;
/// How far the limiter may push an effect's peaks down to reach its loudness.
constexpr double effectSquashDb = 4;
/// The share of an effect's factor that is heard: the table says "softer", not "all but inaudible".
constexpr double factorWeight = 0.4;

/// What the sound table asks of a recording, over all the names that play it.
struct Demands {
    bool isMusic = false;
    double ownFactor = 1;
    double highestFactor = 1;
    double latestOffsetMs = 0;
};

Demands demandsOn(const std::string& recording)
{
    Demands demands{.isMusic = recording.starts_with("BGM_")};
    bool isPlayed = false;
    for (const SoundEntry& entry : demands.isMusic ? musicTable() : effectTable()) {
        if (entry.recording() != recording)
            continue;
        isPlayed = true;
        if (entry.name == recording)
            demands.ownFactor = entry.factor;
        demands.highestFactor = std::max(demands.highestFactor, entry.factor);
        demands.latestOffsetMs = std::max(demands.latestOffsetMs, entry.offsetMs);
    }
    if (!isPlayed)
        throw std::runtime_error("no entry of the sound table plays it");
    return demands;
}

void setLevel(Track& track, double levelDb, const Demands& demands)
{
    const double heard = demands.isMusic ? fromDecibels(musicLoudnessDb + levelDb)
                                         : fromDecibels(effectLoudnessDb + levelDb) *
                                               std::pow(demands.ownFactor, factorWeight);
    const double highestPeak = ceiling / demands.highestFactor;
    const double squash = demands.isMusic ? 1 : fromDecibels(effectSquashDb);
    track.amplify(
        std::min(heard / demands.ownFactor / track.loudness(), highestPeak * squash / track.peak()));
    if (track.peak() > highestPeak)
        track.limit(highestPeak);
}

void render(const std::filesystem::path& soundfontDir, const std::filesystem::path& source,
            const std::filesystem::path& output)
{
    std::ifstream text(source);
    if (!text)
        throw std::runtime_error("cannot read it");
    const Recipe recipe = readRecipe(text);
    const std::string name = source.stem();
    const Demands demands = demandsOn(name);
    const Workshop workshop(soundfontDir);

    const unsigned seed = std::accumulate(name.begin(), name.end(), 0U, [](unsigned sum, char letter) {
        return sum * 31 + static_cast<unsigned char>(letter);
    });
    Track track = mixLayers(recipe, workshop, seed);
    if (!(track.peak() > 0))
        throw std::runtime_error("it is silent");
    if (!recipe.soxEffects.empty())
        track = workshop.applySox(track, recipe.soxEffects);
    if (recipe.loopSeconds)
        track.foldIntoLoop(*recipe.loopSeconds);
    else
        track.trim();
    setLevel(track, recipe.levelDb, demands);

    // Silence for the start offset to skip.
    track.samples.insert(track.samples.begin(), toFrames(demands.latestOffsetMs / 1000) * track.channels,
                         0.0F);
    workshop.writeOgg(track, output);
}

} // namespace
} // namespace sorabi::render

int main(int argc, char** argv)
{
    if (argc != 4) {
        fmt::print(stderr, "usage: render_sound SOUNDFONT_DIR SOURCE OUTPUT.ogg\n");
        return 2;
    }
    try {
        sorabi::render::render(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[2], error.what());
        return 1;
    }
}
