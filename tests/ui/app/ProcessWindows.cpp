// The top-level windows another process shows on the test display.
#include "ProcessWindows.h"

#include <unistd.h>

#include <algorithm>
#include <functional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace vdtest {

namespace {

// Calls the visitor with each shown top-level window and the process that owns it.
void ForEachShownWindow(const std::function<void(Display*, Window, pid_t)>& visit)
{
    // Each walk opens a connection of its own and closes it at the end, so a visitor may use the
    // Display it is handed only during the call. If no display opens, the visitor is not called,
    // and the functions built on this walk report zero windows or an empty list.
    Display* display = ::XOpenDisplay(nullptr);
    if (!display)
        return;
    const Atom pidAtom = ::XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (::XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attrs;
            // Of the root's direct children, only viewable ones go on; unmapped windows are
            // skipped here.
            if (!::XGetWindowAttributes(display, children[i], &attrs) || attrs.map_state != IsViewable)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            // Xlib hands back a format 32 property as an array of unsigned long, even where long
            // has 64 bits, hence the cast in the visitor call. A window without exactly one such
            // value has no known owner and is skipped.
            if (::XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                     &items, &after, &data) == Success &&
                data && items == 1 && format == 32)
                visit(display, children[i], static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)));
            // Xlib can allocate a buffer even for a property with no items, so it is freed whether
            // or not the checks above passed.
            if (data)
                ::XFree(data);
        }
        if (children)
            ::XFree(children);
    }
    ::XCloseDisplay(display);
}

// The process's shown window highest in the stack; 0 when it shows none.
Window TopWindowOf(pid_t pid)
{
    // Each match overwrites the one before. With windows of processes 7, 9 and 7 from the bottom
    // up, asking for 7 ends with the third.
    Window top = 0;
    ForEachShownWindow([&](Display*, Window window, pid_t owner) {
        if (owner == pid)
            top = window; // the root's children come from the bottom of the stack up
    });
    return top;
}

} // namespace

int ShownWindowsOf(pid_t pid)
{
    int count = 0;
    ForEachShownWindow([&](Display*, Window, pid_t owner) { count += owner == pid ? 1 : 0; });
    return count;
}

std::vector<std::string> ShownTitlesOf(pid_t pid)
{
    std::vector<std::string> titles;
    ForEachShownWindow([&](Display* display, Window window, pid_t owner) {
        if (owner != pid)
            return;
        char* name = nullptr;
        // A window without a title adds an empty string, so the list keeps one entry per shown
        // window, in stacking order.
        titles.emplace_back(::XFetchName(display, window, &name) && name ? name : "");
        if (name)
            ::XFree(name);
    });
    return titles;
}

// The title must match exactly. With no match the place comes back as default constructed; with
// several, the highest in the stack wins, since later visits overwrite earlier ones.
WindowPlace ShownWindowPlace(pid_t pid, const std::string& title)
{
    WindowPlace rect;
    ForEachShownWindow([&](Display* display, Window window, pid_t owner) {
        XWindowAttributes attrs;
        Window child = 0;
        char* name = nullptr;
        // The owner is tested first, so the names of other processes' windows are not fetched. The
        // result is stored before the name is freed, because the comparison needs it.
        const bool named = owner == pid && ::XFetchName(display, window, &name) && name && title == name;
        if (name)
            ::XFree(name);
        // Translating the window's own (0, 0) into the root's coordinates gives where its contents
        // start on the screen.
        if (!named || !::XGetWindowAttributes(display, window, &attrs) ||
            !::XTranslateCoordinates(display, window, attrs.root, 0, 0, &rect.x, &rect.y, &child))
            return;
        rect.width = attrs.width;
        rect.height = attrs.height;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        Window root = 0;
        // The root window's geometry is the size of the whole screen.
        if (::XGetGeometry(display, attrs.root, &root, &x, &y, &width, &height, &border, &depth)) {
            rect.screenWidth = static_cast<int>(width);
            rect.screenHeight = static_cast<int>(height);
        }
    });
    return rect;
}

