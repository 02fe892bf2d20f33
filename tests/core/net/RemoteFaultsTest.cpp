// Faults of remote connections, each told as itself: a wrong or cancelled login, an untrusted certificate, a
// server without the security asked for, unknown and changed host keys, a transfer dropped or stalled mid-way and
// an abort; hostile names in commands. A failed download never leaves anything under the target's name.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ProtocolFixtures.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/SendTicket.h"
#include "net/CredentialCache.h"
#include "support/RunProgram.h"
#include "support/TcpRelay.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;
using Clock = std::chrono::steady_clock;

// The lines the protocol sent, as the log shows them.
wxString SentLines(const EventLog& events)
{
    // Texts are joined in logged order with nothing put between them, so callers can search or
    // count words over the whole exchange. Nothing sent since the last Clear gives an empty
    // string.
    wxString sent;
    for (const SeenEvent& e : events.Of(kortaEVT_NET_LOGGING_EVENT, korta::kortaID_NET_LOGGING_HEADER_OUT))
        sent += e.text;
    return sent;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa". Matches inside longer words count as well.
size_t Occurrences(const wxString& text, const wxString& word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != wxString::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// Each test gets its own handler, event log and temporary folder, while the servers come from
// SharedServer and keep their files between tests. Tests therefore use file and folder names of
// their own below a server's root.
class RemoteFaults : public testing::Test {
protected:
    void SetUp() override { NeedTransfer(); }
    // A server's problem is reported with EXPECT rather than ASSERT, because gtest's ASSERT macros
    // return without a value and this method must return a reference. A test on a server with a
    // problem is marked failed but runs on.
    LoopbackServer& Server(Kind kind)
    {
        LoopbackServer& server = SharedServer(kind);
        EXPECT_TRUE(server.problem().empty()) << server.problem();
        return server;
    }
    // Logs in with the server's plain key instead of a password. The known_hosts file lies in the
    // test's own folder, so every test starts without a remembered host and can look at what was
    // written. Paths over SFTP are real paths of the machine, hence root in front, whereas the FTP
    // tests use paths such as "/cut.bin" relative to it.
    korta::ConnectionSettings Sftp(const LoopbackServer& server)
    {
        korta::ConnectionSettings s = SettingsFor(server, korta::ProtocolTypeSFTP);
        s.sshAuthentication = korta::AuthenticationTypePublicKey;
        s.sshPrivateKey = server.keyPlain.string();
        s.sshPublicKey = server.keyPlain.string() + ".pub";
        s.knownHostsFile = (local_ / "known_hosts").string();
        s.initialDirectory = server.root.string() + "/";
        return s;
    }
    // The caller owns the protocol. The static_cast is unchecked, so the settings must name a
    // protocol for which the factory builds a NetProtocolCurl. The protocol is given a pointer to
    // handler_, which outlives it because tests hold protocols as locals.
    std::unique_ptr<korta::NetProtocolCurl> Make(const korta::ConnectionSettings& s)
    {
        return std::unique_ptr<korta::NetProtocolCurl>(
            static_cast<korta::NetProtocolCurl*>(korta::ProtocolFactory(s, &handler_)));
    }
    // Looks at what was logged since the last events_.Clear(), so a test that counts connections
    // has to clear the log first.
    std::vector<SeenEvent> Connects() const
    {
        return events_.Of(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_CONNECT);
    }
    wxEvtHandler handler_;
    EventLog events_;
    TempDir local_;
};

// Every case must fail at ListStart, report exactly one connect event, and give that event the
// same text as GetErrorString, so that the log and the caller tell the same story.
TEST_F(RemoteFaults, LoginsThatFailSayWhy)
{
    LoopbackServer& ftp = Server(Kind::Ftp);
    LoopbackServer& plain = Server(Kind::Faults);
    // The settings are copies, so cases can differ in one field without touching each other. The
    // text in told need only be a part of the error message.
    struct Case {
        const char* what;
        korta::ConnectionSettings settings;
        const char* told;
    };
    korta::ConnectionSettings wrongPassword = SettingsFor(ftp, korta::ProtocolTypeFTP);
    wrongPassword.password = "not the password";
    korta::ConnectionSettings untrusted = SettingsFor(ftp, korta::ProtocolTypeFTPSControl);
    // The server shows its usual certificate, but the client is told to trust another CA, so the
    // check of the certificate fails rather than the handshake's format.
    untrusted.trustedCAFile = ftp.otherCa.string();
    // Implicit FTPS starts TLS before any FTP command, while a plain FTP server greets in clear
    // text first, so the two sides never agree on a session.
    korta::ConnectionSettings implicitOnPlain = SettingsFor(ftp, korta::ProtocolTypeFTPSImplicit);
    korta::ConnectionSettings explicitOnPlain = SettingsFor(plain, korta::ProtocolTypeFTPSControlData);
    korta::ConnectionSettings closedPort = SettingsFor(ftp, korta::ProtocolTypeFTP);
    closedPort.port = 1; // nothing listens there
    // Servers that say nothing at all, or hang up at once, behind relays.
    LoopbackServer& sshd = Server(Kind::Sshd);
    // The question is set through a free function and outlasts this test's objects, so the last
    // line of the test takes it away again for the tests that expect nobody to ask.
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    // The last argument is the number of bytes let through before the fault. With 0 not even the
    // server's greeting reaches the client. The relays are locals of the test because they must
    // keep running until the loop over the cases is done.
    const TcpRelay ftpSilent(ftp.port, TcpRelay::Fault::Stall, 0), sftpSilent(sshd.port, TcpRelay::Fault::Stall, 0);
    const TcpRelay ftpGone(ftp.port, TcpRelay::Fault::Drop, 0), sftpGone(sshd.port, TcpRelay::Fault::Drop, 0);
    // Takes the settings by value and returns the changed copy. All three timeouts drop to 2
    // seconds, so a silent server ends its case quickly whichever phase of the connection notices
    // the silence.
    const auto behind = [](korta::ConnectionSettings s, const TcpRelay& relay) {
        s.port = relay.port();
        s.connectTimeout = s.responseTimeout = s.stallTimeout = 2;
        return s;
    };
    const Case cases[] = {
        {"wrong password", wrongPassword, "Login failed. Please check login credentials."},
        {"certificate of an unknown CA", untrusted, "The server's certificate is not trusted"},
        {"implicit TLS at a plain server", implicitOnPlain, ""},
        {"TLS asked of a server without it", explicitOnPlain, "does not offer a secure connection"},
        {"no server", closedPort, "Unable to connect. Please check network connection."},
        {"silent ftp server", behind(SettingsFor(ftp, korta::ProtocolTypeFTP), ftpSilent), "did not answer in time"},
        {"silent sftp server", behind(Sftp(sshd), sftpSilent), "did not answer in time"},
        {"ftp server hanging up", behind(SettingsFor(ftp, korta::ProtocolTypeFTP), ftpGone),
         "closed the connection before the login was done"},
        // SSH hangs up in its handshake, before a login could be tried.
        {"sftp server hanging up", behind(Sftp(sshd), sftpGone), "No secure session could be set up"},
    };
    for (const Case& c : cases) {
        // Without this the connect events of earlier cases would add up and the count of one below
        // would fail from the second case on.
        events_.Clear();
        auto protocol = Make(c.settings);
        EXPECT_FALSE(protocol->ListStart(wxString("/"), wxString(), false)) << c.what;
        EXPECT_TRUE(protocol->GetErrorString().Contains(c.told)) << c.what << ": " << protocol->GetErrorString();
        const auto connects = Connects();
        // Stops the test here because connects[0] is read next, which an empty list would not
        // allow.
        ASSERT_EQ(connects.size(), 1u) << c.what;
        EXPECT_FALSE(connects[0].success) << c.what;
        EXPECT_EQ(connects[0].text, protocol->GetErrorString()) << c.what;
        // For the FTPS cases a USER line in the log would mean the login went out although no TLS
        // session stood. SFTP has no such command, so its cases pass this check as a matter of
        // course. Plain FTP is left out since it does send USER.
        if (c.settings.protocol != korta::ProtocolTypeFTP) {
            EXPECT_FALSE(SentLines(events_).Contains("USER")) << c.what << ": logged in without TLS\n"
                                                              << SentLines(events_);
        }
    }
    korta::SetHostKeyQuestion(nullptr);
}

// Counts the connections made to a port of its own on 127.0.0.1, hanging each up at once, as a server gone from under a
// connection looks; it stops by itself after a bounded time.
class HangUpCounter {
public:
    // The thread starts last, when the socket, the port and the flags it reads are all set. If any
    // step of the set-up fails, no thread is started and listening() tells the test so.
    HangUpCounter()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The address starts out with port 0, which lets the system pick a free port; getsockname
        // then writes the chosen one back into the same struct. The && chain keeps this order and
        // stops at the first failure, and a failed socket call, which gives -1, makes bind fail.
        listening_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(listener_, 8) == 0 &&
                     ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        port_ = ntohs(address.sin_port);
        if (listening_)
            thread_ = std::thread([this] {
                // An upper bound for the thread's life, apart from the stop flag, which is what
                // normally ends it.
                const auto until = Clock::now() + std::chrono::seconds(60);
                while (!stop_ && Clock::now() < until) {
                    pollfd wait{listener_, POLLIN, 0};
                    // Waits at most 50 ms at a time, so the destructor's stop flag is noticed soon
                    // even when nobody connects.
                    if (::poll(&wait, 1, 50) == 1) {
                        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                        if (client >= 0) {
                            // Counted before the close, so a client that has seen the hang-up can
                            // rely on accepted() already including it.
                            ++accepted_;
                            ::close(client);
                        }
                    }
                }
            });
    }
    // The thread polls listener_, so it has to be joined before the descriptor is closed;
    // otherwise it could poll a number that the system has since given to something else.
    ~HangUpCounter()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }
    bool listening() const { return listening_; }
    int port() const { return port_; }
    int accepted() const { return accepted_; }

private:
    int listener_ = -1;
    int port_ = 0;
    bool listening_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

// A download asked for in the UTF-8 of a name a server may list in other bytes looks those bytes up only when the
// server said it has no such file: a server gone from under a connection, or a refused login, is tried once, not
// once more per folder of the path.
TEST_F(RemoteFaults, ADownloadThatCannotReachItsServerIsTriedOnce)
{
    LoopbackServer& ftp = Server(Kind::Ftp);
    // Both the folder and the file carry a non-ASCII letter (e with an acute accent, bytes c3 a9
    // in UTF-8), so the path has more than one part whose bytes a lookup could ask about, and each
    // lookup would show as another connection.
    const wxString folder = wxString::FromUTF8("/d\xc3\xa9/"), name = wxString::FromUTF8("f\xc3\xa9.txt");
    const fs::path target = local_.path() / "fetched.txt";
    korta::ConnectionSettings s = SettingsFor(ftp, korta::ProtocolTypeFTP);
    s.connectTimeout = s.responseTimeout = s.stallTimeout = 2;
    // This type lets the test reach settings_, which it needs to move the server's port after the
    // first connection was made.
    ProbedProtocol protocol(s, &handler_);
    // A first listing that works shows that login and settings are right, so the failure below can
    // be put down to the changed port.
    ASSERT_TRUE(protocol.ListStart(wxString("/"), wxString(), false)) << protocol.GetErrorString();
    // The connection's server is somewhere else now, and hangs up on whoever comes.
    const HangUpCounter gone;
    ASSERT_TRUE(gone.listening());
    protocol.settings_.port = gone.port();
    EXPECT_FALSE(protocol.FileDownloadStart(folder, name, target.string(), nullptr));
    // One connection for the download itself. A lookup of the folder's or the file's bytes would
    // have to connect again and raise the count to 2 or more.
    EXPECT_EQ(gone.accepted(), 1);

    korta::ConnectionSettings wrongPassword = s;
    wrongPassword.password = "not the password";
    events_.Clear();
    EXPECT_FALSE(Make(wrongPassword)->FileDownloadStart(folder, name, target.string(), nullptr));
    // The same rule for a refused login: each further attempt would log another USER line.
    EXPECT_EQ(Occurrences(SentLines(events_), "USER"), 1u) << SentLines(events_);
    EXPECT_FALSE(fs::exists(target));
}

// A name the server lacks, asked for again and again (a compare refreshed), costs one listing of its folder on the
// connection, of the names alone: not the time and size of every entry in it each time.
TEST_F(RemoteFaults, AMissingNameListsItsFolderOnceAndForNamesOnly)
{
    LoopbackServer& ftp = Server(Kind::Ftp);
    const fs::path folder = ftp.root / "missing-once";
    fs::create_directories(folder);
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        std::ofstream(folder / name) << "x";
    korta::ConnectionSettings s = SettingsFor(ftp, korta::ProtocolTypeFTP);
    // With this on, time and size may be asked for entry by entry. The folder holds three files,
    // so the missing MDTM lines below mean something.
    s.useMdtmAndSize = true;
    auto protocol = Make(s);
    events_.Clear();
    const fs::path target = local_.path() / "fetched.txt";
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(protocol->FileDownloadStart(wxString("/missing-once/"), wxString::FromUTF8("n\xc3\xa9.txt"),
                                                 target.string(), nullptr));
    const wxString sent = SentLines(events_);
    // Three attempts share one LIST. A listing made anew for each attempt would be counted as 3.
    EXPECT_EQ(Occurrences(sent, "LIST"), 1u) << sent;
    EXPECT_FALSE(sent.Contains("MDTM")) << sent;
    EXPECT_FALSE(fs::exists(target));
}

// The count in asked tells where each password came from: 1 for the wrong answer, 2 for the right
// one, still 2 when another connection finds it cached, and 3 for the prompt that is cancelled.
TEST_F(RemoteFaults, AskedPasswordsAreAskedAgainAfterAFailureAndACancelSendsNothing)
{
    LoopbackServer& server = Server(Kind::SftpPassword);
    korta::ConnectionSettings s = SettingsFor(server, korta::ProtocolTypeSFTP);
    s.password.clear();
    s.knownHostsFile = (local_ / "known_hosts").string();
    const korta::HostKeyQuestion trust = [](const wxString&, int, const wxString&) { return true; };
    korta::SetHostKeyQuestion(trust);
    // The cache belongs to the run and not to a connection, so a password left by an earlier test
    // would answer before anyone is asked.
    korta::ClearFTPCachedPassword();
    // Answered as the windows answer: the run's cache first, then what the user types, which is cached.
    std::vector<std::wstring> typed{L"wrong", wxString::FromUTF8(server.password).ToStdWstring()};
    std::atomic<int> asked{0};
    events_.answer = [&](const korta::PasswordEventData& request) {
        EXPECT_FALSE(request.passphrase);
        EXPECT_EQ(request.accountId, "ACCOUNT-1");
        return wxString(korta::CachedOrAskedSecret(request.accountId.ToStdWstring(), false, [&] {
            // The first question takes typed[0], the wrong password, the second typed[1], the
            // right one. From the third on, n is 2 or more and the empty answer stands for a
            // cancel.
            const int n = asked++;
            return n < int(typed.size()) ? typed[n] : std::wstring();
        }));
    };
    auto protocol = Make(s);
    protocol->SetMayAskUser(true);
    EXPECT_FALSE(protocol->ListStart(wxString("/"), wxString(), false));
    EXPECT_EQ(protocol->GetErrorString(), "Login failed. Please check login credentials.");
    // A refused password has to leave the cache, or the second ListStart would send it again
    // without asking and fail the same way.
    EXPECT_EQ(korta::GetFTPCachedPassword(L"ACCOUNT-1"), L"") << "the wrong password stayed cached";
    EXPECT_TRUE(protocol->ListStart(wxString("/"), wxString(), false)) << protocol->GetErrorString();
    EXPECT_EQ(asked, 2) << "the wrong answer was not kept";

    // Another connection of the account takes the cached password without asking.
    auto another = Make(s);
    another->SetMayAskUser(true);
    EXPECT_TRUE(another->ListStart(wxString("/"), wxString(), false)) << another->GetErrorString();
    EXPECT_EQ(asked, 2);

    // Without this the right password would still be cached and the third connection would log in
    // without a prompt to cancel.
    korta::ClearFTPCachedPassword();
    events_.Clear();
    auto cancelled = Make(s);
    cancelled->SetMayAskUser(true);
    EXPECT_FALSE(cancelled->ListStart(wxString("/"), wxString(), false));
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(Connects().empty()) << "a cancelled prompt reaches no server";
    EXPECT_EQ(korta::GetFTPCachedPassword(L"ACCOUNT-1"), L"") << "a cancel caches nothing";
    korta::SetHostKeyQuestion(nullptr);
}

// Keeps every post queued and never begun, as the window thread's queue does while that thread waits elsewhere
// (for the worker, as the program ends).
class QueueNobodyServes : public vd::MessageSink {
public:
    QueueNobodyServes() { vd::InstallMessageSink(this); }
    ~QueueNobodyServes() override { vd::InstallMessageSink(nullptr); }
    // Runs on the worker's thread while the test waits in WaitForQuestion, so both take lock_.
    // Returning true tells the sender that the message was accepted, though nothing here ever
    // delivers it.
    bool Post(vd::PostedMessage message) override
    {
        const std::lock_guard<std::mutex> held(lock_);
        // The ticket is taken before the message is moved into the queue, after which message may
        // no longer be read for it.
        if (message.type == kortaEVT_NET_PASSWORD_EVENT)
            question_ = message.ticket;
        queued_.push_back(std::move(message));
        posted_.notify_all();
        return true;
    }
    // The question's ticket once one is queued; null when none came within a minute.
    std::shared_ptr<vd::SendTicket> WaitForQuestion()
    {
        // The predicate is checked under the lock before the wait begins, so a question posted
        // earlier is found at once. Posts of other types wake the wait too, but leave question_
        // null and so do not end it.
        std::unique_lock<std::mutex> held(lock_);
        posted_.wait_for(held, std::chrono::minutes(1), [this] { return question_ != nullptr; });
        return question_;
    }

private:
    std::mutex lock_;
    std::condition_variable posted_;
    // Holds the posts for as long as the sink lives, so they look queued rather than dropped.
    std::vector<vd::PostedMessage> queued_;
    std::shared_ptr<vd::SendTicket> question_;
};

// A worker waiting for a password that nobody has begun to ask the user for gives up when it is told to stop.
TEST_F(RemoteFaults, AStopCallsOffAPasswordQuestionNobodyHasBegunToAsk)
{
    LoopbackServer& server = Server(Kind::SftpPassword);
    korta::ConnectionSettings s = SettingsFor(server, korta::ProtocolTypeSFTP);
    s.password.clear();
    s.knownHostsFile = (local_ / "known_hosts").string();
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    korta::ClearFTPCachedPassword();
    auto protocol = Make(s);
    protocol->SetMayAskUser(true);
    // Declared outside the block so that the result is judged after the worker has ended and the
    // sink is uninstalled.
    bool ended = false;
    {
        // Must be declared before listing. The future of std::async waits for its worker when
        // destroyed, and locals go in reverse order, so the worker has ended before the sink
        // disappears, also when the ASSERT below leaves early.
        QueueNobodyServes queue;
        auto listing =
            std::async(std::launch::async, [&] { return protocol->ListStart(wxString("/"), wxString(), false); });
        const std::shared_ptr<vd::SendTicket> question = queue.WaitForQuestion();
        ASSERT_NE(question, nullptr) << "no password was asked for";
        // Called once the question is known to be queued; an earlier stop would not show that a
        // wait already under way is called off.
        protocol->Abort();
        ended = listing.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        if (!ended)
            question->Cancel(); // lets the worker go: the failure is told below instead of hanging the test
        EXPECT_FALSE(listing.get());
    }
    EXPECT_TRUE(ended) << "the worker still waited for the answer after the stop";
    korta::SetHostKeyQuestion(nullptr);
}

// The SHA256 fingerprints of the server's host keys.
std::vector<wxString> HostFingerprints(const LoopbackServer& server)
{
    std::vector<wxString> out;
    for (const char* name : {"host_ed25519.pub"}) {
        const ProgramRun run = RunProgram({}, {"ssh-keygen", "-l", "-E", "sha256", "-f",
                                               (server.folder() / name).string()});
        wxString line = wxString::FromUTF8(run.out);
        // ssh-keygen -l prints the key's length, the fingerprint, a comment and the type, divided
        // by spaces. From "256 SHA256:abc host (ED25519)" the first cut leaves "SHA256:abc host
        // (ED25519)" and the second "SHA256:abc".
        out.push_back(line.AfterFirst(' ').BeforeFirst(' '));
    }
    return out;
}

// The steps build on one known_hosts file and cannot be reordered: it is absent at first, then
// written by a trusted connection, then replaced with another key. The size of shown tells after
// each step whether the question was put.
TEST_F(RemoteFaults, HostKeysAreCheckedAskedAboutAndRemembered)
{
    LoopbackServer& server = Server(Kind::Sshd);
    const korta::ConnectionSettings s = Sftp(server);
    const std::vector<wxString> fingerprints = HostFingerprints(server);

    // Unknown, and nobody to ask: refused, with the key's fingerprint told.
    auto refused = Make(s);
    EXPECT_FALSE(refused->ListStart(wxString(), wxString(), false));
    const wxString told = refused->GetErrorString();
    EXPECT_TRUE(told.Contains("is not known")) << told;
    EXPECT_TRUE(told.Contains(fingerprints[0])) << told;
    // A refusal must not leave an entry, or the next connection would take the key as known.
    EXPECT_FALSE(fs::exists(local_ / "known_hosts"));

    // Asked and trusted: remembered, so the next connection asks nothing.
    std::vector<wxString> shown;
    korta::SetHostKeyQuestion([&shown](const wxString& host, int, const wxString& fingerprint) {
        EXPECT_EQ(host, "127.0.0.1");
        shown.push_back(fingerprint);
        return true;
    });
    EXPECT_TRUE(Make(s)->ListStart(wxString(), wxString(), false));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], fingerprints[0]);
    // OpenSSH writes a host on a port other than 22 as "[host]:port", so the entry holds for this
    // server's port alone and not for others on the same address.
    EXPECT_TRUE(readBytes(local_ / "known_hosts").find("[127.0.0.1]:" + std::to_string(server.port)) != std::string::npos)
        << readBytes(local_ / "known_hosts");
    EXPECT_TRUE(Make(s)->ListStart(wxString(), wxString(), false));
    EXPECT_EQ(shown.size(), 1u);

    // Another key under the host's name: refused as changed, whatever the question would say.
    ASSERT_EQ(RunProgram({}, {"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", (local_ / "other").string()})
                  .exitCode,
              0);
    // Opening the stream empties the file, so the other key is the sole entry left. It is of the
    // same type, ed25519, as the server's key read above, and the .pub text supplies the type and
    // key that follow the host.
    std::ofstream(local_ / "known_hosts") << "[127.0.0.1]:" << server.port << " " << readBytes(local_ / "other.pub");
    auto changed = Make(s);
    EXPECT_FALSE(changed->ListStart(wxString(), wxString(), false));
    EXPECT_TRUE(changed->GetErrorString().Contains("has changed")) << changed->GetErrorString();
    // Still 1: the question, which would have said yes, was not put for a changed key.
    EXPECT_EQ(shown.size(), 1u);
    korta::SetHostKeyQuestion(nullptr);
}

