#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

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

/// Everything, or the members that are cheap to tell and the parts named, such as `popups` or `stage`.
nlohmann::json describeState(Session& session, const std::vector<std::string>& parts = {});
/// Everything, or only the fields named.
nlohmann::json describeObject(Runtime& runtime, DisplayObject* object,
                              const std::vector<std::string>& fields = {});
nlohmann::json describeTree(DisplayObject& object);
nlohmann::json describeSymbol(Library& library, std::string_view name);

} // namespace sorabi::playtest
