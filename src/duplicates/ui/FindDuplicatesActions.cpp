// The find-duplicates window's actions on found files: deleting to the trash, renaming, comparing and opening.
#include <sys/stat.h>

#include <chrono>
#include <future>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/filename.h>

#include "foundation/text/DatesAndLocales.h"
#include "config/Config.h"
#include "duplicates/FDUtils.h"
#include "duplicates/TarMemberRewrite.h"
#include "duplicates/TarMembers.h"
#include "duplicates/ui/FDListCtrlEx.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "duplicates/ui/FindDuplicatesHost.h"
#include "duplicates/ui/FoundFileLaunch.h"
#include "duplicates/ui/FoundRowColours.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/RemotePath.h"
#include "net/RemoteBridge.h"
#include "net/RemoteOperations.h"
#include "net/ServerPath.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/DesktopOpener.h"
#include "foundation/ui/ShownName.h"

namespace {

bool IsRemote(const stDupFileData& f) { return korta_util::IsFTPFile(f.sFilePath.wc_str(), nullptr); }

} // namespace

bool vdxFindDuplicatesDlg::StillAsFound(long row)
{
    const stDupFileData& f = m_vecPath[static_cast<size_t>(row)];
    if (IsRemote(f))
        return true; // only the server's answer to the request can tell
    const std::int64_t modified = korta_util::UnixSeconds(f.dtDateModificationTime);
    const FoundFileState state = f.bIsArchive ? CheckFoundMember(f.sFilePath, f.ullFileSize, modified)
                                              : CheckFoundFile(f.sFilePath, f.ullFileSize, modified);
    switch (state) {
    case FoundFileState::Same: return true;
    case FoundFileState::Gone:
        Message(wxString::Format(_("%s is no longer there."), f.sFilePath));
        return false;
    case FoundFileState::Changed:
        Message(wxString::Format(_("%s has changed since the search found it. Search again before acting on it."),
                                 f.sFilePath));
        return false;
    }
    return false;
}

// ---- deleting

void vdxFindDuplicatesDlg::OnBtnDeleteCheckedClick(wxCommandEvent&)
{
    std::vector<long> rows;
    for (size_t i = 0; i < m_vecPath.size(); ++i)
        if (!m_vecPath[i].bIsDeleted && IsChecked(m_lstDuplicatesLocations, static_cast<long>(i)))
            rows.push_back(static_cast<long>(i));
    if (rows.empty()) {
        Message(_("Please check one or more entries to delete."));
        return;
    }
    OnDeleteFile(rows);
}

void vdxFindDuplicatesDlg::OnDelete(wxCommandEvent&)
{
    std::vector<long> rows;
    for (long row : SelectedRows())
        if (!m_vecPath[static_cast<size_t>(row)].bIsDeleted)
            rows.push_back(row);
    if (!rows.empty())
        OnDeleteFile(rows);
}

