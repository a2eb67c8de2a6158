// The adapter's videos: keeping one of each kind in stock, playing it, and deciding its result.
#include "ads/AppLovinMax.h"

#include "ads/AdManager.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr int longestBackOffExponent = 4;
/// Some networks grant the reward only after the video has closed.
constexpr Milliseconds lateRewardWait{1000};

} // namespace

// The member pointers let one set of methods serve both kinds of video. Designated initialisers
// must keep the order in which VideoFormat declares its fields.
const AppLovinMax::VideoFormat AppLovinMax::interstitialFormat{
    .type = AdType::INTERSTITIAL_VIDEO,
    .operation = "Interstitial",
    .shortName = "インステ",
    .longName = "インタースティシャル",
    .shouldLoad = &AdManager::shouldLoadInterstitial,
    .willPlay = &AdManager::willPlayInterstitialCallback,
    .finished = &AdManager::finishedInterstitialCallback,
    .isLoaded = &Max::isReadyInterstitialAd,
    .load = &Max::loadInterstitialAd,
    .show = &Max::showInterstitialAd,
};

const AppLovinMax::VideoFormat AppLovinMax::rewardedFormat{
    .type = AdType::REWORDED_VIDEO,
    .operation = "RewardedAd",
    .shortName = "リワード",
    .longName = "リワード",
    .shouldLoad = &AdManager::shouldLoadRewardedAd,
    .willPlay = &AdManager::willPlayRewardedAdCallback,
    .finished = &AdManager::finishedRewardedAdCallback,
    .isLoaded = &Max::isReadyRewardedAd,
    .load = &Max::loadRewardedAd,
    .show = &Max::showRewardedAd,
};

void AppLovinMax::onActivate()
{
    SystemBaseClass::onActivate();
    for (Video* video : {&interstitial_, &rewarded_}) {
        // The flag is cleared before load(), so a new suspension raised inside that call is kept.
        if (std::exchange(video->isSuspended, false)) {
            logDebug(fmt::format("onActivate() @ {}の読み込み再開", video->format.longName));
            load(*video);
        }
    }
}

