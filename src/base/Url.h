#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Web addresses, and the `name=value&name=value` form of queries, POST bodies and our servers' replies.
namespace sorabi::Url {

using Fields = std::vector<std::pair<std::string, std::string>>;
using FieldMap = std::map<std::string, std::string, std::less<>>;

struct Parts {
    std::string scheme; ///< Lower case.
    std::string host;   ///< Lower case, without user and port; may be empty.
    std::string path;
    std::string query; ///< Without the question mark.
};

/// None unless the text begins with `scheme://` and is free of control characters.
std::optional<Parts> parse(std::string_view url);

/// Whether the address is http or https and has a host.
bool isWebLink(std::string_view url);

/// `https://host/path`, with the query percent-encoded. An empty host addresses the built-in offline
/// responder.
std::string https(std::string_view host, std::string_view path, const Fields& query = {});

std::string percentEncode(std::string_view text);
std::string encodeForm(const Fields& fields);

/// None when a pair has no equals sign or holds a broken escape. Empty pairs are skipped; the last of a name
/// wins.
std::optional<FieldMap> decodeForm(std::string_view text);

} // namespace sorabi::Url
