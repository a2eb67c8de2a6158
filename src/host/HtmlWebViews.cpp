/*
 * Runs a small web view on the display tree: it fetches a page over HTTP, lays it out as an
 * HtmlPage and shows it as a bitmap in a pane. The pictures and style sheets that a layout refers
 * to are fetched in turn, and their arrival causes another layout, which may bring up further
 * references. Pointer events either scroll the page or follow a link. Handlers may destroy the
 * view, so after calling one the code checks a WeakRef before it touches the view again.
 */
#include "host/HtmlWebViews.h"

#include "base/Device.h"
#include "base/Url.h"
#include "host/HtmlPage.h"
#include "platform/Http.h"
#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace sorabi {
namespace {

/// A press that moves further than this scrolls the page and taps nothing.
constexpr double tapTolerance = 12;
// Counts finished and failed requests too, since they stay in resourceCalls_ until stop() clears
// it.
constexpr std::size_t mostResources = 64;

bool isHttp(const std::string& url)
{
    const auto parts = Url::parse(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https");
}

/// Calls a copy, because a handler may destroy the view that holds it.
template <class Handler, class... Args>
void notify(Handler handler, const Args&... args)
{
    if (handler)
        handler(args...);
}

class HtmlWebView : public WebView, public Watchable {
public:
    HtmlWebView(Runtime& runtime, Http& http, bool inDesignUnits, Events events)
        : runtime_(runtime), http_(http), inDesignUnits_(inDesignUnits), events_(std::move(events))
    {
        using enum PointerEvent::Type;
        input_.add(pane_->on(press, [this](const PointerEvent& event) {
            // The scroll at the time of the press is kept, so each move is worked out from the
            // start and no rounding adds up.
            drag_ = Drag{event.screen, scroll_};
        }));
        input_.add(pane_->on(move, [this](const PointerEvent& event) { dragTo(event.screen); }));
        input_.add(pane_->on(click, [this](const PointerEvent& event) { tapAt(event.screen); }));
        // Once the pointer has left the pane, further moves are ignored until the next press.
        input_.add(pane_->on(rollOut, [this](const PointerEvent&) { drag_.reset(); }));
    }
    // The display tree shares ownership of the pane and would go on showing it.
    ~HtmlWebView() override { pane_->removeFromParent(); }

    void setViewPort(const Rect& area) override
    {
        // The area is in screen pixels unless inDesignUnits_ is set, so it is brought back to the
        // display tree's units through the inverse matrix.
        const Rect placed =
            inDesignUnits_ ? area : runtime_.screenToPixels().inverted().value_or(Matrix{}).apply(area);
        pane_->setPosition({placed.x, placed.y});
        // A parked view keeps its layout, and costs nothing to draw.
        if (area.y < 0)
            return pane_->removeFromParent();
        runtime_.root().addChild(pane_);
        const Size size{std::round(placed.width), std::round(placed.height)};
        // Sizes are compared after rounding, so moving the view or changing it by a fraction of a
        // pixel does not cost a layout.
        if (std::exchange(size_, size) != size)
            layOut();
    }

    void setVisible(bool visible) override { pane_->setVisible(visible); }

    bool loadURL(const std::string& url) override
    {
        if (!isHttp(url))
            return false;
        // Drops the calls for the previous page before the new one is requested.
        stop();
        pageCall_ =
            http_.send({.url = url}, [this, url](const HttpResponse& response) { receive(url, response); });
        return true;
    }

    void stop() override
    {
        pageCall_.reset();
        resourceCalls_.clear();
    }

    std::string title() const override { return page_ ? page_->title() : ""; }
    std::string location() const override { return location_; }

private:
    struct Drag {
        Point from;
        double scroll;
        bool scrolled = false;
    };

    void receive(const std::string& url, const HttpResponse& response)
    {
        // After a failure the page that was there stays on show.
        if (!response.ok())
            return notify(events_.error, response.error);
        // The address in the response is preferred to the one requested, because relative links
        // are resolved against it.
        location_ = response.url.empty() ? url : response.url;
        html_ = response.body;
        resources_.clear();
        scroll_ = 0;
        // The layout comes before the notifications, so a handler that asks for the title gets the
        // new page's.
        layOut();

        const WeakRef<HtmlWebView> alive{*this};
        notify(events_.locationChanged, location());
        if (alive)
            notify(events_.complete);
    }

    void layOut()
    {
        if (!html_)
            return;
        // Starts afresh with all that has arrived so far. The fetches below may lead back here,
        // but this ends, as fetch() asks for an address once per page and for a limited number in
        // all.
        page_ = std::make_shared<HtmlPage>(*html_, location_, resources_, size_);
        for (const std::string& url : page_->references())
            fetch(url);
        // Paints the new layout, and pulls the offset back if the page has become shorter.
        scrollTo(scroll_);
    }

    void fetch(const std::string& url)
    {
        if (!isHttp(url) || resourceCalls_.contains(url) || resourceCalls_.size() >= mostResources)
            return;
        resourceCalls_[url] = http_.send({.url = url}, [this, url](const HttpResponse& response) {
            if (!response.ok())
                return;
            resources_[url] = response.body;
            // One layout for all that arrive together.
            relayout_ = runtime_.after(Milliseconds{0}, [this] { layOut(); });
        });
    }

    void scrollTo(double offset)
    {
        // A page 1500 high in a window of 600 scrolls from 0 to 900; a page that fits stays at 0.
        scroll_ = std::clamp(offset, 0.0, std::max(0.0, page_->height() - size_.height));
        // The painting shares ownership of the page, so a later layout can replace page_ without
        // taking it away.
        const auto paint = [page = page_, scroll = scroll_](cairo_t* context) {
            page->paint(context, scroll);
        };
        picture_.setBitmapData(BitmapData{int(size_.width), int(size_.height),
                                          cairoArt({0, 0, size_.width, size_.height}, paint)});
    }

    void dragTo(Point screen)
    {
        if (!drag_)
            return;
        const double distance = screen.y - drag_->from.y;
        // Once set, this stays set, so a drag that returns to where it began is still no tap.
        drag_->scrolled |= std::abs(distance) > tapTolerance;
        // The page follows the finger: pressed at y = 400 with a scroll of 100 and moved to 350,
        // the distance is -50 and the scroll becomes 150.
        if (drag_->scrolled)
            scrollTo(drag_->scroll - distance);
    }

    void tapAt(Point screen)
    {
        // Ends the drag whatever comes next, so a tap needs a new press.
        const auto drag = std::exchange(drag_, std::nullopt);
        if (!drag || drag->scrolled)
            return;
        const auto link = page_->linkAt(pane_->globalToLocal(screen), scroll_);
        if (!link)
            return;
        const WeakRef<HtmlWebView> alive{*this};
        // A copy, as the handler may destroy the view and events_ with it. For the same reason
        // alive is tested before loadURL, which returns false for links that are not http or
        // https.
        const auto mayFollow = events_.locationChanging;
        if ((!mayFollow || mayFollow(*link)) && alive && !loadURL(*link))
            notify(events_.error, std::string{"Not a web address"});
    }

    Runtime& runtime_;
    Http& http_;
    bool inDesignUnits_;
    Events events_;

    std::shared_ptr<DisplayObject> pane_ = std::make_shared<DisplayObject>("WebView");
    // Refers to a child of pane_, so it has to be declared after it.
    Bitmap& picture_ = pane_->add<Bitmap>();
    Size size_ = Runtime::designSize;
    double scroll_ = 0;
    std::optional<Drag> drag_;
    Subscriptions input_;

    std::string location_;
    std::optional<std::string> html_;
    HtmlPage::Resources resources_;
    std::shared_ptr<const HtmlPage> page_;
    std::unique_ptr<HttpCall> pageCall_;
    std::map<std::string, std::unique_ptr<HttpCall>> resourceCalls_;
    Subscription relayout_;
};

} // namespace

std::unique_ptr<WebView> HtmlWebViews::create(const Rect& viewPort, WebView::Events events)
{
    auto view =
        std::make_unique<HtmlWebView>(runtime_, http_, Device{system_}.isWindows(), std::move(events));
    // Sets the size first, so that the first page is laid out for the right window.
    view->setViewPort(viewPort);
    return view;
}

} // namespace sorabi
