#pragma once

#include "app/IFScene.h"
#include "kit/PopUpManager.h"

#include <vector>

namespace sorabi {

class SharePop;
class StickerListMC;
class StickerPop;

/// The sticker book: every sticker of the game, sixteen to a page. A tap on one opens its card.
class StickerScene : public IFScene {
public:
    explicit StickerScene(Main& application);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;

private:
    enum class Request { none, left, right, back };

    /// The old page fades, then the new one's cells appear one after another.
    struct PageTurn {
        StickerListMC& oldPage;
        int appearingFrames = 0;
    };

    StickerListMC& page() const { return *PAGE_ARR.at(pageNo - 1); }
    int listMax() const { return static_cast<int>(PAGE_ARR.size()); }
    void addButtons();
    void showProgress();
    void addPages();
    void showArrows();
    void showPageNo();

    /// The pictures of the pages beside the one in sight, one a frame, so that a turn finds them ready; a
    /// page further off lets its pictures go.
    void preparePicturesBeside();
    void stepPopups();
    void callStickerPop(int stickerNo);
    void markShownStickerSeen();
    void takeRequests();

    void startTurn(int toPage);
    /// One frame of the turn. False when input has to wait.
    bool continueTurn();
    void finishTurn();

    PopUpManager popupManager{*this};
    StickerPop& stickerPop_;
    SharePop& sharePop_;
    std::vector<StickerListMC*> PAGE_ARR;
    int pageNo;
    std::optional<PageTurn> turn_;
    Request pageMoveFlg = Request::none;
    int pageJumpFlg = 0; ///< The page of a sticker that the popup has paged to.
};

} // namespace sorabi
