// A throwaway FTP, FTPS, SFTP, HTTP or HTTPS server on 127.0.0.1 for tests, started by loopback_server.py.
#include "support/LoopbackServer.h"
#include "support/ProcessTmpFolder.h"
#include "support/TestDirs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace vdtest {

namespace {

// Certificates and keys are made afresh, which takes a few seconds on a loaded machine.
constexpr int kStartMilliseconds = 60000;
// Text, not a number, because it is handed to the script as a command-line argument.
constexpr const char* kLimitSeconds = "900";

// The word that tells the script which server to start, so it must match what the script accepts.
// It returns literals and allocates nothing, which lets the forked child call it.
const char* KindName(LoopbackServer::Kind kind)
{
    switch (kind) {
    case LoopbackServer::Kind::Ftp: return "ftp";
    case LoopbackServer::Kind::FtpsImplicit: return "ftps-implicit";
    case LoopbackServer::Kind::SftpPassword: return "sftp-proftpd";
    case LoopbackServer::Kind::Sshd: return "sshd";
    case LoopbackServer::Kind::Faults: return "faults";
    case LoopbackServer::Kind::Web: return "web";
    case LoopbackServer::Kind::WebTls: return "web-tls";
    }
    return "";
}

// The flat JSON object the script prints: string and number values.
std::map<std::string, std::string> ParseFlatJson(const std::string& text)
{
    // For {"port": 2121, "user": "a"} this gives port -> "2121" and user -> "a". Numbers stay
    // text, punctuation between pairs is skipped, and a repeated key keeps its last value.
    std::map<std::string, std::string> values;
    size_t i = 0;
    // Entered with i on the opening quote and left with i just past the closing one. A backslash
    // followed by n becomes a line break; any other escaped character stands for itself.
    const auto readString = [&text, &i]() {
        std::string out;
        for (++i; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                ++i;
                out += text[i] == 'n' ? '\n' : text[i];
            } else
                out += text[i];
        }
        ++i;
        return out;
    };
    while (i < text.size()) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        const std::string key = readString();
        while (i < text.size() && (text[i] == ':' || text[i] == ' '))
            ++i;
        if (i < text.size() && text[i] == '"')
            values[key] = readString();
        else {
            std::string number;
            while (i < text.size() && text[i] != ',' && text[i] != '}')
                number += text[i++];
            values[key] = number;
        }
    }
    return values;
}

} // namespace

LoopbackServer::LoopbackServer(Kind kind) : LoopbackServer(kind, std::filesystem::temp_directory_path()) {}

LoopbackServer::LoopbackServer(Kind kind, const std::filesystem::path& parent) : folder_("vdtest-", parent)
{
    // `in` carries to the script and `out` back from it; in each, index 0 is the read end and
    // index 1 the write end.
    int in[2], out[2];
    // Close-on-exec, so no later server's script holds this one's input open.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        problem_ = "no pipe";
        return;
    }
    // Both strings are built before the fork: in a child forked from a threaded process another
    // thread may have held the heap's lock.
    const std::string script = vdtest::SourceDir() + "/tests/support/loopback_server.py";
    const std::string folder = folder_.path().string();
    // dup2 clears close-on-exec on the copies, so the script keeps only descriptors 0 and 1 of the
    // pipes. Should the fork fail, the parent's read meets end of file at once and problem_ gets
    // set below.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[1]);
        ::close(out[0]);
        ::execl("/usr/bin/python3", "python3", script.c_str(), KindName(kind), folder.c_str(), kLimitSeconds,
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // Held open for the object's whole life, since the script takes its closing as the order to
    // stop.
    toServer_ = in[1];
    std::string line;
    pollfd ready{out[0], POLLIN, 0};
    // Ends at the first line break, at end of file when the script exits early, or when one wait
    // passes the limit; the limit counts anew after each read.
    while (line.find('\n') == std::string::npos && ::poll(&ready, 1, kStartMilliseconds) > 0) {
        char buffer[4096];
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, size_t(got));
    }
    ::close(out[0]);
    const auto values = ParseFlatJson(line);
    if (values.count("error") || !values.count("port")) {
        problem_ = values.count("error") ? values.at("error") : "the server script said nothing: " + line;
        return;
    }
    // A key the script did not print leaves its member empty.
    const auto get = [&values](const char* key) { return values.count(key) ? values.at(key) : std::string(); };
    port = std::stoi(get("port"));
    user = get("user");
    password = get("password");
    passphrase = get("passphrase");
    root = get("root");
    ca = get("ca");
    otherCa = get("other_ca");
    keyPlain = get("key_plain");
    keyPhrase = get("key_phrase");
}

LoopbackServer::~LoopbackServer()
{
    // Closing its input stops the script, which stops the server's whole process group.
    if (toServer_ >= 0)
        ::close(toServer_);
    // Reaps the script before folder_ is destroyed, as members go after this body.
    if (pid_ > 0)
        ::waitpid(pid_, nullptr, 0);
}

LoopbackServer& SharedServer(LoopbackServer::Kind kind)
{
    static std::mutex lock;
    static std::map<LoopbackServer::Kind, std::unique_ptr<LoopbackServer>> servers;
    // Held while a server starts, so two threads asking for one kind share a single server. One
    // that failed to start is kept too, and later callers see the same problem().
    const std::lock_guard<std::mutex> guard(lock);
    auto& server = servers[kind];
    if (!server) {
        const std::filesystem::path own = ProcessTmpPath();
        server = std::make_unique<LoopbackServer>(kind, own.empty() ? std::filesystem::temp_directory_path() : own);
    }
    return *server;
}

} // namespace vdtest