bool vdxFindDuplicatesDlg::ConfirmDelete(int nCount, bool bTrash, bool bLastCopies, bool bRemote, bool bLocal)
{
    const wxString count = wxString::Format("%d", nCount);
    wxString question;
    if (bRemote && bLocal)
        question = _("Do you wish to delete these ") + count + _(" files?");
    else if (bRemote)
        question = nCount == 1 ? _("Do you wish to delete this file from the server?")
                               : _("Do you wish to delete these ") + count + _(" files from the server?");
    else if (nCount == 1)
        question = bTrash ? _("Do you wish to move this file to the Trash?") : _("Do you wish to delete this file?");
    else
        question = (bTrash ? _("Do you wish to move these ") : _("Do you wish to delete these ")) + count +
                   (bTrash ? _(" files to the Trash?") : _(" files?"));
    // The last copies of a group are always asked about, whatever the setting: nothing of the file would be
    // left outside the trash.
    if (bLastCopies) {
        const wxString warning =
            _("No copy of this file would be left: every remaining file of the group is to be deleted.");
        return vd::GetPrompt().MessageBox((warning + "\n\n" + question).ToStdWstring(),
                                          _("Veldane").ToStdWstring(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) ==
               wxID_YES;
    }
    vdConfig* cfg = vdConfig::Instance();
    if (!cfg->ShowFDRemoveFilesMsg())
        return true;
    bool doNotShowAgain = false;
    const int answer = vd::GetPrompt().MessageBoxWithCheck(question.ToStdWstring(), _("Veldane").ToStdWstring(),
                                                           wxOK | wxCANCEL | wxICON_QUESTION, doNotShowAgain);
    // Only a yes turns the question off: a user who cancelled has not agreed to go unasked.
    if (answer == wxID_OK && doNotShowAgain)
        cfg->SetShowFDRemoveFilesMsg(false);
    return answer == wxID_OK;
}

void vdxFindDuplicatesDlg::OnDeleteFile(const std::vector<long>& chosen)
{
    const std::vector<long>& rows = chosen;
    if (rows.empty())
        return;
    wxString trash;
    bool flat = false;
    // Members leave their archive for good: the question says so when one is among the files.
    const bool anyMember = std::any_of(rows.begin(), rows.end(),
                                       [&](long row) { return m_vecPath[static_cast<size_t>(row)].bIsArchive; });
    const bool hasTrash = vdxFDUtils::IsTrashPathExist(trash, &flat);
    const size_t remaining = static_cast<size_t>(
        std::count_if(m_vecPath.begin(), m_vecPath.end(), [](const stDupFileData& f) { return !f.bIsDeleted; }));
    // The question speaks of the server when the list shows remote files, whichever rows go.
    const bool remoteSeen = std::any_of(m_vecPath.begin(), m_vecPath.end(), IsRemote);
    const bool localSeen = !std::all_of(m_vecPath.begin(), m_vecPath.end(), IsRemote);
    if (!ConfirmDelete(static_cast<int>(rows.size()), hasTrash && !anyMember, rows.size() >= remaining, remoteSeen,
                       localSeen))
        return;
    auto markDeleted = [this](long row) {
        m_vecPath[static_cast<size_t>(row)].bIsDeleted = 1;
        SetChecked(m_lstDuplicatesLocations, row, true);
        m_lstDuplicatesLocations->SetItemTextColour(row, kDeletedText);
        m_lstDuplicatesLocations->SetItemBackgroundColour(row, kDeletedBack);
    };
    wxString failures;
    // Each archive is written once, without all of its members that go.
    std::map<wxString, std::vector<std::pair<long, wxString>>> members;
    for (long row : rows) {
        stDupFileData& f = m_vecPath[static_cast<size_t>(row)];
        if (IsRemote(f)) {
            wxString error;
            if (DeleteRemoteFile(f, error))
                markDeleted(row);
            else
                failures += "\n" + f.sFilePath + (error.empty() ? wxString() : ": " + error);
            continue;
        }
        if (!StillAsFound(row))
            continue;
        wxString archive, inside;
        if (f.bIsArchive) {
            if (SplitTarMemberPath(f.sFilePath, archive, inside))
                members[archive].emplace_back(row, inside);
            continue;
        }
        wxString error;
        const bool done = hasTrash ? vdxFDUtils::MoveToTrash(trash, flat, f.sFilePath, error)
                                   : wxRemoveFile(f.sFilePath);
        if (!done) {
            failures += "\n" + f.sFilePath + (error.empty() ? wxString() : ": " + error);
            continue;
        }
        markDeleted(row);
    }
    for (const auto& [archive, going] : members) {
        TarMemberEdits edits;
        for (const auto& [row, inside] : going)
            edits.remove.insert(inside);
        wxString error;
        if (!RewriteTarMembers(archive, edits, error)) {
            failures += "\n" + error;
            continue;
        }
        for (const auto& [row, inside] : going)
            markDeleted(row);
    }
    StoreCurrentGroup();
    SetDuplicateGroupColor();
    if (!failures.empty())
        Message(_("These files were not deleted and stay in the list:") + failures);
    UpdateResultButtons();
}

wxString vdxFindDuplicatesDlg::AccountOfFound(const stDupFileData& f) const
{
    wxString account;
    if (!vdxFDUtils::FindAccountByPath(m_lstFTPAccountsList, f.sFilePath, account, true))
        if (vd::RemoteBridge* bridge = vd::InstalledRemoteBridge())
            account = bridge->AccountFor(wxString(), f.sFilePath);
    return account;
}

bool vdxFindDuplicatesDlg::RunRemoteRequest(const std::function<bool()>& request)
{
    // The request waits for its answer, which only a thread other than the window's may do.
    auto result = std::async(std::launch::async, request);
    WaitKeepingWindowDrawn([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return result.get();
}

bool vdxFindDuplicatesDlg::FetchRemoteCopy(const stDupFileData& f, wxString& sCopy, wxString& sError)
{
    vd::RemoteBridge* bridge = vd::InstalledRemoteBridge();
    const wxString account = AccountOfFound(f);
    if (!bridge || account.empty()) {
        sError = _("no remote account serves it");
        return false;
    }
    // The shown path, escapes and all: twins that read alike are shown apart, so their copies lie apart too.
    const wxString path = vd::RemoteBridge::AddressPathOf(f.sFilePath);
    const wxString name = vdxFDUtils::GetFileName(path);
    sCopy = vdxRemoteSearch::LocalCopyOfFile(m_sTempFolderPath, account, vdxFDUtils::GetParentFolderPath(path), name);
    if (!wxFileName::Mkdir(vdxFDUtils::GetParentFolderPath(sCopy), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        sError = _("the folder for its copy could not be made");
        return false;
    }
    wxString copy = sCopy;
    const wxString address = vdxRemoteSearch::AddressOfFound(f);
    if (!RunRemoteRequest([&] { return bridge->FetchFile(0, account, address, copy, sError); }))
        return false;
    sCopy = copy;
    return true;
}

bool vdxFindDuplicatesDlg::RemoteNameInUse(const stDupFileData& f, const wxString& sName)
{
    const wxString folder = vdxFDUtils::GetParentFolderPath(vdxRemoteSearch::AddressOfFound(f)) + "/";
    const wxString account = AccountOfFound(f);
    vd::RemoteFolderRequest request;
    request.recursive = false;
    FileItemList listed;
    wxString error;
    // A folder that cannot be listed counts as holding the name: nothing is renamed blind.
    if (!RunRemoteRequest([&] {
            return vd::GetRemoteOperations().FetchFolder(0, account, folder, request, listed, error);
        }))
        return true;
    return std::any_of(listed.begin(), listed.end(), [&](const korta::FileItem& item) { return item.name == sName; });
}

bool vdxFindDuplicatesDlg::DeleteRemoteFile(const stDupFileData& f, wxString& sError)
{
    const wxString account = AccountOfFound(f);
    if (account.empty()) {
        sError = _("no remote account serves it");
        return false;
    }
    // The folder and the file go by their own bytes: a twin that reads alike is never the one deleted.
    const wxString url = vdxRemoteSearch::AddressOfFound(f);
    const wxString folder = vdxFDUtils::GetParentFolderPath(url) + "/";
    korta::FileItem item;
    item.name = vdxFDUtils::GetFileName(vd::RemoteBridge::RemotePathOf(url));
    item.remotePath = folder;
    item.url = url;
    item.address = vd::RemoteBridge::AddressPathOf(url);
    item.type = korta::FileItemType::File;
    item.bShowProgressDialog = false;
    FileItemList items{item};
    if (RunRemoteRequest([&] {
            return vd::GetRemoteOperations().FileSave(0, account, folder, wxString(), vd::RemoteOperations::kDelete,
                                                      items);
        }))
        return true;
    sError = vd::FailedRequestReason();
    return false;
}

// ---- renaming

wxString vdxFindDuplicatesDlg::ShownNameOf(long row) const
{
    return vd::ShownName(vdxFDUtils::GetFileName(m_vecPath[static_cast<size_t>(row)].sFilePath));
}

void vdxFindDuplicatesDlg::OnRename(wxCommandEvent&)
{
    const std::vector<long> rows = SelectedRows();
    if (rows.empty())
        return;
    m_nRenameIndex = static_cast<int>(rows[0]);
    m_bRenameAsked = true;
    m_lstDuplicatesLocations->SetItemText(rows[0], ShownNameOf(rows[0]));
    m_lstDuplicatesLocations->EditLabel(rows[0]);
    m_bRenameAsked = false;
}

void vdxFindDuplicatesDlg::OnDupListBeginLabelEdit(wxListEvent& event)
{
    const long row = event.GetIndex();
    // Only the Rename command edits a row: a second click on a row's check image is no request to rename it.
    if (!m_bRenameAsked || row < 0 || static_cast<size_t>(row) >= m_vecPath.size() ||
        m_vecPath[static_cast<size_t>(row)].bIsDeleted) {
        event.Veto();
        return;
    }
    m_nRenameIndex = static_cast<int>(row);
    m_lstDuplicatesLocations->SetItemText(row, ShownNameOf(row));
}

void vdxFindDuplicatesDlg::OnDupListEndLabelEdit(wxListEvent& event)
{
    // The list never takes the typed text itself: the row shows the path the rename leaves.
    event.Veto();
    const long row = event.GetIndex();
    if (row < 0 || static_cast<size_t>(row) >= m_vecPath.size())
        return;
    const wxString name = vdxFDUtils::GetFileName(m_vecPath[static_cast<size_t>(row)].sFilePath);
    // The editor showed the name escaped: that text left as it was is the name itself, not a new one.
    if (event.IsEditCancelled() || event.GetLabel() == ShownNameOf(row))
        RenameRow(row, name);
    else
        RenameRow(row, event.GetLabel());
    m_nRenameIndex = -1;
    CallAfter([this] { SetShortPath(); });
}

void vdxFindDuplicatesDlg::RenameRow(long row, const wxString& sTyped)
{
    stDupFileData& f = m_vecPath[static_cast<size_t>(row)];
    const wxString oldPath = f.sFilePath;
    const wxString name = vdxFDUtils::GetFileName(sTyped);
    const wxString newPath = vdxFDUtils::GetParentFolderPath(oldPath) + "/" + name;
    wxString archive, inside;
    const bool member = f.bIsArchive && SplitTarMemberPath(oldPath, archive, inside);
    const wxString newInside = member ? newPath.Mid(archive.length() + 1) : wxString();
    const bool remote = IsRemote(f);
    // A member's name is in use when its archive holds another member of it; a remote file's when its folder's
    // listing has it (a server may replace a file renamed onto).
    auto inUse = [&] {
        if (remote)
            return RemoteNameInUse(f, name);
        if (!member) {
            struct stat st;
            return lstat(newPath.fn_str(), &st) == 0;
        }
        std::vector<TarMember> listed;
        ListTarMembers(archive, listed);
        return std::any_of(listed.begin(), listed.end(), [&](const TarMember& m) { return m.sName == newInside; });
    };
    bool renamed = false;
    if (name.empty() || name == "." || name == ".." || newPath == oldPath) {
        // nothing to do
    } else if (inUse()) {
        if (newPath.CmpNoCase(oldPath) != 0)
            Message("The name " + sTyped + " is already used in this folder. Please use a different name.");
    } else if (remote || StillAsFound(row)) {
        wxString error;
        if (remote) {
            vd::RemoteBridge* bridge = vd::InstalledRemoteBridge();
            const wxString account = AccountOfFound(f);
            renamed = bridge && !account.empty() &&
                      RunRemoteRequest([&] {
                          return bridge->RenameFile(0, account, vdxRemoteSearch::AddressOfFound(f), name, error);
                      });
        } else if (member) {
            TarMemberEdits edits;
            edits.rename[inside] = newInside;
            renamed = RewriteTarMembers(archive, edits, error);
        } else {
            // Renamed without replacing: a file that appeared under the new name meanwhile is never overwritten.
            renamed = wxRenameFile(oldPath, newPath, false);
        }
        if (!renamed)
            Message(error.empty() ? wxString::Format(_("%s could not be renamed."), oldPath) : error);
    }
    if (renamed) {
        f.sFilePath = newPath;
        // The new name goes to the server in UTF-8.
        if (!f.sFileAddress.empty())
            f.sFileAddress = vdxFDUtils::GetParentFolderPath(f.sFileAddress) + "/" +
                             korta::EscapedBytes(std::string(name.utf8_str()), false);
        f.sFileName = member ? newInside : name;
        f.bIsRenamed = 1;
        m_lstDuplicatesLocations->SetItemTextColour(row, kRenamedText);
        m_lstDuplicatesLocations->SetItemBackgroundColour(row, kRenamedBack);
        StoreCurrentGroup();
        SetDuplicateGroupColor();
    }
    m_lstDuplicatesLocations->SetItemText(row, f.sFilePath);
}

// ---- comparing and opening

void vdxFindDuplicatesDlg::OnCompareSelected(wxCommandEvent&)
{
    const std::vector<long> rows = SelectedRows();
    if (rows.size() < 2 || rows.size() > 3 || !m_pHost)
        return;
    wxString paths[3];
    for (size_t i = 0; i < rows.size(); ++i) {
        const stDupFileData& f = m_vecPath[static_cast<size_t>(rows[i])];
        if (IsRemote(f)) {
            paths[i] = vdxRemoteSearch::ComparedAddress(f);
            continue;
        }
        if (!f.bIsArchive) {
            if (!StillAsFound(rows[i]))
                return;
            paths[i] = f.sFilePath;
            continue;
        }
        // A member is compared as a copy; each side gets a folder of its own, so members of one name in two
        // archives never land on one file.
        wxString tar, inside, error;
        if (!SplitTarMemberPath(f.sFilePath, tar, inside) ||
            !ExtractTarMember(tar, inside, OpenedMembersFolder() + wxString::Format("/%d", static_cast<int>(i) + 1),
                              paths[i], error)) {
            Message(error.empty() ? wxString::Format(_("%s is no longer there."), f.sFilePath) : error);
            return;
        }
    }
    // Two or three found files are always compared as text, whatever their content.
    m_pHost->LoadSessionOnCompareSelected(rows.size() == 3 ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT, paths[0], paths[1],
                                          paths[2]);
}

void vdxFindDuplicatesDlg::OnOpen(wxCommandEvent&)
{
    for (long row : SelectedRows()) {
        wxString path = m_vecPath[static_cast<size_t>(row)].sFilePath;
        if (IsRemote(m_vecPath[static_cast<size_t>(row)])) {
            // A copy is opened: the server's file is not changed by what an editor does to it.
            wxString error;
            if (!FetchRemoteCopy(m_vecPath[static_cast<size_t>(row)], path, error)) {
                Message(wxString::Format(_("%s could not be fetched from its server: %s"),
                                         m_vecPath[static_cast<size_t>(row)].sFilePath, error));
                continue;
            }
        }
        if (m_vecPath[static_cast<size_t>(row)].bIsArchive) {
            OpenMember(m_vecPath[static_cast<size_t>(row)]);
            continue;
        }
        if (!wxFileExists(path))
            continue;
        if (FoundFileProgramInstalled(kFoundFileEditors[0])) {
            LaunchOnFoundFile(kFoundFileEditors[0], path);
            continue;
        }
        // The desktop's own program for the file, started without a shell.
        if (vd::OpenWithDefaultApplication(path))
            continue;
        for (const char* editor : kFoundFileEditors)
            if (FoundFileProgramInstalled(editor) && LaunchOnFoundFile(editor, path))
                break;
    }
}

void vdxFindDuplicatesDlg::OnOpenContainingFolder(wxCommandEvent&)
{
    const std::vector<long> rows = SelectedRows();
    if (rows.empty())
        return;
    const stDupFileData& f = m_vecPath[static_cast<size_t>(rows[0])];
    // A member's folder is its archive, which the desktop opens with its archive program.
    wxString folder = vdxFDUtils::GetParentFolderPath(f.sFilePath), inside;
    if (f.bIsArchive)
        SplitTarMemberPath(f.sFilePath, folder, inside);
    if (!LaunchOnFoundFile("gnome-open", folder))
        LaunchOnFoundFile("xdg-open", folder);
}
