/*
 * Sends the save database to a server under a two-part ticket, and on another device fetches it by
 * that ticket, checks it and puts it in place of the local save. A send runs from sendSaveData()
 * through the key reply to upload(); a receive runs from getSaveData() through check() to
 * install(), with each request made once the reply before it was good. All steps share the store
 * and one transport, whose busy state turns away a new send or receive. A step that fails ends the
 * chain by calling back with none or false.
 */
#include "save/SaveTransfer.h"

#include "base/AppState.h"
#include "base/Base64.h"
#include "save/MySqlLite.h"
#include "save/UserId.h"

namespace sorabi {
namespace {

using Record = MyHTTP::Record;

// The server has always been called with these trailing question marks.
constexpr std::string_view keyPath = "ikou_ver2/get_savekey.php?";
constexpr std::string_view uploadPath = "ikou_ver2/save_json.php?";
constexpr std::string_view cancelPath = "ikou_ver2/save_can.php?";
constexpr std::string_view downloadPath = "ikou_ver2/save_get.php";
constexpr std::string_view checkPath = "ikou_ver2/save_check.php?";
constexpr std::string_view donePath = "ikou_ver2/save_comp.php?";

std::string field(const Record& record, std::string_view name)
{
    const auto found = record.find(name);
    // A missing field reads as empty text, so callers treat absent and empty alike.
    return found == record.end() ? "" : found->second;
}

bool succeeded(const Record& record)
{
    // Both marks are needed, so a reply that lacks either one counts as a failure.
    return field(record, "as_stat") == "1" && field(record, "res_stat") == "ok";
}

/// None for a failed step, and for a success that names no key: nobody could fetch a save with that.
std::optional<TransferTicket> ticketIn(const Record& record)
{
    TransferTicket ticket{field(record, "savekey"), field(record, "rand_id")};
    if (!succeeded(record) || ticket.savekey.empty() || ticket.rand_id.empty())
        return std::nullopt;
    return ticket;
}

Url::Fields fieldsOf(const TransferTicket& ticket)
{
    return {{"savekey", ticket.savekey},
            {"rand_id", ticket.rand_id},
            {"app_id", std::to_string(AppState::appID)}};
}

/// Despite its name, "jsonStr" is the database file in Base64.
Url::Fields fieldsOf(const TransferTicket& ticket, std::string_view saveFile)
{
    Url::Fields fields = fieldsOf(ticket);
    fields.emplace_back("jsonStr", Base64::encode(saveFile));
    return fields;
}

/// A save names the key under which it was sent.
bool isSaveOf(const TransferTicket& ticket, const std::optional<SaveData>& save)
{
    return save && save->contains("savekey") && save->at("savekey").toText() == ticket.savekey;
}

} // namespace

SaveTransfer::SaveTransfer(MySqlLite& store, Runtime& runtime, Http& http, System& system, std::string host)
    : store_(store), system_(system), transport_(runtime, http, system, std::move(host))
{
}

void SaveTransfer::sendSaveData(SendCallback callback)
{
    if (isBusy())
        return;
    // The old ticket is cleared first, so that a send that fails before upload() does not leave an
    // earlier ticket in the store.
    storeTicket({});
    // The fields are built before the backup, since userId() may add a newly drawn id to the
    // store.
    const Url::Fields fields{{"app_id", std::to_string(AppState::appID)},
                             {"vl_user_id", userId(store_, system_)}};
    if (!refreshBackup())
        return callback(std::nullopt);

    transport_._request(keyPath, fields, [this, callback](const Record& reply) {
        if (const auto ticket = ticketIn(reply))
            upload(*ticket, callback);
        else
            callback(std::nullopt);
    });
}

void SaveTransfer::upload(const TransferTicket& ticket, SendCallback callback)
{
    // The key goes into the save before the copy is made, so that the receiver can tell that it has the right
    // file.
    storeTicket(ticket);
    const OneSQL& database = store_.database();
    // The file that is read is the copy that refreshBackup() has just made, not the live database.
    // A failed copy must not fall through to the read, which could then find an older one.
    const auto saveFile = refreshBackup() ? database.files().read(database.getbackupDB_PATH()) : std::nullopt;
    if (!saveFile)
        return callback(std::nullopt);
    // The sender gets the ticket named in this reply, not the one passed in; a reply without a
    // full ticket gives none.
    transport_._request(uploadPath, fieldsOf(ticket, *saveFile),
                        [callback](const Record& reply) { callback(ticketIn(reply)); });
}

void SaveTransfer::sendSaveCan(const TransferTicket& ticket, Callback callback)
{
    transport_._request(cancelPath, fieldsOf(ticket),
                        [callback](const Record& reply) { callback(succeeded(reply)); });
}

void SaveTransfer::getSaveData(const TransferTicket& typed, Callback callback)
{
    if (isBusy())
        return;
    // A save that cannot be flushed or copied stops the receive before any request goes out.
    if (!refreshBackup())
        return callback(false);

    transport_._request(downloadPath, fieldsOf(typed), [this, callback](const Record& reply) {
        // From here on the ticket in the reply counts, not the typed one.
        const auto ticket = ticketIn(reply);
        const auto download = Base64::decode(field(reply, "jsonStr"));
        if (ticket && download)
            check(*ticket, *download, callback);
        else
            callback(false);
    });
}

void SaveTransfer::check(const TransferTicket& ticket, const std::string& download, Callback callback)
{
    const OneSQL& database = store_.database();
    const Files::Path& file = database.getImportDB_PATH();
    // The server is shown what is on the disk, since that is what will be installed.
    const auto written = database.files().write(file, download) ? database.files().read(file) : std::nullopt;
    // The savekey inside the file must equal the ticket's: with a ticket of "A1", a file holding
    // "B2" is dropped before the server is asked. The test for a written file comes first, so
    // readForeign() never runs after a failed write.
    if (!written || !isSaveOf(ticket, database.readForeign(file))) {
        dropDownload();
        return callback(false);
    }

    // The ticket is captured by value, because the reference may be dead by the time the reply
    // arrives.
    transport_._request(checkPath, fieldsOf(ticket, *written), [this, ticket, callback](const Record& reply) {
        // The order matters: install() replaces the save only after the server has accepted the
        // file.
        const bool installed = succeeded(reply) && install(ticket);
        // The download goes only now, since install() reads it; it goes whether or not the install
        // succeeded.
        dropDownload();
        callback(installed);
    });
}

bool SaveTransfer::install(const TransferTicket& ticket)
{
    OneSQL& database = store_.database();
    // The game has gone on saving while the requests ran.
    if (!refreshBackup() || !database.replaceSave(database.getImportDB_PATH())) {
        // Reached when either the backup or the replacement failed; the old save is opened again
        // so that the game can go on with it.
        database._open();
        return false;
    }
    // Set only once the save has been replaced, so a failed install leaves it untouched.
    store_.torikomiSaikidou = true;
    // The reply is ignored, since the new save is in place by now and no answer changes the
    // result.
    transport_._request(donePath, fieldsOf(ticket), [](const Record&) {});
    return true;
}

void SaveTransfer::dropDownload()
{
    const OneSQL& database = store_.database();
    database.files().remove(database.getImportDB_PATH());
}

TransferTicket SaveTransfer::storedTicket() const
{
    return {store_.get("savekey").toText(), store_.get("rand_id").toText()};
}

void SaveTransfer::storeTicket(const TransferTicket& ticket)
{
    store_.set("savekey", ticket.savekey);
    store_.set("rand_id", ticket.rand_id);
}

bool SaveTransfer::refreshBackup()
{
    // The flush comes first so that the copy holds the latest values; if it fails, no copy is
    // made.
    return store_.flush() && store_.database().forceBackup();
}

} // namespace sorabi
