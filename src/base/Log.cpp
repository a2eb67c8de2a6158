/*
 * Formats log lines and hands each to the most recently created `Output` still alive. Outputs
 * enter a shared list on construction and leave it on destruction, so an older one takes over when
 * the newest goes.
 */
#include "base/Log.h"

#include <fmt/core.h>

#include <vector>

namespace sorabi {
namespace {

std::vector<const Log::Output*>& outputs()
{
    // Created on first use, so an `Output` with static lifetime can register whatever the
    // initialisation order, and the list outlives it.
    static std::vector<const Log::Output*> all;
    return all;
}

void writeLine(std::string_view className, std::string_view marker, std::string_view text)
{
    if (!outputs().empty())
        outputs().back()->write(fmt::format("[{}] {}{}", className, marker, text));
}

} // namespace

void Log::logInfo(std::string_view className, std::string_view text)
{
    writeLine(className, "", text);
}

void Log::logWarning(std::string_view className, std::string_view text)
{
    writeLine(className, "<WARNING> ", text);
}

void Log::logError(std::string_view className, std::string_view text)
{
    writeLine(className, "<ERROR> ", text);
}

Log::Output::Output(std::function<void(std::string_view)> write) : write_(std::move(write))
{
    outputs().push_back(this);
}

Log::Output::~Output()
{
    std::erase(outputs(), this);
}

Log::Log(std::string_view level, std::chrono::system_clock::time_point time, std::string message,
         std::optional<std::string> name)
    : level_(level), time_(time), message_(std::move(message)), name_(std::move(name))
{
}

} // namespace sorabi
