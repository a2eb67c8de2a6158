/*
 * Routes advertisement calls to one of two back ends: a native extension context on iOS and
 * Android, or a MaxStub elsewhere. setup() picks one, so at most one of the two pointers is set.
 * Calls that the stub imitates go to it when it exists; otherwise they pass through ask() or
 * tell() into call(), which builds the native function name. Status codes from either back end
 * reach one handler, which parses them into a MaxEvent and raises it on events.
 */
#include "ads/Max.h"

#include "ads/MaxStub.h"
#include "base/Device.h"
#include "base/Log.h"

#include <fmt/format.h>

namespace sorabi {

Max::Max(const AdContext& context) : game_(context)
{
    if (!isSupported())
        Log::logInfo(CLASS_NAME, "Unsupported platform. All calls will be ignored.");
}

// Defined here because MaxStub is only declared in the header, and the unique_ptr needs the
// complete type to delete it.
Max::~Max() = default;

bool Max::isSupported() const
{
    return Device{game_.platform.system}.osName() != Device::OS_OTHER;
}

std::string Max::extensionVersion() const
{
    if (auto version = game_.platform.extensions.version(EXTENSION_ID))
        return *version;
    // Only a phone's build carries the extension; elsewhere its absence is expected.
    const Device device{game_.platform.system};
    const auto write = device.isIos() || device.isAndroid() ? &Log::logError : &Log::logInfo;
    write(CLASS_NAME, "getExtensionVersion() @ NotFound: 拡張機能がインストールされていません。");
    return "ERROR";
}

void Max::setup(int rewardedLoadingSec, double adScale)
{
    // A second setup() keeps the back end and the arguments of the first; only after dispose() can
    // new ones take effect.
    if (context_ || stub_)
        return;
    // The handler holds this, so the object must stay at its address while a back end lives.
    const auto onStatus = [this](const std::string& code, const std::string& payload) {
        if (!code.empty())
            events(MaxEvent::parse(code, payload));
    };
    if (const Device device{game_.platform.system}; !device.isIos() && !device.isAndroid()) {
        stub_ = std::make_unique<MaxStub>(game_, onStatus, rewardedLoadingSec, adScale);
        return;
    }
    context_ = game_.platform.extensions.createContext(EXTENSION_ID, onStatus);
    if (!context_)
        throw NativeError(fmt::format("{} is not available", EXTENSION_ID));
}

void Max::dispose()
{
    stub_.reset();
    context_.reset();
}

// Without a context, which includes all the time the stub is in use, the answer is an empty value.
// A NativeError passes through to the caller; ask() is the place that catches it.
NativeValue Max::call(std::string_view function, const NativeArgs& args)
{
    return context_ ? context_->call(fmt::format("{}.{}", EXTENSION_ID, function), args) : NativeValue{};
}

// A refusal and a native answer of false look the same to the caller; only the log tells them
// apart. The conversion to bool stands inside the try as well, so its NativeError is also caught.
bool Max::ask(std::string_view function, const NativeArgs& args)
{
    try {
        return nativeAs<bool>(call(function, args));
    } catch (const NativeError& error) {
        Log::logError(CLASS_NAME, fmt::format("{}() @ {}", function, error.what()));
        return false;
    }
}

void Max::setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                 const std::string& termsOfServiceUrl)
{
    call("SetConsentFlowSettings", {showFlow, privacyPolicyUrl, termsOfServiceUrl});
}

// The stub sends didInitializeSdk before this call returns, so listeners must be attached to
// events beforehand. The native branch uses call() rather than tell() so that a refusal reaches
// the caller.
void Max::initializeSdk(bool verboseLogging)
{
    if (stub_)
        stub_->initialize();
    else
        call("InitializeSdk", {verboseLogging});
}

bool Max::isInitializedSdk()
{
    return stub_ ? stub_->isInitialized() : ask("IsInitializedSdk");
}

void Max::initInterstitialAd(const std::string& unitId)
{
    stub_ ? stub_->initInterstitialAd(unitId) : tell("InitInterstitialAd", {unitId});
}

// With the stub this depends on initialization alone; no load is needed.
bool Max::isReadyInterstitialAd()
{
    return stub_ ? stub_->isReadyInterstitialAd() : ask("IsReadyInterstitialAd");
}

void Max::loadInterstitialAd()
{
    stub_ ? stub_->loadInterstitialAd() : tell("LoadInterstitialAd");
}

bool Max::showInterstitialAd()
{
    return stub_ ? stub_->showInterstitialAd() : ask("ShowInterstitialAd");
}

void Max::initRewardedAd(const std::string& unitId)
{
    stub_ ? stub_->initRewardedAd(unitId) : tell("InitRewardedAd", {unitId});
}

bool Max::isReadyRewardedAd()
{
    return stub_ ? stub_->isReadyRewardedAd() : ask("IsReadyRewardedAd");
}

void Max::loadRewardedAd()
{
    stub_ ? stub_->loadRewarded() : tell("LoadRewardedAd");
}

bool Max::showRewardedAd()
{
    return stub_ ? stub_->showRewardedAd() : ask("ShowRewardedAd");
}

void Max::createBanner(const std::string& unitId, MaxAdViewPosition position)
{
    // The stub takes the enum and throws for a position off the middle column, while the native
    // half gets the position's name.
    stub_ ? stub_->createBanner(unitId, position)
          : tell("CreateBanner", {unitId, std::string{getPosition(position)}});
}

void Max::showBanner(const std::string& unitId)
{
    // The stub has a single banner and needs no unit; the native half is told which one is meant.
    stub_ ? stub_->showBanner() : tell("ShowBanner", {unitId});
}

void Max::hideBanner(const std::string& unitId)
{
    stub_ ? stub_->hideBanner() : tell("HideBanner", {unitId});
}

void Max::destroyBanner(const std::string& unitId)
{
    stub_ ? stub_->destroyBanner() : tell("DestroyBanner", {unitId});
}

void Max::createMRec(const std::string& unitId)
{
    stub_ ? stub_->createMRec(unitId) : tell("CreateMRec", {unitId});
}

void Max::updateMRecPosition(const std::string& unitId, double widthFraction, int centreX, int centreY)
{
    stub_ ? stub_->updateMRecPosition(widthFraction, centreX, centreY)
          : tell("UpdateMRecPosition", {unitId, widthFraction, centreX, centreY});
}

void Max::showMRec(const std::string& unitId)
{
    stub_ ? stub_->showMRec() : tell("ShowMRec", {unitId});
}

void Max::hideMRec(const std::string& unitId)
{
    stub_ ? stub_->hideMRec() : tell("HideMRec", {unitId});
}

void Max::destroyMRec(const std::string& unitId)
{
    stub_ ? stub_->destroyMRec() : tell("DestroyMRec", {unitId});
}

} // namespace sorabi
