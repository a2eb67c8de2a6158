#pragma once

#include <string>
#include <string_view>

namespace sorabi {
struct AppState;
class Browser;
class Clipboard;
class TextField;
} // namespace sorabi

namespace sorabi::MyUtil {

/// Opens the game's own pages and other apps. An address that the browser refuses is ignored.
class Links {
public:
    Links(const AppState& app, Browser& browser) : app_(app), browser_(browser) {}

    void webOpen(const std::string& url) const;

    void _review() const;
    void _line(std::string_view str) const;
    void _fb(std::string_view in_msg) const;
    void _line_friend() const;

    void _line_kidou() const { webOpen("line://nv/chat"); }
    void _tw_kidou() const { webOpen("twitter://post?message="); }
    void _fb_kidou() const { webOpen("fb://messaging"); }
    void _insta_kidou() const { webOpen("instagram://app"); }

private:
    void openOnApiHost(std::string_view pathAndQuery) const;

    const AppState& app_;
    Browser& browser_;
};

/// "アプリ→" and the store link on our API host, or empty while no host is set: a link without a host would
/// lead nowhere, so the share texts leave it out.
std::string storeLine(const AppState& app);

/// Fills the field with the game's name, the message and the store link.
void setShare(const AppState& app, TextField& textField, std::string_view str);
void copyShare(Clipboard& clipboard, const TextField& textField);

} // namespace sorabi::MyUtil
