#include "render_sound/Generators.h"

#include <array>
#include <numbers>

namespace sorabi::render {
namespace {

constexpr double turn = 2 * std::numbers::pi;

/// A sawtooth whose jump is spread over two samples; a sheer one would alias into a hiss.
double sawtooth(double phase, double step)
{
    const double sheer = 2 * phase - 1;
    if (phase < step)
        return sheer + std::pow(1 - phase / step, 2);
    if (phase > 1 - step)
        return sheer - std::pow(1 - (1 - phase) / step, 2);
    return sheer;
}

Generator oscillator(const Layer& layer)
{
    return [&layer, phase = 0.0](double progress, double pitch) mutable {
        const double step = layer.hz.pitchAt(progress) * pitch / sampleRate;
        phase = std::fmod(phase + step, 1.0);
        switch (layer.source) {
        case Source::triangle:
            return std::asin(std::sin(turn * phase));
        case Source::square:
            return sawtooth(phase, step) - sawtooth(std::fmod(phase + 0.5, 1.0), step);
        case Source::saw:
            return sawtooth(phase, step);
        default:
            return std::sin(turn * phase);
        }
    };
}

/// Evenly spaced clicks: through a resonance they are a ratchet, and faster a creak.
Generator ticks(const Layer& layer, Dice& dice)
{
    return [&layer, &dice, phase = 1.0](double progress, double pitch) mutable {
        phase += layer.hz.pitchAt(progress) * pitch / sampleRate;
        if (phase < 1)
            return 0.0;
        phase -= 1;
        return 1 + dice.signedUnit() / 4;
    };
}

Generator pinkNoise(Dice& dice)
{
    // Three low-passed copies, a decade apart, add up to a slope of about 3 dB an octave.
    return [&dice, bands = std::array<double, 3>{}](double, double) mutable {
        const double white = dice.signedUnit();
        bands[0] = 0.995 * bands[0] + 0.1 * white;
        bands[1] = 0.95 * bands[1] + 0.3 * white;
        bands[2] = 0.5 * bands[2] + white;
        return bands[0] + bands[1] + bands[2];
    };
}

/// Tiny bursts of noise at random: mostly faint, now and then loud.
Generator crackle(const Layer& layer, Dice& dice)
{
    return [&layer, &dice, level = 0.6](double progress, double) mutable {
        level *= 0.975;
        if (dice.happens(layer.rate.at(progress)))
            level = 0.1 + std::pow(dice.signedUnit(), 4);
        return level * dice.signedUnit();
    };
}

/// A bubble in water rings briefly, and rises in pitch as it nears the surface.
Generator bubbles(const Layer& layer, Dice& dice)
{
    struct Bubble {
        double hz;
        double level;
        double phase = 0;
    };
    return [&layer, &dice, alive = std::vector<Bubble>{}](double progress, double pitch) mutable {
        if (progress == 0 || dice.happens(layer.rate.at(progress)))
            alive.push_back({layer.hz.pitchAt(progress) * pitch * std::exp2(dice.signedUnit() * 0.8),
                             0.65 + 0.35 * dice.signedUnit()});
        double sum = 0;
        for (Bubble& bubble : alive) {
            const double cycles = bubble.hz / sampleRate;
            bubble.phase += cycles;
            bubble.level *= 1 - cycles / 10;
            bubble.hz *= 1 + cycles / 55;
            sum += bubble.level * std::sin(turn * bubble.phase);
        }
        std::erase_if(alive, [](const Bubble& bubble) { return bubble.level < 0.003; });
        return sum;
    };
}

/// A struck object: all its partials at once, the later ones weaker and sooner gone.
Generator ring(const Layer& layer)
{
    return [&layer, seconds = 0.0](double progress, double pitch) mutable {
        seconds += pitch / sampleRate;
        double sum = 0;
        double level = 1;
        for (const double hz : layer.hz.points) {
            sum += level * std::sin(turn * hz * seconds);
            level *= 0.75 * std::exp(-1.5 * progress);
        }
        return sum;
    };
}

Generator replay(const Track& phrase)
{
    return [&samples = phrase.samples, place = 0.0](double, double pitch) mutable {
        const auto index = static_cast<std::size_t>(place);
        const double fraction = place - static_cast<double>(index);
        place += pitch;
        return index + 1 < samples.size() ? std::lerp(samples[index], samples[index + 1], fraction) : 0.0;
    };
}

} // namespace

Generator makeGenerator(const Layer& layer, const Track& phrase, Dice& dice)
{
    switch (layer.source) {
    case Source::ticks:
        return ticks(layer, dice);
    case Source::noise:
        return [&dice](double, double) { return dice.signedUnit(); };
    case Source::pink:
        return pinkNoise(dice);
    case Source::brown:
        return
            [&dice, level = 0.0](double, double) mutable { return level = 0.98 * level + dice.signedUnit(); };
    case Source::crackle:
        return crackle(layer, dice);
    case Source::bubbles:
        return bubbles(layer, dice);
    case Source::ring:
        return ring(layer);
    case Source::play:
        return replay(phrase);
    default:
        return oscillator(layer);
    }
}

} // namespace sorabi::render
