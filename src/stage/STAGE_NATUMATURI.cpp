// A summer-festival date: the hero sleepwalks across three tiles of the festival with his money in hand. On
// the right a takoyaki stall, a cotton-candy stall and a boy who wants cotton candy; in the middle a shooting
// gallery and a lottery corner; on the left, where he came in, some money on the ground. Buy the candy, give
// it to the boy, and take the lottery ticket he hands over to the lottery corner.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_NATUMATURI final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        takoyakiStall = 1,
        moneyOnTheGround,
        shootingGallery,
        candyStall,
        lotteryCorner_,
        boy,
        boyAsDropZone,
        heroByTheLottery,
        lotteryAsDropZone,
    };
    enum Item { cottonCandy = 1, lotteryTicket };
    enum Bad { takoyaki = 1, pickedUpMoney, shooting };

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& openingAnim_sleep = SetMovieClip("openingAnim_sleep");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& sleep1_money = SetMovieClip("sleep1_money");
    Clip& sleep2_money = SetMovieClip("sleep2_money");
    Clip& sleep3_money = SetMovieClip("sleep3_money");
    Clip& sleep1_normal = SetMovieClip("sleep1_normal");
    Clip& sleep2_normal = SetMovieClip("sleep2_normal");
    Clip& sleep3_normal = SetMovieClip("sleep3_normal");
    Clip& normal_child = SetMovieClip("normal_child", shown);
    Clip& money = SetMovieClip("money", shown);
    Clip& monkey = SetMovieClip("monkey", shown);
    Clip& lotteryCorner = SetMovieClip("lotteryCorner", shown);
    Clip& fukidashi_child = SetMovieClip("fukidashi_child");
    Clip& fukidashi_ticket = SetMovieClip("fukidashi_ticket");
    Clip& candyTapAnim = SetMovieClip("candyTapAnim");
    Clip& candySwipeAnim = SetMovieClip("candySwipeAnim");
    Clip& hitArea_takoyaki = SetMovieClipEvent("hitArea_takoyaki", takoyakiStall);
    Clip& hitArea_money = SetMovieClipEvent("hitArea_money", moneyOnTheGround);
    Clip& hitArea_shooting = SetMovieClipEvent("hitArea_shooting", shootingGallery);
    Clip& hitArea_candy = SetMovieClipEvent("hitArea_candy", candyStall);
    Clip& hitArea_lottery = SetMovieClipEvent("hitArea_lottery", lotteryCorner_);
    Clip& hitArea_child = SetMovieClipEvent("hitArea_child", boy);
    // Where the candy and the ticket go. Their taps do nothing.
    Clip& swipeArea_child = SetMovieClipEvent("swipeArea_child", boyAsDropZone);
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", heroByTheLottery);
    Clip& swipeArea_lottery = SetMovieClipEvent("swipeArea_lottery", lotteryAsDropZone);

    static constexpr double firstTileX = 0;
    static constexpr double lotteryTileX = -640;

    bool isMoving = false;     ///< An action runs: no other tap or drop acts.
    bool isCandyMoved = false; ///< The candy is bought: from then on the hero holds no money.
    bool haveCandey = false;
    bool haveTicket = false;
    bool isChildMoved = false; ///< The boy has handed over the ticket.
    bool isChildTap = false;
    bool isLotteryTap = false;

    void _start() override { fadeMng.emplace(clip("fade")); }

    void skipOpening() override
    {
        startAtEnd(openingAnim);
        startAtEnd(openingAnim_sleep);
        isMoveButtonVisible = true;
    }

    void openingStep() override
    {
        if (playOpening(openingAnim, openingAnim_sleep)) {
            offerMove(Side::right);
            beginPlay();
        }
    }

    bool holdsMoney() const { return !isCandyMoved; }
    /// The boy's hand-over runs. The view may have slid away from it meanwhile, as the candy can be given
    /// during a slide, whose end brings the move buttons back.
    bool handingOver() const { return candySwipeAnim.visible() && !isChildMoved; }

    /// The hero follows the view: as a slide sets off, he sleepwalks in on the tile it is bound for.
    void setTileNo(int tileNo) override
    {
        const bool fromTheStalls = tileNowNo == 3;
        STAGE_BASE::setTileNo(tileNo);
        switch (tileNo) {
        case 1:
            if (animStat != STEP_START || isRetry())
                return;
            if (holdsMoney()) {
                walkIn(sleep1_money);
                hide(sleep2_money);
            } else {
                walkIn(sleep1_normal);
                hide(sleep2_normal);
            }
            break;
        case 2:
            if (holdsMoney()) {
                walkIn(sleep2_money, fromTheStalls);
                hide(sleep1_money, sleep3_money);
                if (openingAnim_sleep.visible())
                    hide(openingAnim_sleep);
            } else {
                hide(candyTapAnim);
                // A hand-over that still runs plays out unseen, for its end is what lets play go on.
                if (!handingOver())
                    hide(candySwipeAnim);
                walkIn(sleep2_normal, fromTheStalls);
                hide(sleep1_normal, sleep3_normal);
            }
            break;
        case 3:
            if (holdsMoney()) {
                walkIn(sleep3_money);
                hide(sleep2_money);
            } else if (handingOver()) {
                hide(sleep2_normal); // he is still there, in the hand-over
            } else {
                // A hand-over that ended while the view was away has left its last picture of him behind.
                hide(candySwipeAnim);
                walkIn(sleep3_normal);
                hide(sleep2_normal);
            }
            break;
        }
    }

    /// Starts a walk-in from its beginning, wherever it stood: he sets off from where he dozed on the tile
    /// the view leaves, even when the last walk-in has not quite finished. The middle tile's has a second
    /// walk, for coming back from the stalls.
    static void walkIn(Clip& hero, bool fromTheStalls = false)
    {
        MovieClipFirstStert(hero);
        if (fromTheStalls)
            hero.gotoAndPlay("from_stalls");
    }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case takoyakiStall:
            if (!holdsMoney() || tileNowNo != 3)
                return;
            hide(hitArea_takoyaki, sleep3_normal, sleep3_money);
            playSE("SE_NOTICE");
            beginBadEnding(takoyaki, bad1Anim).endsBeforeLast(20);
            break;
        case moneyOnTheGround:
            if (tileNowNo != 1)
                return;
            hide(hitArea_money, openingAnim, openingAnim_sleep, sleep1_normal, sleep1_money, money);
            beginBadEnding(pickedUpMoney, bad2Anim).endsBeforeLast(20);
            break;
        case shootingGallery:
            if (tileNowNo != 2 || !holdsMoney())
                return;
            hide(hitArea_shooting, sleep2_normal, sleep2_money);
            beginBadEnding(shooting, bad3Anim).endsBeforeLast(20);
            break;
        case candyStall:
            hide(hitArea_candy, sleep3_money);
            hideButton(leftButton);
            isMoving = true;
            MovieClipStert(candyTapAnim);
            break;
        case lotteryCorner_:
            if (tileNowNo != 2)
                return;
            MovieClipStert(fukidashi_ticket);
            playSE("SE_PYUI");
            isMoving = isLotteryTap = true;
            hideButton(rightButton);
            hideButton(leftButton);
            break;
        case boy:
            MovieClipStert(fukidashi_child);
            playSE("SE_PYUI");
            isChildTap = isMoving = true;
            hideButton(leftButton);
            break;
        }
    }

    static void hideButton(Clip* button)
    {
        if (button)
            button->hide();
    }
    static void showButton(Clip* button)
    {
        if (button)
            button->show();
    }

    void playStep() override
    {
        if (!isCandyMoved) {
            giveOnce(candyTapAnim, "CANDY_GET", haveCandey, cottonCandy);
            if (actionEnded(candyTapAnim, isCandyMoved))
                hide(sleep1_money, sleep2_money, sleep3_money);
        }
        if (!isChildMoved) {
            giveOnce(candySwipeAnim, "TICKET_GET", haveTicket, lotteryTicket);
            actionEnded(candySwipeAnim, isChildMoved);
        }
        if (isLotteryTap && actionEnded(fukidashi_ticket, isLotteryTap, false))
            showButton(rightButton);
        if (isChildTap)
            actionEnded(fukidashi_child, isChildTap, false);
    }

    /// Gives the item on the clip's labelled frame, once, though the clip may stand there for several ticks
    /// (as under the item-get popup).
    void giveOnce(const Clip& clip, std::string_view label, bool& given, Item item)
    {
        if (clip.currentLabel() == label && !std::exchange(given, true))
            getItem(item);
    }

    /// When the action's clip has come to rest, sets its flag, lets taps and drops act again and brings the
    /// left button back. True then.
    bool actionEnded(const Clip& action, bool& flag, bool value = true)
    {
        if (!MovieClipEndCheck(action))
            return false;
        flag = value;
        isMoving = false;
        showButton(leftButton);
        return true;
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        if (drop.item == cottonCandy && drop.on(swipeArea_child)) {
            hide(swipeArea_child, hitArea_child, candyTapAnim, normal_child, sleep3_normal);
            hideButton(leftButton);
            MovieClipStert(candySwipeAnim);
            isMoving = true;
            return true;
        }
        if (drop.item == lotteryTicket && tileNowNo == 2 &&
            (drop.on(swipeArea_lottery) || drop.on(swipeArea_sleep))) {
            hide(swipeArea_lottery, swipeArea_sleep, hitArea_lottery, openingAnim, sleep1_money,
                 sleep1_normal, candyTapAnim, normal_child, sleep2_normal);
            playSE("SE_NOTICE");
            beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(100).then([this] {
                stopSE("SE_WALK_LOOP");
            });
            return true;
        }
        return false;
    }

    /// The clear looks in on the festival's entrance, and the cover brings the view back to the lottery.
    void endingStep() override
    {
        if (animStat != STEP_CLEAR)
            return;
        if (clearAnim.currentLabel() == "SCREEN_MOVE")
            setX(firstTileX);
        if (fadeIs(FADE_MODE_RETURN))
            setX(lotteryTileX);
    }
};

} // namespace

SORABI_STAGE(STAGE_NATUMATURI)

} // namespace sorabi
