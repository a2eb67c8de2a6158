#include "app/DataIkouPop.h"

#include "app/Main.h"
#include "base/Str.h"
#include "kit/MyClickManager.h"
#include "platform/Clipboard.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "save/MySqlLite.h"
#include "services/SysUtil.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr std::string_view indicator = "tushinchu";
constexpr std::string_view topPanel = "top_in";
constexpr std::string_view sendPanel = "sousin_in";
constexpr std::string_view sentPanel = "sousin2_in";
constexpr std::string_view receivePanel = "jusin_in";
constexpr std::string_view receivedPanel = "jusin2_in";

constexpr std::string_view sendFailedMark = "sousin_in.ng_mc";
constexpr std::string_view cancelFailedMark = "sousin2_in.ng_mc";
constexpr std::string_view receiveFailedMark = "jusin_in.ng_mc";
constexpr std::string_view badKeyMark = "jusin_in.ng_mc2";
constexpr std::string_view badIdMark = "jusin_in.ng_mc3";
constexpr std::string_view keyInput = "jusin_in.input_mc.savekey_txt";
constexpr std::string_view idInput = "jusin_in.input_mc.rand_id_txt";

constexpr std::string_view awaitsPickupKey = "dataikou";
constexpr int keyLength = 8;
constexpr int idLength = 4;
constexpr int noticeStartFrame = 2;

bool hasLength(std::string_view utf8, int characters)
{
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return std::ranges::count_if(utf8, startsCharacter) == characters;
}

} // namespace

DataIkouPop::DataIkouPop(Main& main, MySqlLite& store)
    : BaseClass("DataIkouPop"), main_(main), store_(store),
      transfer_(store, main.runtime(), main.platform().http, main.platform().system, main.settings.domain)
{
}

DataIkouPop::~DataIkouPop()
{
    close();
}

void DataIkouPop::update()
{
    if (store_.torikomiSaikidou || awaitsPickup())
        show();
    else
        close();
}

void DataIkouPop::show()
{
    if (!mc_)
        build();
    main_.root().addChild(mc_);

    if (store_.torikomiSaikidou) {
        showPanel(receivedPanel);
    } else if (awaitsPickup()) {
        showSentPanel(transfer_.storedTicket());
        logInfo("送信済みの画面を表示します");
    } else {
        showPanel(topPanel);
    }
}

void DataIkouPop::close()
{
    if (mc_)
        mc_->removeFromParent();
}

bool DataIkouPop::isShown() const
{
    return mc_ && mc_->parent();
}

void DataIkouPop::build()
{
    mc_ = std::make_shared<Clip>(main_.library(), name);
    mc_->setName(name);

    for (const auto button : {"top_in.closeBtn", "sousin_in.closeBtn", "jusin_in.closeBtn"})
        onTap(button, [this] { close(); });
    onTap("top_in.okuruBtn", [this] { showSendPanel(); });
    onTap("top_in.torikomuBtn", [this] { showReceivePanel(); });
    onTap("sousin_in.sendBtn", [this] { send(); });
    onTap("sousin2_in.canBtn", [this] { cancel(); });
    onTap("sousin2_in.contactButton", [this] { main_.sysUtil().openContact(); });
    onTap("sousin2_in.send_ok_mc.copyBtn",
          [this] { copy(transfer_.storedTicket().savekey, "sousin2_in.send_ok_mc.copyMC"); });
    onTap("sousin2_in.send_ok_mc.copyBtn2",
          [this] { copy(transfer_.storedTicket().rand_id, "sousin2_in.send_ok_mc.copyMC2"); });
    onTap("jusin_in.jusinBtn", [this] { receive(); });
    onTap("jusin_in.input_mc.haritukeBtn", [this] { paste(keyInput); });
    onTap("jusin_in.input_mc.haritukeBtn2", [this] { paste(idInput); });
}

void DataIkouPop::onTap(std::string_view path, std::function<void()> action)
{
    main_.myClickManager().addEventListener(mc_->child(path),
                                            [action = std::move(action)](const PointerEvent&) { action(); });
}

