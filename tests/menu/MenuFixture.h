/*
 * Starts the game at its title screen and offers two ways to move it on. Some helpers change the
 * player's progress directly through Pro, which spares a test from playing the stages. Others send
 * script commands as a player's taps would, or query the objects on screen. Progress is usually
 * set first and the select screen entered afterwards, so that the screen opens on the finished
 * state.
 */
#pragma once

#include "app/Main.h"
#include "progress/Pro.h"
#include "support/GameFixture.h"

#include <fmt/format.h>

namespace sorabi {

/// The whole game, with short cuts to a player's progress and to the menus.
struct MenuFixture : GameFixture {
    /// Long enough for a page's stamps and unlocks to play out.
    static constexpr int settleTicks = 140;

    explicit MenuFixture(playtest::SessionOptions options = {}) : GameFixture(std::move(options))
    {
        run("until scene TitleScene");
    }

    /// Gives links somewhere to lead, until the next restart.
    void nameHosts() { main().settings.domain = main().settings.webHost = "api.example"; }

    Pro& pro() { return main().pro(); }

    // The ending is recorded for the selected stage, so the selection has to come first. It stays
    // changed afterwards.
    void reachEnding(int stageNo, std::string_view endTag)
    {
        pro().setStageSelectNo(stageNo);
        pro().setEndFlg(endTag);
    }

    /// Finishes the tutorial and clears the stages up to that one. Their stamps are still pending.
    void clearUpTo(int lastStage)
    {
        pro().getStickerNum();
        pro().setStageSelectNo(1);
        pro().tutorialEnd();
        // Stages are cleared in ascending order, which leaves the last one selected.
        for (int stageNo = 1; stageNo <= lastStage; ++stageNo)
            reachEnding(stageNo, "CLEAR");
    }

    void awardStickersUpTo(int lastSticker)
    {
        for (int stickerNo = 1; stickerNo <= lastSticker; ++stickerNo) {
            // Stickers are numbered through all stages, while the award needs the number within
            // its own stage. The stage is therefore looked up and selected before each award.
            pro().setStageSelectNo(main().tables().getStickerStageNo(stickerNo));
            pro().setStickerStatGameScene(pro().getStickerLocal(stickerNo));
        }
    }

    void dismissPrompts()
    {
        pro().setReviewFlg(100);
        pro().setKoukokuFlg(100);
        pro().setCompPopFlg(100);
    }

    void startFromTitle()
    {
        steps(
            {"until scene TitleScene", "tick 3", "tap scene._titleMC._startBtn", "until scene SelectScene"});
        tick(settleTicks);
    }

    void relaunch()
    {
        // Gives the progress one more pass of its loop before the restart, since the game is
        // replaced without passing through further frames.
        pro()._loop();
        run("restart");
        startFromTitle();
    }

    void openBook() { steps({"tap scene._headerMC._stickerBtn", "until scene StickerScene"}); }

    void turnToPage(int pageNo)
    {
        run(fmt::format("tap scene._footerMC._pageMC{}", pageNo));
        // Waiting here lets a test tap the new page straight away.
        tick(settleTicks);
    }

    static std::string frame(int pageNo, int position)
    {
        return fmt::format("scene.stages.page{}.stageContainer{}", pageNo, position);
    }
    bool isSelected(int pageNo, int position)
    {
        // The selection is read from the background's frame: frame 2 means selected.
        return find(frame(pageNo, position) + "._dialogMC.haikeiMC")["frame"] == 2;
    }

    nlohmann::json find(const std::string& path) { return run("find " + path); }
    std::string text(const std::string& path) { return find(path)["text"]; }
    bool shown(const std::string& path) { return find(path)["shown"]; }
    // The pointer is left down, so the caller has to release it.
    void pressOn(const std::string& path)
    {
        const auto point = find(path)["point"];
        run(fmt::format("down {} {}", point[0].get<double>(), point[1].get<double>()));
    }
    std::vector<std::string> sounds() { return run("sounds")["names"]; }
};

} // namespace sorabi
