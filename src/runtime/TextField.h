#pragma once

#include "runtime/DisplayObject.h"

namespace sorabi {

/// Text in a box centred on the origin. It wraps, and shrinks rather than spill; "<br>" and "<br/>" break
/// lines.
class TextField : public DisplayObject {
public:
    TextField(Graphics& graphics, const TextStyle& style, std::string text = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    /// An editable field takes the keyboard when it is pressed. A limit of 0 characters means none.
    void setEditable(bool editable, int maxChars = 0);
    bool isEditable() const { return editable_; }
    /// Sent when the player, rather than code, has changed the text.
    Signal<> edited;

    // The rest serves the runtime.

    void setFocused(bool focused);
    void type(std::string_view text);
    void backspace();
    std::span<const PlacedArt> art() const override;
    std::optional<Rect> zone() const override { return Rect::centred(style_.box); }
    bool isTapTarget() const override { return editable_; }

private:
    Graphics& graphics_;
    TextStyle style_;
    std::string text_;
    bool editable_ = false;
    bool focused_ = false;
    int maxChars_ = 0;
    mutable PlacedArt laidOut_;
};

} // namespace sorabi
