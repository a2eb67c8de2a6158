// Closes a window as the button on its title bar does: by asking its program with WM_DELETE_WINDOW, which a
// window manager would send. With --destroy it destroys the window instead, as another client may, and leaves
// the program to notice.
//
// usage: close_window [--destroy] WINDOW_ID

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

int main(int argc, char** argv)
{
    const bool destroy = argc == 3 && std::string_view{argv[1]} == "--destroy";
    if (argc != 2 && !destroy) {
        std::fputs("usage: close_window [--destroy] WINDOW_ID\n", stderr);
        return 2;
    }
    const char* id = argv[argc - 1];
    char* end = nullptr;
    const auto window = static_cast<Window>(std::strtoul(id, &end, 0));
    if (end == id || *end != '\0') {
        std::fprintf(stderr, "close_window: %s is no window id\n", id);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("close_window: cannot open the display\n", stderr);
        return 1;
    }
    if (destroy) {
        XDestroyWindow(display, window);
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Atom* offered = nullptr;
    int count = 0;
    bool listens = false;
    if (XGetWMProtocols(display, window, &offered, &count) != 0) {
        for (const Atom atom : std::span(offered, static_cast<std::size_t>(count)))
            listens = listens || atom == deleteWindow;
        XFree(offered);
    }
    if (!listens) {
        std::fprintf(stderr, "close_window: window %s does not take WM_DELETE_WINDOW\n", id);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
