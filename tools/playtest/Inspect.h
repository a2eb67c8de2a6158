#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace sorabi {
class DisplayObject;
class Library;
class Main;
class Runtime;
} // namespace sorabi

/// The answers to playtest's questions. None of these changes the game.
namespace sorabi::playtest {

class Session;

/// The object at a dotted path that starts from `root`, `scene`, `stage` or a popup's class name; or null.
DisplayObject* resolve(Main& main, std::string_view path);

nlohmann::json describeState(Session& session);
nlohmann::json describeObject(Runtime& runtime, DisplayObject* object);
nlohmann::json describeTree(DisplayObject& object);
nlohmann::json describeSymbol(Library& library, std::string_view name);

} // namespace sorabi::playtest
