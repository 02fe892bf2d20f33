// The worker of a connection against real servers: queued commands run in order on its own thread and each
// posts its result; a password it lacks is asked of its caller; queued commands can be dropped one by one or all
// at once, and a running transfer stops within a second; a disconnect or a settings change is no work to ask a
// user to abort, nor is one already told to stop; a kind no protocol serves fails every command.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "ProtocolFixtures.h"
#include "net/NetThreadFileBased.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;
using Clock = std::chrono::steady_clock;

// Runs the worker while it lives, and stops it and waits for its end after.
class RunningWorker {
public:
    RunningWorker(const korta::ConnectionSettings& settings, wxEvtHandler* handler)
        : worker(new korta::NetThreadFileBased(settings, handler))
    {
        EXPECT_EQ(worker->Run(), wxTHREAD_NO_ERROR);
    }
    ~RunningWorker()
    {
        worker->Stop();
        worker->Wait();
        delete worker;
    }
    korta::NetThreadFileBased* worker;
};

class NetWorker : public testing::Test {
protected:
    void SetUp() override { NeedTransfer(); }
    // The shared SFTP server's settings without the password, so that the worker asks for it; its host key is
    // taken without asking (the caller clears the question at its end).
    korta::ConnectionSettings WithoutPassword(LoopbackServer& server)
    {
        korta::ConnectionSettings s = SettingsFor(server, korta::ProtocolTypeSFTP);
        s.password.clear();
        s.knownHostsFile = (local_ / "known_hosts").string();
        korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
        return s;
    }
    // The SSH daemon's settings with its plain key; its host key is taken without asking (the caller clears the
    // question at its end).
    korta::ConnectionSettings KeyLogin(LoopbackServer& sshd)
    {
        korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
        korta::ConnectionSettings s = SettingsFor(sshd, korta::ProtocolTypeSFTP);
        s.sshAuthentication = korta::AuthenticationTypePublicKey;
        s.sshPrivateKey = sshd.keyPlain.string();
        s.sshPublicKey = sshd.keyPlain.string() + ".pub";
        s.knownHostsFile = (local_ / "known_hosts").string();
        return s;
    }
    // A folder made afresh on the FTP server and on the SSH daemon, each with the settings that reach it and the
    // folder's path as that server names it, ending in "/"; none, with a failure, when a server is not there.
    struct ServerFolder {
        const char* what;
        korta::ConnectionSettings settings;
        fs::path folder;
        std::string remote;
    };
    std::vector<ServerFolder> FreshFolders(const std::string& name)
    {
        LoopbackServer& ftp = SharedServer(Kind::Ftp);
        LoopbackServer& sshd = SharedServer(Kind::Sshd);
        for (const LoopbackServer* server : {&ftp, &sshd})
            if (!server->problem().empty()) {
                ADD_FAILURE() << server->problem();
                return {};
            }
        std::vector<ServerFolder> folders = {
            {"ftp", SettingsFor(ftp, korta::ProtocolTypeFTP), ftp.root / name, "/" + name + "/"},
            {"sftp", KeyLogin(sshd), sshd.root / name, sshd.root.string() + "/" + name + "/"},
        };
        for (const ServerFolder& f : folders) {
            fs::remove_all(f.folder);
            fs::create_directories(f.folder);
        }
        return folders;
    }
    wxEvtHandler handler_;
    EventLog events_;
    TempDir local_;
};

