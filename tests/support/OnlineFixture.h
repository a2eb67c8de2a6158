#pragma once

#include "host/OutsideWorld.h"
#include "host/PhoneSystem.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFolder.h"

namespace sorabi::test {

/// One device without the game: the runtime, real save files, and the real HTTP client, trusting the given
/// server.
struct OnlineFixture : RuntimeFixture {
    using Phone = OutsideWorld::Phone;

    /// Every reply is there by the next tick, however busy the machine.
    static constexpr std::chrono::milliseconds patient{20'000};
    /// For a server that never answers.
    static constexpr std::chrono::milliseconds impatient{0};

    explicit OnlineFixture(const LoopbackServer& server, Phone phone = Phone::none,
                           std::chrono::milliseconds patience = patient)
        : world({.phone = phone, .scripted = true, .http = {server.caFile(), patience}})
    {
        if (phone != Phone::none) {
            const auto kind = phone == Phone::ios ? PhoneSystem::Kind::ios : PhoneSystem::Kind::android;
            folder.system = std::make_unique<PhoneSystem>(kind, DesktopSystem::Settings{});
            folder.files.copy(DesktopFiles::builtInstallDirectory() / folder.master.filename(),
                              folder.master);
        }
        logOutput.emplace([this](std::string_view line) { log.append(line) += '\n'; });
    }

    void tick(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            world.poll();
            RuntimeFixture::tick();
        }
    }

    void wait(int seconds) { tick(seconds * Runtime::designFrameRate); }

    /// The texts of the calls since the last asking that contain any of the words.
    std::vector<std::string> callsWith(std::initializer_list<std::string_view> words)
    {
        std::vector<std::string> texts;
        for (const CallLog::Call& call : world.takeCalls()) {
            if (std::ranges::any_of(words, [&](auto word) { return call.text.find(word) != call.text.npos; }))
                texts.push_back(call.text);
        }
        return texts;
    }

    SaveFolder folder;
    OutsideWorld world;
    std::string log;
    std::optional<Log::Output> logOutput;
};

} // namespace sorabi::test