void AppLovinMax::onVideoEvent(Video& video, const MaxEvent& event)
{
    const auto line = [&](std::string_view subject, std::string_view text) {
        return fmt::format("{}() @ {}{}(AdNetwork: {})", event.type, subject, text, event.adNetworkName);
    };
    const std::string_view kind = video.format.shortName;
    const bool isRewarded = video.format.type == AdType::REWORDED_VIDEO;

    if (event.type == MaxEvent::DID_LOAD) {
        logInfo(line(kind, "動画のロードが完了した。"));
        onLoadEnded(video, true);
    } else if (event.type == MaxEvent::DID_FAIL_TO_LOAD) {
        logError(line(kind, "動画のロードに失敗した。"));
        onLoadEnded(video, false);
    } else if (event.type == MaxEvent::DID_DISPLAY) {
        logInfo(line(kind, "動画が表示された。"));
    } else if (event.type == MaxEvent::DID_CLICK) {
        logInfo(line("広告", "がクリックされた。"));
        isGiveReward_ = isRewarded;
        adManager_.tapVideoAdCallback();
    } else if (event.type == MaxEvent::DID_FAIL_TO_DISPLAY) {
        logError(line("動画", "の表示に失敗した。"));
        // An event for a video whose result has been given finds playing_ cleared and is ignored.
        // isGiveReward_ may already be true here, for example after 15 seconds of play, and then
        // the failure still counts as finished.
        if (playing_ == &video)
            finishedVideoAd(isGiveReward_ ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
    } else if (event.type == MaxEvent::DID_HIDE) {
        logInfo(line(kind, "動画が閉じられた。"));
        if (playing_ != &video)
            return;
        // An interstitial is finished once closed. A rewarded video waits 1000 ms, and the flag is
        // read when the timer fires, so a reward event that comes 300 ms after closing still gives
        // FINISHED. playing_ stays set meanwhile, which holds off other plays.
        if (isRewarded)
            rewardCallbackDelay_ = context_.runtime.after(lateRewardWait, [this] {
                finishedVideoAd(isGiveReward_ ? VideoAdResult::FINISHED : VideoAdResult::CANCELED);
            });
        else
            finishedVideoAd(VideoAdResult::FINISHED);
    }
}

// Before the SDK is ready the answer is false and no load is tried. Later an empty stock asks for
// one, and load() turns away the repeats from a caller that polls.
bool AppLovinMax::isInStock(Video& video)
{
    const VideoFormat& format = video.format;
    if (!checkReadyOrWarn(video.unit, fmt::format("isReady{}", format.operation)))
        return false;
    if ((extension_.*format.isLoaded)())
        return true;
    // The rewarded video is asked for on every frame of a wait, which would flood the log.
    const auto line = fmt::format("isReady{}() @ {}在庫なし", format.operation, format.shortName);
    format.type == AdType::REWORDED_VIDEO ? logDebug(line) : logWarning(line);
    load(video);
    return false;
}

// Each guard returns without a request, so a kind has at most one load under way and a repeated
// call does not cut a retry delay short.
void AppLovinMax::load(Video& video)
{
    const VideoFormat& format = video.format;
    const auto operation = fmt::format("load{}", format.operation);
    const auto note = [&](std::string_view text) { logDebug(fmt::format("{}() @ {}", operation, text)); };

    if (!(adManager_.*format.shouldLoad)())
        return note("広告表示が不要なのでスキップ");
    if (!checkReadyOrWarn(video.unit, operation))
        return;
    if ((extension_.*format.isLoaded)())
        return note("既にロード済みのためスキップ");
    if (video.isLoading)
        return note("既にロード中のためスキップ");
    if (video.retryTimer.active())
        return note("リトライ待機中のためスキップ");
    if (playing_ == &video)
        return note(fmt::format("{}動画の再生中にロードはできないのでスキップ", format.shortName));

    note("ロード開始");
    video.isLoading = true; // first, because the imitation answers inside the call
    (extension_.*format.load)();
}

void AppLovinMax::onLoadEnded(Video& video, bool loaded)
{
    // Cleared before the observer runs. The retry is armed before it too, so an observer that asks
    // for stock after a failure meets the retry wait and does not load at once.
    video.isLoading = false;
    if (loaded) {
        video.retryAttempt = 0;
        video.retryTimer.cancel();
    } else {
        retryLater(video);
    }
    try {
        // A copy, so the observer may replace the callback while it runs. A std::exception it
        // throws is logged and goes no further.
        if (const auto observer = video.onLoaded)
            observer(loaded);
    } catch (const std::exception& error) {
        logError(fmt::format("on{}Loaded() @ コールバック実行時に例外発生", video.format.operation));
        logError(error.what());
    }
}

// Returns true when the application is paused, leaving a mark that makes onActivate() load the
// video.
bool AppLovinMax::suspendIfPaused(Video& video, std::string_view operation)
{
    if (!context_.app.chudanFlg)
        return false;
    video.isSuspended = true;
    logDebug(fmt::format("{}() @ 中断中なのでリトライ中止", operation));
    return true;
}

// The delays double from 2 seconds: attempts 1 to 4 wait 2, 4, 8 and 16 seconds, and later ones
// stay at 16. The count goes on rising until a load succeeds. A failure during a pause does not
// raise it.
void AppLovinMax::retryLater(Video& video)
{
    const VideoFormat& format = video.format;
    if (suspendIfPaused(video, fmt::format("retryLoad{}", format.operation)))
        return;
    const Milliseconds delay =
        std::chrono::seconds{1 << std::min(longestBackOffExponent, ++video.retryAttempt)};
    video.retryTimer = context_.runtime.after(delay, [this, &video, &format] {
        // The state is checked again, since a video may have arrived or a pause begun during the
        // wait.
        if (!(extension_.*format.isLoaded)() &&
            !suspendIfPaused(video, fmt::format("load{}FromRetryTimer", format.operation)))
            load(video);
    });
    logInfo(fmt::format("retryLoad{}() @ {}の読み込み再試行. (試行回数:{}, 遅延:{}ミリ秒)", format.operation,
                        format.longName, video.retryAttempt, delay.count()));
}

// Refusals for want of readiness or stock report FAILED, so the manager gets a result for those
// too.
void AppLovinMax::play(Video& video)
{
    const VideoFormat& format = video.format;
    const auto line = [&](std::string_view subject, std::string_view text) {
        return fmt::format("play{}() @ {}{}", format.operation, subject, text);
    };
    const auto refuse = [&](const std::string& reason) {
        logWarning(reason);
        (adManager_.*format.finished)(VideoAdResult::FAILED);
    };
    // The video on screen owes a result of its own, and the facade takes no other request until then.
    if (playing_)
        return logWarning(line("既に再生中", "のため再生不可"));
    if (!checkReady(video.unit))
        return refuse(line("", "利用不可"));
    if (!(extension_.*format.isLoaded)())
        return refuse(line(format.shortName, "在庫なし"));

    // Set before the manager and the SDK are called, because a closing or failure event raised
    // inside show() is accepted only for playing_.
    playing_ = &video;
    (adManager_.*format.willPlay)();
    isGiveReward_ = false;
    isFinishedVideoAd_ = false;
    if (format.type == AdType::REWORDED_VIDEO)
        rewardStartTime_ = context_.runtime.clock().uptimeMs();
    logDebug(line(format.shortName, "再生開始"));
    // No event need follow a refusal, and the game would stay paused for good.
    if (!(extension_.*format.show)())
        finishedVideoAd(VideoAdResult::FAILED);
}

void AppLovinMax::checkForceGiveReward()
{
    // Taking the start time out makes it count once. Whole seconds are compared: 14.9 seconds
    // becomes 14 and earns nothing, while 15.0 does.
    const auto start = std::exchange(rewardStartTime_, std::nullopt);
    if (!start)
        return;
    const auto watched =
        std::chrono::floor<std::chrono::seconds>(context_.runtime.clock().uptimeMs() - *start);
    if (watched.count() < FORCE_REWARDED_SEC)
        return;
    isGiveReward_ = true;
    logInfo(fmt::format("checkForceGiveReward() @ 再生開始から{}秒経過していたのでリワード報酬を付与した。",
                        watched.count()));
}

// playing_ is emptied before the callback, so a second call, such as a failure event followed by a
// refused show(), reports nothing more, and the closing load() is not skipped as playing.
void AppLovinMax::finishedVideoAd(VideoAdResult result)
{
    isFinishedVideoAd_ = true;
    rewardStartTime_.reset();
    rewardCallbackDelay_.cancel();
    if (Video* video = std::exchange(playing_, nullptr)) {
        (adManager_.*video->format.finished)(result);
        load(*video);
    }
}

} // namespace sorabi