TEST_F(NetWorker, RunsQueuedCommandsInOrderAndPostsTheirResults)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    fs::create_directories(server.root / "worker");
    std::ofstream(server.root / "worker/one.txt") << "one";
    const RunningWorker running(SettingsFor(server, korta::ProtocolTypeFTP), &handler_);
    const fs::path source = local_.write("up.txt", "sent");
    const fs::path fetched = local_ / "one.txt";
    ASSERT_TRUE(running.worker->ListStart("/worker/", wxString(), wxString(), "WIN", "op-list"));
    ASSERT_TRUE(running.worker->FileUploadStart("/worker/up.txt", source.string(), "WIN", "op-up"));
    ASSERT_TRUE(running.worker->FileDownloadStart("/worker/", "one.txt", fetched.string(), "WIN", "op-down"));
    SeenEvent listed, sent, got;
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_LIST, "op-list", listed));
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_UPLOAD, "op-up", sent));
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_DOWNLOAD, "op-down", got));
    EXPECT_TRUE(listed.success) << listed.text;
    EXPECT_EQ(listed.items, 1u);
    EXPECT_TRUE(sent.success) << sent.text;
    EXPECT_TRUE(got.success) << got.text;
    EXPECT_EQ(readBytes(server.root / "worker/up.txt"), "sent");
    EXPECT_EQ(readBytes(fetched), "one");
    // Results come in queue order.
    std::vector<wxString> order;
    for (const SeenEvent& e : events_.Of(kortaEVT_NET_PROTOCOL_EVENT))
        if (e.id == korta::kortaID_NET_PROTOCOL_LIST || e.id == korta::kortaID_NET_PROTOCOL_FILE_UPLOAD ||
            e.id == korta::kortaID_NET_PROTOCOL_FILE_DOWNLOAD)
            order.push_back(e.operation);
    EXPECT_EQ(order, (std::vector<wxString>{"op-list", "op-up", "op-down"}));
    EXPECT_EQ(running.worker->GetCommandQueueLength(), 0u);
}

TEST_F(NetWorker, AsksItsCallerForAMissingPassword)
{
    LoopbackServer& server = SharedServer(Kind::SftpPassword);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    const korta::ConnectionSettings s = WithoutPassword(server);
    std::atomic<int> asked{0};
    events_.answer = [&](const korta::PasswordEventData& request) {
        ++asked;
        EXPECT_EQ(request.operationId, "op-1");
        EXPECT_EQ(request.registrantId, "WIN");
        return wxString::FromUTF8(server.password);
    };
    const RunningWorker running(s, &handler_);
    ASSERT_TRUE(running.worker->ListStart("/", wxString(), wxString(), "WIN", "op-1"));
    SeenEvent listed;
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_LIST, "op-1", listed));
    EXPECT_TRUE(listed.success) << listed.text;
    EXPECT_EQ(asked, 1);
    korta::SetHostKeyQuestion(nullptr);
}

TEST_F(NetWorker, DropsQueuedCommandsAndStopsTheRunningOne)
{
    LoopbackServer& server = SharedServer(Kind::Faults);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    const RunningWorker running(SettingsFor(server, korta::ProtocolTypeFTP), &handler_);
    // After the worker, so that it goes first: the held server answers nobody, the worker's farewell included.
    const StallRelease release(server);
    const fs::path target = local_ / "stall.bin";
    ASSERT_TRUE(running.worker->FileDownloadStart("/", "stall.bin", target.string(), "WIN", "op-stall"));
    SeenEvent started;
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, "op-stall", started));
    // Its begin is told before the server is asked for the file: the abort below must meet a held download.
    ASSERT_TRUE(release.WaitUntilStalled()) << "the download never reached the server";
    ASSERT_TRUE(running.worker->ListStart("/", wxString(), wxString(), "WIN", "op-first"));
    ASSERT_TRUE(running.worker->ListStart("/", wxString(), wxString(), "WIN", "op-second"));
    // Dropped while queued: told with one failed progress notice, the other queued command stays.
    running.worker->Abort("op-first");
    SeenEvent dropped;
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_PROGRESS, "op-first", dropped));
    EXPECT_FALSE(dropped.success);
    EXPECT_EQ(running.worker->GetCommandQueueLength(), 1u);

    const auto abortedAt = Clock::now();
    running.worker->AbortAll();
    SeenEvent ended;
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_DOWNLOAD, "op-stall", ended));
    EXPECT_LE(std::chrono::duration<double>(Clock::now() - abortedAt).count(), 1.0) << "the abort took too long";
    EXPECT_FALSE(ended.success);
    EXPECT_TRUE(ended.canceled);
    EXPECT_FALSE(fs::exists(target)) << "a stopped download left a file under its name";
    EXPECT_EQ(running.worker->GetCommandQueueLength(), 0u);
    // The second list never ran.
    for (const SeenEvent& e : events_.Of(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_LIST))
        EXPECT_NE(e.operation, "op-second");
}

