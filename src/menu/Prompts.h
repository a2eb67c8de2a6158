#pragma once

#include "menu/MenuPopUp.h"

namespace sorabi {

/// A prompt that asks how the player likes the game, offers the review page after a good answer, and says
/// thank you.
class SurveyPopUp : public MenuPopUp {
public:
    void _open() override;

protected:
    enum SurveyButton { omoshiro = 1, maaMaa, tumarana, review, yameru, close, firstOwnButton };
    enum class Panel { none, question, request, thanks };

    /// `panelsPath` names the part that holds the three panels.
    SurveyPopUp(Main& application, std::string_view symbol, const PopUpMotion& motion,
                const std::string& panelsPath);

    void showPanel(Panel panel);
    void onButton(int code) override;

private:
    DisplayObject& panels_;
};

/// The survey on its own. Any answer keeps it from coming back.
class ReviewPop : public SurveyPopUp {
public:
    explicit ReviewPop(Main& application);

    void _open() override;

private:
    void onButton(int code) override;
};

/// Congratulates the player on the finale, tells of the bonus stage, and goes on to the survey unless a
/// review has been given.
class CompPop : public SurveyPopUp {
public:
    explicit CompPop(Main& application);

    /// Chooses its first panel by the progress of this moment.
    void _init() override;
    void _open() override;

private:
    enum Button { comp1OK = firstOwnButton, comp2OK };

    void onButton(int code) override;
    void acknowledge(int compPopFlg);
};

/// A page to read, with one button that closes it.
class NoticePopUp : public MenuPopUp {
public:
    void _open() override;

protected:
    NoticePopUp(Main& application, std::string_view symbol, double seconds);

private:
    void onButton(int) override { _close(); }
};

/// Explains the advertisements, once.
class KoukokuPop : public NoticePopUp {
public:
    explicit KoukokuPop(Main& application) : NoticePopUp(application, "KoukokuPop", 1) {}

    void _open() override;
};

/// A general notice.
class KokutiPop : public NoticePopUp {
public:
    explicit KokutiPop(Main& application) : NoticePopUp(application, "KokutiPop", PopUpMotion::briskSeconds)
    {
    }
};

} // namespace sorabi
