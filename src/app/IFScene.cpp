/*
 * Builds a scene from its library symbol and drives play_loop() through a single frame
 * subscription.
 */
#include "app/IFScene.h"

#include "app/Main.h"
#include "runtime/Runtime.h"

namespace sorabi {

IFScene::IFScene(Main& application, std::string_view symbol)
    : Clip(application.library(), symbol), main(application)
{
}

void IFScene::startLoop()
{
    loop_ = main.runtime().onFrame([this] { play_loop(); });
}

} // namespace sorabi