// What a window closing asks about: work a user started, not a disconnect, nor a settings change. The
// held server keeps one worker's download and the other's disconnect running until it is let go.
TEST_F(NetWorker, ItsDisconnectAndSettingsAreNoOperationToAbort)
{
    LoopbackServer& server = SharedServer(Kind::Faults);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    const korta::ConnectionSettings settings = SettingsFor(server, korta::ProtocolTypeFTP);
    const RunningWorker downloading(settings, &handler_), closing(settings, &handler_);
    const StallRelease release(server);
    korta::NetThreadFileBased& worker = *closing.worker;
    EXPECT_FALSE(worker.HasOperationToAbort()) << "an idle worker";
    ASSERT_TRUE(worker.ConnectStart("WIN", "op-connect"));
    SeenEvent connected, listed;
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_CONNECT, "op-connect", connected));
    ASSERT_TRUE(connected.success) << connected.text;
    // The connect is told before it lists its start folder, and its command ends with that listing: held by the
    // stall below, it would keep the disconnect queued until a time-out, after which there is nothing to hold.
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_LIST, "op-connect", listed));
    ASSERT_TRUE(listed.success) << listed.text;

    ASSERT_TRUE(downloading.worker->FileDownloadStart("/", "stall.bin", (local_ / "stall.bin").string(), "WIN",
                                                      "op-stall"));
    ASSERT_TRUE(release.WaitUntilStalled()) << "the download never reached the server";
    EXPECT_TRUE(downloading.worker->HasOperationToAbort()) << "a running download";

    // The held server does not answer the farewell.
    ASSERT_TRUE(worker.CloseStart("WIN", "op-close"));
    const auto inDisconnect = [&] {
        return worker.IsBusy() && worker.GetCommandQueueLength() == 0 && worker.IsOperationRunning("op-close");
    };
    const auto limit = Clock::now() + std::chrono::seconds(30);
    while (!inDisconnect() && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(inDisconnect()) << "the disconnect never ran";
    EXPECT_FALSE(worker.HasOperationToAbort()) << "the running disconnect";
    worker.SetAccountSetting("Remote Last Filter", "*.txt");
    EXPECT_FALSE(worker.HasOperationToAbort()) << "a queued settings change";
    ASSERT_TRUE(worker.ListStart("/", wxString(), wxString(), "WIN", "op-after"));
    EXPECT_TRUE(worker.HasOperationToAbort()) << "a listing queued after the disconnect";
    EXPECT_TRUE(worker.IsBusy() && worker.IsOperationRunning("op-close")) << "all along in its disconnect";
    downloading.worker->AbortAll();
}

