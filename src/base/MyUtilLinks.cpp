/*
 * Builds share texts and page addresses and hands them to the browser, a text field or the
 * clipboard. The Links methods for the API host assemble a path with its query; openOnApiHost puts
 * the host from the settings in front, and webOpen passes the result on. storeLine supplies the
 * closing line for both _line and setShare, so the two agree on when it is left out.
 */
#include "base/MyUtilLinks.h"

#include "base/AppState.h"
#include "base/Str.h"
#include "base/Url.h"
#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "runtime/TextField.h"

#include <fmt/core.h>

namespace sorabi::MyUtil {
namespace {

/// The share pages expect a few more characters as they are than a query usually leaves.
std::string escapeMessage(std::string_view message)
{
    constexpr std::string_view kept = "@*+/";
    std::string escaped;
    // This goes byte by byte, so a UTF-8 character of three bytes becomes three escapes in a row.
    for (const char& c : message)
        escaped += kept.find(c) != kept.npos ? std::string{c} : Url::percentEncode({&c, 1});
    // percentEncode leaves the tilde as it is, hence this second pass. It cannot disturb the
    // escapes already written, since they contain no tilde.
    return Str::replaceAll(escaped, "~", "%7E");
}

/// The text followed by a line break and the line, or the text alone when the line is empty.
std::string withLine(std::string text, std::string_view line)
{
    return line.empty() ? text : fmt::format("{}\n{}", text, line);
}

} // namespace

std::string storeLine(const AppState& app)
{
    if (app.settings.domain.empty())
        return {};
    return "アプリ→" + Url::https(app.settings.domain, fmt::format("/{}", AppState::scheme));
}

void Links::webOpen(const std::string& url) const
{
    browser_.open(url);
}

void Links::openOnApiHost(std::string_view pathAndQuery) const
{
    webOpen(Url::https(app_.settings.domain, pathAndQuery));
}

void Links::_review() const
{
    openOnApiHost(fmt::format("/api_v1/review.php?app_id={}", AppState::appID));
}

void Links::_line(std::string_view str) const
{
    const std::string message = withLine(fmt::format("{}\n{}", AppState::appName, str), storeLine(app_));
    openOnApiHost("/api_v1/line_ver2.php?in_msg=" + escapeMessage(message));
}

void Links::_fb(std::string_view in_msg) const
{
    openOnApiHost(
        fmt::format("/api_v1/fb.php?app_id={}&fb_ins=1&in_msg={}", AppState::appID, escapeMessage(in_msg)));
}

void Links::_line_friend() const
{
    openOnApiHost(fmt::format("/vl-friend?{}-banner", AppState::appID));
}

void setShare(const AppState& app, TextField& textField, std::string_view str)
{
    // Each withLine call drops its own part when that is empty, but the final break is added
    // regardless. With no message and no host the field holds just the name and a break.
    textField.setText(withLine(withLine(AppState::appName, str), storeLine(app)) + "\n");
}

void copyShare(Clipboard& clipboard, const TextField& textField)
{
    clipboard.setText(Str::replaceAll(textField.text(), "\r", "\n"));
}

} // namespace sorabi::MyUtil
