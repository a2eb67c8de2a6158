/*
 * Makes a button by adding an invisible child to it and attaching the press, release and roll-out
 * handlers to that child through the click manager. The child also carries the button's state, so
 * the other calls first search the button's children for it. An accepted press stamps the time and
 * shrinks the button, and a release or a roll-out restores it. Only the release goes on to call
 * the function and then play the sound.
 */
#include "kit/ButtonManager.h"

#include "platform/Clock.h"
#include "runtime/DisplayObject.h"
#include "sound/SoundMaster.h"

namespace sorabi {
namespace {

constexpr Milliseconds doubleTapGuard{100};

} // namespace

/// The invisible rectangle that takes a button's input. It keeps the button's state, which so ends with it.
class ButtonManager::HitArea : public DisplayObject {
public:
    HitArea(const DisplayObject& button, double pressScale)
        : area_(Rect::centred({button.width(), button.height()})), pressScale_(pressScale),
          stdScaleX_(button.scaleX()), stdScaleY_(button.scaleY())
    {
    }

    std::optional<Rect> zone() const override { return area_; }

    /// The button shrinks while the area keeps its size on screen, so a press near the edge is not lost.
    void showPressed(bool pressed)
    {
        const double scale = pressed ? pressScale_ : 1;
        // The two scales cancel out: at a press scale of 0.8 the button shrinks to 0.8 and the
        // area grows to 1.25, which multiply to 1. The press scale must therefore not be 0.
        setScale(1 / scale);
        if (DisplayObject* button = parent())
            button->setScale(stdScaleX_ * scale, stdScaleY_ * scale);
    }

    /// False for a press that was ignored.
    bool endPress()
    {
        // Reading the flag also clears it, so an ignored press affects only the release or
        // roll-out that ends it.
        if (std::exchange(ignoringPress, false))
            return false;
        showPressed(false);
        return true;
    }

    std::string sound = defaultSound;
    Milliseconds oldTapTime{};
    std::optional<double> downTimeSa;
    bool ignoringPress = false;

private:
    Rect area_;
    double pressScale_;
    // The button's scale at registration. Each press and release works from it, so a scale set on
    // the button later is lost at the next press.
    double stdScaleX_;
    double stdScaleY_;
};

void ButtonManager::addEventListenerDownUp(DisplayObject& button, MyClickManager::Handler function,
                                           double scale, int key)
{
    HitArea& area = button.add<HitArea>(button, scale);
    area.oldTapTime = clock_.uptimeMs();
    // The handlers may hold the area by reference because the click manager runs none of them once
    // the area has died. They hold this manager too, so it must outlive its buttons.
    clicks_.addEventListenerDownUp(
        area, [this, &area](const PointerEvent&) { onDown(area); },
        [this, &area, function](const PointerEvent& event) { onUp(area, function, event); });
    // Rolling off only restores the size: the press ends without the function or the sound.
    clicks_.addEventListenerOut(area, [&area](const PointerEvent&) { area.endPress(); });
    clicks_.setKey(area, key);
}

void ButtonManager::changeSoundEfect(const DisplayObject& button, std::string sound)
{
    if (HitArea* area = hitAreaOf(button))
        area->sound = std::move(sound);
}

std::optional<double> ButtonManager::getTimeSa(const DisplayObject& button) const
{
    const HitArea* area = hitAreaOf(button);
    return area ? area->downTimeSa : std::nullopt;
}

ButtonManager::HitArea* ButtonManager::hitAreaOf(const DisplayObject& button)
{
    // Searched from the topmost child down, so after a second registration the newest area is the
    // one found.
    for (auto child = button.children().rbegin(); child != button.children().rend(); ++child)
        if (auto* area = dynamic_cast<HitArea*>(child->get()))
            return area;
    return nullptr;
}

void ButtonManager::onDown(HitArea& area) const
{
    const Milliseconds now = clock_.uptimeMs();
    // An ignored press does not renew the time stamp: after one accepted at 1000 ms, a press at
    // 1060 is ignored and one at 1100 counts again.
    area.ignoringPress = now - area.oldTapTime < doubleTapGuard;
    if (area.ignoringPress)
        return;
    area.showPressed(true);
    area.oldTapTime = now;
    area.downTimeSa = 0;
}

void ButtonManager::onUp(HitArea& area, const MyClickManager::Handler& function,
                         const PointerEvent& event) const
{
    if (!area.endPress())
        return;
    // Set before the function runs, so the function can already read the length of this press
    // through getTimeSa.
    area.downTimeSa = (clock_.uptimeMs() - area.oldTapTime).count();

    const auto keepAlive = area.shared_from_this(); // The function may destroy its button.
    function(event);
    // The name is read after the function has run, so a sound that the function sets is used for
    // this very release.
    sounds_.playSE(area.sound);
}

} // namespace sorabi
