// bench-remote list URL | get URL FILE | put FILE URL | mirror URL FOLDER: one listing, download or upload through
// the remote-file protocols, as a remote open or save runs it, or a remote folder's whole tree fetched into a local
// folder as a remote folder compare does; prints the entry, byte or file count and the seconds it took.
// URL: ftp://, ftpes:// (TLS on control and data), ftps:// (implicit TLS) or sftp://, with user[:password]@ and
// the port. BENCH_CA names the CA that vouches for a TLS server, BENCH_KEY an SSH key (its ".pub" beside it),
// BENCH_KNOWN_HOSTS the known-hosts file (a key not in it is trusted and added).
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/string.h>
#include <wx/uri.h>

#include "net/NetManager.h"
#include "net/NetProtocolCurl.h"
#include "net/ServerPath.h"

namespace {

struct Target {
    korta::ConnectionSettings settings;
    wxString path;
};

wxString Unescaped(const wxString& text) { return wxURI::Unescape(text); }

bool ParseUrl(const std::string& url, Target& target)
{
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos)
        return false;
    const std::string scheme = url.substr(0, schemeEnd);
    korta::ConnectionSettings& s = target.settings;
    if (scheme == "ftp")
        s.protocol = korta::ProtocolTypeFTP, s.accountType = korta::AccountTypeFTP, s.port = 21;
    else if (scheme == "ftpes")
        s.protocol = korta::ProtocolTypeFTPSControlData, s.accountType = korta::AccountTypeFTPS, s.port = 21;
    else if (scheme == "ftps")
        s.protocol = korta::ProtocolTypeFTPSImplicit, s.accountType = korta::AccountTypeFTPS, s.port = 990;
    else if (scheme == "sftp")
        s.protocol = korta::ProtocolTypeSFTP, s.accountType = korta::AccountTypeSFTP, s.port = 22;
    else
        return false;
    std::string rest = url.substr(schemeEnd + 3);
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    target.path = slash == std::string::npos ? wxString("/") : Unescaped(wxString::FromUTF8(rest.substr(slash)));
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        const std::string login = authority.substr(0, at);
        authority = authority.substr(at + 1);
        const size_t colon = login.find(':');
        s.user = Unescaped(wxString::FromUTF8(login.substr(0, colon)));
        if (colon != std::string::npos)
            s.password = Unescaped(wxString::FromUTF8(login.substr(colon + 1)));
    }
    const size_t colon = authority.rfind(':');
    s.host = wxString::FromUTF8(authority.substr(0, colon));
    if (colon != std::string::npos)
        s.port = std::atoi(authority.c_str() + colon + 1);
    if (const char* ca = std::getenv("BENCH_CA"))
        s.trustedCAFile = wxString::FromUTF8(ca);
    if (const char* key = std::getenv("BENCH_KEY")) {
        s.sshAuthentication = korta::AuthenticationTypePublicKey;
        s.sshPrivateKey = wxString::FromUTF8(key);
        s.sshPublicKey = s.sshPrivateKey + ".pub";
    }
    // The listing asks each entry's size and date as well, as accounts with "Use MDTM and SIZE" do.
    if (const char* refine = std::getenv("BENCH_REFINE"))
        s.useMdtmAndSize = std::string(refine) == "1";
    if (const char* hosts = std::getenv("BENCH_KNOWN_HOSTS"))
        s.knownHostsFile = wxString::FromUTF8(hosts);
    return !s.host.empty();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "list" && argc == 3) || ((mode == "get" || mode == "put" || mode == "mirror") && argc == 4))) {
        std::fprintf(stderr, "usage: bench-remote list URL | get URL FILE | put FILE URL | mirror URL FOLDER\n");
        return 2;
    }
    wxInitializer init;
    Target target;
    if (!ParseUrl(mode == "put" ? argv[3] : argv[2], target)) {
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
