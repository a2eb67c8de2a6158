/*
 * Lets a scene be asked for by enum value and built through a factory found in a map, so the asker
 * needs no header of the scene it wants.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace sorabi {

class IFScene;
class Main;

/// How scenes name each other without knowing each other.
enum class SceneClass { TitleScene, SelectScene, GameScene, StickerScene };

constexpr std::string_view nameOf(SceneClass scene)
{
    // The enumerator's value is the index, so the names must keep the order of SceneClass.
    constexpr std::string_view names[] = {"TitleScene", "SelectScene", "GameScene", "StickerScene"};
    return names[static_cast<int>(scene)];
}

using SceneFactory = std::function<std::shared_ptr<IFScene>(Main&)>;
using SceneFactories = std::map<SceneClass, SceneFactory>;

template <class Scene>
std::shared_ptr<IFScene> makeScene(Main& main)
{
    return std::make_shared<Scene>(main);
}

} // namespace sorabi
