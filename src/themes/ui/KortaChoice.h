// The themed choice, painted whole by the program: background, selected text, a gradient button with two
// triangles and a border that shows the focus; and its outline container.
#pragma once

#include <wx/choice.h>
#include <wx/panel.h>

#include "foundation/ui/DefaultLookCache.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaChoiceOutlineContainer;

class kortaChoice : public vdDefaultLookCache<wxChoice>, public ThemableControl {
public:
    kortaChoice();
    kortaChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr, long style = 0);
    kortaChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                const wxArrayString& choices, long style = 0);
    kortaChoice(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr, long style = 0);
    kortaChoice(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                const wxArrayString& choices, long style = 0);

    void ApplyTheme() override { Refresh(false, nullptr); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    kortaChoiceOutlineContainer* GetContainer() const { return container_; }
    virtual void ThemedPaint(wxDC& dc) { Paint(dc, theme_, this, true); }

    static void Paint(wxDC& dc, const ThemePropertyComboBox& theme, wxChoice* control, bool includeBorder);
    static void PaintButton(wxDC& dcDest, const wxRect& rect, const Gradient& buttonBackgroundGradient,
                            const Color& iconColor);

protected:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyComboBox theme_;

private:
    friend class kortaChoiceOutlineContainer;
    void EnableThemes();
    kortaChoiceOutlineContainer* container_ = nullptr;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaChoice);
    wxDECLARE_EVENT_TABLE();
};

// A panel that holds one choice at its full width; its background is the colour around it.
class kortaChoiceOutlineContainer : public wxPanel {
public:
    kortaChoiceOutlineContainer(wxWindow* parent, wxWindowID containerId, const wxSize& size);
    kortaChoiceOutlineContainer(int theme_index, wxWindow* parent, wxWindowID idForChoice, const wxPoint& pos,
                                const wxSize& size, const wxArrayString& choices, long style = 0);
    void Init(kortaChoice* choice);
    kortaChoice* GetComboBox() const { return comboBox_; }

private:
    void Init();
    kortaChoice* comboBox_ = nullptr;
};

// The theme's focus colour, when a current theme exists.
bool GetFocusRectangleColour(Color& colour);

} // namespace kortaThemes
