// The top-level windows another process shows on the test display, found by the process id the toolkit
// stores on each, closed the way a window manager asks a window to close, and their stacking order; a window
// of the test's own to cover them; keys and clicks given to them as a user's would come, and pictures found
// on them.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace vdtest {

// Processes other than this one that show a window on the display.
std::vector<pid_t> ProcessesWithWindows();
// Asks every shown window of the process to close; false when it shows none.
bool CloseWindowsOf(pid_t pid);
// The owners of the shown top-level windows that carry one, from the bottom of the stack to its top.
std::vector<pid_t> StackingOrder();

// The number of shown top-level windows of the process (its main window, and a dialog above it).
int ShownWindowsOf(pid_t pid);
// The titles of the process's shown top-level windows, from the bottom of the stack to its top.
std::vector<std::string> ShownTitlesOf(pid_t pid);

// Where a shown window of the process with that title lies on the screen, and the screen's size; all 0 when it
// shows none.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    int screenWidth = 0, screenHeight = 0;
};
WindowPlace ShownWindowPlace(pid_t pid, const std::string& title);

// Gives the keyboard to the process's top shown window and presses a key there: a key name ("Return", "s"),
// after modifiers joined by '+' ("ctrl+s"). False when the process shows no window or the key has no code.
bool PressKey(pid_t pid, const std::string& key);
// Moves the pointer to a place on the screen and clicks a button there: 1 the first, 6 and 7 the wheel turned
// left and right.
void ClickAt(int x, int y, unsigned button = 1);

// A picture to look for: its pixels as 0xRRGGBB, row by row, and which of them are opaque.
struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<unsigned long> rgb;
    std::vector<bool> opaque;
};
// The screen places (top left corners) where the process's top shown window shows the picture's opaque pixels,
// in reading order: top to bottom, then left to right.
std::vector<std::pair<int, int>> FindPicture(pid_t pid, const ScreenPicture& picture);

// A plain window over the whole screen, raised above every other when made; it carries this process's id.
class CoverWindow {
public:
    CoverWindow();
    ~CoverWindow();
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace vdtest
