#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sorabi {

/// The one log line format, "[Writer] <LEVEL> text". An instance is the record of one message.
class Log {
public:
    static constexpr std::string_view LEVEL_DEBUG = "loglevel:debug";
    static constexpr std::string_view LEVEL_INFO = "loglevel:info";
    static constexpr std::string_view LEVEL_WARNING = "loglevel:warning";
    static constexpr std::string_view LEVEL_ERROR = "loglevel:error";

    static void logInfo(std::string_view className, std::string_view text);
    static void logWarning(std::string_view className, std::string_view text);
    static void logError(std::string_view className, std::string_view text);

    /// Receives every line for as long as it lives; the newest one wins. The host's `System` holds one that
    /// leads to its trace output. Without any, lines are dropped.
    class Output {
    public:
        explicit Output(std::function<void(std::string_view line)> write);
        ~Output();
        Output(const Output&) = delete;
        Output& operator=(const Output&) = delete;

        void write(std::string_view line) const { write_(line); }

    private:
        std::function<void(std::string_view)> write_;
    };

    Log(std::string_view level, std::chrono::system_clock::time_point time, std::string message,
        std::optional<std::string> name = std::nullopt);

    const std::string& level() const { return level_; }
    std::chrono::system_clock::time_point time() const { return time_; }
    const std::string& message() const { return message_; }
    const std::optional<std::string>& name() const { return name_; }

private:
    std::string level_;
    std::chrono::system_clock::time_point time_;
    std::string message_;
    std::optional<std::string> name_;
};

} // namespace sorabi
