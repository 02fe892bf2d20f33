// How the options dialog's pages lay out their controls: one spacing for every page, and the check box that takes
// its row in a page's column.
#pragma once

#include <wx/checkbox.h>
#include <wx/sizer.h>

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

} // namespace vd_options