// Without a question of its own the program asks the user about an unknown key the way it asks for a missing
// password: a refusal, or no answer at all, connects nothing; the fingerprint given back trusts the key.
TEST_F(RemoteFaults, AnUnknownHostKeyIsAskedOfTheUserOverThePasswordRoad)
{
    // The two refusals have to come before the trusted case. That one writes known_hosts, after
    // which the key is known and no question would be asked.
    LoopbackServer& server = Server(Kind::Sshd);
    const korta::ConnectionSettings s = Sftp(server);
    const wxString fingerprint = HostFingerprints(server)[0];
    struct Case {
        const char* what;
        // Gets the fingerprint the request showed and returns what the user gives back. The
        // connection goes ahead when the two are equal, so a non-empty answer alone is not
        // consent.
        std::function<wxString(const wxString& shown)> answer;
        bool connects;
    };
    const Case cases[] = {
        {"declined", [](const wxString&) { return wxString(); }, false},
        {"answered with another key", [](const wxString&) { return wxString("SHA256:another"); }, false},
        {"trusted", [](const wxString& shown) { return shown; }, true},
    };
    for (const Case& c : cases) {
        std::vector<korta::PasswordEventData> asked;
        events_.answer = [&](const korta::PasswordEventData& request) {
            asked.push_back(request);
            // A request without a fingerprint asks for a password or passphrase. It gets an empty
            // answer, and as it is recorded too, the count of one below would reveal it.
            return request.hostKeyFingerprint.empty() ? wxString() : c.answer(request.hostKeyFingerprint);
        };
        auto protocol = Make(s);
        protocol->SetMayAskUser(true);
        EXPECT_EQ(protocol->ListStart(wxString(), wxString(), false), c.connects)
            << c.what << ": " << protocol->GetErrorString();
        ASSERT_EQ(asked.size(), 1u) << c.what;
        EXPECT_EQ(asked[0].hostKeyFingerprint, fingerprint) << c.what;
        EXPECT_EQ(asked[0].host, "127.0.0.1") << c.what;
        EXPECT_EQ(asked[0].port, server.port) << c.what;
        // The file appears exactly when the key was trusted, which also shows that both refusals
        // stored nothing.
        EXPECT_EQ(fs::exists(local_ / "known_hosts"), c.connects) << c.what;
    }
    // Remembered: the next connection asks nothing.
    std::atomic<int> more{0};
    events_.answer = [&](const korta::PasswordEventData&) {
        ++more;
        return wxString();
    };
    auto again = Make(s);
    again->SetMayAskUser(true);
    EXPECT_TRUE(again->ListStart(wxString(), wxString(), false)) << again->GetErrorString();
    EXPECT_EQ(more, 0);
}

