#pragma once

#include "menu/MenuPopUp.h"

namespace sorabi {

/// Invites the player to become a LINE friend.
class LinePop : public MenuPopUp {
public:
    explicit LinePop(Main& application);

    void _open() override;

private:
    enum Button { addFriend = 1, close };

    void onButton(int code) override;
};

} // namespace sorabi
