#pragma once

#include "app/IFScene.h"
#include "play/STAGE_BASE.h"

namespace sorabi {

/// The screen on which one stage is played. It hosts the chosen stage as its lowest layer and drives it, the
/// parts around it and the popups from one tick. Input handlers only store a value for the next tick.
class GameScene : public IFScene {
public:
    /// Finds a stage class by its name, "stage.STAGE_" and the tag; null when there is none.
    using StageFinder = std::function<StageClass(std::string_view name)>;

    struct Outcome {
        std::string endTag;
        int stageTicks = 0; ///< The stage's tick that posted it.
    };

    GameScene(Main& application, StageFinder findStage);
    ~GameScene() override;

    void _start() override;
    void play_loop() override;
    void _delete() override;
    void _taiki() override;
    void _chudan() override { pauseStage(); }
    void _active() override;

    /// Null before the start, and when the stage has no class.
    STAGE_BASE* stage() const { return gameMC.get(); }
    /// The numbers of the items in the bar, from the left.
    std::vector<int> items() const;
    /// None until the stage has posted its end tag.
    const std::optional<Outcome>& outcome() const { return outcome_; }

private:
    enum class Button {
        none,
        BUTTON_SOUND,
        BUTTON_MENU,
        BUTTON_CAMERA,
        BUTTON_RIGHT,
        BUTTON_LEFT,
        BUTTON_START
    };
    struct Parts;

    void changeDispPos();
    void addButtons();
    bool isCoveredByAd() const;
    void pauseStage();
    void releaseStage();
    void gameLoop(Button button);
    void takeEnding();
    void act(Button button);

    StageFinder findStage_;
    Clip& cameraBtn;
    std::shared_ptr<STAGE_BASE> gameMC;
    std::unique_ptr<Parts> parts_; ///< Present together with the stage.
    Button btnFlg = Button::none;
    bool systemStopFlg = false; ///< An advertisement or the system has paused the stage.
    std::optional<Outcome> outcome_;
};

} // namespace sorabi
