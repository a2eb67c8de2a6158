// The vocabulary that STAGE_BASE gives its stages: waits, items, sounds, fades and buttons.

#include "play/STAGE_BASE.h"

#include "app/Main.h"
#include "runtime/Runtime.h"
#include "sound/SoundMaster.h"
#include "sound/SoundTable.h"

#include <algorithm>

namespace sorabi {

// Reports each rest on the last frame once. endsReported_ remembers the clip by address, and
// insert gives true just for the first call. The entry goes when a call finds the clip hidden,
// playing or on another frame, so a replay is reported again only if some call fell in between.
bool STAGE_BASE::justEnded(const Clip& clip)
{
    if (MovieClipEndCheck(clip))
        return endsReported_.insert(&clip).second;
    endsReported_.erase(&clip);
    return false;
}

// Carries ticks into seconds: true on the call that completes a second, when dlyfrm returns to 0.
bool STAGE_BASE::countTick()
{
    if (++dlyfrm < ticksPerSecond)
        return false;
    dlyfrm = 0;
    ++dlysec;
    return true;
}

// Each call advances the shared counters by a tick, so a second call in the same tick makes the
// wait run twice as fast. dlysec is not cleared here: once the duration is reached the answer
// stays true until the counter is reset.
bool STAGE_BASE::counted(std::chrono::seconds duration)
{
    countTick();
    return dlysec >= duration.count();
}

// getItemNo holds a single number, so a second item taken before it is read replaces the first.
// getNoPopItem appends to a list instead.
void STAGE_BASE::getItem(int itemNo)
{
    ITEM_GET_ARR.set(itemNo);
    getItemNo = itemNo;
}

void STAGE_BASE::getNoPopItem(int itemNo)
{
    ITEM_GET_ARR.set(itemNo);
    getNoPopItemNoArr.push_back(itemNo);
}

// The made item leads the list and the ingredients follow: making 5 from 2 and 3 gives {5, 2, 3}.
// The ingredients keep their bits in ITEM_GET_ARR.
void STAGE_BASE::combineItems(int made, std::initializer_list<int> ingredients)
{
    ITEM_GET_ARR.set(made);
    GOSEI_ARR = {made};
    GOSEI_ARR.insert(GOSEI_ARR.end(), ingredients);
}

// Item numbers run from 1 to ITEM_NUM. The range is tested before the index, so 0 or a negative
// number gives false.
bool STAGE_BASE::getHaveItem(int itemNo) const
{
    return itemNo > 0 && itemNo <= ITEM_NUM && ITEM_GET_ARR[itemNo];
}

void STAGE_BASE::playSE(std::string_view name)
{
    main.soundMaster().playSE(name);
}

void STAGE_BASE::stopSE(std::string_view name)
{
    main.soundMaster().stopSE(name);
}

void STAGE_BASE::stopSEAll()
{
    main.soundMaster().stopSEAll();
}

void STAGE_BASE::playBGM(std::string_view name)
{
    main.soundMaster().playBGM(name);
}

void STAGE_BASE::stopBGM()
{
    main.soundMaster().stopBGM();
}

void STAGE_BASE::stopFadeBGM(std::chrono::milliseconds duration)
{
    main.soundMaster().stopFadeBGM(static_cast<int>(duration.count()));
}

namespace {

constexpr std::string_view stopPrefix = "STOP_";

bool registered(std::span<const SoundEntry> table, std::string_view name)
{
    return std::ranges::find(table, name, &SoundEntry::name) != table.end();
}

} // namespace

// Accepts the labels that soundControl can act on, and has to change along with it. STOP_ is cut
// off before the lookup and an SE_ name must remain, so a STOP_BGM_ label is refused.
bool STAGE_BASE::knowsSound(std::string_view name)
{
    if (name == "SE_STOP" || name == "FADE_BGM")
        return true;
    if (name.starts_with("BGM_"))
        return registered(musicTable(), name);
    if (name.starts_with(stopPrefix))
        name.remove_prefix(stopPrefix.size());
    return name.starts_with("SE_") && registered(effectTable(), name);
}

void STAGE_BASE::soundControl(std::string_view label)
{
    // Must be tested before the SE_ prefix, which it also bears, or it would be played as an
    // effect. A label that fits no branch is ignored.
    if (label == "SE_STOP")
        stopSEAll();
    else if (label == "FADE_BGM")
        stopFadeBGM();
    else if (label.starts_with("SE_"))
        playSE(label);
    else if (label.starts_with("BGM_"))
        playBGM(label);
    else if (label.starts_with(stopPrefix))
        stopSE(label.substr(stopPrefix.size()));
}

DisplayObject& STAGE_BASE::whiteFade()
{
    constexpr Point backdropCorner{-120, -150};
    constexpr Argb white = 0xffffffff;
    const BitmapData sheet{main.runtime().graphics(), static_cast<int>(width()), static_cast<int>(height()),
                           white};
    auto& cover = add<DisplayObject>("whiteFade");
    cover.add<Bitmap>(sheet).setPosition(backdropCorner);
    return cover;
}

// Meant to be called on every tick of the change. The clips are swapped in FADE_MODE_RETURN, and
// the new one is set playing in FADE_MODE_ANIMSTART. A fade manager must exist by the time the
// first clip reaches its trigger frame.
void STAGE_BASE::coverFade(Clip& from, Clip& to, int framesBeforeLast)
{
    if (beforeLast(from, framesBeforeLast))
        fadeMng.value().fadeStart();
    if (fadeIs(FADE_MODE_RETURN)) {
        from.hide();
        to.show();
    }
    if (fadeIs(FADE_MODE_ANIMSTART))
        MovieClipStert(to);
}

bool STAGE_BASE::coverFirstRisen()
{
    // The mode is tested before fadeMng is dereferenced. coverHasRisen_ then makes this true once,
    // however many fades follow.
    if (coverHasRisen_ || !fadeIs(FADE_MODE_UP) || !fadeMng->isFadeAlpha)
        return false;
    fadeMng->isFadeAlpha = false;
    coverHasRisen_ = true;
    return true;
}

void STAGE_BASE::setRightLeftBtn(Clip& right, Clip& left)
{
    rightButton = &right;
    leftButton = &left;
}

void STAGE_BASE::setUpDownBtn(Clip& up, Clip& down)
{
    upButton = &up;
    downButton = &down;
}

void STAGE_BASE::setHeaderFooter(Clip& header, Clip& footer)
{
    headerMC = &header;
    footerMC = &footer;
}

// The flag is set even when the stage has no such button, because TileSlider reads it when it
// decides which buttons to show after a slide.
void STAGE_BASE::offerMove(Side side)
{
    isMoveButtonVisible = true;
    if (Clip* button = side == Side::right ? rightButton : leftButton)
        button->show();
}

// isMoveButtonVisible keeps its value, so TileSlider may show the buttons again at its next check.
void STAGE_BASE::hideMoveButtons()
{
    for (Clip* button : {leftButton, rightButton, upButton, downButton})
        if (button)
            button->hide();
}

void STAGE_BASE::startBtnEnabled(bool on)
{
    constexpr double dimmedAlpha = 0.6;
    if (!startBtn)
        return;
    // TileSlider::endSlide takes an alpha of exactly 1 as the sign that the button is enabled, so
    // the two must agree. Enabling also reveals a hidden button, while disabling leaves visibility
    // as it is.
    startBtn->setAlpha(on ? 1 : dimmedAlpha);
    if (on) {
        McUtil::enableTap(*startBtn);
        startBtn->show();
    } else {
        McUtil::disableTap(*startBtn);
    }
}

} // namespace sorabi