void DataIkouPop::showPanel(std::string_view panel)
{
    for (const std::string_view each : {topPanel, sendPanel, sentPanel, receivePanel, receivedPanel})
        setShown(each, each == panel);
    setShown(indicator, false);
}

void DataIkouPop::showSendPanel()
{
    showPanel(sendPanel);
    setShown(sendFailedMark, false);
}

void DataIkouPop::showSentPanel(const TransferTicket& ticket)
{
    showPanel(sentPanel);
    setShown(cancelFailedMark, false);
    mc_->textField("sousin2_in.send_ok_mc.savekey_txt").setText(ticket.savekey);
    mc_->textField("sousin2_in.send_ok_mc.rand_id_txt").setText(ticket.rand_id);
}

void DataIkouPop::showReceivePanel()
{
    showPanel(receivePanel);
    for (const std::string_view mark : {receiveFailedMark, badKeyMark, badIdMark})
        setShown(mark, false);
    mc_->textField(keyInput).setText({});
    mc_->textField(idInput).setText({});
}

void DataIkouPop::setShown(std::string_view path, bool shown)
{
    mc_->child(path).setVisible(shown);
}

void DataIkouPop::send()
{
    if (transfer_.isBusy())
        return;
    setShown(indicator, true);
    setShown(sendFailedMark, false);
    logInfo("データ送信します");
    // Set only after the upload, so the file that travels never says that it awaits pickup.
    setAwaitsPickup(false);

    transfer_.sendSaveData([this](const std::optional<TransferTicket>& ticket) {
        logInfo(fmt::format("send_res: {:d}", ticket.has_value()));
        setShown(indicator, false);
        if (!ticket)
            return setShown(sendFailedMark, true);
        showSentPanel(*ticket);
        setAwaitsPickup(true);
    });
}

void DataIkouPop::cancel()
{
    if (transfer_.isBusy())
        return;
    setShown(indicator, true);
    transfer_.sendSaveCan(transfer_.storedTicket(), [this](bool ok) {
        setShown(indicator, false);
        if (!ok)
            return setShown(cancelFailedMark, true);
        logInfo("データ送信キャンセル");
        store_.set("savekey", "");
        setAwaitsPickup(false);
        showSendPanel();
    });
}

void DataIkouPop::receive()
{
    if (transfer_.isBusy())
        return;
    const auto ticket = typedTicket();
    if (!ticket)
        return;
    setShown(receiveFailedMark, false);
    setShown(indicator, true);
    transfer_.getSaveData(*ticket, [this](bool ok) {
        setShown(indicator, false);
        // Even a dialog that was closed meanwhile has to say that nothing is saved until the restart.
        if (ok)
            show();
        else
            setShown(receiveFailedMark, true);
    });
}

/// Marks the fields that are wrong. Lengths are looked at only once both hold something.
std::optional<TransferTicket> DataIkouPop::typedTicket()
{
    const std::string& key = mc_->textField(keyInput).text();
    const std::string& id = mc_->textField(idInput).text();
    const TransferTicket ticket{Str::trim(key), Str::trim(id)};

    const bool bothFilled = !key.empty() && !id.empty();
    const bool badKey = bothFilled ? !hasLength(ticket.savekey, keyLength) : key.empty();
    const bool badId = bothFilled ? !hasLength(ticket.rand_id, idLength) : id.empty();
    setShown(badKeyMark, badKey);
    setShown(badIdMark, badId);
    return badKey || badId ? std::nullopt : std::optional{ticket};
}

void DataIkouPop::copy(const std::string& text, std::string_view notice)
{
    main_.platform().clipboard.setText(text);
    mc_->clip(notice).gotoAndPlay(noticeStartFrame);
}

void DataIkouPop::paste(std::string_view field)
{
    mc_->textField(field).setText(main_.platform().clipboard.text());
}

bool DataIkouPop::awaitsPickup() const
{
    return store_.get(awaitsPickupKey).toInt() == 1;
}

void DataIkouPop::setAwaitsPickup(bool awaits)
{
    store_.set(awaitsPickupKey, awaits ? 1 : 0);
    store_.flush();
}

} // namespace sorabi
