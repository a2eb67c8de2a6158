#pragma once

#include "runtime/DisplayObject.h"
#include "save/SaveErrorDisplay.h"

namespace sorabi {

struct AppState;
class Runtime;

/// Covers the screen with the save database's error. It is drawn by code, since it must work whatever else is
/// broken, and once shown it stays on top until the game is restarted.
class SaveErrorPanel : public SaveErrorDisplay {
public:
    SaveErrorPanel(Runtime& runtime, const AppState& app);
    ~SaveErrorPanel() override;

    void show(SaveError error) override;

private:
    /// Answers with the y at which the message ends.
    double addMessage(const std::string& message);
    void addButton(const std::string& label, double top, std::function<void()> onTap);

    Runtime& runtime_;
    const AppState& app_;
    DisplayObject::Ptr panel_;
    Subscription buttonTap_;
    Subscription keepOnTop_;
};

} // namespace sorabi
