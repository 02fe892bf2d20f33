// vdxTextCompareFrm: one text pane of a session: its address bar with the path box and code page, and the slot
// its list and horizontal scroll bar fill.
#pragma once

#include <array>
#include <string>
#include <utility>

#include <wx/font.h>

#include "themes/ui/KortaPanel.h"
#include "widgets/ui/AddressToolBar.h"

namespace korta_util {
class CVD_CPData;
}
class vdMDIChildFrame;
class vdWebView;
class vdxComboBox;
class wxAuiToolBar;
class wxSizer;

// A themed panel in the text-compare colours: what shows of it around the list takes the compared text's
// background, and a theme change recolours it with the rest. Its address bar is of the text pane kind; the pane
// answers for the bar's tools.
class vdxTextCompareFrm : public kortaThemes::kortaPanel, public vdAddressBarTarget {
public:
    // Frame number 1..3. The address bar is made as a child of the session frame, which lays it out in its
    // address grid; the pane holds the list slot. With bDeferWindows the bar waits for CreateWindows: a two-way
    // session's third pane is never shown, and its bar is a good part of the session's start.
    vdxTextCompareFrm(wxWindow* parent, int iFrameNum, bool bNoGUI, bool bDeferWindows = false);
    // Makes the address bar a deferred pane waits for, as the pane would have made it (with the session's Git
    // flags of then); nothing for a pane that has its bar or has no windows.
    void CreateWindows();

    int GetFrameNum() const { return m_iFrameNum; }
    vdxAddressToolBar* GetAddressBar() const { return m_pAddressBarCtrl; }
    vdxComboBox* GetFileCombo() const { return m_pFileCombo; }
    // Open and Close beside the path box; null in a pane without windows.
    wxAuiToolBar* GetFileTools() const { return m_pFileTools; }
    // Toggle browser view after the code page; null in a pane without windows and where the session shows no
    // browser view (Git's diff files, the conflicts layout).
    wxAuiToolBar* GetViewTools() const { return m_pViewTools; }
    // The go tool beside the path box, shown when the panes lie one above the other.
    wxAuiToolBar* GetPaneTools() const { return m_pPaneTools; }
    void ShowPaneTools(bool bShow);
    // Where the text list is placed; a list made with the slot as its parent fills it, its horizontal scroll
    // bar (when given) runs under it.
    wxPanel* GetListSlot() const { return m_pListSlot; }
    void SetList(wxWindow* pList, wxWindow* pScrollBar = nullptr);
    // Places a difference map (made with the list slot as its parent) beside the list, on its left or right.
    void SetMap(wxWindow* pMap, bool bLeft);
    void SetAddressBarState(bool bEnable);
    // Run once start-up has finished: a Git session's pane takes its Git state.
    void DelayedInitialization();
    // The files of a Git conflict or of Git's diff tool come from Git: their path boxes take no other name.
    // Other sessions keep their bars as they are.
    void InitToolbarsState();
    // A Git version session's pane bar shows its branch and commit combos in place of the path box, its tools and
    // the code page; a bar made with the session's version flag has them from the start (TextCompareFrmGit.cpp).
    void UseGitVersionCombos();
    // A file dropped on pane 1 or 2 of a Git conflict session makes it that file's conflict session; false when
    // nothing was loaded.
    bool LoadDroppedGitFile(const std::wstring& path);
    // The encoding of the pane's file, shown beside its path in the code-page combo, whose click offers the other
    // encodings. The combo is as wide as the whole name where the bar has room for it, else as the short one (its
    // tooltip keeps the whole); it is empty and disabled while the pane has no file.
    void SetCodePage(const korta_util::CVD_CPData& cpData);
    // The whole name of the encoding the pane was last given.
    std::wstring GetCodePage() const;
    // The combo takes clicks only while it shows an encoding.
    void EnableCodePage(bool bEnable);
    vdxComboBox* GetCodePageCombo() const { return m_pCodePage; }
    // The drop-here panel covers the pane's text while the pane has no file; false when there is no window.
    bool ShowDropHere(bool bShow);
    // Whether the panel covers the pane's text, or will: it is made once the events in hand are through, so that a
    // session started with its files takes it away again before it is made.
    bool IsDropHereShown() const;
    // The pane's file shown as a web page (window id 1415 to 1417) in place of its text, or its text again; false
    // when the page cannot be shown (no pane window, or no browser engine).
    bool ShowBrowserView(bool bShow, const wxString& url);
    bool IsBrowserViewShown() const;
    vdWebView* GetBrowserView() const { return m_pBrowser; }
    // A path dropped on the pane or its path box becomes the pane's file; a folder, or a path that names
    // nothing, is refused with a warning. False when the pane did not take it.
    bool LoadDroppedFile(const wxString& sPath);
    // The pane's open-file dialog (File > Open First, Second, Third): the chosen file becomes the pane's file and
    // the session compares when it has its inputs. False when nothing was chosen or the pane has no session.
    bool OpenFileDialog();

