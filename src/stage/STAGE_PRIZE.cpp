// The prize is a koala: the hero has dozed off in the arcade, in front of the crane game that holds the koala
// he wants, and its arm is too weak to lift it. A hundred-yen coin lies forgotten in the outlet. Given to the
// boy by the change machine, it buys a try by someone who knows the game: he moves the koala to the edge of
// the chute but cannot lift it, and storms off. By then the repair worker is on his break, his screwdriver
// beside him on the bench; with it the arm's loose screw is tightened, and the next try wins. The crane game
// is the first view, the change machine and the bench the second, 880 to its right.

#include "play/STAGE_BASE.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sorabi {
namespace {

class STAGE_PRIZE final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        outletFlap = 1,
        coinInOutlet,
        craneButton1,
        craneButton2,
        repairWorker,
        friendInGlasses,
        craneArm,
        machineBody,
        boy,
        armAsTarget,
    };
    enum Item { coinItem = 1, screwdriver };
    enum BadEnding { clumsyPlay = 1, weakArm, caughtInside };
    static constexpr double viewWidth = 880;
    static constexpr double boysView = -viewWidth;
    static constexpr int openOutlet = 2;
    static constexpr int mendedArm = 2;

    Clip& openingAnim = SetMovieClip("openingAnim", shown);
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim1 = SetMovieClip("bad3Anim1");
    Clip& bad3Anim2 = SetMovieClip("bad3Anim2");
    Clip& bad3Anim2_youki = SetMovieClip("bad3Anim2_youki");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& outlet = SetMovieClip("outlet", shown);
    Clip& coin = SetMovieClip("coin", shown);
    Clip& normal_sleep = SetMovieClip("normal_sleep");
    Clip& normal_youki = SetMovieClip("normal_youki", shown);
    Clip& arm = SetMovieClip("arm", shown);
    Clip& paper = SetMovieClip("paper", shown);
    Clip& glass = SetMovieClip("glass", shown);
    Clip& coinPop = SetMovieClip("coinPop");
    Clip& coinAnim = SetMovieClip("coinAnim");
    Clip& nextAnim = SetMovieClip("nextAnim");
    Clip& armAnim = SetMovieClip("armAnim");
    Clip& spannerAnim = SetMovieClip("spannerAnim");
    // The worker's clips are not paused with the stage: he carries on under a popup.
    Clip& repairAnim_work = clip("repairAnim_work");
    Clip& repairAnim_break_driver = clip("repairAnim_break_driver");
    Clip& repairAnim_break = clip("repairAnim_break");
    Clip& hitArea_outlet = SetMovieClipEvent("hitArea_outlet", outletFlap);
    Clip& hitArea_coin = SetMovieClipEvent("hitArea_coin", coinInOutlet, hidden);
    Clip& hitArea_btn1 = SetMovieClipEvent("hitArea_btn1", craneButton1);
    Clip& hitArea_btn2 = SetMovieClipEvent("hitArea_btn2", craneButton2);
    Clip& hitArea_repair = SetMovieClipEvent("hitArea_repair", repairWorker, hidden);
    Clip& hitArea_megane = SetMovieClipEvent("hitArea_megane", friendInGlasses);
    Clip& hitArea_arm = SetMovieClipEvent("hitArea_arm", craneArm);
    Clip& hitArea_ufoCatcher = SetMovieClipEvent("hitArea_ufoCatcher", machineBody);
    Clip& swipeArea_youki = SetMovieClipEvent("swipeArea_youki", boy);
    Clip& swipeArea_arm = SetMovieClipEvent("swipeArea_arm", armAsTarget);

    bool isCoinCatched = false; ///< The coin has been taken from the outlet.
    bool isCoinMoved = false;   ///< The boy has taken the coin and gone to the crane game.
    bool isNextMoved = false;   ///< The boy's try is over: the checkpoint.
    bool isRepaired = false;
    bool isRightFirst = false; ///< The boy's view has been seen.
    bool isMoved = false;      ///< A scene runs, and most taps wait for it.

    void _start() override
    {
        hide(repairAnim_break_driver, repairAnim_break);
        MovieClipStert(repairAnim_work);
    }

    void skipOpening() override
    {
        startAtEnd(openingAnim);
        MovieClipStert(normal_youki);
        offerMove(Side::right);
        if (pro.GameStepFlg > 0)
            resumeAfterTheBoysTry();
    }

    /// The coin is spent and the boy gone; his try ends again on the next frame, and the worker is on his
    /// break.
    void resumeAfterTheBoysTry()
    {
        startAtEnd(nextAnim);
        MovieClipStert(repairAnim_break_driver);
        show(hitArea_repair);
        isCoinCatched = isRightFirst = true;
        hide(coin);
        outlet.gotoAndStop(openOutlet);
        hide(normal_youki, repairAnim_work, paper);
    }

    void openingStep() override
    {
        if (playOpening(openingAnim, normal_youki)) {
            beginPlay();
            offerMove(Side::right);
        }
    }

    void AtariCheck(int key) override
    {
        if (key == outletFlap)
            return tapOutlet();
        if (isMoved)
            return;
        switch (key) {
        case coinInOutlet:
            hide(hitArea_coin, coin);
            show(hitArea_outlet);
            isCoinCatched = true;
            getItem(coinItem);
            break;
        case craneButton1:
            hide(hitArea_btn1);
            pressCraneButton();
            break;
        case craneButton2:
            hide(hitArea_btn2);
            pressCraneButton();
            break;
        case repairWorker:
            hide(hitArea_repair, repairAnim_break_driver);
            show(repairAnim_break);
            getItem(screwdriver);
            break;
        case craneArm:
            // From its first frame every time: a tap while it closes would otherwise only let it finish, and
            // never reach the close that lets the next tap through.
            isMoved = true;
            MovieClipFirstStert(armAnim);
            playSE("SE_PYUI");
            break;
        case machineBody:
            hide(hitArea_ufoCatcher);
            crawlInside();
            break;
        }
    }

    /// The first tap opens it; once the coin is out, the hero goes in after the koala.
    void tapOutlet()
    {
        hide(hitArea_outlet);
        if (!isCoinCatched) {
            show(hitArea_coin);
            outlet.gotoAndStop(openOutlet);
            playSE("SE_PAKA");
        } else if (!isMoved) {
            crawlInside();
        }
    }

    /// Woken by the tune, the hero plays himself: before the boy's try he has no idea, after it the arm lets
    /// go, and once it is mended it holds.
    void pressCraneButton()
    {
        hide(openingAnim, arm, glass);
        endTheBoysTry();
        if (isRepaired) {
            beginClear(clearAnim).endsBeforeLast(24);
        } else if (isNextMoved) {
            beginBadEnding(weakArm, bad2Anim).endsBeforeLast(20);
        } else {
            playSE("SE_SASA");
            beginBadEnding(clumsyPlay, bad1Anim).endsBeforeLast(24);
        }
    }

    /// He sleepwalks in through the outlet to the koala, and sets off the machine's alarm.
    void crawlInside()
    {
        hide(openingAnim, outlet);
        endTheBoysTry();
        if (!isNextMoved) {
            beginBadEnding(caughtInside, bad3Anim1).endsBeforeLast(20);
        } else {
            MovieClipStert(bad3Anim2_youki);
            beginBadEnding(caughtInside, bad3Anim2).endsBeforeLast(20);
        }
    }

    /// An ending may cut the boy's try short while its claw runs, when a bubble has let the tap through.
    void endTheBoysTry()
    {
        hide(nextAnim);
        stopSE("SE_CRANE_LOOP");
    }

    void playStep() override
    {
        if (x() == boysView && !isRightFirst) {
            isRightFirst = true;
            MovieClipStert(coinPop);
        }
        if (!isCoinMoved && MovieClipEndCheck(coinAnim)) {
            isCoinMoved = true;
            MovieClipStert(nextAnim);
            setX(x() + viewWidth);
        }
        if (!isNextMoved && MovieClipEndCheck(nextAnim))
            sendWorkerOnBreak();
        if (!isRepaired && spannerAnim.currentLabel() == "armRepaire") {
            isRepaired = true;
            arm.gotoAndStop(mendedArm);
            playSE("SE_NOTICE");
        }
        if (armAnim.currentLabel() == "popClose" || spannerAnim.currentLabel() == "popClose")
            isMoved = false;
    }

    /// The checkpoint: the boy has had his try, and the repair worker sits down with his screwdriver beside
    /// him.
    void sendWorkerOnBreak()
    {
        isNextMoved = true;
        if (rightButton)
            rightButton->show();
        hide(repairAnim_work, paper);
        isMoved = false;
        MovieClipStert(repairAnim_break_driver);
        show(hitArea_repair);
        pro.GameStepFlg = 1;
    }

    bool dropCheck(const Drop& drop) override
    {
        if (drop.item == coinItem && drop.on(swipeArea_youki)) {
            hide(swipeArea_youki, normal_youki, coinPop);
            playSE("SE_NOTICE");
            if (leftButton)
                leftButton->hide();
            isMoved = true;
            MovieClipStert(coinAnim);
            return true;
        }
        if (drop.item == screwdriver && drop.on(swipeArea_arm) && !isMoved) {
            isMoved = true;
            hide(swipeArea_arm, hitArea_arm);
            playSE("SE_PYUI");
            MovieClipStert(spannerAnim);
            return true;
        }
        return false;
    }

    /// The clips' labels that sound: the base's own and the effects of this stage. The rest ("SE_HAPPEN"
    /// among them) only mark a frame for the checks above and below.
    void soundControl(std::string_view label) override
    {
        static constexpr std::array<std::string_view, 26> heard{
            "SE_BUTTON",   "SE_CLEAR",           "SE_STOP",  "SE_NOTICE",    "SE_PYUI",  "SE_GAN",
            "SE_CRANE",    "SE_CRANE_LOOP",      "SE_GASI",  "SE_GTYAGATYA", "SE_GHOST", "SE_SASA",
            "SE_SURPRISE", "SE_BASA_SMALL",      "SE_DOTAN", "SE_DOKIN",     "SE_DOSA",  "SE_PI",
            "SE_PIKON",    "SE_PUYON_SMALL",     "SE_PAKA",  "SE_SHOGERU",   "SE_NEJI",  "SE_HARETU",
            "SE_HAPPY",    "STOP_SE_CRANE_LOOP",
        };
        if (std::ranges::find(heard, label) != heard.end())
            STAGE_BASE::soundControl(label);
    }

    /// The coin that the hero takes with him on his way in.
    void endingStep() override
    {
        if (badflg == caughtInside && !isNextMoved && bad3Anim1.currentLabel() == "SE_HAPPEN")
            hide(coin);
    }
};

} // namespace

SORABI_STAGE(STAGE_PRIZE)

} // namespace sorabi
