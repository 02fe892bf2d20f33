// How the options dialog's pages lay out their controls: one spacing for every page, the check box that takes its
// row in a page's column, and the most of its screen the dialog may take.
#pragma once

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "themes/ui/KortaCheckBox.h"

namespace vd_options {

// Space around each control, so that every page of the dialog keeps one rhythm.
inline constexpr int kPageBorder = 5;

// A check box added as the next row of a column.
inline wxCheckBox* AddCheckBox(wxWindow* parent, wxSizer* column, const wxString& label, int id = wxID_ANY,
                               int flags = wxALL)
{
    auto* box = new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, parent, id, label);
    column->Add(box, 0, flags, kPageBorder);
    return box;
}

// Room kept free above and below the dialog on its screen: a window system that draws the title bar outside the
// dialog, or a panel the work area does not leave out, would otherwise push the title bar off the screen.
inline constexpr int kScreenRoom = 48;

// The work area of the screen the window is on (the first screen when it is on none).
inline wxRect ScreenAreaOf(const wxWindow& window)
{
    const int screen = wxDisplay::GetFromWindow(&window);
    return wxDisplay(screen == wxNOT_FOUND ? 0u : static_cast<unsigned>(screen)).GetClientArea();
}

// The tallest the dialog may be on its screen, its title bar kept in sight.
inline int TallestDialog(const wxTopLevelWindow& dialog)
{
    return std::max(0, ScreenAreaOf(dialog).height - dialog.FromDIP(kScreenRoom));
}

// Room kept free beside the dialog on its screen for the frame a window system draws around it.
inline constexpr int kScreenSideRoom = 16;

// The widest the dialog may be on its screen: its pages scroll sideways in what is left, with the buttons in sight.
inline int WidestDialog(const wxTopLevelWindow& dialog)
{
    return std::max(0, ScreenAreaOf(dialog).width - dialog.FromDIP(kScreenSideRoom));
}

} // namespace vd_options
