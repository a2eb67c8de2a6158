/*
 * Runs the real application with recording scenes in place of the real ones, so that tests can
 * check the order of scene calls. The scene factories are swapped before the application starts,
 * each recording scene writes its calls to the shared Records, and the fixture offers ways to
 * change scenes and read the story and log.
 */
#pragma once

#include "app/SceneController.h"
#include "base/Log.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace sorabi {

/// What the scenes were told, as "GameScene start", and the log.
struct Records {
    std::vector<std::string> story;
    std::vector<std::string> log;
};

class RecordingScene : public IFScene {
public:
    RecordingScene(Main& application, SceneClass sceneClass, Records& records)
        : IFScene(application, "curtain.dot"), class_(sceneClass), records_(records)
    {
        // Noted in the constructor, so the story shows when the factory ran, which is well before
        // the scene starts.
        tell("build");
    }

    void _start() override { tell("start"); }
    void play_loop() override {}
    void _remove() override { tell("remove"); }
    void _delete() override { tell("delete"); }
    void _taiki() override { tell("park"); }
    void _fukki() override { tell("return"); }
    void _chudan() override { tell("pause"); }
    void _active() override { tell("resume"); }

private:
    void tell(std::string_view what) { records_.story.push_back(fmt::format("{} {}", nameOf(class_), what)); }

    SceneClass class_;
    // Refers to the fixture's records, which must outlive the scene.
    Records& records_;
};

/// The real application around scenes that do nothing but keep the record. It starts on the title.
struct FrameFixture : Records, GameFixture {
    using enum SceneClass;

    // Records is the first base, so it already exists when the application builds its first scene
    // during GameFixture's construction, and still exists while the application is torn down.
    // Swapping the bases would let scenes write to a dead list.
    explicit FrameFixture(playtest::SessionOptions options = {})
        : GameFixture(withScenes(std::move(options), *this))
    {
        run("until scene TitleScene");
        story.clear();
    }

    SceneController& scenes() { return main().sceneController(); }
    std::vector<std::string> takeStory() { return std::exchange(story, {}); }
    auto logged(std::string_view piece) const
    {
        // Counts matching lines, not occurrences within a line.
        return std::ranges::count_if(log,
                                     [&](const std::string& line) { return line.find(piece) != line.npos; });
    }

    void changeTo(SceneClass scene)
    {
        scenes().toScene(scene);
        run(fmt::format("until scene {}", nameOf(scene)));
    }

    static playtest::SessionOptions withScenes(playtest::SessionOptions options, Records& records)
    {
        for (auto& [sceneClass, factory] : options.scenes)
            factory = [sceneClass = sceneClass, &records](Main& main) {
                // The class is captured by value because the loop's binding is gone when the
                // factory runs; the records are captured by reference.
                return std::make_shared<RecordingScene>(main, sceneClass, records);
            };
        return options;
    }

    // Created after both bases but before the constructor's body, so it misses what is logged
    // while GameFixture is built and catches the way to the title.
    Log::Output logOutput{[this](std::string_view line) { log.emplace_back(line); }};
};

} // namespace sorabi
