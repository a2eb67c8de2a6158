#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace sorabi {

/// A web page that floats above the game and takes its own touches. Destroying it takes it off the screen and
/// ends its events.
class WebView {
public:
    /// Each may be left empty. None is sent from inside a call to the view.
    struct Events {
        std::function<void()> complete;
        /// The player has tapped a link. Answering false keeps the view where it is.
        std::function<bool(const std::string& target)> locationChanging;
        std::function<void(const std::string& url)> locationChanged;
        std::function<void(const std::string& error)> error;
    };

    virtual ~WebView() = default;

    /// In device pixels from the window's corner. On the desktop, whose window may change its size, a device
    /// pixel is a design unit.
    virtual void setViewPort(const Rect& area) = 0;
    virtual void setVisible(bool visible) = 0;

    /// False, with no event to follow, for an address that is neither http nor https.
    [[nodiscard]] virtual bool loadURL(const std::string& url) = 0;
    virtual void stop() = 0;

    virtual std::string title() const = 0;
    virtual std::string location() const = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    virtual std::unique_ptr<WebView> create(const Rect& viewPort, WebView::Events events) = 0;
};

} // namespace sorabi
