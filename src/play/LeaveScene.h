#pragma once

namespace sorabi {

class DisplayObject;
class Main;

enum class Destination { retry, stageSelect };

/// Changes the scene from one of the play screen's popups, which takes no more taps.
void leaveScene(Main& main, const DisplayObject& popup, Destination destination);

} // namespace sorabi
