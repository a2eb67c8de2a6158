#pragma once

#include "progress/ProgressEvents.h"
#include "progress/Tables.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sorabi {

struct AppState;
class BaseSharedObject;
class Image;
class MySoundManager;
class SaveValue;

/// The player's progress: stage states, stickers, hints, prompts and sound settings, mirrored into the save
/// store. States are the constants of `Tables`.
///
/// The per-stage records are filled when the stage table is first parsed. Whatever needs them starts that
/// parse; the other readers answer as for an empty book until then.
class Pro {
public:
    static constexpr int COMPLETE_KAIHO_CNT = 100; ///< Stickers that open the bonus stage.
    static constexpr int HITOWAKU_MAX = 5;         ///< Stages on a page of the select screen.
    static constexpr int TEST_JIZEN_YOTAKU_MODE = 50;
    /// The key that a save holds, at 1, from the first run on. Without it the save is new.
    static constexpr std::string_view iniKey = "ini";

    /// Reads no key yet. The screen must have been measured.
    Pro(const AppState& app, BaseSharedObject& store, Tables& tables, MySoundManager& sound,
        ProgressEvents& events);
    ~Pro();
    Pro(const Pro&) = delete;
    Pro& operator=(const Pro&) = delete;

    // Build switches.
    int NOAD_MODE = 0;
    int TEST_MODE = 0; ///< Above 0: skips the tutorial and starts a new save from a preset.

    /// Writes a first run's defaults, then loads the scalars.
    void createPlayData();
    /// The fill. The stage parse calls it.
    void addToPlayData();
    /// Takes the pending write, if any. The play and select screens end their frames with it.
    void _loop();

    // Stages.
    int STAGE_MAX = 100; ///< The stage count, once filled.
    int checkStageStat(int stageNo) const;
    /// Indexed by stage number.
    std::vector<int> checkStageStatAll() const;
    /// Applies only a step forward that the game knows; anything else leaves the state as it is.
    void changeStageStat(int stageNo, int state);
    /// Never starts the fill: the tutorial relies on its stage being chosen while it still reads as locked.
    void setStageSelectNo(int stageNo);
    int getStageSelectNo() const { return stageSelectNo_; }
    int getLastStageNo();
    /// How many regular stages are not cleared yet, and the first of them (0 for none).
    int GetNokoriStage() const;
    int GetLastStage() const;
    /// Whether at least that many stages are cleared.
    bool checkInterConditions(int limit = 3) const;

    // Stickers, by global number unless a stage is named.
    int getStickerMAX() const { return tables_.getStickerMax(); }
    /// The name of the sticker's picture, such as "NINZIN_STICKER_2".
    std::string getStickerTag(int stickerNo);
    int getStickerStat(int stickerNo) const;
    int getStickerStatLocal(int stageNo, int localNo);
    int getStickerLocal(int stickerNo) const { return tables_.getStickerLocalNo(stickerNo); }
    /// A 0, followed by the global numbers of the stage's stickers that are still in state 0.
    std::vector<int> getStageSticker(int stageNo) const;
    /// The number of stickers got: of one stage, of the whole book, and the latter without starting the fill.
    int getNokoriEndCount(int stageNo);
    int getStickerNum();
    int getStickerGetMAX() const;
    void setStickerStatWatch(int stickerNo);
    void setStickerHintKaiho(int stickerNo);

    // Hints.
    bool getHintKaihoFlg(int stageNo, int hintNo);
    /// Saves at once.
    void setHintKaihoFlg(int stageNo, int hintNo);

    // Endings, all of the chosen stage.
    /// Applies "CLEAR", or "BAD" and the ending's number: stickers, stage states, unlocks and events.
    void setEndFlg(std::string_view endTag);
    /// Awards a sticker by its number within the stage.
    void setStickerStatGameScene(int localNo);
    void tutorialEnd();
    void tutorialBadEnd();
    void lastStageEnd();
    void stickerArrReset() { RESULT_STICKER_ARR.clear(); }
    bool getnewflg() const { return newgetFlg_; }
    void resetnewflg() { newgetFlg_ = false; }
    std::vector<int> RESULT_STICKER_ARR;     ///< Awarded in this play: global numbers, ascending.
    std::vector<int> RESULT_NEW_STICKER_ARR; ///< Those of them that were new.
    int resultNo = 0;                        ///< The number of the last ending.

