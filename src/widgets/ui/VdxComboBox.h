// vdxComboBox: the combo of a pane's address bar. As the path box (window id kPathComboId) it keeps the full path
// of the pane's input and shows it shortened to its own width, middle folders giving way to "(...)/"; with the
// focus it shows the full path. As the code-page combo (kCodePageComboId) it shows the name of the pane's
// encoding. Every instance takes files dropped on it for its pane.
#pragma once

#include <map>
#include <memory>

#include <wx/combobox.h>
#include <wx/font.h>

#include "foundation/services/CPData.h"
#include "model/CompareModes.h"
#include "themes/ui/KortaComboBox.h"

class vdxDropTarget;
class vdxPathComboSession;
class wxClientDC;

class vdxComboBox : public kortaThemes::kortaComboBox {
public:
    // The window ids that choose a combo's role.
    static constexpr int kPathComboId = 2;
    static constexpr int kCodePageComboId = 32;

    // iSessionId: the owning compare session; nFrameNum: pane 1..3, 0 for a combo of no pane.
    vdxComboBox(int iSessionId, wxWindow* parent, int id, korta_util::TARGET_TYPE tType, int nFrameNum,
                const wxSize& size, long style);
    ~vdxComboBox() override;

    int GetCmbbxId() const { return m_iCmbbxId; }
    int GetFrameNum() const { return m_nFrameNum; }
    korta_util::TARGET_TYPE GetTargetType() const { return m_tType; }
    vdxDropTarget* GetCmbDropTarget() const { return m_pCmbDropTarget; }
    // Set by every key press the box's session sees.
    bool IsEdited() const { return m_bEdited; }
    // The first click into a shortened path has put the full path up for editing.
    bool IsEditingStarted() const { return m_bEditingStarted; }
    // The right button was pressed since a focus loss last found a changed path.
    bool HasContextMenu() const { return m_bContextMenu; }
    void ResetContextMenu() { m_bContextMenu = false; }

    // Keeps fullPath and shows shortPath, shortened to the box's width when `shorten` is set. A fullPath that
    // holds the shortening marker is a shown form, not a path: the kept path stays as it was.
    void SetWindowText(const wxString& fullPath, const wxString& shortPath, bool shorten);
    // The kept full path while the box still shows it (whole or shortened); once the text was typed over or
    // picked from the list, that text.
    wxString GetWindowText() const;
    // The user has changed the text the box showed: a path is being typed.
    bool IsTextTyped() const { return GetValue() != m_sShortWindowText; }
    // Shortens `path` in place to what fits the box's text room: middle folders give way to "(...)/" first; where
    // that is not enough, the last folders and the name follow the marker, or the name stands alone.
    void GetShortPath(wxString& path) const;
    // The width the box's text has: the box less its drop-down button and the text's padding; 0 before layout.
    int GetTextRoom() const;
    // The width a box of the given height needs to show a text that many pixels wide.
    static int WidthForText(int textWidth, int boxHeight);
    // Shows the kept path, and the list's entries, shortened again for the box's present width.
    void UpdateTextWidth();

    // A history entry: labelled with its shortPath (the path shortened to the box when shortPath is empty),
    // keeping fullPath (the path itself when empty) with the item. At `index` (0 to the count), or appended
    // with toTail. The item's index, -1 when the index is out of range.
    int InsertStringNew(int index, const wxString& path, bool toTail, const wxString& shortPath = wxString(),
                        const wxString& fullPath = wxString());
    // The full path kept with item n, or its label when it keeps none; empty for an item that does not exist.
    void VDxGetLBtext(int n, wxString& s) const;
    // The label of the selected item, true; false (s empty) without a selection.
    bool GetSelectedText(wxString& s) const;
    // s = the label of item n; s unchanged for an item that does not exist.
    void GetLBText(int n, wxString& s) const;
    // Removes item n; the new count, or -1 for an item that does not exist.
    int DeleteString(int n);
    // The first item whose label is s, ignoring case (the search always starts at the first item); -1 for none
    // or a null s.
    int FindString(int iStartAfter, const wchar_t* s) const;
    using wxComboBox::FindString;

    // The code-page combo: the pane's encoding, shown as the one item when the pane has a file.
    void SetCodePage(const korta_util::CVD_CPData& cp);
    korta_util::CVD_CPData GetCodePage() const { return m_cpData; }

