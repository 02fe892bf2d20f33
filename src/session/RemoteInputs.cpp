// Fetching a compare's remote inputs through the remote bridge, and its web pages; sending a saved remote
// input's local copy back.
#include "session/RemoteInputs.h"

#include <wx/defs.h>
#include <wx/filefn.h>
#include <wx/intl.h>

#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "net/RemoteBridge.h"
#include "net/WebPage.h"
#include "session/CompareSession.h"
#include "session/TextCompareTarget.h"
#include "table/TableRemoteSides.h"

namespace vd {

// Only marks the pane and names its address; nothing is downloaded here. FetchRemoteInputs does
// that later, on the worker thread.
void SetRemoteFile(vdSessionDetails& d, int pane, const std::wstring& url)
{
    if (pane < 1 || pane > 3)
        return;
    const auto slot = static_cast<std::size_t>(ZeroBasedOf(pane));
    d.SetFileName(pane, url);
    stVDFTPData& remote = d.m_stFTPData[slot];
    // The old data is dropped only when the address changes. Naming the same address again keeps
    // the local copy, which FetchRemoteInputs then reuses unless it is told to fetch again.
    if (remote._sRemoteFTPFile != url) {
        remote.ResetFTPData();
        remote._sRemoteFTPFile = url;
    }
    d.m_bFTPFile[slot] = 1;
}

// Changes the address fields one by one rather than through SetRemoteFile, which would see a new
// address and reset the data, losing the local copy that is to be kept. A pane without a copy, or
// an empty url, changes nothing.
void MoveRemoteFile(vdSessionDetails& d, int pane, const std::wstring& url, const std::wstring& account)
{
    if (!HasRemoteCopy(d, pane) || url.empty())
        return;
    stVDFTPData& remote = d.m_stFTPData[static_cast<std::size_t>(ZeroBasedOf(pane))];
    d.SetFileName(pane, url);
    remote._sRemoteFTPFile = url;
    remote._sRemoteFTPDir = url;
    if (!account.empty())
        remote._sAccountIDFTP = account;
}

bool FetchRemoteFile(vdSessionDetails& d, int pane, wxString& error, const std::atomic<bool>* stop)
{
    if (pane < 1 || pane > 3)
        return false;
    const auto slot = static_cast<std::size_t>(ZeroBasedOf(pane));
    stVDFTPData& remote = d.m_stFTPData[slot];
    // The address recorded for the slot wins over the pane's name; the name serves only while none
    // is recorded.
    const std::wstring url = remote._sRemoteFTPFile.empty() ? d.GetFileName(pane) : remote._sRemoteFTPFile;
    RemoteBridge* bridge = InstalledRemoteBridge();
    const wxString account = bridge ? bridge->AccountFor(remote._sAccountIDFTP, url) : wxString();
    // Each fetch makes a new copy: the documents of the earlier one are read again, never taken as current.
    wxString local, fetchedUrl;
    const bool fetched = bridge ? bridge->FetchFile(d.GetSessionID(), account, remote.ServerAddress(url), local,
                                                    error, stop, &fetchedUrl)
                                : false;
    // Without a bridge, fetched is already false. The return waits until the earlier copy is
    // removed below, so this failure too leaves the pane without a copy.
    if (!bridge)
        error = FailedRequestReason();
    // Reached after success and failure alike. The path is cleared even when the file is already
    // gone, because HasRemoteCopy looks at the path and not at the disk.
    if (!remote._sLocalFTPDir.empty() && wxFileExists(remote._sLocalFTPDir))
        wxRemoveFile(remote._sLocalFTPDir);
    remote._sLocalFTPDir.clear();
    if (!fetched)
        return false;
    // The account and address are recorded only after a successful fetch, so a failed one leaves
    // them as they were for the next try.
    remote._sAccountIDFTP = account.ToStdWstring();
    remote._sRemoteFTPFile = url;
    remote._sRemoteFTPDir = url;
    // The address shown reads as the file fetched but may give other bytes: its saves and fetches go to that file.
    remote.NoteFetch(url, fetchedUrl.ToStdWstring());
    remote._sLocalFTPDir = local.ToStdWstring();
    // The copy goes with the session's other temporary files when the session closes, not at the program's end:
    // a session opened on remote files all day would otherwise leave a copy behind for every one.
    if (AppServices* app = GetAppServices())
        app->SendFileNameToDelete(remote._sLocalFTPDir.c_str(), d.GetSessionID());
    return true;
}

wxString NotDownloadedText(const std::wstring& url, const wxString& error)
{
    return wxString::Format(_("The remote file %s could not be downloaded: %s"), wxString(url), error);
}

// Works through the panes in order and stops at the first failure. If pane 2 fails, pane 1 keeps
// its new copy and pane 3 is not tried.
bool FetchRemoteInputs(vdCompareSession& s, int inputs, bool again)
{
    vdSessionDetails& d = *s.GetSessionDetails();
    for (int n = 1; n <= inputs; ++n) {
        const auto slot = static_cast<std::size_t>(ZeroBasedOf(n));
        if (!d.IsFileNameSet(n))
            continue;
        // A saved session reopened names its server's file by the address alone: it is compared through a local
        // copy as one opened by its address is.
        if (!d.m_bFTPFile[slot]) {
            const std::wstring named = d.GetFileName(n);
            // An ordinary local path is passed over here and never marked as remote.
            if (!korta_util::IsFTPFile(named.c_str(), nullptr))
                continue;
            SetRemoteFile(d, n, named);
        }
        const stVDFTPData& remote = d.m_stFTPData[slot];
        const std::wstring url = remote._sRemoteFTPFile.empty() ? d.GetFileName(n) : remote._sRemoteFTPFile;
        // Without `again`, a pane is skipped only if its copy is both recorded and still on disk;
        // a copy whose file has been deleted is downloaded once more.
        if (!korta_util::IsFTPFile(url.c_str(), nullptr) ||
            (!again && !remote._sLocalFTPDir.empty() && wxFileExists(remote._sLocalFTPDir)))
            continue;
        wxString error;
        // The session's flag is handed over as the stop, so setting it from another thread ends a
        // wait on the server.
        if (!FetchRemoteFile(d, n, error, &s.m_bRemoteWaitsEnd)) {
            s.m_sCompareError = NotDownloadedText(url, error).ToStdWstring();
            return false;
        }
    }
    return true;
}

bool FetchWebPages(vdCompareSession& s, int inputs)
{
    vdSessionDetails& d = *s.GetSessionDetails();
    for (int n = 1; n <= inputs; ++n) {
        const auto slot = static_cast<std::size_t>(ZeroBasedOf(n));
        // A pane with m_bPagePath set already has its page in a local file, so a second run does
        // not download it again. Panes on a server's file belong to FetchRemoteInputs.
        if (!d.IsFileNameSet(n) || d.m_bFTPFile[slot] || d.m_bPagePath[slot])
            continue;
        const std::wstring address = d.GetFileName(n);
        if (!korta_util::IsHTMLFileW(address.c_str()))
            continue;
        std::wstring local;
        // Goes with the session's other temporary files.
        if (!s.CreateEmptyTempFileWithExtension(local, L".htm")) {
            s.m_sCompareError = _("Cannot create temporary files for the comparison.").ToStdWstring();
            return false;
        }
        wxString error;
        // The abort state is asked through a callback, so a stop made while the page is loading is
        // noticed; any nonzero state counts as a stop.
        if (!FetchWebPage(address, local, WebPageLimits(), [&s] { return s.SessionAbortState() != 0; }, error)) {
            s.m_sCompareError =
                wxString::Format(_("The web page %s could not be downloaded: %s"), wxString(address), error)
                    .ToStdWstring();
            return false;
        }
        // The pane is changed only once the page is there. After a failure it still names the web
        // address, so the next compare tries again. On success the address moves to m_sPagePath,
        // because SetFileName replaces it with the local file.
        d.m_sPagePath[slot] = address;
        d.m_bPagePath[slot] = 1;
        d.SetFileName(n, local);
        d.SetFileNameSet(n, true);
    }
    return true;
}

// Readers of a pane's content need this rather than GetFileName, which for a remote pane gives the
// server's address.
std::wstring ComparedPath(const vdSessionDetails& d, int pane)
{
    return HasRemoteCopy(d, pane) ? d.m_stFTPData[static_cast<std::size_t>(ZeroBasedOf(pane))]._sLocalFTPDir
                                  : d.GetFileName(pane);
}

// Needs both the remote mark and a recorded copy: a pane marked by SetRemoteFile but not yet
// fetched gives false, and so does a pane outside 1 to 3.
bool HasRemoteCopy(const vdSessionDetails& d, int pane)
{
    if (pane < 1 || pane > 3)
        return false;
    const auto slot = static_cast<std::size_t>(ZeroBasedOf(pane));
    return d.m_bFTPFile[slot] && !d.m_stFTPData[slot]._sLocalFTPDir.empty();
}

// A pane without a remote copy returns false with no message; every other failure is shown to the
// user before the return.
bool UploadRemoteCopy(vdSessionDetails& d, int pane, const std::wstring& url, const std::wstring& caption)
{
    if (!HasRemoteCopy(d, pane))
        return false;
    const stVDFTPData& remote = d.m_stFTPData[static_cast<std::size_t>(ZeroBasedOf(pane))];
    const std::wstring address = url.empty() ? remote._sRemoteFTPFile : url;
    RemoteBridge* bridge = InstalledRemoteBridge();
    // Starts with the general reason, so that the message has a text even when no bridge is
    // installed and nothing can replace it.
    wxString why = FailedRequestReason();
    if (!address.empty() && bridge &&
        bridge->UploadFromWindow(d.GetSessionID(), remote._sAccountIDFTP, remote.ServerAddress(address),
                                 remote._sLocalFTPDir, why))
        return true;
    // An empty address means that nothing was sent: the condition above stops at its first test.
    // The reason is replaced by one that fits.
    if (address.empty())
        why = _("The file has no remote place to go to.");
    const wxString message =
        wxString::Format(_("The file could not be saved to %s:\n%s\nThe changes are kept in the comparison."),
                         wxString(address), why);
    GetPrompt().MessageBox(message.ToStdWstring(), caption, wxOK | wxICON_ERROR);
    return false;
}

namespace {

// Keeps a reference to the session's details and asks them at each call, so a side fetched or
// renamed later is seen without making this object again. The details must outlive it.
class RecordRemoteSides final : public TableRemoteSides {
public:
    explicit RecordRemoteSides(vdSessionDetails& details) : details_(details) {}
    std::wstring LocalCopy(int side) const override
    {
        return HasRemoteCopy(details_, side) ? ComparedPath(details_, side) : std::wstring();
    }
    std::wstring Address(int side) const override
    {
        return details_.SelectFileName(static_cast<unsigned char>(side), 0);
    }
    bool Upload(int side) override
    {
        // The empty url sends the copy back to the address it was fetched from.
        return UploadRemoteCopy(details_, side, std::wstring(), wxGetTranslation("Veldane").ToStdWstring());
    }

private:
    vdSessionDetails& details_;
};

} // namespace

std::unique_ptr<TableRemoteSides> RemoteSidesOf(vdSessionDetails& details)
{
    return std::make_unique<RecordRemoteSides>(details);
}

} // namespace vd