    // The pane's file as the path box keeps it; empty while the box shows nothing, whatever it kept before.
    wxString GetFileName() const;
    // Shows a path in the box (shortened to its width) and counts the pane as loaded; an empty path changes
    // nothing. With bSendUpdateMessage the box tells the session, which re-evaluates its Go button.
    void SetFileName(const wxString& sPath, bool bSendUpdateMessage);
    // True while the pane holds a file it loaded itself (Open, drop, remote answer) or was given by SetFileName.
    bool IsFileLoaded() const { return m_bFileLoaded; }
    void SetLoadFileStatus(bool bLoaded) { m_bFileLoaded = bLoaded; }
    // The Close tool follows whether the pane has a file to close.
    void SetButtonsStatus(bool bEnable);
    // The main frame's Close for this pane: closes the file, then empties the box as if typed empty.
    bool CloseFile();
    // Closes the pane's file (offering to save merged changes) and empties the box; false when the user kept it
    // or the session cannot close now.
    bool OnCloseFile();
    // The Close tool: the file is closed and the session laid out again.
    void CloseFolderClicked();
    // A remote file chosen for this pane becomes its file; the controller fetches it. False when nothing was
    // loaded (no path, no session).
    bool TryToLoadFTPFile(const wxString& sRemotePath, const wxString& sAccountId);

    // Tools of the path bar, by their ids.
    static constexpr int kOpenTool = vd::addressbar::kOpenTool;
    static constexpr int kCloseTool = vd::addressbar::kCloseTool;
    static constexpr int kRemoteOpenTool = vd::addressbar::kRemoteOpenTool;
    static constexpr int kBrowserTool = vd::addressbar::kBrowserTool; // the pane's file as a web page, and back

    // vdAddressBarTarget
    void OnAddressTool(int iToolId) override;
    bool IsAddressToolEnabled(int iToolId) const override;

private:
    // Panes made without their windows still take (and free) what is posted to them.
    void BindPostedMessages();
    // After each load of the pane's own: r is the controller's result (0 nothing loaded, 2 loaded and
    // compared).
    void ApplyLoadResult(unsigned r);
    // Answers of the remote Open dialog; the handler frees its record.
    void OnSetFTPName(wxCommandEvent& event);
    // A worker's question for a repository's icon: a text pane has none, and says so at once.
    void OnGetRepositoryIcon(wxCommandEvent& event);
    // A worker's notice that its thread count changed: the pane keeps no count, the record is freed.
    void OnUpdateThreadState(wxCommandEvent& event);
    // Where the Open dialog starts, kept as the pane's start folder in the session record.
    void SetOpenStartFolder(vdMDIChildFrame& session);
    // The code-page combo's width, and the path box's least width (room for its file's name), in an address bar
    // of that width.
    void FitCodePage(int barWidth);
    void OnDropHereClick(wxMouseEvent& event);
    // A click on the code-page combo opens the encodings menu in place of its list.
    void OnCodePageClick();

    int m_iFrameNum;
    bool m_bNoGUI; // a pane without windows, standing in for a session that is never shown
    unsigned m_uBarGitFlags = 0; // the session's Git flags when the pane was made, which its bar is made with
    vdxAddressToolBar* m_pAddressBarCtrl = nullptr;
    vdxComboBox* m_pFileCombo = nullptr;
    wxAuiToolBar* m_pPaneTools = nullptr;
    vdxComboBox* m_pCodePage = nullptr;
    wxString m_sCodePage; // the whole name of the code page shown
    wxFont m_codePageFont; // the combo's font, measured with
    wxFont m_pathFont;     // the path box's, to measure its file's name
    // The texts FitCodePage measured last with each font and their widths: the bar's every resize asks again
    // for the same few names (a code page's whole and short name, the file's name).
    std::array<std::pair<wxString, int>, 2> m_codePageWidths;
    std::pair<wxString, int> m_nameWidth;
    wxPanel* m_pListSlot = nullptr;
    wxPanel* m_pDropHere = nullptr;
    bool m_bDropHereWanted = false;
    bool m_bDropHereDue = false; // its making is queued
    vdWebView* m_pBrowser = nullptr;
    bool m_bGitVersionCombos = false; // the bar shows a version session's combos
    wxAuiToolBar* m_pFileTools = nullptr; // Open and Close beside the path box
    wxAuiToolBar* m_pViewTools = nullptr; // Toggle browser view after the code page
    bool m_bFileLoaded = false;
    bool m_bOpenAllowed = true; // the bar's state lets Open work (not while disabled, never for Git's files)
    bool m_bCloseAllowed = true; // the bar's state lets Close work (not while disabled, never in a Git diff)
};