// Takes key names joined by '+', with ctrl, shift and alt as short forms and X keysym names for
// the rest. True means the events were sent, not that the process acted on them.
bool PressKey(pid_t pid, const std::string& key)
{
    Display* display = ::XOpenDisplay(nullptr);
    if (!display)
        return false;
    // The lookup uses another connection, but window ids belong to the server, so the id is valid
    // on this one too.
    const Window window = TopWindowOf(pid);
    std::vector<KeyCode> codes;
    std::size_t from = 0;
    // For "ctrl+s" the first pass cuts "ctrl" at position 4 and goes on from 5; the second finds
    // no '+', takes "s" and breaks. Since the bound includes the size, an empty key or a trailing
    // '+' yields an empty name, which is refused below.
    while (from <= key.size()) {
        const std::size_t plus = key.find('+', from);
        std::string name = key.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        if (name == "ctrl")
            name = "Control_L";
        else if (name == "shift")
            name = "Shift_L";
        else if (name == "alt")
            name = "Alt_L";
        const KeySym sym = ::XStringToKeysym(name.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : ::XKeysymToKeycode(display, sym);
        // All names are resolved before the first event is sent, so an unknown one returns with no
        // key left held down.
        if (!code) {
            ::XCloseDisplay(display);
            return false;
        }
        codes.push_back(code);
        if (plus == std::string::npos)
            break;
        from = plus + 1;
    }
    if (!window) {
        ::XCloseDisplay(display);
        return false;
    }
    // Without a window manager nothing gives the window the focus: the keys would go wherever the pointer is.
    ::XRaiseWindow(display, window);
    ::XSetInputFocus(display, window, RevertToParent, CurrentTime);
    ::XSync(display, False);
    // Keys go down in the order given and come up in reverse, so a modifier named first is held
    // around the keys after it.
    for (const KeyCode code : codes)
        ::XTestFakeKeyEvent(display, code, True, CurrentTime);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        ::XTestFakeKeyEvent(display, *it, False, CurrentTime);
    ::XSync(display, False);
    ::XCloseDisplay(display);
    return true;
}

// The position is in screen coordinates, and the pointer stays there afterwards. Whatever window
// lies at that point gets the click.
void ClickAt(int x, int y, unsigned button)
{
    Display* display = ::XOpenDisplay(nullptr);
    if (!display)
        return;
    ::XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    ::XTestFakeButtonEvent(display, button, True, CurrentTime);
    ::XTestFakeButtonEvent(display, button, False, CurrentTime);
    ::XSync(display, False);
    ::XCloseDisplay(display);
}

// Returns the screen position of the top left corner of each match in the process's highest
// window, overlapping matches included. The result is empty when there is no display, window or
// image.
std::vector<std::pair<int, int>> FindPicture(pid_t pid, const ScreenPicture& picture)
{
    std::vector<std::pair<int, int>> found;
    Display* display = ::XOpenDisplay(nullptr);
    if (!display)
        return found;
    const Window window = TopWindowOf(pid);
    XWindowAttributes attrs;
    XImage* image = nullptr;
    if (window && ::XGetWindowAttributes(display, window, &attrs))
        image = ::XGetImage(display, window, 0, 0, static_cast<unsigned>(attrs.width),
                            static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap);
    // Past this check attrs is filled in, because an image is only fetched after the attributes
    // were read.
    if (!image) {
        ::XCloseDisplay(display);
        return found;
    }
    // The picture is drawn unscaled, so its opaque pixels keep their colours, give or take rounding.
    const auto near = [](unsigned long a, unsigned long b) {
        // Compares the three 8-bit channels one by one: 0x80 against 0x82 passes, 0x80 against
        // 0x83 does not.
        for (int shift : {0, 8, 16}) {
            const long d = static_cast<long>((a >> shift) & 0xff) - static_cast<long>((b >> shift) & 0xff);
            if (d > 2 || d < -2)
                return false;
        }
        return true;
    };
    const int width = attrs.width, height = attrs.height;
    // The pixels are copied out once, cut to 24 bits, as the search below reads the same pixel for
    // many positions.
    std::vector<unsigned long> screen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            screen[static_cast<std::size_t>(y * width + x)] = XGetPixel(image, x, y) & 0xffffff;
    std::vector<std::pair<int, int>> opaque; // the picture's opaque pixels, (x, y)
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px)
            if (picture.opaque[static_cast<std::size_t>(py * picture.width + px)])
                opaque.emplace_back(px, py);
    // A picture with no opaque pixel would match everywhere, so it is not searched for. One larger
    // than the window fails the bounds at once; a 16 pixel wide one in a 100 pixel window is tried
    // at x 0 to 84.
    for (int y = 0; !opaque.empty() && y + picture.height <= height; ++y)
        for (int x = 0; x + picture.width <= width; ++x) {
            const bool same = std::all_of(opaque.begin(), opaque.end(), [&](const std::pair<int, int>& p) {
                return near(screen[static_cast<std::size_t>((y + p.second) * width + x + p.first)],
                            picture.rgb[static_cast<std::size_t>(p.second * picture.width + p.first)]);
            });
            if (same)
                found.emplace_back(attrs.x + x, attrs.y + y);
        }
    XDestroyImage(image);
    ::XCloseDisplay(display);
    return found;
}

