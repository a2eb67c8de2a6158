#pragma once

#include "app/IFScene.h"
#include "kit/PopUpManager.h"
#include "menu/FooterMC.h"

#include <vector>

namespace sorabi {

class PageMC;

/// The hub between plays. Each page that it shows first stamps the stages cleared since the last visit, then
/// unlocks the new ones; then come the prompts that are due, and then it waits for the player.
class SelectScene : public IFScene {
public:
    explicit SelectScene(Main& application);

    void _start() override;
    void play_loop() override;
    /// The photos of every stage's card go with the screen.
    void _delete() override;

private:
    enum class Step {
        STEP_CLEAR_CHECK,
        STEP_CLEAR_TAIKI,
        STEP_KAIHO_CHECK,
        STEP_KAIHO_TAIKI,
        STEP_TAIKI,
        STEP_POP
    };
    enum class HeaderButton { none, settings, stickerBook, ownApps };

    struct Slide {
        PageMC& outgoing;
        double speed; ///< Along x, each frame.
    };

    PageMC& page() const { return *pages_.at(pageNo - 1); }
    void addButtons();
    void addPages();
    void showStartPage();

    /// One frame of the stamps, the unlocks and the prompts. True when the player's input counts.
    bool runSteps();
    void startWaiting();
    void openDuePrompts();
    bool isPromptOpen() const;

    void takePagingRequests();
    void startSlide(int toPage);
    void continueSlide();
    /// The pages beside the one on screen make their photos ahead, one frame's photos a tick, as making a
    /// page's photos at once took longer than a frame; the pages further off let theirs go.
    void preparePhotosBeside();
    void takePageReports();
    void onHeaderButton(HeaderButton button);

    PopUpManager popups_;
    FooterMC footer_;
    std::vector<PageMC*> pages_;
    int pageNo = 1;
    Step stepStat = Step::STEP_CLEAR_CHECK;
    int stepDelay = 0;
    std::optional<Slide> slide_;

    // Requests from the buttons.
    int pageMoveFlg = 0; ///< -1 or 1 for an arrow.
    int pageJumpFlg = 0; ///< The page of a dot.
    HeaderButton btnFlg = HeaderButton::none;
};

} // namespace sorabi
