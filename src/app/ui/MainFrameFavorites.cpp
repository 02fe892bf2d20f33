// MainFrameEditCommands: File > Favorites: the favourites dialog for the active session, reaching its panes by mode.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "binary/ui/BinaryCompareFrm.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/FavoritesDialog.h"
#include "folders/ui/DirAddressBar.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The panes of one session frame as the dialog reads and fills them.
class SessionFavoritesPanes : public FavoritesPanes {
public:
    // The session is borrowed, not owned, and may be null: HasSession reports that, and the two
    // path methods check it before use.
    explicit SessionFavoritesPanes(vdMDIChildFrame* session) : m_session(session) {}

    bool HasSession() const override { return m_session != nullptr; }

    // Picks the source by compare mode, and the first matching mode decides. Text panes give what
    // stands in their file combo, tables the pane's file name, binary sessions the name kept in
    // the session details. A missing pane, an unset name or an unmatched mode gives an empty
    // string.
    wxString GetPanePath(int iFrameNum) const override
    {
        if (!m_session)
            return {};
        const int mode = m_session->GetCompareMode();
        if (korta_util::IsTSModes(mode, 0)) {
            vdxTextCompareFrm* pane = m_session->TextPane(iFrameNum);
            return pane && pane->GetFileCombo() ? pane->GetFileCombo()->GetWindowText() : wxString();
        }
        if (korta_util::IsDSModes(mode)) {
            vdxDirAddressBar* bar = m_session->View<vdFolderView>().GetFMSSMSAddressBar(iFrameNum);
            // The combo's text counts only once its folder is loaded; a path merely typed there
            // reads as empty.
            return bar && bar->IsFolderLoaded() ? bar->GetCombo()->GetWindowText() : wxString();
        }
        if (korta_util::IsTableMode(mode)) {
            vdxTableCompareFrm* pane = m_session->View<vdTableView>().TablePane(iFrameNum);
            return pane ? pane->GetFileName() : wxString();
        }
        // Binary names are read for panes 1 and 2 only, so asking for pane 3 falls through to the
        // empty result.
        if (korta_util::IsBSModes(mode) && iFrameNum <= 2) {
            const vdSessionDetails* d = m_session->GetSessionDetails();
            return d && d->IsFileNameSet(iFrameNum) ? wxString(d->GetFileName(iFrameNum)) : wxString();
        }
        return {};
    }

    // Puts the path into the pane's own control first, then into the session's stored name, and
    // last updates the go button.
    void OpenPath(int iFrameNum, const wxString& sPath) override
    {
        // Pane numbers are one-based. The range check also protects the three-entry array indexed
        // further down.
        if (!m_session || iFrameNum < 1 || iFrameNum > 3)
            return;
        const int mode = m_session->GetCompareMode();
        const bool threeWay = korta_util::Is3WayMode(mode);
        bool paneFilled = false;
        // Pane 3 takes a path only in a three-way mode; in a two-way session it matches no branch
        // here and its stored name stays as it was.
        if (korta_util::IsTSModes(mode, 0) && (iFrameNum < 3 || threeWay)) {
            if (vdxTextCompareFrm* pane = m_session->TextPane(iFrameNum); pane && pane->GetFileCombo()) {
                // Set as typed: the combo's listeners hear of it.
                pane->GetFileCombo()->SetValue(sPath);
                pane->GetFileCombo()->SetWindowText(sPath, sPath, true);
                paneFilled = true;
            }
        } else if (korta_util::IsTableMode(mode) && iFrameNum < 3) {
            if (vdxTableCompareFrm* pane = m_session->View<vdTableView>().TablePane(iFrameNum)) {
                pane->SetFileName(sPath, true);
                paneFilled = true;
            }
        } else if (korta_util::IsBSModes(mode) && iFrameNum < 3) {
            // The pane readies its go button itself once the name is in.
            if (vdBinaryView* side = m_session->GetView<vdBinaryView>(); side && side->Pane(iFrameNum)) {
                // The old content is cleared before the new name goes in.
                side->Pane(iFrameNum)->ClearBinaryCtrl();
                side->Pane(iFrameNum)->SetFileName(false, sPath);
            }
        } else if (korta_util::IsDSModes(mode) && (iFrameNum < 3 || mode == VD_MODE_FOLDER_3WAY)) {
            if (vdxDirAddressBar* bar = m_session->View<vdFolderView>().GetFMSSMSAddressBar(iFrameNum)) {
                if (!sPath.empty())
                    bar->SetPath(sPath, true);
                paneFilled = true;
            }
        }
        // The array holds pointers to the session's own members, so the assignment changes the
        // session itself: pane 2 becomes index 1 and writes m_strFile2. This happens even when no
        // control was found to fill.
        std::wstring* stored[3] = {&m_session->m_strFile1, &m_session->m_strFile2, &m_session->m_strFile3};
        if (iFrameNum < 3 || threeWay)
            *stored[vd::ZeroBasedOf(iFrameNum)] = sPath.ToStdWstring();
        // Binary panes ready their go button themselves once loaded.
        if (paneFilled)
            m_session->SetGoBtnState(2, false);
    }

private:
    vdMDIChildFrame* m_session;
};

} // namespace

void MainFrameEditCommands::OnFileFavorites(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    // No dialog opens without a live session whose compare mode is set; a negative mode counts as
    // unset.
    if (!session || session->m_bSessionClosed || session->GetCompareMode() < 0)
        return;
    // Declared before the dialog, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the panes outlive the dialog.
    SessionFavoritesPanes panes(session);
    Favorites dialog(&m_frame, session->GetCompareMode(), &panes);
    dialog.ShowModal();
}
