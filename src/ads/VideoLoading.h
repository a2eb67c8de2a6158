#pragma once

#include "base/BaseMovieClipClass.h"

namespace sorabi {

/// The popup that stands over everything while a rewarded video is awaited. Its cancel button only sets a
/// flag, which the facade polls.
class BaseVideoLoading : public BaseMovieClipClass, public IFDisposable {
public:
    static constexpr std::string_view VERSION = "1.1.0";

    void show();
    void close();
    bool isCancel() const { return isCancel_; }
    const std::string& lang() const { return lang_; }
    void setBgColor(Argb color, double alpha = 0.3);
    void dispose() override;

protected:
    BaseVideoLoading(Library& library, std::string_view symbol, Point place, std::string lang);

    void setBackground(DisplayObject& background) { background_ = &background; }
    void setCancelButton(DisplayObject& button);

private:
    std::string lang_;
    bool isCancel_ = false;
    DisplayObject* background_ = nullptr;
    Subscription cancelTap_;
};

class DefaultVideoLoading final : public BaseVideoLoading {
public:
    explicit DefaultVideoLoading(Library& library, std::string lang = "ja");
};

} // namespace sorabi
