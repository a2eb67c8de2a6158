#pragma once

#include "render_sound/Track.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sorabi::render {

/// The outside programs (abc2midi, fluidsynth, sox) and a scratch folder for their files.
/// Any complaint of theirs is thrown as std::runtime_error: the first two exit with 0 whatever happens.
class Workshop {
public:
    explicit Workshop(std::filesystem::path soundfontDir);
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    /// A whole ABC tune in stereo, with a little room around it.
    Track playScore(const std::string& abc) const;
    /// ABC notes (in C, eighths by default) on a named instrument, dry and in mono.
    Track playPhrase(const std::string& instrument, double tempo, const std::string& notes) const;
    Track applySox(const Track& track, const std::vector<std::string>& effects) const;
    void writeOgg(const Track& track, const std::filesystem::path& file) const;

private:
    Track synthesize(const std::string& abc, bool withRoom) const;
    void sox(const Track& input, const std::vector<std::string>& outputAndEffects) const;
    void run(std::vector<std::string> command) const;

    std::filesystem::path soundfontDir_;
    std::filesystem::path scratch_;
};

} // namespace sorabi::render
