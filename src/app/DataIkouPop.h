#pragma once

#include "base/BaseClass.h"
#include "save/SaveTransfer.h"

namespace sorabi {

class Clip;
class Main;

/// The player's side of the save transfer: one device sends and shows a key and an id, the other takes them
/// and receives. It lies over everything else, and is no popup of any scene.
class DataIkouPop : public BaseClass {
public:
    DataIkouPop(Main& main, MySqlLite& store);
    ~DataIkouPop() override;

    /// Shows the dialog while a sent save awaits pickup or an imported one a restart; else closes it.
    void update();
    void show();
    /// A running request goes on.
    void close();
    bool isShown() const;

private:
    void build();
    void onTap(std::string_view path, std::function<void()> action);
    void showPanel(std::string_view panel);
    void showSendPanel();
    void showSentPanel(const TransferTicket& ticket);
    void showReceivePanel();
    void setShown(std::string_view path, bool shown);

    void send();
    void cancel();
    void receive();
    std::optional<TransferTicket> typedTicket();
    void copy(const std::string& text, std::string_view notice);
    void paste(std::string_view field);
    bool awaitsPickup() const;
    void setAwaitsPickup(bool awaits);

    Main& main_;
    MySqlLite& store_;
    SaveTransfer transfer_;
    std::shared_ptr<Clip> mc_; ///< Made when first shown; most players never see it.
};

} // namespace sorabi