// An operation told to stop is no work to ask about while its end is still to come; one started after it is.
// The worker is held in the password question of its listing, where nothing stops it before the answer.
TEST_F(NetWorker, ARunningOperationToldToStopIsNoOperationToAbort)
{
    LoopbackServer& server = SharedServer(Kind::SftpPassword);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    const korta::ConnectionSettings s = WithoutPassword(server);
    const struct {
        const char* name;
        std::function<void(korta::NetThreadFileBased&)> stop;
    } stops[] = {
        {"all aborted", [](korta::NetThreadFileBased& w) { w.AbortAll(); }},
        {"its operation aborted", [](korta::NetThreadFileBased& w) { w.Abort("op-held"); }},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.name);
        std::mutex lock;
        std::condition_variable changed;
        int asked = 0, released = 0; // password questions come and are let go in turn
        events_.answer = [&](const korta::PasswordEventData&) {
            std::unique_lock<std::mutex> held(lock);
            const int question = ++asked;
            changed.notify_all();
            changed.wait(held, [&] { return released >= question; });
            return wxString(); // cancelled
        };
        const auto waitForQuestion = [&](int question) {
            std::unique_lock<std::mutex> held(lock);
            return changed.wait_for(held, std::chrono::seconds(60), [&] { return asked >= question; });
        };
        const auto release = [&](int question) {
            {
                const std::lock_guard<std::mutex> held(lock);
                released = question;
            }
            changed.notify_all();
        };
        const RunningWorker running(s, &handler_);
        korta::NetThreadFileBased& worker = *running.worker;
        ASSERT_TRUE(worker.ListStart("/", wxString(), wxString(), "WIN", "op-held"));
        ASSERT_TRUE(waitForQuestion(1));
        EXPECT_TRUE(worker.HasOperationToAbort()) << "the listing waiting for its password";
        stop.stop(worker);
        EXPECT_TRUE(worker.IsBusy()) << "held in the question all along";
        EXPECT_FALSE(worker.HasOperationToAbort()) << "the stopped listing, its end still to come";
        ASSERT_TRUE(worker.ListStart("/", wxString(), wxString(), "WIN", "op-after"));
        EXPECT_TRUE(worker.HasOperationToAbort()) << "a listing started after the stop, queued";
        release(1);
        SeenEvent ended;
        ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_LIST, "op-held", ended));
        EXPECT_FALSE(ended.success);
        // The later listing runs now, held in a question of its own: the stop of the one before is not its.
        ASSERT_TRUE(waitForQuestion(2)) << "the later listing asked no password";
        EXPECT_TRUE(worker.HasOperationToAbort()) << "a listing started after the stop, running";
        release(2);
        SeenEvent after;
        ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_LIST, "op-after", after));
    }
    events_.answer = nullptr;
    korta::SetHostKeyQuestion(nullptr);
}

// The remote Save As uploads over the file the user chose: an upload cut short leaves that file as it was, and
// nothing beside it; one that ends replaces it whole.
TEST_F(NetWorker, AnUploadOverAFileCutShortKeepsTheFile)
{
    const fs::path big = local_.write("big.bin", std::string(32u << 20, 'b'));
    const fs::path small = local_.write("small.txt", "new");
    for (const auto& c : FreshFolders("replaced")) {
        SCOPED_TRACE(c.what);
        events_.Clear();
        const wxString remote = c.remote + "kept.txt";
        std::ofstream(c.folder / "kept.txt") << "old";
        const RunningWorker running(c.settings, &handler_);
        // Stopped before a byte went out on a connection already made, the server has the temporary file made,
        // empty, all the same.
        const struct {
            const char* when;
            std::function<bool(const SeenEvent&)> stopsAt;
        } stops[] = {
            {"midway",
             [](const SeenEvent& e) { return e.id == korta::kortaID_NET_PROTOCOL_PROGRESS && e.now > 0; }},
            {"at its start", [](const SeenEvent& e) { return e.id == korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN; }},
        };
        for (const auto& stop : stops) {
            SCOPED_TRACE(stop.when);
            const std::string operation = std::string("op-cut-") + stop.when;
            events_.OnEvent([&running, &stop, &operation](const SeenEvent& e) {
                if (e.operation == operation && stop.stopsAt(e))
                    running.worker->Abort(operation);
            });
            ASSERT_TRUE(running.worker->FileUploadStart(remote, big.string(), "WIN", operation));
            SeenEvent cut;
            ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_UPLOAD, operation, cut));
            events_.OnEvent(nullptr);
            EXPECT_FALSE(cut.success);
            EXPECT_EQ(readBytes(c.folder / "kept.txt"), "old") << "the file the upload would replace was lost";
            EXPECT_EQ(Tree(c.folder), std::vector<std::string>{"kept.txt"});
        }

        ASSERT_TRUE(running.worker->FileUploadStart(remote, small.string(), "WIN", "op-whole"));
        SeenEvent whole;
        ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_UPLOAD, "op-whole", whole));
        EXPECT_TRUE(whole.success) << whole.text;
        EXPECT_EQ(readBytes(c.folder / "kept.txt"), "new");
        EXPECT_EQ(Tree(c.folder), std::vector<std::string>{"kept.txt"});
    }
    korta::SetHostKeyQuestion(nullptr);
}

