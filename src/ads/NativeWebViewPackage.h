#pragma once

#include "ads/AdContext.h"
#include "base/Device.h"
#include "platform/WebView.h"

namespace sorabi {

class AdManager;

/// A native web view that is placed in design units. The view lives exactly as long as the package.
class NativeWebViewPackage {
public:
    /// A view of the type `ad` gives way to the overlay and to our own pages.
    enum class Type { ad, zengamen, wall, adHouchi };

    NativeWebViewPackage(const AdContext& context, const AdManager& adManager, WebView::Events events);

    void setType(Type type) { type_ = type; }
    /// An area that begins above the top edge parks the view off screen.
    void setViewPort(Rect area);

    [[nodiscard]] bool loadURL(const std::string& url) { return view_->loadURL(url); }
    void stop() { view_->stop(); }
    std::string title() const { return view_->title(); }
    std::string location() const { return view_->location(); }

private:
    bool mustGiveWay() const;
    void setVisibleOnAndroid(bool visible);

    const AdContext& context_;
    const AdManager& adManager_;
    Device device_;
    Type type_ = Type::ad;
    std::unique_ptr<WebView> view_;
};

} // namespace sorabi
