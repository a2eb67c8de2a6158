/*
 * Sends real SDL events through the Window and checks what the game makes of them: pointer
 * positions, pausing and typed text. Each event is queued, handled by the window and followed by a
 * tick, so its effects are visible when send() returns. Window and game coordinates differ, so the
 * numbers in presses have to be converted.
 */
#include "host/Window.h"
#include "runtime/TextField.h"
#include "support/AssetScene.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

/// A real SDL window on the driver that needs no display, 1000 x 560: the game is half size, from x 340.
struct WindowTest : AssetScene, testing::Test {
    WindowTest() : AssetScene("")
    {
        // The driver is chosen when the window is created, so the hint has to come first, with a
        // priority that beats the environment. The window's handle is found by trying ids upwards.
        // At 1000 x 560 the scale is 560 / 1120 = 0.5, and the 320 pixel wide picture leaves (1000
        // - 320) / 2 = 340 on each side.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        window.emplace("test");
        for (Uint32 id = 1; !handle; ++id)
            handle = SDL_GetWindowFromID(id);
        SDL_SetWindowSize(handle, 1000, 560);
    }

    void send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        window->handleEvents(runtime, Milliseconds{0});
        tick();
    }
    void press(int x, int y)
    {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_PRESSED,
                         .x = x,
                         .y = y}});
    }
    void tell(SDL_WindowEventID news) { send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(news)}}); }

    std::optional<Window> window;
    SDL_Window* handle = nullptr;
};

TEST_F(WindowTest, ThePointerAndThePictureAgreeBetweenTheMargins)
{
    // Game point (100, 200) lands at window point (340 + 100 / 2, 200 / 2) = (390, 100).
    place("t.square").setPosition({100, 200});
    window->present(runtime);
    const SDL_Surface* surface = SDL_GetWindowSurface(handle);
    // The pitch is in bytes, so it is divided by the pixel size to step through 32-bit pixels. The
    // mask below drops the unused top byte.
    const auto* row = static_cast<const Uint32*>(surface->pixels) + 100 * surface->pitch / sizeof(Uint32);
    EXPECT_EQ(row[390] & 0xffffff, 0xff0000u);

    std::vector<Point> presses;
    const auto listening = runtime.root().on(
        PointerEvent::Type::press, [&](const PointerEvent& event) { presses.push_back(event.screen); });
    // This one is in the left margin and must not reach the game; the next hits the square's
    // corner.
    press(100, 100);
    press(390, 100);
    EXPECT_THAT(presses, testing::ElementsAre(Point{100, 200}));

    // A move outside the picture is held at its edge: x becomes 0, y is 100 * 2 = 200.
    send({.motion = {.type = SDL_MOUSEMOTION, .x = -50, .y = 100}});
    EXPECT_EQ(runtime.pointer(), (Point{0, 200}));
}

TEST_F(WindowTest, MinimisingPausesAndLosingTheFocusDoesNot)
{
    std::string story;
    const auto pausing = runtime.deactivated.connect([&] { story += "pause "; });
    const auto resuming = runtime.activated.connect([&] { story += "resume "; });
    // The first restore follows no minimising and must not resume anything. After the pause both
    // "shown" and "restored" arrive, but the game may resume just once.
    for (const auto news : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED,
                            SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED})
        tell(news);
    EXPECT_EQ(story, "pause resume ");
}

TEST_F(WindowTest, TheKeyboardGoesToThePressedField)
{
    auto& field = runtime.root().add<TextField>(graphics, TextStyle{});
    field.setEditable(true);
    field.setPosition({320, 200});
    // (500 - 340) * 2 = 320 and 100 * 2 = 200, the corner of the field, which gives it the
    // keyboard. From there "ab" loses its last letter, and pasting "cd" makes "acd".
    press(500, 100);

    send({.text = {.type = SDL_TEXTINPUT, .text = "ab"}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    window->setText("cd");
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    EXPECT_EQ(field.text(), "acd");
}

} // namespace
} // namespace sorabi