// A command whose run throws on the worker (here memory running out for the notice that a transfer ended) fails with
// the reason, its caller hears its result, and the worker goes on with the next command.
TEST_F(NetWorker, ACommandThatThrowsFailsNamingWhyAndTheNextOneRuns)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    fs::create_directories(server.root / "thrown");
    const fs::path source = local_.write("up.txt", "sent");
    const RunningWorker running(SettingsFor(server, korta::ProtocolTypeFTP), &handler_);
    events_.OnEvent([](const SeenEvent& e) {
        if (e.id == korta::kortaID_NET_PROTOCOL_PROGRESS_END && e.operation == "op-thrown")
            throw std::bad_alloc();
    });
    ASSERT_TRUE(running.worker->FileUploadStart("/thrown/up.txt", source.string(), "WIN", "op-thrown"));
    ASSERT_TRUE(running.worker->ListStart("/thrown/", wxString(), wxString(), "WIN", "op-next"));
    SeenEvent thrown, next;
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_UPLOAD, "op-thrown", thrown));
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_LIST, "op-next", next));
    events_.OnEvent(nullptr);
    EXPECT_FALSE(thrown.success);
    EXPECT_EQ(thrown.text, "The operation stopped on an internal error: std::bad_alloc: std::bad_alloc");
    EXPECT_TRUE(next.success) << next.text;
    EXPECT_EQ(next.items, 1u);
}

// Replacing a file keeps what the user set on it: its rights, and a link stays a link to the file it names.
TEST_F(NetWorker, AnUploadOverAFileKeepsItsRightsAndLinks)
{
    const fs::path sent = local_.write("sent.txt", "new");
    using fs::perms;
    for (const auto& server : FreshFolders("rights")) {
        SCOPED_TRACE(server.what);
        events_.Clear();
        for (const auto& [name, mode] : {std::pair{"private.txt", perms::owner_read | perms::owner_write},
                                         std::pair{"run.sh", perms::owner_all | perms::group_read |
                                                                 perms::group_exec | perms::others_read |
                                                                 perms::others_exec}}) {
            std::ofstream(server.folder / name) << "old";
            fs::permissions(server.folder / name, mode);
        }
        fs::create_symlink("private.txt", server.folder / "link.txt");
        const RunningWorker running(server.settings, &handler_);
        for (const char* name : {"private.txt", "run.sh", "link.txt"}) {
            const std::string operation = std::string("op-") + name;
            ASSERT_TRUE(running.worker->FileUploadStart(server.remote + name, sent.string(), "WIN", operation));
            SeenEvent done;
            ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_UPLOAD, operation, done));
            EXPECT_TRUE(done.success) << name << ": " << done.text;
        }
        EXPECT_EQ(fs::status(server.folder / "private.txt").permissions() & perms::mask,
                  perms::owner_read | perms::owner_write);
        EXPECT_EQ(fs::status(server.folder / "run.sh").permissions() & perms::mask,
                  perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
        EXPECT_TRUE(fs::is_symlink(server.folder / "link.txt")) << "the link was replaced by a file";
        EXPECT_EQ(readBytes(server.folder / "private.txt"), "new") << "the link's file did not take the bytes";
        EXPECT_EQ(readBytes(server.folder / "run.sh"), "new");
        EXPECT_EQ(Tree(server.folder), (std::vector<std::string>{"link.txt", "private.txt", "run.sh"}));
    }
    korta::SetHostKeyQuestion(nullptr);
}

