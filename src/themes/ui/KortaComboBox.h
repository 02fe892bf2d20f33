// The themed combo box: GTK paints the entry, then the program paints a rounded border and its own
// drop-down button over it; and the outline container whose background frames it.
#pragma once

#include <wx/combobox.h>
#include <wx/panel.h>

#include "foundation/ui/DefaultLookCache.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaComboBoxOutlineContainer;

class kortaComboBox : public vdDefaultLookCache<wxComboBox>, public ThemableControl {
public:
    kortaComboBox();
    kortaComboBox(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, int n = 0,
                  const wxString choices[] = nullptr, long style = 0);
    kortaComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                  const wxArrayString& choices, long style = 0);
    kortaComboBox(int theme_index, wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                  const wxSize& size, int n, const wxString choices[], long style = 0);
    kortaComboBox(int theme_index, wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                  const wxSize& size, const wxArrayString& choices, long style = 0);

    void ApplyTheme() override;
    void ApplyThemeLocal();
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemePropertyComboBox& GetThemePropertyLocal() const { return theme_; }
    kortaComboBoxOutlineContainer* GetContainer() const { return container_; }
    virtual void ThemedPaint(wxDC&) {}
    virtual void ThemedPaintLate(wxDC& dc);

protected:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyComboBox theme_;

private:
    friend class kortaComboBoxOutlineContainer;
    void EnableThemes();
    kortaComboBoxOutlineContainer* container_ = nullptr;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaComboBox);
    wxDECLARE_EVENT_TABLE();
};

class kortaComboBoxOutlineContainer : public wxPanel {
public:
    // The panel alone: the caller creates its combo box inside and calls Init(comboBox).
    kortaComboBoxOutlineContainer(wxWindow* parent, wxWindowID containerId, const wxSize& size);
    kortaComboBoxOutlineContainer(int theme_index, wxWindow* parent, wxWindowID idForComboBox, const wxString& value,
                                  const wxPoint& pos, const wxSize& size, const wxArrayString& choices,
                                  long style = 0);
    kortaComboBoxOutlineContainer(wxWindow* parent, wxWindowID idForComboBox, const wxPoint& pos, const wxSize& size,
                                  long styleForComboBox);
    void Init(kortaComboBox* comboBox);
    kortaComboBox* GetComboBox() const { return comboBox_; }

private:
    void Init();
    kortaComboBox* comboBox_ = nullptr;
    wxDECLARE_CLASS(kortaComboBoxOutlineContainer);
};

} // namespace kortaThemes
