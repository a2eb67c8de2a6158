#include "stage/StageCheck.h"

#include "runtime/AssetError.h"
#include "runtime/Library.h"
#include "runtime/assets/Timeline.h"
#include "stage/StageClasses.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace sorabi {
namespace {

/// Labels that a stage's rules read, although no sound of the table bears their name.
constexpr std::array logicLabels = {
    std::string_view{"SE_HAPPEN"},     // stage 15: the alarm goes off
    std::string_view{"SE_RADIO"},      // stage 20: the radio, two effects at once
    std::string_view{"STOP_SE_RADIO"}, // stage 20: and the radio switched off
};

/// Labels that `readLabels` would pass on as sounds.
bool soundsLikeASound(std::string_view label)
{
    if (std::ranges::count(logicLabels, label) > 0)
        return false;
    return label.starts_with("SE_") || label.starts_with("BGM_") || label.starts_with("STOP_") ||
           label == "FADE_BGM";
}

} // namespace

std::vector<std::string> checkClipSounds(Library& library)
{
    std::set<std::string> problems;
    const auto report = [&](const Timeline& timeline, std::string_view what, int frame,
                            std::string_view name) {
        if (!STAGE_BASE::knowsSound(name))
            problems.insert(fmt::format("{}, frame {}: {} \"{}\" is not in the sound table", timeline.name,
                                        frame, what, name));
    };
    for (const std::string& symbol : library.symbols()) {
        std::shared_ptr<const Timeline> timeline;
        try {
            timeline = library.timeline(symbol);
        } catch (const AssetError&) {
            continue; // the library's own check reports it
        }
        for (const auto& [frame, name] : timeline->sounds)
            report(*timeline, "sound", frame, name);
        for (const auto& [frame, label] : timeline->labels)
            if (soundsLikeASound(label))
                report(*timeline, "label", frame, label);
    }
    return {problems.begin(), problems.end()};
}

std::optional<std::string> checkStage(Main& main, StageClass make)
{
    try {
        const std::shared_ptr<STAGE_BASE> stage = make(main);
        stage->start();
        stage->_remove();
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

std::vector<std::string> checkStages(Main& main)
{
    std::vector<std::string> problems;
    for (const auto& [name, make] : stageClasses())
        if (const auto problem = checkStage(main, make))
            problems.push_back(fmt::format("{}: {}", name, *problem));
    return problems;
}

} // namespace sorabi
