// Fetching a compare's remote inputs through the remote bridge.
#include "session/RemoteInputs.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/RemotePath.h"
#include "net/RemoteBridge.h"
#include "session/CompareSession.h"
#include "session/TextCompareTarget.h"

namespace vd {

bool FetchRemoteInputs(vdCompareSession& s, int inputs, bool again)
{
    vdSessionDetails& d = *s.GetSessionDetails();
    for (int n = 1; n <= inputs; ++n) {
        const auto slot = static_cast<std::size_t>(ZeroBasedOf(n));
        if (!d.m_bFTPFile[slot] || !d.IsFileNameSet(n))
            continue;
        stVDFTPData& remote = d.m_stFTPData[slot];
        const std::wstring url = remote._sRemoteFTPFile.empty() ? d.GetFileName(n) : remote._sRemoteFTPFile;
        if (!korta_util::IsFTPFile(url.c_str(), nullptr) ||
            (!again && !remote._sLocalFTPDir.empty() && wxFileExists(remote._sLocalFTPDir)))
            continue;
        RemoteBridge* bridge = InstalledRemoteBridge();
        const wxString account = bridge ? bridge->AccountFor(remote._sAccountIDFTP, url) : wxString();
        // Each fetch makes a new copy: the documents of the earlier one are read again, never taken as current.
        wxString local, error;
        const bool fetched = bridge ? bridge->FetchFile(d.GetSessionID(), account, url, local, error) : false;
        if (!bridge)
            error = FailedRequestReason();
        if (!remote._sLocalFTPDir.empty() && wxFileExists(remote._sLocalFTPDir))
            wxRemoveFile(remote._sLocalFTPDir);
        remote._sLocalFTPDir.clear();
        if (!fetched) {
            s.m_sCompareError =
                wxString::Format(_("The remote file %s could not be downloaded: %s"), wxString(url), error)
                    .ToStdWstring();
            return false;
        }
        remote._sAccountIDFTP = account.ToStdWstring();
        remote._sRemoteFTPFile = url;
        remote._sRemoteFTPDir = url;
        remote._sLocalFTPDir = local.ToStdWstring();
    }
    return true;
}

std::wstring ComparedPath(const vdSessionDetails& d, int pane)
{
    const auto slot = static_cast<std::size_t>(ZeroBasedOf(pane));
    if (pane >= 1 && pane <= 3 && d.m_bFTPFile[slot] && !d.m_stFTPData[slot]._sLocalFTPDir.empty())
        return d.m_stFTPData[slot]._sLocalFTPDir;
    return d.GetFileName(pane);
}

} // namespace vd
