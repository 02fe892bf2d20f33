// The themed-paint hook: a native widget's drawing handed to the program's own painter, with the pressed
// flag of push buttons; the toolkit offers neither.
#pragma once

#include <functional>

class wxDC;
class wxWindow;

namespace kortaThemes {

// When the painter runs relative to the widget's own drawing.
enum class PaintStage {
    replace, // before the native drawing, which is then suppressed
    before,  // before the native drawing, which still runs
    after,   // after the native drawing
};

using ThemedPainter = std::function<void(wxDC&)>;

// Connects the painter to the native widget of the window; the hook lives as long as the widget. Does
// nothing without a native widget.
void HookThemedPaint(wxWindow* window, PaintStage stage, ThemedPainter painter);

// Keeps a push button's pressed flag: set by a mouse press on it, cleared by the release or the pointer
// leaving, whatever the button or position.
class PressedFlag {
public:
    void Hook(wxWindow* button);
    bool IsPressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

} // namespace kortaThemes
