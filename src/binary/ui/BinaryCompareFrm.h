// vdxBinaryCompareFrm: one pane of a binary session: its address bar (path box, Open and Close tools) above the
// hex view of its file, taking files dropped on it; loads go through the session's binary controller.
#pragma once

#include <wx/panel.h>

#include <cstdint>
#include <memory>

#include "widgets/ui/AddressToolBar.h"

class vdBinaryHexView;
class vdBinaryPathCombo;
class vdBinarySessionFrame;
class vdBinaryViewHost;
class vdSessionFrameLink;
class vdxBinaryCtrl;
class vdxComboBox;
class wxAuiToolBar;

class vdxBinaryCompareFrm : public wxPanel, public vdAddressBarTarget {
public:
    // The tools of the address bar.
    static constexpr int kOpenTool = vd::addressbar::kOpenTool;
    static constexpr int kCloseTool = vd::addressbar::kCloseTool;
    static constexpr int kRemoteOpenTool = vd::addressbar::kRemoteOpenTool;
    // The hex view's context menu.
    static constexpr int kDeleteFileCommand = 22221;
    static constexpr int kExploreFirstFolderCommand = 22222;
    static constexpr int kExploreSecondFolderCommand = 22223;
    static constexpr int kRefreshCommand = 22225;

    vdxBinaryCompareFrm(wxWindow* parent, vdSessionFrameLink* link, vdBinarySessionFrame* frame,
                        vdBinaryViewHost* viewHost, int nFrameNum, int iSessionId);
    ~vdxBinaryCompareFrm() override;

    // Loads a name through the controller (the path box, the file dialog); an empty name only forgets the last.
    void TryToLoadFileBin(const wxString& sFileName);
    // A dropped path: a file (trailing "/" and spaces taken off) loads; anything else is refused with a warning.
    bool LoadDroppedFile(const wxString& strFile);
    // The Open tool: the file dialog, starting at the pane's file or the home folder.
    void OpenFileDialog();
    // Shows a name without loading it (the side's title instead, when it has one); from a worker (bFromThread) it
    // is posted and shown on the main thread.
    void SetFileName(bool bFromThread, const wxString& strFileName);
    // Names the place the pane's file was just saved to (a path or an address), shown as it is: the side's title
    // named the file before.
    void ShowSavedAs(const wxString& place);
    // The path box's full path; empty while the box is empty.
    wxString GetFileName() const;
    // The Close tool: the pane and its side of the session record forget the file.
    void CloseFile();
    // Erases the hex view and puts its scrolling back to the top.
    void ClearBinaryCtrl();
    // The invitation to drop a file, shown in place of the hex view while the pane has no file.
    void ShowDropHere(bool bShow);
    bool IsDropHereShown() const;
    // Enables the Close tool.
    void SetButtonsStatus(bool bEnable);
    // The path box and the tools take input only while no compare runs.
    void SetAddressBarState(bool bEnable);
    // The path box and its tools, hidden while the review bar above the panes says what is compared.
    void ShowPathBar(bool bShow);
    void SetItemCountBin(std::int64_t lCount);
    // vdAddressBarTarget
    void OnAddressTool(int iToolId) override;
    bool IsAddressToolEnabled(int iToolId) const override;
    // Gives the hex view the theme's binary font and lays it out for side btMode (0 pane 1, 1 pane 2).
    void DrawList(unsigned char btMode);

    vdxBinaryCtrl* GetBinaryListCtrl() const { return m_binCtrl; }
    vdxComboBox* GetFileCombo() const { return m_pFileCombo; }
    wxWindow* GetAddressBar() const { return m_pAddressBarCtrl; }
    vdBinaryPathCombo* GetPathCombo() const { return m_pPathCombo.get(); }
    vdBinaryHexView* GetHexView() const { return m_pHexView.get(); }
    int GetFrameNum() const { return m_nFrameNum; }

    bool m_bFileOpened = false;  // a load through this pane succeeded since it was made or last closed
    bool m_bFileLoaded = false;  // the pane holds a name the session can compare
    std::int64_t m_lItemCount = 0;

private:
    void CreateControls(int iSessionId);
    void OnComboFileNameListSelect(wxCommandEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    // Deletes the pane's file from the disk once the user confirms; the pane is emptied.
    void OnDeleteFile(wxCommandEvent& event);
    // Opens the folder of pane 1's or pane 2's file in the desktop's file browser.
    void ExploreFolder(int pane);
    // Compares again the panes that name a file.
    void OnRefresh(wxCommandEvent& event);
    // What a load answered: the pane's flags and the go button follow it.
    void TakeLoadResult(int result);
    // The box shows shown for the pane's file at path.
    void ShowName(const wxString& shown, const wxString& path);

    int m_nFrameNum;
    vdSessionFrameLink* m_pLink;
    vdBinarySessionFrame* m_pFrame;
    vdBinaryViewHost* m_pViewHost;
    wxString m_strFileName;
    vdxAddressToolBar* m_pAddressBarCtrl = nullptr;
    bool m_bBarEnabled = true;
    bool m_bCloseEnabled = false;
    vdxComboBox* m_pFileCombo = nullptr;
    wxAuiToolBar* m_pTools = nullptr;
    vdxBinaryCtrl* m_binCtrl = nullptr;
    wxPanel* m_pDropHere = nullptr;
    std::unique_ptr<vdBinaryPathCombo> m_pPathCombo;
    std::unique_ptr<vdBinaryHexView> m_pHexView;
};
