// The dialog that asks for a commit message, offering the messages of earlier commits, and the commit
// from the conflicts pane that asks through it.
#pragma once

#include <wx/dialog.h>

#include "foundation/text/StringList.h"

class CGitWrapper;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class CGitMessage : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(CGitMessage);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int kDialogId = 10000;
    static constexpr int kMessageId = 10002;
    static constexpr int kCommitId = 10003;
    static constexpr int kCancelId = 10004;
    static constexpr int kStageAllId = 10005;
    static constexpr int kChoiceId = 10006;
    static constexpr int kResultCommit = 4; // the program's answer codes
    static constexpr int kResultCancel = 16;

    CGitMessage() { Init(); }
    // `cachePath`: the file of earlier messages (empty: the program's own).
    CGitMessage(const CStringListW& vwsPaths, wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL,
                const std::wstring& cachePath = {});

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void Init();
    void CreateControls();
    // "Co&mmit" and "Stage &all" are enabled exactly while there is a message.
    void UpdateCommitBtn();

    bool GetStageAll() const;
    void SetStageAll(bool on);
    void GetCommitPaths(CStringListW& paths) const { paths = m_vwsPaths; }
    static bool ShowToolTips() { return true; }

    wxString m_szMessage;     // the message; single-line once the dialog ended with Commit
    wxString m_szMessagePath; // the cache file

private:
    void OnChoiceSelected(wxCommandEvent& event);
    void OnChangeMessage(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxChoice* m_pcMessageCombo = nullptr;
    wxTextCtrl* m_pMessageEdit = nullptr;
    wxCheckBox* m_pStageAllCheck = nullptr;
    wxButton* m_pCommitBtn = nullptr;
    CStringListW m_vwsPaths;
};

// Asks for the message and commits: false when the integration is off, the dialog was cancelled, the
// message is empty or git failed.
bool OnGitCommit(CGitWrapper& git, const std::wstring& sFilePath, bool bCommitAll, const std::wstring& wsResolvedPath,
                 wxWindow* parent);
