#pragma once

#include "app/SceneController.h"
#include "play/GameScene.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace sorabi {

/// A stage without a puzzle, on stage 1's layout, which does what a test tells it to.
class Rehearsal : public STAGE_BASE {
public:
    explicit Rehearsal(Main& application) : STAGE_BASE(application, "STAGE_INEMURI")
    {
        for (const auto* unused : {"tutorial1MC", "tutorial2MC", "tutorial3MC", "yubi1", "yubi2", "yubi3"})
            SetMovieClip(unused);
        hide(child("atari_zentai"));
    }

    using STAGE_BASE::beginBadEnding, STAGE_BASE::beginClear, STAGE_BASE::combineItems, STAGE_BASE::fadeMng,
        STAGE_BASE::finishEnding, STAGE_BASE::getItem, STAGE_BASE::getNoPopItem, STAGE_BASE::isItemFull,
        STAGE_BASE::moveTileLeft, STAGE_BASE::moveTileRight, STAGE_BASE::offerMove, STAGE_BASE::whiteFade;

    enum Tap { hero = 1 };
    Clip& idle = SetMovieClip("op_chara", shown);
    Clip& action = SetMovieClip("tap_chara");
    Clip& finale = SetMovieClip("clear_chara");
    Clip& target = SetMovieClipEvent("atari_slp", hero);
    int taps = 0;
    std::vector<int> itemsSeen;

private:
    void skipOpening() override {}
    void openingStep() override
    {
        if (titleCallEnd)
            beginPlay();
    }
    void AtariCheck(int) override { ++taps; }
    bool dropCheck(const Drop& drop) override { return drop.on(target); }
    void callBackItemGet(int itemNo) override { itemsSeen.push_back(itemNo); }
};

/// The whole game, in which a `Rehearsal` stands in for every stage. The stage's number still chooses the
/// tiles, buttons, pictures and stickers.
class PlayTest : public testing::Test, public GameFixture {
protected:
    static std::shared_ptr<STAGE_BASE> rehearsal(Main& main) { return std::make_shared<Rehearsal>(main); }

    explicit PlayTest(StageClass stageClass = rehearsal) : GameFixture(hosting(stageClass)) {}

    Rehearsal& play(int stageNo)
    {
        run("play " + std::to_string(stageNo));
        return stage();
    }
    GameScene& scene() { return dynamic_cast<GameScene&>(*main().sceneController().shownScene()); }
    Rehearsal& stage() { return dynamic_cast<Rehearsal&>(*scene().stage()); }

    /// Leaves the release for the next tick to act on.
    void pressAndLift(std::string_view pathInScene)
    {
        session.runtime().pointerDown(scene().child(pathInScene).worldBounds().centre());
        tick();
        session.runtime().pointerUp();
    }

private:
    static playtest::SessionOptions hosting(StageClass stageClass)
    {
        playtest::SessionOptions options;
        options.scenes[SceneClass::GameScene] = [stageClass](Main& main) {
            return std::make_shared<GameScene>(main, [stageClass](std::string_view) { return stageClass; });
        };
        return options;
    }
};

} // namespace sorabi
