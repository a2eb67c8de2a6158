#pragma once

#include "playtest/Words.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sorabi::playtest {

class Session;

/// The commands that drive and question a session, one a line; docs/playtest.md lists them.
class Console {
public:
    explicit Console(Session& session) : session_(session) {}

    /// Gives the members of the answer. Throws Failure.
    nlohmann::json execute(const std::string& line);

    Session& session() const { return session_; }

private:
    Session& session_;
};

/// JSON on one line, with any bytes that are not UTF-8 replaced.
std::string toLine(const nlohmann::json& value);

} // namespace sorabi::playtest
