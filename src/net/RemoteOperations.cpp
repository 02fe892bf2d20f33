// The installed remote operations, and those that stand in while no remote-file service is installed.
#include "net/RemoteOperations.h"

#include <atomic>

#include <wx/intl.h>

#include "net/NetManager.h"

namespace vd {

namespace {

// No server can be reached: nothing is offered, sent or fetched.
class Unavailable final : public RemoteOperations {
public:
    int ChecksumMask(const wxString&, const wxString&) override { return 0; }
    bool FileSave(int, const wxString&, const wxString&, const wxString&, int, FileItemList&) override
    {
        return false;
    }
    bool FileOpen(const wxString&, const wxString&, int, const wxString&, const wxString&, const wxString&,
                  wxString&) override
    {
        return false;
    }
};

Unavailable g_unavailable;
std::atomic<RemoteOperations*> g_installed{nullptr};

} // namespace

bool RemoteOperations::FetchFolder(int, const wxString&, const wxString&, const RemoteFolderRequest&, FileItemList&,
                                   wxString& error)
{
    error = FailedRequestReason();
    return false;
}

RemoteOperations& GetRemoteOperations()
{
    // Every remote request passes here: the transfer library is set up before the first one reaches a server.
    RemoteOperations* installed = g_installed.load();
    return installed && korta::NetManager::TransferReady() ? *installed : g_unavailable;
}

wxString FailedRequestReason()
{
    const wxString problem = korta::NetManager::TransferProblem();
    return problem.empty() ? _("the server could not be reached") : problem;
}

void InstallRemoteOperations(RemoteOperations* operations) { g_installed.store(operations); }

} // namespace vd
