// Which one is real? The hero has dozed off on a bench in the zoo's koala house, among a stone koala, a
// stuffed one up the gum tree, a koala robot and the keeper, who cannot tell them apart. The real koala dozes
// beside the hero: give the hero the stone koala's sprig of gum leaves and it comes to him for it, once the
// robot, which would go after the leaves as well, has been switched off.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_HONMONO final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { keeper = 1, statue, treeTop, treeTrunk, robot, koala };
    enum Item { eucalyptus = 1 };
    enum Bad { takenForAKoala = 1, robotRunsAmok, plushFalls };

    Clip& openingAnim = SetMovieClip("openingAnim", shown);
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& bad1Anim_after = SetMovieClip("bad1Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& robot_on = SetMovieClip("robot_on", shown);
    Clip& robot_off = SetMovieClip("robot_off");
    Clip& tyoukoku_eye_open = SetMovieClip("tyoukoku_eye_open", shown);
    Clip& ojisan = SetMovieClip("ojisan", shown);
    Clip& nuigurumi = SetMovieClip("nuigurumi", shown);
    Clip& koaraAnim = SetMovieClip("koaraAnim", shown);
    Clip& koaraTapAnim = SetMovieClip("koaraTapAnim");
    Clip& hitArea_ojisan = SetMovieClipEvent("hitArea_ojisan", keeper);
    Clip& hitArea_tyoukoku = SetMovieClipEvent("hitArea_tyoukoku", statue);
    Clip& hitArea_ningyou_tree_top = SetMovieClipEvent("hitArea_ningyou_tree_top", treeTop);
    Clip& hitArea_ningyou_tree_miki = SetMovieClipEvent("hitArea_ningyou_tree_miki", treeTrunk);
    Clip& hitArea_robot = SetMovieClipEvent("hitArea_robot", robot);
    Clip& hitArea_koara = SetMovieClipEvent("hitArea_koara", koala);
    Clip& swipeArea_sleep = clip("swipeArea_sleep");
    // What the cover shows while it hides the change of scene: the hero carried off, or the koala eating.
    Clip& coverOffToTheEnclosure = clip("fade.onTheWay");
    Clip& coverKoalaEating = clip("fade.munching");

    bool isRobbotOff = false;
    bool isMoved = false; ///< The koala is answering a tap, and nothing else may happen meanwhile.

    void _start() override
    {
        fadeMng.emplace(clip("fade"));
        // The keeper and the robot stand still on their single frames, but they breathe and blink.
        for (Clip* bystander : {&ojisan, &robot_on})
            for (const auto& inner : bystander->children())
                McUtil::playAllMovieClips(*inner);
    }

    void skipOpening() override
    {
        startAtEnd(openingAnim);
        MovieClipStert(koaraAnim);
    }

    void openingStep() override
    {
        if (playOpening(openingAnim, koaraAnim))
            beginPlay();
    }

    void AtariCheck(int key) override
    {
        if (isMoved)
            return;
        switch (key) {
        case keeper: // he takes the sleeping hero, hood and all, for the koala he was looking for
            hide(hitArea_ojisan, ojisan, openingAnim, koaraTapAnim);
            show(coverOffToTheEnclosure);
            playSE("SE_NOTICE");
            beginBadEnding(takenForAKoala, bad1Anim).fadesTo(bad1Anim_after).endsBeforeLast(1);
            break;
        case statue:
            hide(hitArea_tyoukoku, tyoukoku_eye_open);
            getItem(eucalyptus);
            break;
        case treeTop:
        case treeTrunk: // the shaken tree drops its stuffed koala on the hero
            playSE("SE_NOTICE");
            hide(key == treeTop ? hitArea_ningyou_tree_top : hitArea_ningyou_tree_miki, nuigurumi,
                 openingAnim, koaraTapAnim);
            beginBadEnding(plushFalls, bad3Anim).endsBeforeLast(22);
            break;
        case robot:
            hide(hitArea_robot, robot_on);
            isRobbotOff = true;
            show(robot_off);
            for (const auto& inner : robot_off.children()) // it sputters and sags as it goes off
                McUtil::playAllMovieClips(*inner);
            playSE("SE_ROBOTTO_OFF");
            break;
        case koala:
            hide(openingAnim);
            isMoved = true;
            MovieClipStert(koaraTapAnim);
            playSE("SE_NOTICE");
            break;
        }
    }

    void playStep() override
    {
        if (isMoved && MovieClipEndCheck(koaraTapAnim))
            isMoved = false;
    }

    bool dropCheck(const Drop& drop) override
    {
        if (drop.item != eucalyptus || isMoved || !drop.on(swipeArea_sleep))
            return false;
        hide(swipeArea_sleep, openingAnim, koaraTapAnim);
        playSE("SE_NOTICE");
        if (!isRobbotOff) { // the robot smells the leaves too
            hide(robot_on);
            beginBadEnding(robotRunsAmok, bad2Anim).endsBeforeLast(20);
        } else {
            hide(koaraAnim);
            show(coverKoalaEating);
            beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(17);
        }
        return true;
    }
};

} // namespace

SORABI_STAGE(STAGE_HONMONO)

} // namespace sorabi
