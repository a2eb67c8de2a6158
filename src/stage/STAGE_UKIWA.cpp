// Swim ring: the hero has fallen asleep on the river and drifts towards a waterfall. Hand the net to his
// friend, who stretches it across the water, and knock down the coconut that hangs just where he will stop.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_UKIWA final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { coconut = 1, netOnBank };
    enum Item { net = 1 };
    enum Bad { overTheFall = 1, netted, hitByCoconut };
    enum class View { atFall, leavingFall, upstream, nearingFall };

    static constexpr double fallX = 0;
    static constexpr double upstreamX = -640;
    static constexpr int opDlyMax = 2 * ticksPerSecond; ///< How long the opening shows the waterfall.

    Clip& normal_net = SetMovieClip("normal_net", shown);
    Clip& op_friend = SetMovieClip("op_friend", shown);
    Clip& op_sleep = SetMovieClip("op_sleep", shown);
    Clip& normal_kokona = SetMovieClip("normal_kokona");
    Clip& clear_chara = SetMovieClip("clear_chara");
    Clip& normal_sleep = SetMovieClip("normal_sleep");
    // Where the drift takes him.
    const int passesFriend = labelledFrame(normal_sleep, "passes_friend");
    const int tooLate = labelledFrame(normal_sleep, "too_late");
    const int nearsFall = labelledFrame(normal_sleep, "nears_fall");
    Clip& friend_net = SetMovieClip("friend_net");
    const int friendRunsOff = labelledFrame(friend_net, "runs_off");
    Clip& kokona_tap = SetMovieClip("kokona_tap");
    Clip& bad3_sleep = SetMovieClip("bad3_sleep");
    Clip& bad2_sleep1 = SetMovieClip("bad2_sleep1");
    const int nettedDriftsOff = labelledFrame(bad2_sleep1, "drifts_off");
    Clip& bad2_sleep2 = SetMovieClip("bad2_sleep2");
    Clip& bad1_sleep = SetMovieClip("bad1_sleep");
    Clip& friend_Left = SetMovieClip("friend_Left");
    Clip& netOn = SetMovieClip("netOn");
    Clip& atari_kokona = SetMovieClipEvent("atari_kokona", coconut);
    Clip& atari_net = SetMovieClipEvent("atari_net", netOnBank);
    Clip& atari_friend = clip("atari_friend");

    View seFlg = View::upstream; ///< Where the waterfall's sound last found the view.
    int opDly = 0;

    void _start() override
    {
        MovieClipStert(normal_kokona);
        playSE("SE_WARTER");
    }

    void skipOpening() override
    {
        startAtEnd(op_friend);
        startDrift();
    }

    /// He dozes off, and the view goes to see what lies downstream and comes back.
    void openingStep() override
    {
        if (playOpening(op_sleep, op_friend))
            moveTileLeft();
        if (x() == fallX && ++opDly == opDlyMax)
            moveTileRight();
        if (x() == upstreamX && opDly >= opDlyMax) {
            startDrift();
            beginPlay();
        }
    }

    void startDrift()
    {
        hide(op_sleep);
        MovieClipStert(normal_sleep);
        offerMove(Side::left);
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case coconut:
            hide(normal_kokona, atari_kokona);
            MovieClipStert(kokona_tap);
            playSE("SE_HYOI");
            break;
        case netOnBank:
            hide(normal_net, atari_net);
            getItem(net);
            break;
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (drop.item != net)
            return false;
        if (drop.on(normal_sleep))
            netTheHero();
        else if (drop.on(atari_friend) && x() == upstreamX)
            handNetOver();
        else
            return false;
        return true;
    }

    void netTheHero()
    {
        hide(normal_sleep);
        beginBadEnding(netted, bad2_sleep1);
        // It runs the drift's course in half the frames.
        bad2_sleep1.gotoAndPlay((normal_sleep.currentFrame() + 1) / 2);
        for (const auto* sound : {"SE_BASA", "SE_BISI", "SE_PIYO"})
            playSE(sound);
    }

    void handNetOver()
    {
        hide(op_friend, friend_Left);
        MovieClipStert(friend_net);
        hideMoveButtons();
        isMoveButtonVisible = false;
        playSE("SE_PASI");
    }

    void playStep() override
    {
        if (showsFrame(friend_net, friendRunsOff))
            moveTileLeft();
        if (beforeLast(friend_net))
            offerMove(Side::right);
        if (showsFrame(normal_sleep, passesFriend) && op_friend.visible()) {
            hide(op_friend);
            MovieClipStert(friend_Left);
        }
        if (showsFrame(normal_sleep, tooLate))
            decideEnding();
        showNetOnceCast();
    }

    void decideEnding()
    {
        if (!friend_net.visible())
            beginBadEnding(overTheFall).lasts(7s);
        else if (!kokona_tap.visible())
            beginBadEnding(hitByCoconut).lasts(9s);
        else
            beginClear().lasts(8s);
    }

    void showNetOnceCast()
    {
        if (showsFrame(friend_net, friend_net.totalFrames()))
            show(netOn);
    }

    void endingStep() override
    {
        if (badflg == netted) {
            nettedStep();
            return;
        }
        showNetOnceCast();
        if (showsFrame(normal_sleep, nearsFall) && x() != fallX)
            moveTileLeft();
        if (MovieClipEndCheck(normal_sleep))
            reachTheBrink();
    }

    void reachTheBrink()
    {
        hide(normal_sleep, friend_net, netOn);
        if (badflg == overTheFall) {
            startWithCoconut(bad1_sleep);
        } else if (badflg == hitByCoconut) {
            hide(normal_kokona);
            MovieClipStert(bad3_sleep);
        } else {
            hide(kokona_tap); // the clear's own coconut floats on in its place
            MovieClipStert(clear_chara);
        }
    }

    void nettedStep()
    {
        if (!bad2_sleep1.visible()) {
            if (counted(4s))
                finishEnding();
            return;
        }
        if (bad2_sleep1.currentFrame() >= nettedDriftsOff && x() == upstreamX)
            moveTileLeft();
        if (MovieClipEndCheck(bad2_sleep1)) {
            hide(bad2_sleep1);
            startWithCoconut(bad2_sleep2);
            stopSE("SE_PIYO");
        }
    }

    /// The ending's own coconut takes the place of the palm's, if that still hangs there.
    void startWithCoconut(Clip& ending)
    {
        MovieClipStert(ending);
        ending.child("kokona").setVisible(normal_kokona.visible());
        hide(normal_kokona);
    }

    void SE() override { soundWaterfall(); }

    /// It roars from the moment the view sets out for it, and dies away as the view leaves.
    void soundWaterfall()
    {
        if (seFlg == View::nearingFall && x() == fallX) {
            seFlg = View::atFall;
        } else if (seFlg == View::atFall && x() != fallX) {
            seFlg = View::leavingFall;
            stopSE("SE_TAKI");
            playSE("SE_TAKI_FADE");
        } else if (seFlg == View::leavingFall && x() == upstreamX) {
            seFlg = View::upstream;
        } else if (seFlg == View::upstream && x() != upstreamX) {
            seFlg = View::nearingFall;
            playSE("SE_TAKI");
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_UKIWA)

} // namespace sorabi
