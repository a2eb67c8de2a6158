#pragma once

#include "ads/NativeWebViewPackage.h"
#include "base/Random.h"
#include "base/Url.h"

namespace sorabi {

/// Drives the web view of one of our own pages: loads the page, judges whether that worked, moves the view
/// onto its area or parks it, and sends the page's links to the browser.
class PageDriver {
public:
    /// The clip around the page.
    class Owner {
    public:
        /// The page is on screen.
        virtual void _complete() = 0;
        virtual void _error() = 0;

    protected:
        ~Owner() = default;
    };

    virtual ~PageDriver() = default;

    void _createWebView();
    void _deleteWebView();
    /// The web area, in design units.
    void _set(const Rect& area);
    /// Shows a page that has already loaded well, or else loads it.
    void _start();
    virtual void _stop();
    virtual void _chudan() { park(); }
    void _onActive();

    bool isStart() const { return started_; }
    bool hasWebView() const { return webView_ != nullptr; }

    /// The visible area in design units, uncapped.
    static Size visibleArea(const AdContext& context);

protected:
    enum class Load { none, good, failed };

    /// `query` is completed with the fields that all our pages take.
    PageDriver(const AdContext& context, const AdManager& adManager, Owner& owner,
               NativeWebViewPackage::Type type, std::string_view path, Url::Fields query);

    virtual void onLoadComplete();
    void park();

    std::unique_ptr<NativeWebViewPackage> webView_;
    Load load_ = Load::none;

private:
    void loadPage();
    void fail();
    bool mayFollow(const std::string& target);

    const AdContext& context_;
    const AdManager& adManager_;
    Owner& owner_;
    NativeWebViewPackage::Type type_;
    Random random_;
    std::string adUrl_;
    /// The address of the last load, with its cache-buster.
    std::string loadedUrl_;
    std::optional<Rect> area_;
    bool started_ = false;
};

/// The wall's page, which is kept from one opening to the next.
class AdAppJisha : public PageDriver {
public:
    AdAppJisha(const AdContext& context, const AdManager& adManager, Owner& owner, int pageHeight);
};

/// The full-screen page, which is loaded anew for every opening.
class AdZengamen : public PageDriver {
public:
    AdZengamen(const AdContext& context, const AdManager& adManager, Owner& owner);

    void _stop() override;
    void _chudan() override;

private:
    void onLoadComplete() override;
};

} // namespace sorabi
