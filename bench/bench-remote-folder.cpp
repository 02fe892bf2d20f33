// bench-remote-folder LOCAL URL [--download]: a headless folder compare by size and date of a local tree against
// a folder on a server, as a session runs it: the remote side listed (or with --download, downloaded into a
// temporary folder first) through the remote bridge from the compare's worker, while this thread hands the
// bridge's answers over. Prints the summary of the file rows; time and peak memory go to standard error. URL and
// environment: BenchUrl.h. Exit 0 all the same, 1 something differs, 2 an error.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include <wx/init.h>

#include "BenchUrl.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowListing.h"
#include "foundation/services/AppServices.h"
#include "foundation/system/HeapThresholds.h"
#include "net/NetManager.h"
#include "net/NetProtocolCurl.h"
#include "net/RemoteBridge.h"

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    wxInitializer init;
    const bool download = argc == 4 && !std::strcmp(argv[3], "--download");
    if (argc != 3 && !download) {
        std::fprintf(stderr, "usage: bench-remote-folder LOCAL URL [--download]\n");
        return 2;
    }
    vdbench::Target target;
    if (!vdbench::ParseUrl(argv[2], target)) {
        std::fprintf(stderr, "bench-remote-folder: %s: not a server's URL\n", argv[2]);
        return 2;
    }
    korta::NetManager::ClassInit(wxString());
    if (!korta::NetManager::TransferReady()) {
        std::fprintf(stderr, "bench-remote-folder: %s\n", korta::NetManager::TransferProblem().utf8_str().data());
        return 2;
    }
    // The loopback server's key is new to the known-hosts file: trusted and added, as BenchUrl.h says.
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    // The setting that has a compare by size and date list its remote sides rather than download them.
    vd::AppServices services;
    services.m_bAvoidDownload = !download;
    vd::InstallAppServices(&services);
    target.settings.accountId = "BENCH";
    vd::RemoteBridge bridge(
        [&target](const wxString&, korta::ConnectionSettings& s) {
            s = target.settings;
            return true;
        },
        [](const wxString&) { return wxString("BENCH"); });
    vd::InstallRemoteBridge(&bridge);

    const std::filesystem::path temp = std::filesystem::temp_directory_path() /
                                       ("bench-remote-folder-" + std::to_string(::getpid()));
    CDirModes modes(nullptr, 0, 0);
    modes.Session().View().SetRecursy(1);
    modes.Session().Settings().m_iFMSCompareMode = kFMSBasic;
    modes.m_remoteSideFetch = [&temp](int, vdRemoteSideFetch& fetch) {
        if (!fetch.listOnly) {
            std::filesystem::create_directories(temp);
            fetch.request.localFolder = wxString::FromUTF8((temp.string() + "/").c_str());
        }
        return vd::GetRemoteOperations().FetchFolder(0, "BENCH", fetch.url, fetch.request, fetch.entries, fetch.error);
    };
    wxString failure;
    modes.m_onRemoteSideFailed = [&failure](const wxString& why) { failure = why; };
    std::string local = argv[1];
    if (local.back() != '/')
        local += '/';
    const auto start = std::chrono::steady_clock::now();
    if (modes.LoadFileDir(wxString::FromUTF8(local), 1, false, true, false) != 1 ||
        modes.LoadFileDir(wxString::FromUTF8(argv[2]), 2, false, true, false) != 1 || !modes.Compare(0, 0, false)) {
        std::fprintf(stderr, "bench-remote-folder: the compare could not start\n");
        return 2;
    }
    // A window loop wakes at once for a posted answer; a listing asks one per folder, so this loop naps briefly.
    while (modes.IsInProgress()) {
        bridge.RunQueued();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    modes.WaitForCompare();
    const auto compared = std::chrono::steady_clock::now();
    vd::InstallRemoteBridge(nullptr);
    const directory_result_file_data* root = modes.GetDirResult()->GetRootItem();
    int status = 0;
    if (modes.LastCompareFailed() || !root) {
        std::fprintf(stderr, "bench-remote-folder: the compare failed: %s\n", failure.utf8_str().data());
        status = 2;
    } else {
        vd::stRowCounts c;
        std::string out;
        vd::AppendFileRowLines(root, false, c, out, [](std::string& text) { text.clear(); });
        std::printf("%llu same, %llu different, %llu only in first, %llu only in second, %llu errors\n",
                    static_cast<unsigned long long>(c.same), static_cast<unsigned long long>(c.different),
                    static_cast<unsigned long long>(c.first), static_cast<unsigned long long>(c.second),
                    static_cast<unsigned long long>(c.errors));
        status = c.errors ? 2 : c.different || c.first || c.second ? 1 : 0;
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "bench-remote-folder: %.3f s, peak %ld KiB\n",
                 std::chrono::duration<double>(compared - start).count(), usage.ru_maxrss);
    std::error_code ignored;
    std::filesystem::remove_all(temp, ignored);
    vd::InstallAppServices(nullptr);
    return status;
}
