/*
 * Renders a recipe into one track: the score, if there is one, is brought to a peak of 1, and the
 * layers are mixed onto it. addLayer settles how long a sounding lasts and where its repeats go,
 * sound computes one sample by sample, and softenEdges ramps its ends. All chance in a layer comes
 * from one Dice, so the order of the draws is part of the result: an extra draw changes everything
 * after it in that layer.
 */
#include "render_sound/Layers.h"

#include "render_sound/Filters.h"
#include "render_sound/Generators.h"
#include "render_sound/Workshop.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace sorabi::render {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double attackSeconds = 0.0006;
constexpr double releaseSeconds = 0.008;
/// A layer that fills a loop runs this much longer and fades across its own beginning.
constexpr double overlapSeconds = 0.05;
constexpr double roughnessHz = 90;

double fromSemitones(double semitones)
{
    return std::exp2(semitones / 12);
}

/// Wanders between -1 and 1, to a new place `hz` times a second.
class Drift {
public:
    // Starting at 1 matters for flutter: with a rate of 0 the phase never moves, next() stays at 1
    // and the level is left alone.
    Drift(double hz, Dice& dice) : step_(hz / sampleRate), dice_(dice), from_(1), to_(dice.signedUnit()) {}

    double next()
    {
        if ((phase_ += step_) >= 1) {
            phase_ -= 1;
            from_ = to_;
            to_ = dice_.signedUnit();
        }
        return std::lerp(from_, to_, phase_);
    }

private:
    const double step_;
    Dice& dice_;
    double from_;
    double to_;
    double phase_ = 0;
};

/// One sounding of a layer, before its edges are softened.
Track sound(const Layer& layer, const Track& phrase, double seconds, double semitones, Dice& dice)
{
    // Generator, filters and drifts are new for each sounding, so no ringing or phase leaks from
    // one repeat into the next.
    const Generator generate = makeGenerator(layer, phrase, dice);
    FilterChain filters(layer, fromSemitones(semitones));
    Drift roughness(roughnessHz, dice);
    Drift flutter(layer.flutter, dice);
    double pulsePhase = 0;

    Track track{1, std::vector<float>(toFrames(seconds))};
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double progress = time / seconds;
        const double waver =
            layer.vibrato * std::sin(turn * layer.wobble * time) + layer.rough * roughness.next();
        double sample = generate(progress, fromSemitones(semitones + layer.bend.at(progress) + waver));
        if (layer.drive > 0)
            sample = std::tanh(sample * layer.drive);

        // The phase is summed up instead of computed from the time, so a changing pulse rate bends
        // the rhythm without a jump. At phase 0.5 the cosine is -1 and openness 0: a depth of 1
        // then silences the sample, a depth of 0 ignores the pulse.
        pulsePhase += layer.pulse.at(progress) / sampleRate;
        const double openness = (1 + std::cos(turn * pulsePhase)) / 2 * std::pow((1 + flutter.next()) / 2, 2);
        const double level = layer.amp.at(progress) * std::lerp(1.0, openness, layer.depth);
        track.samples[i] = static_cast<float>(filters.process(sample, progress) * level);
    }
    if (!(track.peak() > 0))
        throw std::runtime_error("a layer is silent");
    // With every sounding at a peak of 1, a layer's db means the same whatever its source, drive
    // or filters did to the loudness.
    track.amplify(1 / track.peak());
    return track;
}

/// `bow` is 1 for straight ramps, and a half to keep the power level where two noises cross.
void softenEdges(Track& track, double inSeconds, double outSeconds, double bow)
{
    const std::size_t count = track.samples.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double ramp = std::min(static_cast<double>(i) / (inSeconds * sampleRate),
                                     static_cast<double>(count - i) / (outSeconds * sampleRate));
        // Halfway through a crossing both ramps stand at 0.5. With a bow of 1 they add up to 1,
        // which suits a steady tone; with 0.5 each is about 0.707, and the squares add up to 1,
        // which suits unrelated noises.
        if (ramp < 1)
            track.samples[i] *= static_cast<float>(std::pow(ramp, bow));
    }
}

void addLayer(Track& mix, const Layer& layer, const Recipe& recipe, const Workshop& workshop, Dice& dice)
{
    const bool isPhrase = layer.source == Source::play;
    const Track phrase = isPhrase ? workshop.playPhrase(layer.instrument, layer.tempo, layer.notes) : Track{};
    // checkComplete lets a layer without len or phrase through only after a loop line, so
    // loopSeconds holds a value below. A loop of 4 seconds gives a sounding of 4.05.
    const bool fillsLoop = !layer.len && !isPhrase;
    const double seconds = fillsLoop ? recipe.loopSeconds.value() + overlapSeconds
                                     : layer.len.value_or(static_cast<double>(phrase.frames()) / sampleRate);

    for (const double start : layer.at.points) {
        // With step 2, decay 3 and no vary, three times sound at 0, 2 and 4 semitones and drop by
        // 0, 3 and 6 dB. vary is drawn twice, once for pitch and once for level.
        for (int time = 0; time < layer.times; ++time) {
            Track once =
                sound(layer, phrase, seconds, layer.step * time + layer.vary * dice.signedUnit(), dice);
            if (fillsLoop)
                softenEdges(once, overlapSeconds, overlapSeconds, layer.hz.isSet() ? 1 : 0.5);
            else
                softenEdges(once, attackSeconds, releaseSeconds, 1);
            const double db = layer.db - layer.decay * time + layer.vary * dice.signedUnit();
            mix.mixIn(once, start + layer.every * time, fromDecibels(db));
        }
    }
}

} // namespace

Track mixLayers(const Recipe& recipe, const Workshop& workshop, unsigned seed)
{
    Track mix;
    if (!recipe.score.empty()) {
        mix = workshop.playScore(recipe.score);
        mix.amplify(1 / mix.peak());
    }
    // Seeds go by position, so inserting or moving a layer does change the chance in those behind
    // it.
    for (const Layer& layer : recipe.layers) {
        Dice dice(seed++); // its own, so that editing one layer leaves the others as they were
        addLayer(mix, layer, recipe, workshop, dice);
    }
    return mix;
}

} // namespace sorabi::render
