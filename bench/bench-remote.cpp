// bench-remote list URL | get URL FILE | put FILE URL | mirror URL FOLDER: one listing, download or upload through
// the remote-file protocols, as a remote open or save runs it, or a remote folder's whole tree fetched into a local
// folder as a remote folder compare does; prints the entry, byte or file count and the seconds it took.
// URL and environment: BenchUrl.h.
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/string.h>

#include "BenchUrl.h"
#include "net/NetManager.h"
#include "net/NetProtocolCurl.h"
#include "net/ServerPath.h"

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "list" && argc == 3) || ((mode == "get" || mode == "put" || mode == "mirror") && argc == 4))) {
        std::fprintf(stderr, "usage: bench-remote list URL | get URL FILE | put FILE URL | mirror URL FOLDER\n");
        return 2;
    }
    wxInitializer init;
    vdbench::Target target;
    if (!vdbench::ParseUrl(mode == "put" ? argv[3] : argv[2], target)) {
        std::fprintf(stderr, "bench-remote: not a remote URL\n");
        return 2;
    }
    korta::NetManager::ClassInit(wxString());
    if (!korta::NetManager::TransferReady()) {
        std::fprintf(stderr, "bench-remote: %s\n", korta::NetManager::TransferProblem().utf8_str().data());
        return 1;
    }
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    std::unique_ptr<korta::NetProtocolCurl> protocol(
        static_cast<korta::NetProtocolCurl*>(korta::ProtocolFactory(target.settings, nullptr)));
    if (!protocol->StatusStart()) {
        std::fprintf(stderr, "bench-remote: %s\n", protocol->GetErrorString().utf8_str().data());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    bool ok = false;
    long long count = 0;
    if (mode == "list") {
        ok = protocol->ListStart(target.path, wxString(), false);
        count = static_cast<long long>(protocol->GetFileItemList().size());
    } else if (mode == "get") {
        const wxString folder = target.path.BeforeLast('/') + "/";
        ok = protocol->FileDownloadStart(folder, target.path.AfterLast('/'), wxString::FromUTF8(argv[3]), nullptr);
        count = static_cast<long long>(wxFileName::GetSize(wxString::FromUTF8(argv[3])).GetValue());
    } else if (mode == "mirror") {
        wxString path = target.path;
        while (path.length() > 1 && path.EndsWith("/"))
            path.RemoveLast();
        korta::FileItem folder;
        folder.name = path.AfterLast('/');
        folder.type = korta::FileItemType::Directory;
        folder.dir = true;
        const wxString parent = path.BeforeLast('/') + "/";
        ok = protocol->BatchDownloadStart(parent, wxString::FromUTF8(argv[3]), {folder}, 0, true, {}, {}, 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[3]))
            count += entry.is_regular_file() ? 1 : 0;
    } else {
        ok = protocol->FileUploadStart(target.path, wxString::FromUTF8(argv[2]));
        count = static_cast<long long>(wxFileName::GetSize(wxString::FromUTF8(argv[2])).GetValue());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) {
        std::fprintf(stderr, "bench-remote: %s\n", protocol->GetErrorString().utf8_str().data());
        return 1;
    }
    std::printf("%lld %.3f\n", count, seconds);
    protocol.reset();
    korta::NetManager::ClassCleanup();
    return 0;
}
