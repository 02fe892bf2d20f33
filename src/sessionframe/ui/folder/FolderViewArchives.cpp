// vdFolderView: the archive panes of a folder session: what each pane shows, the members brought onto disk in
// the pane's private unpack folder, and the passwords the panes learned.
#include "archives/ArchivePanes.h"
#include "archives/ArchivePasswordRequest.h"
#include "archives/ui/Passwordrequired.h"
#include "folders/DirModes.h"
#include "foundation/compare/PaneNumbers.h"
#include "model/CompareModes.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "widgets/ui/VdxComboBox.h"

#include <algorithm>

vdArchivePanes& vdFolderView::ArchivePanes()
{
    if (!m_pArchivePanes) {
        m_pPasswordAsker = std::make_unique<vdPostedPasswordAsker>([this](wxString& password, bool repack) {
            return Passwordrequired::Ask(&m_frame, password, repack) == wxID_OK;
        });
        m_pArchivePanes = std::make_unique<vdArchivePanes>();
        m_pArchivePanes->SetPasswordAsker(m_pPasswordAsker.get());
        m_pArchivePanes->SetSessionId(m_frame.GetSessionId());
    }
    return *m_pArchivePanes;
}

void vdFolderView::TakeArchiveSides(CDirModes& dm)
{
    vdSessionDetails* d = Record();
    vdArchivePanes& panes = ArchivePanes();
    for (int n = 1; n <= 3; ++n) {
        const std::size_t i = static_cast<std::size_t>(vd::ZeroBasedOf(n));
        const unsigned long kind = dm.GetArchiveType(n);
        const wxString path = korta_util::IsArchive(kind) ? dm.GetSidePath(n) : wxString();
        panes.SetPane(n, kind, path);
        if (d) {
            d->m_iArcType[i] = static_cast<int>(kind);
            d->m_sArcPath[i] = path.ToStdWstring();
            d->m_sUnArcPath[i] = panes.UnpackFolder(n).ToStdWstring();
        }
    }
    // The engine lists RAR archives on its workers: it asks through the main thread, and what it learned
    // serves the pane's extractions.
    vdFolderSession& session = dm.Session();
    session.m_pArchiveAsker = m_pPasswordAsker.get();
    vdArchivePanes* shared = m_pArchivePanes.get();
    session.ArchivePassword = [shared](int side) { return shared->ArchivePassword(side); };
    session.SetArchivePassword = [shared](int side, const wxString& password) {
        shared->SetArchivePassword(side, password);
    };
}

int vdFolderView::PrepareForChangingArchive(int nFrame, const wxString& sName, wxString& sUnPath,
                                            const wxString& szPathToInclude, int bForDirMerge,
                                            wxString* sPathToClean)
{
    vdArchivePanes& panes = ArchivePanes();
    const int ok = panes.PrepareForChangingArchive(nFrame, sName, sUnPath, szPathToInclude, bForDirMerge,
                                                   sPathToClean);
    if (vdSessionDetails* d = Record(); d && nFrame >= 1 && nFrame <= 3)
        d->m_sUnArcPath[static_cast<std::size_t>(vd::ZeroBasedOf(nFrame))] = panes.UnpackFolder(nFrame).ToStdWstring();
    return ok;
}

void vdFolderView::SetArchivePassword(int iFrameNum, const wxString& wsPassword)
{
    ArchivePanes().SetArchivePassword(iFrameNum, wsPassword);
}

bool vdFolderView::WriteArchivesBefore(const std::array<wxString, 3>& inputs, bool bTellFailure)
{
    if (!m_pArchivePanes || m_pArchivePanes->AddToArchive())
        return true;
    vdArchivePanes& panes = *m_pArchivePanes;
    const wxString why = panes.LastError();
    // Every pane that must stay holds its changes; each archive is named once.
    const std::vector<int> holding = panes.PanesThatMustStay(inputs);
    std::vector<wxString> held;
    for (const int n : holding)
        if (std::find(held.begin(), held.end(), panes.ArchivePath(n)) == held.end())
            held.push_back(panes.ArchivePath(n));
    wxString message = why;
    if (!holding.empty()) {
        wxString named;
        for (const wxString& path : held)
            named += (named.empty() ? wxString() : wxString(", ")) + path;
        message += "\n\n" + wxString::Format(_("The changes to %s are kept: its pane goes on showing it until they "
                                                "can be written."),
                                              named);
    }
    if (bTellFailure || !holding.empty())
        vd::GetPrompt().MessageBox(message.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR | wxCENTRE);
    if (holding.empty())
        return true;
    // The pane's address bar and the record name what it shows again, not the input it refused.
    if (vdSessionDetails* d = Record()) {
        std::wstring* slots[3] = {&m_frame.m_strFile1, &m_frame.m_strFile2, &m_frame.m_strFile3};
        for (const int n : holding) {
            const wxString shown = panes.ArchivePath(n);
            d->SetFileName(n, shown.ToStdWstring());
            d->SetFileNameSet(n, true);
            *slots[vd::ZeroBasedOf(n)] = shown.ToStdWstring();
            if (vdxComboBox* box = PathBox(n))
                box->SetWindowText(shown, shown, true);
        }
        ShowFolderNames();
    }
    return false;
}

void vdFolderView::RemoveTempArchiveFolders()
{
    if (m_pArchivePanes)
        m_pArchivePanes->RemoveTempArchiveFolders();
    if (vdSessionDetails* d = Record())
        for (std::wstring& folder : d->m_sUnArcPath)
            folder.clear();
}