// A writable file in a folder the user may not write: no temporary file can be made beside it, so the file
// itself takes the bytes.
TEST_F(NetWorker, AnUploadOverAFileInAFolderClosedToNewFilesStillSaves)
{
    const fs::path sent = local_.write("sent.txt", "new");
    for (const auto& server : FreshFolders("closed")) {
        SCOPED_TRACE(server.what);
        events_.Clear();
        std::ofstream(server.folder / "open.txt") << "old";
        const ReadOnlyFolders closed({server.folder});
        ASSERT_TRUE(closed.Made());
        const RunningWorker running(server.settings, &handler_);
        ASSERT_TRUE(running.worker->FileUploadStart(server.remote + "open.txt", sent.string(), "WIN", "op-closed"));
        SeenEvent done;
        ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_UPLOAD, "op-closed", done));
        EXPECT_TRUE(done.success) << done.text;
        EXPECT_EQ(readBytes(server.folder / "open.txt"), "new");
        EXPECT_EQ(Tree(server.folder), std::vector<std::string>{"open.txt"});
    }
    korta::SetHostKeyQuestion(nullptr);
}

// An upload in place (through a link, or into a folder closed to new files) cut short has written over the file
// already: the file keeps its name and the link its place, with the part that arrived, and the user is told so.
TEST_F(NetWorker, AnUploadInPlaceCutShortKeepsTheFileAndSaysItIsPartial)
{
    const fs::path big = local_.write("big.bin", std::string(32u << 20, 'b'));
    for (const auto& server : FreshFolders("inplace")) {
        SCOPED_TRACE(server.what);
        events_.Clear();
        std::ofstream(server.folder / "target.txt") << "old";
        fs::create_symlink("target.txt", server.folder / "link.txt");
        fs::create_directory(server.folder / "closed");
        std::ofstream(server.folder / "closed/open.txt") << "old";
        const ReadOnlyFolders closed({server.folder / "closed"});
        ASSERT_TRUE(closed.Made());
        const RunningWorker running(server.settings, &handler_);
        for (const char* name : {"link.txt", "closed/open.txt"}) {
            SCOPED_TRACE(name);
            const std::string operation = std::string("op-cut-") + name;
            events_.OnEvent([&running, &operation](const SeenEvent& e) {
                if (e.operation == operation && e.id == korta::kortaID_NET_PROTOCOL_PROGRESS && e.now > 0)
                    running.worker->Abort(operation);
            });
            ASSERT_TRUE(running.worker->FileUploadStart(server.remote + name, big.string(), "WIN", operation));
            SeenEvent cut;
            ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_FILE_UPLOAD, operation, cut));
            events_.OnEvent(nullptr);
            EXPECT_FALSE(cut.success);
            EXPECT_NE(cut.text.Find("holds only part of the upload"), wxNOT_FOUND) << cut.text;
        }
        EXPECT_TRUE(fs::is_symlink(server.folder / "link.txt")) << "the link was removed";
        EXPECT_TRUE(fs::exists(server.folder / "target.txt"));
        EXPECT_TRUE(fs::exists(server.folder / "closed/open.txt"));
        EXPECT_EQ(Tree(server.folder / "closed"), std::vector<std::string>{"open.txt"});
    }
    korta::SetHostKeyQuestion(nullptr);
}

TEST_F(NetWorker, AKindWithoutProtocolFailsItsCommands)
{
    korta::ConnectionSettings s;
    s.accountType = korta::AccountTypeWebDAV;
    const RunningWorker running(s, &handler_);
    EXPECT_EQ(running.worker->GetProtocol(), nullptr);
    ASSERT_TRUE(running.worker->ListStart("/", wxString(), wxString(), "WIN", "op-1"));
    SeenEvent listed;
    ASSERT_TRUE(events_.WaitFor(korta::kortaID_NET_PROTOCOL_LIST, "op-1", listed));
    EXPECT_FALSE(listed.success);
    EXPECT_FALSE(listed.text.empty());
}

} // namespace
} // namespace vdtest
