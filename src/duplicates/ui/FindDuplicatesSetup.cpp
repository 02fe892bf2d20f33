// The find-duplicates window's set-up fields kept valid as they are used: the size limits while typed and when
// their unit changes, the folder list shortened to its width with the full path as a tooltip, and folders
// dropped on the window.
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

#include "duplicates/FDUtils.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "foundation/services/Prompt.h"
#include "widgets/DragDropState.h"

namespace {

// The value of a size field in hundredths of a kilobyte, as the range check compares them.
double HundredthsOfKilobyte(const wxString& sValue, const wxString& sUnit)
{
    double value = 0;
    sValue.ToCDouble(&value);
    if (sUnit == _("KB"))
        return value * 100;
    if (sUnit == _("MB"))
        return value * 1024 * 100;
    return 0;
}

} // namespace

// ---- size limits

void vdxFindDuplicatesDlg::KeepSizeFieldValid(wxTextCtrl* field, wxChoice* unit, wxString& sLastValid)
{
    // A comma typed where the locale writes one would otherwise be undone, and "1,5" become 15 unseen.
    const wxString typed = field->GetValue();
    const wxString text = vdxFDUtils::WithDecimalPoint(
        typed, wxUILocale::GetCurrent().GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER));
    if (text != typed) {
        const long at = field->GetInsertionPoint();
        field->ChangeValue(text);
        field->SetInsertionPoint(at);
    }
    if (!vdxFDUtils::IsValidMinMaxSize(text, unit->GetStringSelection())) {
        Message(_("Maximum character limit for this field has been exceeded."));
    } else if (vdxFDUtils::IsValidDecimal(text)) {
        sLastValid = text;
        return;
    }
    // Put back without raising this handler again: the last valid text passes anyway.
    field->ChangeValue(sLastValid);
    field->SetInsertionPointEnd();
}

void vdxFindDuplicatesDlg::OnTxtUpdatedMinFileSize(wxCommandEvent&)
{
    KeepSizeFieldValid(m_edMinFileSize, m_comboMinSize, m_sLastValidMinSize);
}

void vdxFindDuplicatesDlg::OnTxtUpdatedMaxFileSize(wxCommandEvent&)
{
    KeepSizeFieldValid(m_edMaxFileSize, m_comboMaxSize, m_sLastValidMaxSize);
}

void vdxFindDuplicatesDlg::WarnWhenAboveNewUnit(wxTextCtrl* field, wxChoice* unit, wxString& sLastValid)
{
    if (vdxFDUtils::IsValidMinMaxSize(field->GetValue(), unit->GetStringSelection()))
        return;
    // Only a change from kilobytes to megabytes can pass a bound; the field keeps its text for the user to mend.
    sLastValid = wxString::Format("%ld", static_cast<long>(vdxFDUtils::kMostMegabytes));
    Message(_("Maximum allowed value for this field is ") + sLastValid + _(" MB"));
}

void vdxFindDuplicatesDlg::OnComboSelectionMinFileSize(wxCommandEvent&)
{
    WarnWhenAboveNewUnit(m_edMinFileSize, m_comboMinSize, m_sLastValidMinSize);
}

void vdxFindDuplicatesDlg::OnComboSelectionMaxFileSize(wxCommandEvent&)
{
    WarnWhenAboveNewUnit(m_edMaxFileSize, m_comboMaxSize, m_sLastValidMaxSize);
}

bool vdxFindDuplicatesDlg::ValidateMinMaxRange()
{
    if (!m_chkMinFileSize->GetValue() || !m_chkMaxFileSize->GetValue())
        return true;
    const auto lower = static_cast<std::int32_t>(
        HundredthsOfKilobyte(m_edMinFileSize->GetValue(), m_comboMinSize->GetStringSelection()));
    const auto upper = static_cast<std::uint64_t>(
        HundredthsOfKilobyte(m_edMaxFileSize->GetValue(), m_comboMaxSize->GetStringSelection()));
    if (lower < 0 || upper >= static_cast<std::uint64_t>(lower))
        return true;
    Message("Min File Size value should be less than Max File Size value.");
    m_edMinFileSize->SetFocus();
    m_edMinFileSize->SetInsertionPointEnd();
    return false;
}

// ---- search folders

void vdxFindDuplicatesDlg::SetShortSearchFolderPaths()
{
    wxArrayInt selected;
    m_lstSearchPaths->GetSelections(selected);
    wxClientDC dc(m_lstSearchPaths);
    dc.SetFont(m_lstSearchPaths->GetFont());
    const int room = m_lstSearchPaths->GetClientSize().x;
    const auto measure = [&dc](const wxString& text) { return dc.GetTextExtent(text).x; };
    m_lstSearchPaths->Clear();
    for (const wxString& folder : m_sArrSelectedFolderPaths) {
        wxString shown = folder;
        vdxFDUtils::GetShortenPath(shown, room, measure);
        m_lstSearchPaths->Append(shown);
    }
    for (const int row : selected)
        if (row < static_cast<int>(m_lstSearchPaths->GetCount()))
            m_lstSearchPaths->SetSelection(row);
}

void vdxFindDuplicatesDlg::OnSearchFolderListMouse(wxMouseEvent& event)
{
    event.Skip();
    const int row = m_lstSearchPaths->HitTest(event.GetPosition());
    if (row == wxNOT_FOUND || row >= static_cast<int>(m_sArrSelectedFolderPaths.size())) {
        m_lstSearchPaths->UnsetToolTip();
        return;
    }
    const wxString& full = m_sArrSelectedFolderPaths[static_cast<size_t>(row)];
    if (m_lstSearchPaths->GetToolTipText() != full)
        m_lstSearchPaths->SetToolTip(full);
}

bool vdxFindDuplicatesDlg::LoadDroppedFolderFD(const wxString& sPath)
{
    if (!wxDirExists(sPath)) {
        vd::GetPrompt().MessageBox(_("Not a valid folder.").ToStdWstring(), _("Veldane").ToStdWstring(),
                                   wxOK | wxICON_ERROR | wxCENTRE);
        return false;
    }
    m_edFolderPath->SetValue(sPath);
    return true;
}

void vdxFindDuplicatesDlg::OnTextUpdatedSearchFolder(wxCommandEvent& event)
{
    event.Skip();
    if (!bExternalDragDrop && !bTreeDragDrop)
        return;
    bExternalDragDrop = false;
    bTreeDragDrop = false;
    m_edFolderPath->ChangeValue(strDragDropFilePath);
}
