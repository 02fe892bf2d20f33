// The top-level windows another process shows on the test display.
#include "ProcessWindows.h"

#include <unistd.h>

#include <algorithm>
#include <functional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vdtest {

namespace {

// Calls the visitor with each shown top-level window and the process that owns it.
void ForEachShownWindow(const std::function<void(Display*, Window, pid_t)>& visit)
{
    Display* display = ::XOpenDisplay(nullptr);
    if (!display)
        return;
    const Atom pidAtom = ::XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (::XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attrs;
            if (!::XGetWindowAttributes(display, children[i], &attrs) || attrs.map_state != IsViewable)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (::XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                     &items, &after, &data) == Success &&
                data && items == 1 && format == 32)
                visit(display, children[i], static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)));
            if (data)
                ::XFree(data);
        }
        if (children)
            ::XFree(children);
    }
    ::XCloseDisplay(display);
}

} // namespace

std::vector<pid_t> ProcessesWithWindows()
{
    std::vector<pid_t> pids;
    ForEachShownWindow([&](Display*, Window, pid_t pid) {
        if (pid != ::getpid() && std::find(pids.begin(), pids.end(), pid) == pids.end())
            pids.push_back(pid);
    });
    return pids;
}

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
    const unsigned long pid = static_cast<unsigned long>(::getpid());
    ::XChangeProperty(display, window, ::XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    ::XMapRaised(display, window);
    ::XSync(display, False);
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