    // Prompts. Their flags are 0 not shown yet, 1 shown once, 100 finished.
    bool getReviewTiming() const;
    bool getKoukokuTiming() const;
    bool getCompTiming() const;
    bool getKokutiTiming();
    int getReviewFlg() const { return reviewFlg_; }
    void setReviewFlg(int value);
    void setKoukokuFlg(int value);
    void setCompPopFlg(int value);
    int getFirstKokutiFlg() const { return kokutiFlg_; }
    void firstEndKokutiFlg();

    // What the screens hand to each other. Only the tutorial flag is saved.
    /// True until the tutorial has been cleared.
    bool getTutorialFlg() const { return !tutorialDone_; }
    bool getRetryFlg() const { return isRetryFlg_; }
    void setRetryFlg(bool retry) { isRetryFlg_ = retry; }
    const std::string& getSceneChangeTimingFlg() const { return sceneChangeTiming_; }
    void setSceneChangeTimingFlg(std::string text) { sceneChangeTiming_ = std::move(text); }
    /// A stage was cleared since the interstitial check last looked.
    bool getInterClearFlg() const { return interClearFlg_; }
    void resetInterClearFlg() { interClearFlg_ = false; }
    bool interSkip = false; ///< Cancels the next interstitial.
    int GameStepFlg = 0;    ///< The checkpoint inside a stage of several parts.
    int lastStickerPage = 1;
    std::shared_ptr<const Image> bitmapPhoto;

    // Settings: change them, then call soundSave(). Switches are 1 on, 2 off; volumes are in percent.
    int isBGMFlg = 1;
    int isSEFlg = 1;
    int isBGMVol = 100;
    int isMasterVol = 100; ///< The music slider.
    int isSEVol = 100;
    int isStickerFlg = 1; ///< 1: a result lists all its stickers; 2: only the new ones.
    int stageBGMVol = 100;
    void soundSave();
    void StageVolSet();
    void StageVol(double volume);
    void resetVol();

    // Layout on tall and wide screens.
    int topSa() const { return displayTopSa_; }
    int bottomSa() const { return displayBottomSa_; }
    /// The left and top edge of the visible area.
    int getStdX() const;
    int getStdY() const;

private:
    struct StageRecord {
        int state = Tables::STEP_MIKAIHO;
        std::array<bool, Tables::maxHints + 1> hints{};
        std::vector<int> stickers; ///< By local number.
    };

    // The regular stages are followed by the finale and the bonus stage.
    int regularStages() const { return STAGE_MAX - 2; }
    int finalStage() const { return STAGE_MAX - 1; }

    void needRecords();
    void writeFirstRunDefaults();
    void writeFirstLists();
    StageRecord readRecord(int stageNo) const;
    void saveRecords();
    SaveValue& savedEntry(const std::string& key, int stageNo);
    void setSaved(int& field, std::string_view key, int value);

    bool hasStage(int stageNo) const;
    bool hasHint(int stageNo, int hintNo) const;
    bool isCleared(int stageNo) const { return checkStageStat(stageNo) >= Tables::STEP_CLEAR_TAIKI; }
    int countCleared(int upToStage) const;
    void setStickerState(int stickerNo, int state);

    void applyBadEnding(int endingNo);
    void applyClear();
    void unlockNextStage();
    void unlockBonusStage();
    void reportNewStickers();

    const AppState& app_;
    BaseSharedObject& store_;
    Tables& tables_;
    MySoundManager& sound_;
    ProgressEvents& events_;

    std::vector<StageRecord> stages_; ///< By stage number.
    bool filled_ = false;
    bool writePending_ = false;

    int stageSelectNo_ = 0;
    int lastStageNo_ = 0;
    bool tutorialDone_ = false;
    int reviewFlg_ = 0;
    int koukokuFlg_ = 0;
    int compPopFlg_ = 0;
    int kokutiFlg_ = 0;
    bool kokutiAnswered_ = false;
    bool isRetryFlg_ = false;
    bool interClearFlg_ = false;
    bool newgetFlg_ = false;
    std::string sceneChangeTiming_;
    int displayTopSa_ = 0;
    int displayBottomSa_ = 0;
};

} // namespace sorabi
