/*
 * Turns the text that comes with a status code into a MaxEvent, and banner positions into names.
 * parse() cuts the payload at its commas, looks for known keys in the pieces and stores what
 * remains of a piece without its key. Missing or unreadable values raise no error: text fields
 * stay empty and the revenue is 0.
 */
#include "ads/MaxEvent.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace sorabi {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n\f\v";

/// The items between the commas. Only white space that touches a comma is dropped.
std::vector<std::string_view> splitItems(std::string_view rest)
{
    std::vector<std::string_view> items;
    for (auto comma = rest.find(','); comma != rest.npos; comma = rest.find(',')) {
        const std::string_view item = rest.substr(0, comma);
        // For an item of nothing but white space the search gives npos, and npos + 1 wraps to 0,
        // which leaves an empty item.
        items.push_back(item.substr(0, item.find_last_not_of(whiteSpace) + 1));
        // When nothing but white space follows the comma the search gives npos, so the cut is
        // limited to the size of the rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(whiteSpace, comma + 1), rest.size()));
    }
    items.push_back(rest);
    return items;
}

double toRevenue(std::string_view text)
{
    // from_chars does not skip leading white space itself and would fail on it.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which must not get into sums of revenue. Text that
    // is no number leaves value at 0.
    return std::isfinite(value) ? value : 0;
}

} // namespace

MaxEvent MaxEvent::parse(std::string_view code, std::string_view payload)
{
    MaxEvent event;
    event.type = code;
    std::string revenue;
    const std::pair<std::string_view, std::string&> fields[] = {
        {"AdUnitID:", event.adUnitID},
        {"AdNetworkName:", event.adNetworkName},
        {"Placement:", event.placement},
        {"CreativeId:", event.creativeId},
        {"DspName:", event.dspName},
        {"AdFormat:", event.adFormat},
        {"Revenue:", revenue},
        {"ErrorCode:", event.errorCode},
        {"ErrorMessage:", event.errorMessage},
    };
    // An item without a known key is dropped: "ErrorMessage:no fill, retry" gives "no fill". When
    // a key comes twice, the later item wins.
    for (const std::string_view item : splitItems(payload)) {
        for (const auto& [key, field] : fields) {
            if (const auto at = item.find(key); at != item.npos)
                field = std::string(item).erase(at, key.size());
        }
    }
    event.revenue = toRevenue(revenue);
    return event;
}

std::string_view getPosition(MaxAdViewPosition position)
{
    // The order must match MaxAdViewPosition, whose value is the index. The names are literals, so
    // the returned view stays valid after the call.
    constexpr std::array names{"top_left",     "top_center",  "top_right",     "center_left", "centered",
                               "center_right", "bottom_left", "bottom_center", "bottom_right"};
    return names.at(static_cast<std::size_t>(position));
}

} // namespace sorabi
