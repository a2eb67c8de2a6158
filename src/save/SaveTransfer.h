#pragma once

#include "save/MyHTTP.h"

namespace sorabi {

class MySqlLite;

/// What the player carries from the sending device to the receiving one.
struct TransferTicket {
    std::string savekey;
    std::string rand_id;

    bool operator==(const TransferTicket&) const = default;
};

/// Moves the whole save from one device to another through our server.
///
/// Each operation calls back exactly once, possibly before it returns. While one is running the others are
/// ignored. A receive that fails, at whatever step, leaves the old save in place, open and saving.
class SaveTransfer {
public:
    using SendCallback = std::function<void(const std::optional<TransferTicket>&)>;
    using Callback = std::function<void(bool ok)>;

    SaveTransfer(MySqlLite& store, Runtime& runtime, Http& http, System& system, std::string host);

    void sendSaveData(SendCallback callback);
    /// Withdraws an upload from the server.
    void sendSaveCan(const TransferTicket& ticket, Callback callback);
    /// After a success the store writes nothing more, and the game has to be restarted.
    void getSaveData(const TransferTicket& typed, Callback callback);

    bool isBusy() const { return transport_.is_setuzokuchu(); }

    /// The ticket of the last send, as the save holds it.
    TransferTicket storedTicket() const;

private:
    void storeTicket(const TransferTicket& ticket);
    bool refreshBackup();
    void upload(const TransferTicket& ticket, SendCallback callback);
    void check(const TransferTicket& ticket, const std::string& download, Callback callback);
    bool install(const TransferTicket& ticket);
    void dropDownload();

    MySqlLite& store_;
    System& system_;
    MyHTTP transport_;
};

} // namespace sorabi
