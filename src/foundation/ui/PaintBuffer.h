// A window's paint made in a picture of the window's own and put on the screen in one piece: painted straight
// onto the window, every rectangle and text goes to the display server as a request of its own, which costs
// more than the painting itself.
#pragma once

#include <functional>

#include <wx/bitmap.h>

class wxDC;
class wxWindow;

namespace vd {

class CPaintBuffer {
public:
    // Paints through `paint` into the kept picture (the window's client size; its texts rendered with the
    // screen's font options) and puts it onto `screen`, the window's paint context. A scaled screen is painted
    // onto directly, at its own resolution.
    void Paint(wxWindow& window, wxDC& screen, const std::function<void(wxDC&)>& paint);

private:
    wxBitmap m_picture;
};

} // namespace vd
