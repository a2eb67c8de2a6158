#pragma once

namespace sorabi {

class Audio;
class Browser;
class Clipboard;
class Clock;
class Extensions;
class Files;
class Graphics;
class Http;
class System;
class WebViews;

/// Everything that the game needs of a machine. A host fills it in and outlives the game.
struct Platform {
    Clock& clock;
    System& system;
    Files& files;
    Graphics& graphics;
    Audio& audio;
    Http& http;
    Extensions& extensions;
    WebViews& webViews;
    Browser& browser;
    Clipboard& clipboard;
};

} // namespace sorabi
