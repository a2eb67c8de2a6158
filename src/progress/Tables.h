#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sorabi {

class TextManager;

/// The game's fixed content: stages, hints and stickers. Each data file is parsed on first need; one without
/// records, or with a short one, throws `DataFileError`. Stages, hints and stickers count from 1, and a
/// number outside its table gives 0 or the empty text.
class Tables {
public:
    // Stage states. A stage counts as cleared from STEP_CLEAR_TAIKI on.
    static constexpr int STEP_MIKAIHO = 0;     ///< Locked.
    static constexpr int STEP_KAIHO_TAIKI = 1; ///< Unlocked; the select screen has yet to show that.
    static constexpr int STEP_NEW = 2;         ///< Wears the new mark.
    static constexpr int STEP_TAIKI = 3;       ///< Has been started.
    static constexpr int STEP_CLEAR_TAIKI = 4; ///< Cleared; the select screen has yet to stamp it.
    static constexpr int STEP_CLEAR = 5;

    // Sticker states. A sticker counts as got from STICKER_STEP_KAIHO on.
    static constexpr int STICKER_STEP_MIKAIHO = 0;
    static constexpr int STICKER_STEP_HINT_KAIHO = 1; ///< Only its hint is unlocked.
    static constexpr int STICKER_STEP_KAIHO = 100;    ///< Got, and still new in the book.
    static constexpr int STICKER_STEP_CHECKED = 101;

    static constexpr int maxHints = 3;

    explicit Tables(const TextManager& texts) : texts_(texts) {}

    /// Called once, from inside the stage parse; the progress model fills its records then.
    std::function<void()> onStagesParsed;
    /// The stage count; 0 until the stage table is parsed.
    int maximumStageNum = 0;

    // The stage getters start the stage parse.
    int getStageNum();
    const std::string& getStageTag(int stageNo) { return stage(stageNo).tag; }
    const std::string& getStageName(int stageNo) { return stage(stageNo).title; }
    /// The number of screens that the stage spans, and the one it starts on.
    int getStageTile(int stageNo) { return stage(stageNo).tile; }
    int getStageTileStandard(int stageNo) { return stage(stageNo).firstTile; }
    bool getStageIsMoveBtn(int stageNo) { return stage(stageNo).isMoveBtn > 0; }
    int getStageIsUpDownBtn(int stageNo) { return stage(stageNo).isUpDownBtn; }
    int getStageIsStartBtn(int stageNo) { return stage(stageNo).isStartBtn; }
    /// Position codes of the clear stamp and the new mark on the stage's frame.
    int getClearPos(int stageNo) { return stage(stageNo).clearPos; }
    int getNewPos(int stageNo) { return stage(stageNo).newPos; }
    /// The stage's slot in the saved lists.
    static int getSaveKanriNo(int stageNo) { return stageNo; }

    // The sticker getters parse nothing: before the stage parse the book is empty. Global sticker numbers run
    // through the stages in order.
    int getStickerNum(int stageNo) const;
    int getStickerMax() const { return static_cast<int>(stickers_.size()); }
    int getStickerStageNo(int stickerNo) const { return sticker(stickerNo).stageNo; }
    /// The sticker's number within its stage.
    int getStickerLocalNo(int stickerNo) const { return sticker(stickerNo).localNo; }
    /// The global number of a stage's sticker; 0 when it has no such sticker.
    int getStickerNo(int stageNo, int localNo) const;
    const std::string& getStickerName(int stickerNo) const { return sticker(stickerNo).title; }
    const std::string& getStickerHint(int stickerNo) const { return sticker(stickerNo).hint; }
    int getStickerRarity(int stickerNo) const { return sticker(stickerNo).rarity; }

    int getHintNum(int stageNo);
    /// Rich text; "none" for a hint that the stage's record leaves out.
    const std::string& getHintContent(int stageNo, int hintNo);
    /// The stage of a record of the hint file; the stage count + 1 when its tag names none.
    int getHintStageNo(int recordNo);

    void loadStageData();
    void loadStickerNameData();
    /// Rows of direction, type and cumulative time.
    const std::vector<std::vector<double>>& GetVilsData();
    static std::string convertNum(int number, int width);

private:
    struct Stage {
        std::string tag;
        std::string title;
        int tile = 0;
        int firstTile = 0;
        int isMoveBtn = 0;
        int isUpDownBtn = 0;
        int isStartBtn = 0;
        int clearPos = 0;
        int newPos = 0;
    };
    struct Sticker {
        int stageNo = 0;
        int localNo = 0;
        std::string title;
        std::string hint;
        int rarity = 0;
    };
    struct Hints {
        std::string tag;
        std::vector<std::string> texts;
    };

    const Stage& stage(int stageNo);
    const Sticker& sticker(int stickerNo) const;
    const std::vector<Hints>& hintRecords();
    const std::vector<std::string>& hintsOf(int stageNo);

    const TextManager& texts_;
    std::vector<Stage> stages_;
    std::vector<Sticker> stickers_;
    std::vector<Hints> hints_;
    std::vector<std::vector<double>> virusRows_;
};

} // namespace sorabi
