/*
 * Runs the title as a small state machine. Listeners only note a request in btnFlg; _loop() takes
 * it out once a frame and acts on it while the title waits for input. On a first run the start
 * button leads through a fade and a pause into GameScene, otherwise straight to SelectScene. Over
 * a stage, tutorialSet() blanks the title, the caller steps tutorialAlpha(), and tutorialEnd()
 * hands over to _loop(), which plays the robot and then gives the start button back.
 */
#include "menu/TitleMC.h"

#include "ads/AdManager.h"
#include "app/Main.h"
#include "app/SceneController.h"
#include "kit/ButtonManager.h"
#include "kit/McUtil.h"
#include "menu/LinePop.h"
#include "progress/Pro.h"
#include "services/SysUtil.h"
#include "sound/SoundMaster.h"

namespace sorabi {

namespace {

constexpr double fadeStep = 0.05;
constexpr double firstRunSkyAlpha = 0.85;
constexpr double linkPressScale = 0.95;
constexpr double lingerSeconds = 1.5;
constexpr int idleFramesBeforeRobot = 24;
constexpr int robotActFrame = 2;
constexpr int musicFadeMs = 1500;

void addAlpha(DisplayObject& object, double amount)
{
    object.setAlpha(object.alpha() + amount);
}

} // namespace

TitleMC::TitleMC(Main& application) : Clip(application.library(), "TitleMC"), main(application)
{
    setName("_titleMC");
    const Pro& pro = main.pro();
    // The flag is set until the tutorial is finished. A first run therefore lacks the robot and
    // the footer buttons, and a later run lacks the arriving logo, whose clips are stopped as well
    // as hidden.
    if (pro.getTutorialFlg()) {
        for (const auto* name : {"atari_robo", "_hiTutorialMaeMC", "footerMC._lineBtn", "footerMC._prBtn"})
            child(name).hide();
    } else {
        McUtil::stopAllMovieClips(child("_titleLogoMaeMC"));
        child("_titleLogoMaeMC").hide();
    }
    for (const auto* name : {"_titleLogoMC", "_haikeiMC", "_stageHaikeiMC", "_hiTutorialMaeMC"})
        McUtil::disableTap(child(name));

    popups_.regist<LinePop>(main);
    popups_._init();

    // Moves the logo up and the footer down by the margins that Pro reports. tutorialSet() relies
    // on this shift when it moves the logo back.
    child("_titleLogoMC").setY(child("_titleLogoMC").y() - pro.topSa());
    child("footerMC").setY(child("footerMC").y() + pro.bottomSa());

    addButton("_startBtn", Request::start, 1);
    addButton("footerMC._prBtn", Request::privacy, linkPressScale);
    addButton("footerMC._lineBtn", Request::invitation, linkPressScale);
    // The robot is registered with the click manager, so unlike the buttons it gets no press
    // scale.
    main.myClickManager().addEventListener(child("atari_robo"),
                                           [this](const auto&) { btnFlg = Request::robot; });

    if (pro.TEST_MODE == Pro::TEST_JIZEN_YOTAKU_MODE)
        child("footerMC._lineBtn").hide();
}

// The listener does no work itself, so a press never changes the scene or opens a popup from
// inside the event. If two presses fall between two frames, the later one wins.
void TitleMC::addButton(std::string_view path, Request request, double pressScale)
{
    main.buttonManager().addEventListenerDownUp(
        child(path), [this, request](const auto&) { btnFlg = request; }, pressScale);
}

void TitleMC::titleTutorialSet()
{
    if (!main.pro().getTutorialFlg())
        return;
    child("_titleLogoMC").hide();
    McUtil::stopAllMovieClips(child("_titleLogoMC"));
    Clip& arrival = clip("_titleLogoMaeMC");
    arrival.show();
    arrival.gotoAndPlay(1);
    McUtil::playAllMovieClips(arrival);
    // At fadeStep a frame, 0.85 is gone after about 17 frames, a little before a logo that starts
    // at 1 and needs about 20.
    child("_haikeiMC").setAlpha(firstRunSkyAlpha);
}

void TitleMC::_loop()
{
    popups_.play_loop();
    // Emptied on every frame, whatever the step, so a press made during a fade or a pause is
    // dropped and does not fire later.
    const Request request = std::exchange(btnFlg, Request::none);

    using enum Step;
    switch (animStat) {
    case STEP_END:
        break;
    case STEP_TAIKI:
        waitForInput(request);
        break;
    case STEP_KESI_DELAY:
        tutorialAlpha(true);
        // This logo is one of the parts that tutorialAlpha(true) fades, and it serves as the
        // measure for all of them.
        if (child("_titleLogoMaeMC").alpha() <= 0) {
            // STEP_TUTO_DELAY counts with the same field, so it must start from zero here.
            delayCnt = 0;
            animStat = STEP_DELAY;
        }
        break;
    case STEP_DELAY:
        // At 30 frames a second this waits 45 frames. The step changes before the scene does, so
        // the change is asked for only once.
        if (++delayCnt >= static_cast<int>(main.fps * lingerSeconds)) {
            animStat = STEP_END;
            main.pro().setStageSelectNo(1);
            main.sceneController().toScene(SceneClass::GameScene);
        }
        break;
    case STEP_TUTO_DELAY:
        if (++delayCnt >= main.fps)
            animStat = STEP_FIRST_ANIM;
        break;
    case STEP_FIRST_ANIM:
        animStat = STEP_SH_DELAY;
        clip("_hiTutorialMaeMC").gotoAndPlay(robotActFrame);
        break;
    case STEP_SH_DELAY:
        fadeStartButtonIn();
        break;
    }
}

void TitleMC::waitForInput(Request request)
{
    // The order of the tests matters: the count stands still while the advertisement is up. A
    // press does not set it back; if one arrives on the 24th frame, the robot acts on the next
    // frame without a request.
    if (idleFrames_ && !main.adManager().isShownJishaZengamen() && ++*idleFrames_ >= idleFramesBeforeRobot &&
        request == Request::none) {
        idleFrames_.reset();
        request = Request::robot;
    }
    switch (request) {
    case Request::none:
        break;
    case Request::start:
        start();
        break;
    case Request::privacy:
        main.sysUtil().openPrivacyPolicy();
        break;
    case Request::invitation:
        popups_.openPopUp<LinePop>();
        break;
    case Request::robot:
        playRobot();
        break;
    }
}

void TitleMC::start()
{
    // Comes first, so that nothing on the title can be pressed during the fade or the change of
    // scene.
    McUtil::disableTap(*this);
    if (main.pro().getTutorialFlg()) {
        animStat = Step::STEP_KESI_DELAY;
        return;
    }
    animStat = Step::STEP_END;
    main.sceneController().toScene(SceneClass::SelectScene);
    if (tutoFlg)
        main.soundMaster().stopFadeBGM(musicFadeMs);
}

void TitleMC::playRobot()
{
    Clip& robot = clip("_hiTutorialMaeMC");
    // Frame 1 is the resting pose. The test keeps a second press from restarting an act under way,
    // and a hidden robot from acting at all.
    if (robot.visible() && robot.currentFrame() == 1) {
        robot.gotoAndPlay(robotActFrame);
        // An act that the player asked for also cancels the automatic one.
        idleFrames_.reset();
    }
}

void TitleMC::fadeStartButtonIn()
{
    Clip& button = clip("_startBtn");
    addAlpha(button, fadeStep);
    // The button starts at 0 from tutorialSet() and takes about 20 frames. The sum may end
    // slightly above 1, hence the exact value set below.
    if (button.alpha() <= 1)
        return;
    animStat = Step::STEP_TAIKI;
    button.gotoAndPlay(1);
    button.setAlpha(1);
    McUtil::enableTap(button);
}

// Call it once per title: each call moves the logo down by topSa again.
void TitleMC::tutorialSet()
{
    show();
    McUtil::stopAllMovieClips(*this);
    // Must follow the stop of all clips, which would halt the sky too.
    McUtil::playAllMovieClips(child("_haikeiMC"));
    for (const auto* name : {"_startBtn", "footerMC._prBtn", "footerMC._lineBtn"}) {
        child(name).setAlpha(0);
        McUtil::disableTap(child(name));
    }
    for (const auto* name :
         {"_haikeiMC", "_footerHaikeiMC", "_stageHaikeiMC", "_titleLogoMaeMC", "_hiTutorialMaeMC"})
        child(name).setAlpha(0);
    DisplayObject& logo = child("_titleLogoMC");
    logo.show();
    logo.setY(logo.y() + main.pro().topSa());
    tutoFlg = true;
}

// Fading in touches three parts only; the start button has its own fade later, and the footer
// buttons stay at 0.
void TitleMC::tutorialAlpha(bool fadeOut)
{
    for (const auto* name : {"_haikeiMC", "_footerHaikeiMC", "_hiTutorialMaeMC"})
        addAlpha(child(name), fadeOut ? -fadeStep : fadeStep);
    if (fadeOut)
        for (const auto* name :
             {"_titleLogoMaeMC", "_titleLogoMC", "_startBtn", "footerMC._prBtn", "footerMC._lineBtn"})
            addAlpha(child(name), -fadeStep);
}

// Sets full alpha outright, so the result does not depend on how many fade-in steps the caller
// made.
void TitleMC::tutorialEnd()
{
    for (const auto* name : {"_haikeiMC", "_footerHaikeiMC", "_titleLogoMC"})
        child(name).setAlpha(1);
    animStat = Step::STEP_TUTO_DELAY;
}

} // namespace sorabi
