// A throwaway FTP, FTPS, SFTP, HTTP or HTTPS server on 127.0.0.1, started for tests by loopback_server.py in a temporary folder
// and stopped with this object (or by itself, once its time limit passes, should the test die).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/TempDir.h"

namespace vdtest {

class LoopbackServer {
public:
    enum class Kind {
        Ftp,          // plain FTP and explicit TLS on one port, with a test CA
        FtpsImplicit, // TLS from the first byte
        SftpPassword, // SFTP with password and key logins
        Sshd,         // the SSH daemon: key logins, one key with a pass phrase
        Faults,       // FTP whose "drop.bin" breaks off mid-transfer and "stall.bin" stops sending
        Web,          // HTTP over the root's files, with redirects, endless, stalled and huge answers
        WebTls,       // the same over HTTPS, its certificate signed by the test CA
    };
    explicit LoopbackServer(Kind kind);
    // Its files in a folder inside parent.
    LoopbackServer(Kind kind, const std::filesystem::path& parent);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Empty when the server runs, else why it does not.
    const std::string& problem() const { return problem_; }
    int port = 0;
    std::string user, password, passphrase;
    std::filesystem::path root;       // the folder the user sees as the server's files; on the FTP, FTPS and
                                      // password SFTP servers a folder "write-only" made there takes uploads
                                      // but refuses its listing and downloads; "write-only-untimed" also
                                      // refuses FTP's modification time query
    std::filesystem::path ca;         // the test CA that signed the server's certificate
    std::filesystem::path otherCa;    // a CA that did not
    std::filesystem::path keyPlain;   // a client key without pass phrase
    std::filesystem::path keyPhrase;  // one with
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TempDir folder_;
    pid_t pid_ = -1;
    int toServer_ = -1;
    std::string problem_;
};

// One server of each kind for a whole test program, started on first use. Its files lie in the process's own
// folder, not in the temporary folder of the test that happened to start it, which goes with that test.
LoopbackServer& SharedServer(LoopbackServer::Kind kind);

} // namespace vdtest
