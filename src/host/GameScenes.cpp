/*
 * Maps the scene classes to functions that build their scenes; GameScene needs a lambda because
 * its constructor takes findStageClass as well as the Main.
 */
#include "host/GameScenes.h"

#include "menu/SelectScene.h"
#include "menu/StickerScene.h"
#include "menu/TitleScene.h"
#include "play/GameScene.h"
#include "stage/StageClasses.h"

namespace sorabi {

SceneFactories gameScenes()
{
    return {
        {SceneClass::TitleScene, makeScene<TitleScene>},
        {SceneClass::SelectScene, makeScene<SelectScene>},
        {SceneClass::GameScene, [](Main& main) { return std::make_shared<GameScene>(main, findStageClass); }},
        {SceneClass::StickerScene, makeScene<StickerScene>},
    };
}

} // namespace sorabi
