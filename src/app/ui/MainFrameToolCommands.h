// The main frame's tool commands: the commands that reach beyond the compare session (find duplicates, a pane's
// file in the web browser, the sibling editor and products, secure delete) and the program's help.
#pragma once

#include <future>
#include <memory>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"
#include "duplicates/ui/FindDuplicatesHost.h"

class ThemedHelpController;
class wxIdleEvent;
class wxUpdateUIEvent;

class MainFrameToolCommands : public MainFrameComponent, public FindDuplicatesHost {
public:
    explicit MainFrameToolCommands(VeldaneXFrame& frame);
    ~MainFrameToolCommands() override;

    // Starts the editor on the files, each path one argument; without the editor its not-installed notice.
    void CallHVWithFiles(const wxArrayString& files);
    // The open-in-editor command: the active session's files go to the editor.
    void SendFilesToHV();
    // Opens the online help in the desktop's browser.
    void DisplayHelpTopic() override;
    // Opens the find-duplicates window, or shows and raises the one open.
    void OnFindDuplicates(wxCommandEvent& event);
    void OnContextFindDuplicates(wxCommandEvent& event);
    // The open find-duplicates window, or null.
    vdxFindDuplicatesDlg* FindDuplicatesWindow() const { return m_pFindDuplicates; }
    // Closes the find-duplicates window ahead of the main window's last save, so its set-up is stored.
    void CloseFindDuplicates();
    bool LoadSessionOnCompareSelected(int eCompareMode, const wxString& sPath1, const wxString& sPath2,
                                      const wxString& sPath3) override;
    void OnFindDuplicatesClosed(vdxFindDuplicatesDlg* pWindow) override;
    // The main window's remote Open dialog, modal, handing back a folder's address and its account.
    bool ChooseRemoteFolder(wxWindow* parent, wxString& address, wxString& accountId) override;
    // A popup of the three panes' browser commands at the mouse.
    void OnOpenFileInBrowser(wxCommandEvent& event);
    // The pane's file, when its input is set, in the desktop's web browser.
    void OnShowFileInBrowser1(wxCommandEvent& event);
    void OnShowFileInBrowser2(wxCommandEvent& event);
    void OnShowFileInBrowser3(wxCommandEvent& event);
    // Hands a non-empty path to the desktop's default web browser; false for an empty one or when none started.
    static bool OpenFileInWebBrowser(const wxString& filePath);
    // The help index: the program's own help pages, in the help window.
    void OnIndex(wxCommandEvent& event);
    void OnUserForumsSupport(wxCommandEvent& event);
    // The page the help index opens.
    static const wxString kHelpIndexPage;
    // The help window's controller, made at the first page asked for (the window itself when a page is shown).
    ThemedHelpController* GetHelpController() const { return m_helpCtrl.get(); }
    // Shows a page of the program's help book; false when the book or the page is not there.
    bool ShowHelpPage(const wxString& page);
    void OnMGx(wxCommandEvent& event);
    void OnPFx(wxCommandEvent& event);
    void OnPFX_FF(wxCommandEvent& event);
    void OnPFX_FD(wxCommandEvent& event);
    // The secure-delete product's hand-over in the mode (0 shred, 1 encrypt, 2 delete list, 3 run, 4 open list).
    void OpenSecureDelete(int iMode);
    void OnMGX_MoveToFS(wxCommandEvent& event);
    void OnMGX_Encrypt(wxCommandEvent& event);
    void OnMGX_MoveToDL(wxCommandEvent& event);
    void OnMGX_RunFS(wxCommandEvent& event);
    void OnMGX_OpenDL(wxCommandEvent& event);
    void OnEditInSiblingEditor(wxCommandEvent& event);
    void OnUpdateEditInSiblingEditor(wxUpdateUIEvent& event);
    void OnOnlineHelp(wxCommandEvent& event);

    // The notices that the sibling file finder or secure-delete product is not installed.
    void ShowIPM_PF();
    void ShowIPM_MG();
    // Whether the sibling products are installed: the editor, the studio, this program, the secure-delete tool.
    // Taken once, at the first idle time after start-up when no session compares (OnIdleFinishStartUp).
    bool m_bHVAvailable_ = false;
    bool m_bCVAvailable_ = false;
    bool m_bVDAvailable_ = false;
    bool m_bMGAvailable_ = false;

private:
    struct InstalledApps {
        bool hv = false, cv = false, vd = false, mg = false;
    };
    // Each answer runs `which` and waits for it: looked up on a thread of its own from the frame's construction,
    // so the first idle time, which can come before a compare's first paint, only takes the answers.
    static InstalledApps LookUpInstalledApps();
    // What start-up leaves until the first compare shows: the look for the sibling programs.
    void OnIdleFinishStartUp(wxIdleEvent& event);
    std::future<InstalledApps> m_installedAppsLookup;

    std::unique_ptr<ThemedHelpController> m_helpCtrl;
    vdxFindDuplicatesDlg* m_pFindDuplicates = nullptr;
    bool m_bHelpBookAdded = false;
    wxDECLARE_EVENT_TABLE();
};
