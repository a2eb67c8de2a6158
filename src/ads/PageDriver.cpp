#include "ads/PageDriver.h"

#include "base/MyUtil.h"
#include "platform/Browser.h"
#include "platform/System.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace sorabi {
namespace {

constexpr double parkingY = -2000;
/// The server lays the wall's page out for this width on every screen.
constexpr int wallPageWidth = 620;

/// The web view does not tell the HTTP status, so an error page is known by its title.
bool isErrorTitle(std::string_view title)
{
    constexpr std::string_view markers[] = {"404", "Not", "ページが"};
    return title.empty() ||
           std::ranges::any_of(markers, [&](auto marker) { return title.find(marker, 1) != title.npos; });
}

/// True for the click host and its subdomains.
bool isClickLink(const std::string& url, const std::string& clickHost)
{
    const auto wanted = Url::parse(Url::https(clickHost, "/"));
    if (!wanted || wanted->host.empty() || !Url::isWebLink(url))
        return false;
    const std::string host = Url::parse(url)->host;
    return host == wanted->host || host.ends_with("." + wanted->host);
}

} // namespace

PageDriver::PageDriver(const AdContext& context, const AdManager& adManager, Owner& owner,
                       NativeWebViewPackage::Type type, std::string_view path, Url::Fields query)
    : context_(context), adManager_(adManager), owner_(owner), type_(type), random_(context.platform.system)
{
    const int runtimeMajor = std::atoi(context.platform.system.runtimeVersion().c_str());
    query.insert(query.begin(), {"app_id", std::to_string(AppState::appID)});
    query.emplace_back("runtimeVer", std::to_string(runtimeMajor));
    query.emplace_back("platform", "native");
    adUrl_ = Url::https(context.app.settings.domain, path, query);
}

Size PageDriver::visibleArea(const AdContext& context)
{
    constexpr Size design{AppState::stageWidth, AppState::stageHeight};
    if (Device{context.platform.system}.isWindows())
        return design;
    const auto [width, height] = context.screen.resolution;
    return {std::max(design.width, width * design.height / height),
            std::max(design.height, height * design.width / width)};
}

void PageDriver::_createWebView()
{
    if (webView_)
        return;
    webView_ = std::make_unique<NativeWebViewPackage>(
        context_, adManager_,
        WebView::Events{.complete = [this] { onLoadComplete(); },
                        .locationChanging = [this](const std::string& target) { return mayFollow(target); },
                        .error = [this](const std::string&) { fail(); }});
    webView_->setType(type_);
    load_ = Load::none;
}

void PageDriver::_deleteWebView()
{
    webView_.reset();
    load_ = Load::none;
}

void PageDriver::_set(const Rect& area)
{
    area_ = area;
    _createWebView();
    park();
}

void PageDriver::_start()
{
    started_ = true;
    _createWebView();
    if (load_ != Load::good)
        return loadPage();
    webView_->setViewPort(area_.value_or(Rect{}));
    owner_._complete();
}

void PageDriver::_stop()
{
    started_ = false;
    park();
}

void PageDriver::_onActive()
{
    if (!area_)
        return;
    if (load_ == Load::failed)
        loadPage();
    if (started_ && load_ == Load::good)
        webView_->setViewPort(*area_);
}

void PageDriver::park()
{
    if (!webView_)
        return;
    Rect parked = area_.value_or(Rect{});
    parked.y = parkingY;
    webView_->setViewPort(parked);
}

void PageDriver::loadPage()
{
    load_ = Load::none;
    loadedUrl_ = fmt::format("{}&xram={}", adUrl_, MyUtil::xGetRandom(random_, 1, 1000));
    if (!webView_->loadURL(loadedUrl_))
        fail();
}

void PageDriver::fail()
{
    load_ = Load::failed;
    park();
    owner_._error();
}

void PageDriver::onLoadComplete()
{
    if (isErrorTitle(webView_->title()))
        return fail();
    load_ = Load::good;
    if (started_)
        _start();
}

// A link on our own, fully loaded page leaves for the browser, which opens nothing but web addresses.
// Redirects before that, the ad network's click counter and whatever follows it stay inside the view.
bool PageDriver::mayFollow(const std::string& target)
{
    if (isClickLink(target, context_.app.settings.clickHost))
        return true;
    if (target == loadedUrl_ || target == adUrl_)
        return true;
    if (load_ != Load::good || webView_->location() != loadedUrl_)
        return Url::isWebLink(target);
    context_.platform.browser.open(target);
    return false;
}

AdAppJisha::AdAppJisha(const AdContext& context, const AdManager& adManager, Owner& owner, int pageHeight)
    : PageDriver(context, adManager, owner, NativeWebViewPackage::Type::wall, "/prof/index_ver3.php",
                 {{"v_no", context.platform.system.appVersion()},
                  {"width", std::to_string(wallPageWidth)},
                  {"height", std::to_string(pageHeight)}})
{
    _createWebView();
}

AdZengamen::AdZengamen(const AdContext& context, const AdManager& adManager, Owner& owner)
    : PageDriver(context, adManager, owner, NativeWebViewPackage::Type::zengamen,
                 "/app_cm/300x250_disp_ver2.php",
                 {{"d_h", std::to_string(int(visibleArea(context).height))},
                  {"d_w", std::to_string(int(visibleArea(context).width))},
                  {"v_no", context.platform.system.appVersion()}})
{
}

void AdZengamen::_stop()
{
    load_ = Load::none;
    PageDriver::_stop();
}

void AdZengamen::_chudan()
{
    if (webView_)
        webView_->stop();
    park();
}

void AdZengamen::onLoadComplete()
{
    // Some web views follow an error with the completion of an error page of their own.
    if (load_ == Load::failed)
        park();
    else
        PageDriver::onLoadComplete();
}

} // namespace sorabi
