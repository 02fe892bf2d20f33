// vdxFindDlg: the find dialog of a text session: the text (with its history), match case, whole word and the
// direction; each Find Next searches the active pane from its selection on.
#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>

class CTextModes;
class wxCheckBox;
class wxComboBox;

class vdxFindDlg : public wxDialog {
public:
    vdxFindDlg(wxWindow* parent, CTextModes* controller);

    // Finds the next occurrence; when there is none, says so. True when found.
    bool OnFindNextClick();
    void SetController(CTextModes* controller) { m_pController = controller; }
    // A session without a text controller (a table session) searches through its own finder instead.
    using Finder = std::function<bool(const std::wstring& text, bool matchCase, bool wholeWord, bool down)>;
    void SetFinder(Finder finder) { m_finder = std::move(finder); }

    wxComboBox* m_pFindText = nullptr;
    wxCheckBox* m_chkMatchCase = nullptr;
    wxCheckBox* m_chkWholeWord = nullptr;
    wxCheckBox* m_chkSearchDown = nullptr;

private:
    void OnFindNext(wxCommandEvent& event);
    void RememberText(const wxString& text);

    CTextModes* m_pController = nullptr;
    Finder m_finder;
};
