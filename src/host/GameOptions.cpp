/*
 * Registers the game's settings as command-line flags, with a settings file as a second source,
 * and works out that file's default place. Registering reads nothing yet: CLI11 writes into the
 * caller's GameOptions when the program parses its arguments, so that object must live until then.
 */
#include "host/GameOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace sorabi {
namespace {

/// A scheme or a path in a host would end up in the middle of every address.
std::string checkHost(const std::string& host)
{
    // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
    // char may hold for bytes outside ASCII.
    const auto isAllowed = [](unsigned char letter) {
        return std::isalnum(letter) || std::string_view{".-:[]"}.find(letter) != std::string_view::npos;
    };
    // CLI11 reads an empty string as approval and other text as the error to show.
    // "localhost:8080" passes, "localhost/api" fails at the slash, and an empty host passes.
    return std::ranges::all_of(host, isAllowed) ? "" : "expected a host name, with a port if need be";
}

} // namespace

void addGameOptions(CLI::App& program, GameOptions& options, const std::filesystem::path& defaultSettingsFile)
{
    const auto addHost = [&](const char* flag, std::string& host, const char* description) {
        program.add_option(flag, host, description)->type_name("HOST")->check(checkHost);
    };
    Settings& settings = options.settings;
    addHost("--api-host", settings.domain, "The game's server; without one the game plays offline");
    addHost("--push-host", settings.pushHost, "Takes push tokens");
    addHost("--web-host", settings.webHost, "Serves the privacy policy and our other pages");
    addHost("--click-host", settings.clickHost, "Counts the taps on our own advertisements");
    program.add_option("--attribution-key", settings.attributionKey, "The attribution service's key");
    program.add_option("--data-dir", options.dataDir, "The folder that holds the save")->type_name("DIR");
    program.add_option("--ca-file", options.caFile, "Certificates to trust in place of the system's")
        ->check(CLI::ExistingFile);

    program
        .set_config("--settings", defaultSettingsFile.string(),
                    "A file of lines such as api-host=example.com")
        ->type_name("FILE");
    // An unknown name in the file is an error, so a misspelt setting does not go unnoticed.
    program.allow_config_extras(false);
    program.set_version_flag("--version", "Sorabi " SORABI_VERSION);
}

std::filesystem::path userSettingsFile()
{
    const std::filesystem::path file = "sorabi/settings.ini";
    // A relative XDG_CONFIG_HOME is passed over, as the XDG specification asks, and HOME decides
    // instead.
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && folder[0] == '/')
        return folder / file;
    if (const char* home = std::getenv("HOME"))
        return home / (".config" / file);
    return {};
}

} // namespace sorabi
