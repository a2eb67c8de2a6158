#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace sorabi::render {

/// Values spread evenly over the length of a layer.
struct Curve {
    std::vector<double> points = {};

    bool isSet() const { return !points.empty(); }
    /// `progress` runs from 0 to 1. A curve that is not set is 0 throughout.
    double at(double progress) const;
    /// The same for frequencies, which move by equal intervals instead of equal differences.
    double pitchAt(double progress) const;
};

enum class Source { sine, triangle, square, saw, ticks, noise, pink, brown, crackle, bubbles, ring, play };

/// One line of a recipe. docs/sounds.md explains the options, which are named as these members are.
struct Layer {
    Source source = Source::sine;
    std::string instrument;
    std::string notes;
    double tempo = 120;

    std::optional<double> len;
    Curve amp;
    double db = 0;
    Curve pulse;
    double depth = 1;
    double flutter = 0;

    Curve hz;
    Curve bend;
    double vibrato = 0;
    double wobble = 6;
    double rough = 0;
    Curve rate;

    double drive = 0;
    Curve low;
    Curve high;
    Curve band;
    Curve body;
    std::string vowel;
    std::optional<double> q;

    Curve at{{0}};
    double times = 1;
    double every = 0;
    double step = 0;
    double decay = 0;
    double vary = 0;
};

/// The source of one recording.
struct Recipe {
    std::vector<Layer> layers;
    std::string score; ///< A whole ABC tune, played in stereo.
    std::optional<double> loopSeconds;
    double levelDb = 0;
    std::vector<std::string> soxEffects;
};

/// Throws std::runtime_error, naming the line, on anything that it does not understand.
Recipe readRecipe(std::istream& text);

} // namespace sorabi::render
