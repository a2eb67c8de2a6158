#pragma once

#include "ads/PageDriver.h"
#include "runtime/Clip.h"

namespace sorabi {

/// What the clips around our own web pages share: the loading animation, the close button and the callbacks.
class OwnPage : public Clip, public PageDriver::Owner {
public:
    static constexpr std::string_view VERSION = "2.0.2";
    using Callback = std::function<void()>;
    using StopCallback = std::function<void(int flag)>;

    void setCompleteCallback(Callback callback) { onComplete_ = std::move(callback); }
    void setFailedCallback(Callback callback) { onFailed_ = std::move(callback); }
    void setStopCallback(StopCallback callback) { onStop_ = std::move(callback); }

    /// Open, whether or not its page has arrived.
    bool isStart() const { return driver_->isStart(); }
    void _chudan() { driver_->_chudan(); }
    void _onActive() { driver_->_onActive(); }
    /// Shuts it down without a word to anyone.
    virtual void _remove();

    void _complete() override;
    void _error() override;

protected:
    enum class Stat { notCommunicating, success, failure };

    OwnPage(const AdContext& context, std::string_view symbol);

    void closeOnPress(DisplayObject& button, Callback close);
    void showLoading();
    void moveOffScreen();
    void stopAndReport(int flag);

    const AdContext& context_;
    std::unique_ptr<PageDriver> driver_;
    Clip& loading_;
    Stat stat_ = Stat::notCommunicating;

private:
    Callback onComplete_;
    Callback onFailed_;
    StopCallback onStop_;
    Subscription closePress_;
};

} // namespace sorabi
