/*
 * Runs the prompts that the select screen opens, and records in the progress model which of them
 * have been dealt with. The survey moves from a question to a request or straight to thanks, one
 * panel at a time. ReviewPop and CompPop look at a button's code first, to write their flags, and
 * then pass it to SurveyPopUp, which changes the panel or closes. The notices only open, play a
 * sound and close.
 */
#include "menu/Prompts.h"

#include "app/Main.h"
#include "progress/Pro.h"
#include "runtime/TextField.h"
#include "services/SysUtil.h"

namespace sorabi {

namespace {
// The values of a prompt's flag in the progress model.
constexpr int shownOnce = 1;
// A review flag with this value also makes CompPop skip the survey.
constexpr int finished = 100;
} // namespace

SurveyPopUp::SurveyPopUp(Main& application, std::string_view symbol, const PopUpMotion& motion,
                         const std::string& panelsPath)
    : MenuPopUp(application, symbol, motion), panels_(child(panelsPath))
{
    addButton(panelsPath + "._step1._omoshiroBtn", omoshiro);
    addButton(panelsPath + "._step1._maaMaaBtn", maaMaa);
    addButton(panelsPath + "._step1._tumaranaBtn", tumarana);
    addButton(panelsPath + "._step2._reviewBtn", review);
    addButton(panelsPath + "._step2._yameruBtn", yameru);
    addButton(panelsPath + "._step3._closeBtn", close);
    // No panel shows until a subclass picks one: ReviewPop as it opens, CompPop once its own first
    // panel is acknowledged.
    showPanel(Panel::none);
}

void SurveyPopUp::_open()
{
    MenuPopUp::_open();
    main.playSE("SE_BUTTON");
}

void SurveyPopUp::showPanel(Panel panel)
{
    panels_.child("_step1").setVisible(panel == Panel::question);
    panels_.child("_step2").setVisible(panel == Panel::request);
    panels_.child("_step3").setVisible(panel == Panel::thanks);
}

void SurveyPopUp::onButton(int code)
{
    if (code == review)
        main.sysUtil().openReview();

    // Only omoshiro leads to the request; review and yameru, like the cooler answers, lead to the
    // thanks. A code this class doesn't know would land there too, so subclasses must keep their
    // own codes from it.
    if (code == close)
        _close();
    else
        showPanel(code == omoshiro ? Panel::request : Panel::thanks);
}

ReviewPop::ReviewPop(Main& application)
    : SurveyPopUp(application, "ReviewPop", {.seconds = PopUpMotion::briskSeconds}, "_in")
{
}

void ReviewPop::_open()
{
    SurveyPopUp::_open();
    showPanel(Panel::question);
}

void ReviewPop::onButton(int code)
{
    // omoshiro writes nothing yet, as the flag depends on the answer to the request that follows.
    if (code == review)
        main.pro().setReviewFlg(finished);
    else if (code == maaMaa || code == tumarana || code == yameru)
        main.pro().setReviewFlg(shownOnce);
    SurveyPopUp::onButton(code);
}

CompPop::CompPop(Main& application)
    : SurveyPopUp(application, "CompPop", {.openLabel = "open", .closeLabel = "close"}, "_in.review")
{
    addButton("_in.comp1.comp1OK", comp1OK);
    addButton("_in.comp2.comp2OK", comp2OK);
}

void CompPop::_init()
{
    Pro& pro = main.pro();
    textField("_in.comp1.comp1Nokori").setText(std::to_string(Pro::COMPLETE_KAIHO_CNT - pro.getStickerNum()));
    // The last stage's state picks the panel: while it is still STEP_MIKAIHO, comp1 tells how many
    // stickers are left to collect; after that comp2 shows.
    const bool bonusOpen = pro.checkStageStat(pro.STAGE_MAX) != Tables::STEP_MIKAIHO;
    child("_in.comp1").setVisible(!bonusOpen);
    child("_in.comp2").setVisible(bonusOpen);
}

void CompPop::_open()
{
    SurveyPopUp::_open();
    // This is the flag KoukokuPop sets for itself, so opening this prompt settles that one as
    // well.
    main.pro().setKoukokuFlg(finished);
}

void CompPop::onButton(int code)
{
    // These two return early, since the survey would take them for an answer and show its thanks.
    if (code == comp1OK || code == comp2OK) {
        acknowledge(code == comp1OK ? shownOnce : finished);
        return;
    }
    // The close button is on the thanks panel, so the survey counts as finished here whichever
    // answer led to it.
    if (code == close)
        main.pro().setReviewFlg(finished);
    SurveyPopUp::onButton(code);
}

void CompPop::acknowledge(int compPopFlg)
{
    main.pro().setCompPopFlg(compPopFlg);
    if (main.pro().getReviewFlg() == finished) {
        _close();
        return;
    }
    child("_in.comp1").hide();
    child("_in.comp2").hide();
    showPanel(Panel::question);
}

NoticePopUp::NoticePopUp(Main& application, std::string_view symbol, double seconds)
    : MenuPopUp(application, symbol, {.seconds = seconds, .openLabel = "open", .closeLabel = "close"})
{
    constexpr int close = 1;
    addButton("_in._closeBtn", close);
}

void NoticePopUp::_open()
{
    MenuPopUp::_open();
    main.playSE("SE_BUTTON");
}

void KoukokuPop::_open()
{
    NoticePopUp::_open();
    main.pro().setKoukokuFlg(finished);
}

} // namespace sorabi
