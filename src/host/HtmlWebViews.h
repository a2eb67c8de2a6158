#pragma once

#include "platform/WebView.h"

namespace sorabi {

class Http;
class Runtime;
class System;

/// Web views for a machine that has none of its own: the page is fetched through `Http`, laid out by litehtml
/// and shown on top of the display tree, where it is named "WebView". It can be dragged up and down, and its
/// links can be tapped.
class HtmlWebViews : public WebViews {
public:
    HtmlWebViews(Runtime& runtime, Http& http, System& system)
        : runtime_(runtime), http_(http), system_(system)
    {
    }

    std::unique_ptr<WebView> create(const Rect& viewPort, WebView::Events events) override;

private:
    Runtime& runtime_;
    Http& http_;
    System& system_;
};

} // namespace sorabi