// The target exists beforehand with the content "old". After each fault it must read the same, and
// the folder must hold no second file, which would be a partial download left behind.
TEST_F(RemoteFaults, BrokenTransfersFailInTimeAndLeaveTheTargetAlone)
{
    LoopbackServer& server = Server(Kind::Faults);
    korta::ConnectionSettings s = SettingsFor(server, korta::ProtocolTypeFTP);
    const fs::path target = local_.write("target.bin", "old");

    auto dropped = Make(s);
    EXPECT_FALSE(dropped->FileDownloadStart(wxString("/"), wxString("drop.bin"), target.string(), nullptr));
    EXPECT_FALSE(dropped->GetErrorString().empty());
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(Tree(local_.path()), std::vector<std::string>{"target.bin"}) << "a partial file was left";

    constexpr int kStallSeconds = 2;
    s.stallTimeout = kStallSeconds;
    {
        // Lives in a block of its own, so it is gone before the next part sets up a stall anew.
        const StallRelease stalled(server);
        auto stalling = Make(s);
        const auto start = Clock::now();
        EXPECT_FALSE(stalling->FileDownloadStart(wxString("/"), wxString("stall.bin"), target.string(), nullptr));
        const auto took = std::chrono::duration<double>(Clock::now() - start).count();
        // With a timeout of 2 seconds the download must take at least 1.5, or something other than
        // the stall ended it, and less than 10, or the timeout did not work.
        EXPECT_GE(took, kStallSeconds - 0.5);
        EXPECT_LT(took, kStallSeconds + 8.0) << "the stall was not noticed";
        EXPECT_TRUE(stalling->GetErrorString().Contains("Timeout")) << stalling->GetErrorString();
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(Tree(local_.path()), std::vector<std::string>{"target.bin"});

    // Long enough that the timeout cannot be what ends the next download within a second of the
    // abort.
    s.stallTimeout = 60;
    {
        const StallRelease stalled(server);
        auto aborted = Make(s);
        std::atomic<bool> started{false};
        // Needs no atomic: the aborter writes it before it ends, and it is read after the join,
        // which orders the two.
        Clock::time_point abortedAt;
        std::thread aborter([&] {
            while (!started)
                std::this_thread::yield();
            EXPECT_TRUE(stalled.WaitUntilStalled()) << "the download never reached the server";
            abortedAt = Clock::now();
            aborted->Abort();
        });
        started = true;
        // Blocks this thread until the abort, which is why Abort has to come from another one.
        EXPECT_FALSE(aborted->FileDownloadStart(wxString("/"), wxString("stall.bin"), target.string(), nullptr));
        const auto stopped = Clock::now();
        // Joined before the checks, since the ASSERT below may leave the block and destroying a
        // thread that is still joinable ends the program.
        aborter.join();
        EXPECT_LE(std::chrono::duration<double>(stopped - abortedAt).count(), 1.0) << "the abort took too long";
        EXPECT_TRUE(aborted->GetCanceled());
        // The log was not cleared, so it also holds the ends of the two downloads before. The last
        // entry belongs to the aborted one.
        const auto ends = events_.Of(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_PROGRESS_END);
        ASSERT_FALSE(ends.empty());
        EXPECT_FALSE(ends.back().success);
        EXPECT_TRUE(ends.back().canceled);
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(Tree(local_.path()), std::vector<std::string>{"target.bin"});
}

// SFTP runs one connection through another library than FTP's data connections: a peer that goes away or goes
// quiet mid-file, and an abort while it is quiet, each end the download in time with the target as it was.
TEST_F(RemoteFaults, AnSftpDownloadCutOffOrStalledFailsInTimeAndLeavesTheTargetAlone)
{
    LoopbackServer& sshd = Server(Kind::Sshd);
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    // The relay lets 1 MiB through and the file has 8, so the fault comes after the login and well
    // before the end of the file.
    constexpr size_t kFileBytes = 8u << 20, kPassedBytes = 1u << 20;
    std::ofstream(sshd.root / "cut-off.bin") << std::string(kFileBytes, 'c');
    const fs::path target = local_.write("target.bin", "old");
    constexpr int kStallSeconds = 2;
    struct Case {
        const char* what;
        TcpRelay::Fault fault;
        int stallTimeout;
        bool abort;
    };
    const Case cases[] = {
        {"dropped", TcpRelay::Fault::Drop, 60, false},
        {"stalled", TcpRelay::Fault::Stall, kStallSeconds, false},
        {"aborted while stalled", TcpRelay::Fault::Stall, 60, true},
    };
    for (const Case& c : cases) {
        // Each case has its own relay. Keys are remembered by host and port, so a relay on a new
        // port is an unknown host again, which the question set above accepts.
        const TcpRelay relay(sshd.port, c.fault, kPassedBytes);
        ASSERT_NE(relay.port(), 0);
        korta::ConnectionSettings s = Sftp(sshd);
        s.port = relay.port();
        s.stallTimeout = c.stallTimeout;
        events_.Clear();
        auto protocol = Make(s);
        Clock::time_point abortedAt{};
        std::thread aborter;
        if (c.abort)
            aborter = std::thread([&] {
                // Waiting for the fault makes sure that the abort meets a connection already
                // quiet. If the fault never comes, Abort is still called after 30 seconds, so the
                // test does not hang.
                EXPECT_TRUE(relay.WaitUntilFaulted(std::chrono::seconds(30))) << "the download never began";
                abortedAt = Clock::now();
                protocol->Abort();
            });
        const auto start = Clock::now();
        EXPECT_FALSE(protocol->FileDownloadStart(wxString(sshd.root.string()) + "/", wxString("cut-off.bin"),
                                                 target.string(), nullptr))
            << c.what;
        const auto stopped = Clock::now();
        // The join must come before abortedAt is read and before the loop's locals go, as the
        // aborter uses both relay and protocol. Cases without an abort never started the thread.
        if (aborter.joinable())
            aborter.join();
        // A wait of zero seconds just asks whether the fault has happened. Without this a failed
        // login would pass for a failed transfer.
        EXPECT_TRUE(relay.WaitUntilFaulted(std::chrono::seconds(0))) << c.what << ": ended before the fault";
        const double took = std::chrono::duration<double>(stopped - start).count();
        if (c.abort) {
            EXPECT_LE(std::chrono::duration<double>(stopped - abortedAt).count(), 1.0) << "the abort took too long";
            EXPECT_TRUE(protocol->GetCanceled());
        } else if (c.fault == TcpRelay::Fault::Stall) {
            EXPECT_GE(took, kStallSeconds - 0.5);
            EXPECT_LT(took, kStallSeconds + 8.0) << "the stall was not noticed";
            EXPECT_TRUE(protocol->GetErrorString().Contains("Timeout")) << protocol->GetErrorString();
        } else {
            // The stall timeout is 60 seconds here, so an end within 10 shows that the closed
            // connection itself was noticed.
            EXPECT_LT(took, 10.0) << "the drop was not noticed";
            EXPECT_FALSE(protocol->GetErrorString().empty());
        }
        EXPECT_EQ(readBytes(target), "old") << c.what;
        // known_hosts belongs here because the accepted key was stored while connecting; anything
        // beyond these two names would be a leftover of the download.
        EXPECT_EQ(Tree(local_.path()), (std::vector<std::string>{"known_hosts", "target.bin"}))
            << c.what << ": a partial file was left";
    }
    korta::SetHostKeyQuestion(nullptr);
}

TEST_F(RemoteFaults, AnUploadCutShortLeavesNothingHalfWritten)
{
    LoopbackServer& ftp = Server(Kind::Ftp);
    LoopbackServer& sshd = Server(Kind::Sshd);
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    // 32 MiB, so that the upload is still running when the first progress event with bytes sent
    // arrives and aborts it.
    constexpr size_t kBytes = 32u << 20;
    const fs::path big = local_.write("big.bin", std::string(kBytes, 'b'));
    struct Case {
        const char* what;
        korta::ConnectionSettings settings;
        fs::path file;
        wxString remote;
    };
    const Case cases[] = {
        {"ftp", SettingsFor(ftp, korta::ProtocolTypeFTP), ftp.root / "cut.bin", "/cut.bin"},
        {"sftp", Sftp(sshd), sshd.root / "cut.bin", wxString(sshd.root.string()) + "/cut.bin"},
    };
    for (const Case& c : cases) {
        // The remote file exists before the upload, so its absence afterwards shows that it was
        // removed and not merely never created.
        std::ofstream(c.file) << "old";
        auto protocol = Make(c.settings);
        // Done before the progress callback is set, so that a failure to connect is told as such
        // and not taken for the aborted upload.
        ASSERT_TRUE(protocol->StatusStart()) << c.what << protocol->GetErrorString();
        events_.OnEvent([&protocol](const SeenEvent& e) {
            // Waits until some bytes were sent, because an abort before that would not test a file
            // already begun. The call comes from within the progress event, while the upload is
            // under way.
            if (e.id == korta::kortaID_NET_PROTOCOL_PROGRESS && e.now > 0)
                protocol->Abort();
        });
        EXPECT_FALSE(protocol->FileUploadStart(c.remote, big.string())) << c.what;
        // The callback refers to this round's protocol, so it has to go before that object is
        // destroyed at the end of the loop body.
        events_.OnEvent(nullptr);
        EXPECT_TRUE(protocol->GetCanceled()) << c.what;
        // Not even the old content may remain. The file size is read just when the check fails,
        // since gtest evaluates the streamed text then, and so the file exists at that point.
        EXPECT_FALSE(fs::exists(c.file)) << c.what << ": " << fs::file_size(c.file) << " bytes kept";
    }
    korta::SetHostKeyQuestion(nullptr);
}

TEST_F(RemoteFaults, CommandsQuotePathsAndRefuseLineBreaks)
{
    LoopbackServer& sshd = Server(Kind::Sshd);
    LoopbackServer& ftp = Server(Kind::Ftp);
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    struct Case {
        const char* what;
        korta::ConnectionSettings settings;
        fs::path folder;
        wxString listed;
    };
    const fs::path sshdFolder = sshd.root / "quoting", ftpFolder = ftp.root / "quoting";
    const Case cases[] = {
        {"sftp", Sftp(sshd), sshdFolder, wxString(sshdFolder.string()) + "/"},
        {"ftp", SettingsFor(ftp, korta::ProtocolTypeFTP), ftpFolder, "/quoting/"},
    };
    for (const Case& c : cases) {
        fs::create_directories(c.folder);
        // The file "a" is there as a victim: it would vanish if "a b.txt" were split at the space.
        // "keep" is the file that the second command inside the hostile names aims at.
        for (const char* name : {"a", "a b.txt", "x \"y\" \\z.txt", "keep"})
            std::ofstream(c.folder / name) << "x";
        auto protocol = Make(c.settings);
        // Listing the folder comes first, as the deletes below give bare names that are taken
        // relative to it.
        ASSERT_TRUE(protocol->ListStart(c.listed, wxString(), false)) << c.what << protocol->GetErrorString();
        // Unquoted, "rm /d/a b.txt" would remove "/d/a".
        EXPECT_TRUE(protocol->FileDeleteStart("a b.txt")) << c.what << protocol->GetErrorString();
        // The quotes and the backslash in this name would end or alter a quoted path if they were
        // not escaped for the command.
        EXPECT_TRUE(protocol->FileDeleteStart("x \"y\" \\z.txt")) << c.what << protocol->GetErrorString();
        events_.Clear();
        // One name carries a second command in SFTP's wording, the other in FTP's with its CR LF
        // line end. Both are tried on both protocols.
        for (const wxString& hostile : {wxString("keep\nrm keep"), wxString("keep\r\nDELE keep")}) {
            EXPECT_FALSE(protocol->FileDeleteStart(hostile)) << c.what;
            EXPECT_TRUE(protocol->GetErrorString().Contains("line break")) << c.what;
            EXPECT_FALSE(protocol->RenameStart(hostile, "b")) << c.what;
            EXPECT_FALSE(protocol->FolderCreateStart(hostile)) << c.what;
        }
        // The log was cleared after the valid deletes, so it being empty means the names were
        // refused before anything went to the server, not answered with an error by it.
        EXPECT_TRUE(SentLines(events_).empty()) << c.what << ": " << SentLines(events_);
        // Exactly the two deleted names are gone, and no refused call removed, renamed or created
        // anything.
        EXPECT_EQ(Tree(c.folder), (std::vector<std::string>{"a", "keep"})) << c.what;
        // Left as constructed, with no permission set or cleared, so there is no change to send
        // and the call has to report failure.
        korta::NET_PERMISSIONS permissions;
        EXPECT_FALSE(protocol->ChangePermissionsStart(c.listed + "a", permissions))
            << "a permission change that sends nothing is no success";
    }
    korta::SetHostKeyQuestion(nullptr);
}

} // namespace
} // namespace vdtest
