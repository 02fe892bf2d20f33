// The themed text control, coloured from the theme and drawn by the native entry, and the outline
// container whose background shows as a one-pixel frame around it.
#pragma once

#include <wx/panel.h>
#include <wx/textctrl.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaTextCtrlOutlineContainer;

class kortaTextCtrl : public wxTextCtrl, public ThemableControl {
public:
    kortaTextCtrl();
    kortaTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    kortaTextCtrl(int theme_index, wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxValidator& validator = wxDefaultValidator, const wxString& name = "text");

    void ApplyTheme() override;
    void ApplyThemeLocal();
    ThemeProperty& GetThemeProperty() override { return theme_; }
    kortaTextCtrlOutlineContainer* GetContainer() const { return container_; }

protected:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyTextCtrl theme_;

private:
    friend class kortaTextCtrlOutlineContainer;
    kortaTextCtrlOutlineContainer* container_ = nullptr;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

class kortaTextCtrlOutlineContainer : public wxPanel {
public:
    kortaTextCtrlOutlineContainer(int theme_index, wxWindow* parent, wxWindowID idForTextCtrl,
                                  const wxString& value = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize);
    kortaTextCtrlOutlineContainer(wxWindow* parent, wxWindowID idForTextCtrl, const wxPoint& pos,
                                  const wxSize& size, long style);

    void PostConstructor();
    // The text control fills the container's height too, inside the one-pixel frame.
    void MakeExpanded();
    kortaTextCtrl* GetTextControl() const { return textCtrl_; }

private:
    kortaTextCtrl* textCtrl_ = nullptr;
    wxDECLARE_CLASS(kortaTextCtrlOutlineContainer);
};

} // namespace kortaThemes