std::vector<pid_t> ProcessesWithWindows()
{
    std::vector<pid_t> pids;
    ForEachShownWindow([&](Display*, Window, pid_t pid) {
        // This process's own windows, a CoverWindow among them, are left out, and a process with
        // several windows is listed once.
        if (pid != ::getpid() && std::find(pids.begin(), pids.end(), pid) == pids.end())
            pids.push_back(pid);
    });
    return pids;
}

// Asks as a window manager's close button would, leaving the process to decide. True means at
// least one window was asked, not that it has closed.
bool CloseWindowsOf(pid_t pid)
{
    bool asked = false;
    ForEachShownWindow([&](Display* display, Window window, pid_t owner) {
        if (owner != pid)
            return;
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = window;
        ev.xclient.message_type = ::XInternAtom(display, "WM_PROTOCOLS", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = static_cast<long>(::XInternAtom(display, "WM_DELETE_WINDOW", False));
        ev.xclient.data.l[1] = CurrentTime;
        ::XSendEvent(display, window, False, NoEventMask, &ev);
        ::XFlush(display);
        asked = true;
    });
    return asked;
}

std::vector<pid_t> StackingOrder()
{
    // The root's children come from the bottom of the stack to its top.
    std::vector<pid_t> order;
    // One entry per window: a process with two windows stands here twice, and this process's own
    // are included.
    ForEachShownWindow([&](Display*, Window, pid_t pid) { order.push_back(pid); });
    return order;
}

CoverWindow::CoverWindow()
{
    Display* display = ::XOpenDisplay(nullptr);
    if (!display)
        return;
    const int screen = DefaultScreen(display);
    const Window window = ::XCreateSimpleWindow(
        display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(DisplayWidth(display, screen)),
        static_cast<unsigned>(DisplayHeight(display, screen)), 0, BlackPixel(display, screen),
        WhitePixel(display, screen));
    // The window carries this process's id so that the walk above finds it, and it is set before
    // mapping so that it is never shown without one. A format 32 property is passed as unsigned
    // long.
    const unsigned long pid = static_cast<unsigned long>(::getpid());
    ::XChangeProperty(display, window, ::XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    ::XMapRaised(display, window);
    ::XSync(display, False);
    // The connection stays open for the object's life, since the server destroys a client's
    // windows when its connection closes.
    display_ = display;
    window_ = window;
}

CoverWindow::~CoverWindow()
{
    if (!display_)
        return;
    auto* display = static_cast<Display*>(display_);
    ::XDestroyWindow(display, window_);
    ::XCloseDisplay(display);
}

} // namespace vdtest