    // The path box lost the focus (bForce: the go tool was clicked while it had it): the session learns whether
    // the path changed, and the box shows the short form of its path again.
    void KillFocusWrapper(bool bForce);

    // An item that must not stay selected, such as a separator line; -1 for none.
    void SetForbiddenItem(int n) { m_iForbiddenItem = n; }
    // Selects item n, or none for -1, and remembers it as the previous selection. The forbidden item is refused:
    // the selection stays and is returned. Any other n out of range leaves the selection as it was and gives -1.
    int SetCurSelNew(int n);
    // After the user picked an item: false, with the previous selection back (none when it is out of range), when
    // the pick is the forbidden item; true otherwise.
    bool TestSelection();

    // The Edit commands while the box has the focus. Cut, paste, undo and select-all change nothing in a box that
    // is not editable; paste only as a path box (asCombo).
    void VDxCmbbx_Copy();
    void VDxCmbbx_Cut();
    void VDxCmbbx_Paste(bool asCombo);
    void VDxCmbbx_Undo();
    // Selects the whole kept path, as the box shows it with the focus.
    void VDxCmbbx_SelectAll();

protected:
    // The pane gives the box its width: asked for its longest path, the box would widen its pane past the frame.
    wxSize DoGetBestSize() const override;

private:
    // The owning session, or null when the application or the session is gone.
    vdxPathComboSession* Session() const;
    // The text that the tooltip and the first click go by: the shown one while the session shows a title.
    wxString PathForUser(const vdxPathComboSession& session) const;
    // The box shows a title in place of the path it keeps (not a shortening of it), and nothing was typed over it.
    bool ShowsTitle() const;
    void OnSize(wxSizeEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDownCmbbx(wxKeyEvent& event);
    void OnCharCmbbx(wxKeyEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonDblClk(wxMouseEvent& event);
    void OnRButtonDown(wxMouseEvent& event);
    void OnComboBoxUpdate(wxCommandEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    // Shows a text without a text event.
    void ShowText(const wxString& text);
    // Relabels the list's entries from their kept paths for the box's present width.
    void UpdateItemLabels();
    // How an entry's path is listed before it is shortened: its bytes that are not UTF-8 and its control characters
    // escaped, as the box shows its own text, in every box but the Git ones, whose entries are found again by
    // their names.
    wxString ListedForm(const wxString& path) const;
    // GetShortPath, measuring with a context already set up with the box's font; true when the path fits only
    // as its end (the marker, the last folders and the name). With `asTail` a path that fits without its middle
    // folders is shown as its end as well, as another box of the session must show its own.
    bool ShortenPath(wxString& path, wxClientDC& dc, bool asTail = false) const;
    // Shows the kept path shortened again for the box's present width and its session's form, unless the text
    // is the user's (typed over) or a title.
    void RefitShownPath();
    // A context on the box, in its font, to measure texts with.
    wxClientDC& MeasuringDC() const;

    wxString m_sFullWindowText;  // the kept path
    wxString m_sShortWindowText; // the text last shown for it
    bool m_bShorten = false;     // the shown text follows the box's width
    bool m_bEditing = false;     // the box has the focus: it shows the whole path
    bool m_bWidthUpdatePending = false;
    bool m_bRelabelling = false; // the list's labels change: the text events that brings are no typing
    int m_iForbiddenItem = -1;
    mutable std::unique_ptr<wxClientDC> m_measureDC;
    mutable bool m_bMeasureDCKept = false; // made while the box was on screen
    // Paths the kept context shortened for one room and font: a resize that leaves the room as it was labels
    // every entry again. Another room or font starts them anew.
    struct ShortenedPaths {
        int room = 0;
        wxFont font;
        struct Shortened {
            wxString shown;
            bool tail = false; // fits only as its end
        };
        std::map<wxString, Shortened> byPath;
    };
    mutable ShortenedPaths m_shortened;
    int m_iPreviousSelectedItem = -1;
    vdxDropTarget* m_pCmbDropTarget = nullptr; // owned by the window
    korta_util::TARGET_TYPE m_tType;
    int m_nFrameNum;
    int m_iSessionId;
    int m_iCmbbxId;
    bool m_bEdited = false;
    bool m_bEditingStarted = false;
    bool m_bContextMenu = false;
    korta_util::CVD_CPData m_cpData;
};
