/*
 * Builds the placeholder views from library clips and drives their behaviour. The rectangle is
 * only scaled and placed; the banner moves an inner child among three layouts, by timer or by tap.
 * The video view turns each button into an Ending and hands it to the callback given to open().
 * Sizes are nominal and are divided by drawnScale where a clip's own scale is set.
 */
#include "ads/MaxStubViews.h"

#include "runtime/Runtime.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

/// The views are drawn at twice their nominal size.
constexpr double drawnScale = 2;
constexpr Size mrecSize{300, 250};

struct BannerLayout {
    double scale;
    /// From 0, the top of the strip, to 1, its bottom.
    double drop;
};
// The full strip, then a banner of 70 percent at the top and one at the bottom. Both the timer and
// the tap handler take their range from the size of this array.
constexpr std::array<BannerLayout, 3> bannerLayouts{
    {{.scale = 1, .drop = 0}, {.scale = 0.7, .drop = 0}, {.scale = 0.7, .drop = 1}}};
constexpr int firstBannerLayout = 1;

void writeCaption(const DisplayObject& view, const std::string& title, std::string_view unitId)
{
    view.textField("title").setText(title);
    view.textField("unitId").setText(fmt::format("AdUnitId: {}", unitId));
}

// The rectangle at an adScale of 2 is labelled "(600x500)"; fractions are cut off.
std::string withSize(std::string_view title, Size size, double adScale)
{
    return fmt::format("{} ({}x{})", title, int(size.width * adScale), int(size.height * adScale));
}

} // namespace

MaxStubAdView::MaxStubAdView(Library& library, std::string_view title, std::string_view unitId,
                             double adScale)
    : Clip(library, "MaxStubAdView")
{
    setName(fmt::format("Max_{}x{}", mrecSize.width, mrecSize.height));
    setScale(adScale / drawnScale);
    writeCaption(*this, withSize(title, mrecSize, adScale), unitId);
}

// The width replaces the scale from the constructor. A width of 600 is twice the nominal 300, so
// the clip's scale is 1; a centre of (320, 480) then puts its top left corner at (20, 230).
void MaxStubAdView::place(Point centre, double width)
{
    const double scale = width / mrecSize.width;
    setScale(scale / drawnScale);
    setPosition(centre - Point{mrecSize.width, mrecSize.height} * (scale / 2));
}

MaxStubBannerAdView::MaxStubBannerAdView(Runtime& runtime, Random random, std::string_view title,
                                         std::string_view unitId, double adScale, int refreshSec)
    : Clip(runtime.library(), "MaxStubBannerAdView"), runtime_(runtime), random_(std::move(random)),
      adHeight_(int(BANNER_HEIGHT * adScale)), refreshSec_(refreshSec)
{
    setName(fmt::format("Max_{}x{}", BANNER_WIDTH, BANNER_HEIGHT));
    setScale(adScale / drawnScale);
    writeCaption(child("banner"), withSize(title, {BANNER_WIDTH, BANNER_HEIGHT}, adScale), unitId);
    useLayout(firstBannerLayout);
    // A tap steps through the layouts in order, 1, 2, 0, and stops the timer so that the chosen
    // one stays until startAutoChange() is called again.
    tap_ = child("banner").on(PointerEvent::Type::release, [this](const PointerEvent&) {
        stopAutoChange();
        useLayout((layout_ + 1) % int{bannerLayouts.size()});
    });
}

void MaxStubBannerAdView::startAutoChange()
{
    // The check keeps a repeated show from starting the interval afresh. Nothing prevents a draw
    // from repeating the current layout.
    if (!refresh_.active())
        refresh_ = runtime_.every(std::chrono::seconds{refreshSec_},
                                  [this] { useLayout(random_.range(0, int{bannerLayouts.size()} - 1)); });
}

void MaxStubBannerAdView::useLayout(int index)
{
    layout_ = index;
    const auto [scale, drop] = bannerLayouts.at(index);
    // The room left over, in the clip's drawn units. At a scale of 0.7 it is 640 * 0.3 = 192 by
    // 100 * 0.3 = 30, so the banner stands at x 96 and at y 0 or 30. Only the child moves; the
    // position of the strip itself belongs to the owner.
    const Point spare = Point{BANNER_WIDTH, BANNER_HEIGHT} * (drawnScale * (1 - scale));
    DisplayObject& banner = child("banner");
    banner.setScale(scale);
    banner.setPosition({spare.x / 2, spare.y * drop});
}

MaxStubVideoAdView::MaxStubVideoAdView(Runtime& runtime)
    : Clip(runtime.library(), "MaxStubVideoAdView"), runtime_(runtime)
{
    setName("Max_VIDEO_AD");
    constexpr std::pair<const char*, Ending> buttons[] = {{"crossButton", Ending::closed},
                                                          {"closeButton", Ending::closed},
                                                          {"watchedButton", Ending::rewarded},
                                                          {"stoppedButton", Ending::closed},
                                                          {"failedButton", Ending::failed}};
    for (const auto& button : buttons)
        presses_.add(child(button.first).on(PointerEvent::Type::press, [this, button](const PointerEvent&) {
            end(button.second);
        }));
}

void MaxStubVideoAdView::open(std::string_view title, std::string_view unitId, bool rewarded,
                              CloseCallback onClose)
{
    writeCaption(*this, fmt::format("{} (VideoAd)", title), unitId);
    // Stopping early counts as closed, without a reward. The buttons not mentioned here serve both
    // kinds of video.
    child("closeButton").setVisible(!rewarded);
    child("watchedButton").setVisible(rewarded);
    child("stoppedButton").setVisible(rewarded);
    onClose_ = std::move(onClose);

    // The game stops all timelines while a video plays, so the film needs a clock of its own.
    clip("film").gotoAndPlay(1);
    projector_ = runtime_.every(Milliseconds{1000 / Runtime::designFrameRate}, [this] {
        // While the runtime's frame rate is not 0 it moves the film itself, and a step from here
        // would come on top of that.
        if (runtime_.frameRate() == 0)
            advanceTree(*this);
    });
}

// The clock and the stored callback are cleared before the call, because the callback may lead to
// another open(), whose new clock and callback must survive. A second press finds no callback and
// does nothing.
void MaxStubVideoAdView::end(Ending ending)
{
    projector_.cancel();
    if (const auto onClose = std::exchange(onClose_, nullptr))
        onClose(ending);
}

} // namespace sorabi
