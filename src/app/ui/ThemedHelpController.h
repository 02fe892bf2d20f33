// The help controller whose window shows the help pages in the current theme's colours: the page view draws its
// pages itself, black on white unless a page says otherwise, and so does not follow the toolkit's dark look as
// the help window's frame, tool bar and lists do.
#pragma once

#include <memory>

#include <wx/html/helpctrl.h>

namespace kortaThemes {
class ThemeSwitchWatch;
}

class ThemedHelpController : public wxHtmlHelpController {
public:
    explicit ThemedHelpController(int style);
    ~ThemedHelpController() override;

protected:
    wxWindow* CreateHelpWindow() override;

private:
    // Shows the open page again, where it was, in the new theme's colours.
    void ReshowPage();

    std::unique_ptr<kortaThemes::ThemeSwitchWatch> m_themeWatch;
};
