// The manager over a real loopback server: its operations take a worker of the account within its connection
// limit and give the host its result under the id it asked for, with the caller's data; workers are let go when
// their operation ends and all end at shut-down; events reach exactly the registrants that want them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AccountSettings.h"
#include "ProtocolFixtures.h"
#include "ManagerHarness.h"
#include "net/NetThreadFileBased.h"
#include "net/accounts/AccountStore.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;
using korta::keys::kAccountType;
using korta::keys::kConnectionLimit;
using korta::keys::kNoPassword;
using korta::keys::kPassword;
using korta::keys::kPort;
using korta::keys::kServerAddress;
using korta::keys::kUserName;

// Runs a manager against a loopback FTP server and checks what arrives on disk, under the server's
// root and at the event handlers. The usual path is to put files under that root, call Make with
// event ids and an account, start an operation, and pump the harness until a result with its
// operation id is delivered; the recorded deliveries are then examined. Tests that put files on
// the server use separate folders there. Results come only while events are pumped, so a check
// made without pumping sees the state before them.
constexpr const char* kAccount = "ACC";
// 256 MiB, or 268435456 bytes. The tests use it to keep a transfer running while they do something
// else, so a much smaller value would turn their waits into races.
constexpr std::uintmax_t kBigFile = 256u << 20;

// Reaches the registry as the main window does.
struct Holder : korta::NetStupidLegacyHack {
    using NetStupidLegacyHack::GetRegisteredThread;
    using NetStupidLegacyHack::UnregisterThread;
};

// GoogleTest builds a new fixture for each test, so the manager, the recorded deliveries and the
// local folder start afresh every time.
class RemoteManager : public testing::Test {
protected:
    void SetUp() override { NeedTransfer(); }

    // The limit is passed as text, like the other settings. Without a password the key is left out
    // altogether while kNoPassword stays "false", which is the combination that makes the manager
    // ask for one.
    korta::AccountData FtpAccount(const LoopbackServer& server, const wxString& limit, bool withPassword = true)
    {
        korta::AccountData account = AccountSettings(
            kAccount, {{kAccountType, "AccountTypeFTP"},
                       {kServerAddress, "127.0.0.1"},
                       {kPort, wxString::Format("%d", server.port)},
                       {kUserName, wxString::FromUTF8(server.user)},
                       {kConnectionLimit, limit},
                       {kNoPassword, "false"}}); // a missing flag reads as set
        if (withPassword)
            account[kPassword] = wxString::FromUTF8(server.password);
        return account;
    }
    // Has to come before any use of Manager(), which dereferences the manager created here. The
    // account is handed over as a list afterwards, so the tests do not depend on what the store
    // file holds.
    void Make(const korta::EventIdList& ids, const korta::AccountData& account)
    {
        korta::NET_MANAGER_PARAMS params;
        params.accountsStoreDescriptor = wxString("file://") + (local_ / "accounts.ini").string();
        params.idList = ids;
        params.eventHandler = &host_;
        harness_.Make(params);
        korta::AccountList list;
        list.Insert(account);
        harness_.manager->SetAccountList(list);
    }
    korta::NetManager& Manager() { return *harness_.manager; }
    // A worker's end becomes known to the manager only through a pumped event, hence the wait
    // instead of a plain call. IsShutdownComplete does not require a ShutDown: it is also true
    // when no worker is left or none was ever started. False means that the wait ran out.
    bool AllWorkersEnded()
    {
        return harness_.PumpUntil([this] { return Manager().IsShutdownComplete(); });
    }

    // Declared first and so destroyed last, after local_ and host_. A test that started workers
    // should wait for their end in its body, before the folder and the handler they report to go
    // away.
    ManagerHarness harness_;
    wxEvtHandler host_;
    TempDir local_;
};

TEST_F(RemoteManager, TheHostGetsItsOwnResultsUnderTheIdsItAskedForWithItsData)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    fs::create_directories(server.root / "mgr");
    std::ofstream(server.root / "mgr/one.txt") << "one";
    // With a limit of two, the open and the save can each have a connection. The host asks for the
    // open and save ids only, so a delivery under a download or upload id would be a mistake in
    // the translation.
    Make({korta::kortaID_NET_PROTOCOL_FILE_OPEN, korta::kortaID_NET_PROTOCOL_FILE_SAVE}, FtpAccount(server, "2"));

    // Only the address matters: it is compared with the pointer that comes back in the result, to
    // show that the caller's pointer passes through unchanged.
    int marker = 0;
    korta::NET_USER_DATA mine;
    mine.Id = 7;
    mine.String = "mine";
    mine.matchFileSpec.Add("*.txt");
    mine.matchFileSpec.Add("*.csv");
    mine.Other = &marker;
    // OpenFile takes the full name of the local target, whereas DownloadFile in the tests below
    // takes a local folder and keeps the remote name.
    const fs::path fetched = local_ / "one.txt";
    const fs::path source = local_.write("up.txt", "sent");
    ASSERT_TRUE(Manager().OpenFile(fetched.string(), "/mgr/one.txt", kAccount, "op-open", mine));
    ASSERT_TRUE(Manager().SaveFile(source.string(), "/mgr/up.txt", kAccount, "op-save"));
    // The results are matched by event id and operation id together, as the two operations may
    // finish in either order. The files are read only after both results are in.
    ASSERT_TRUE(harness_.PumpUntil([&] {
        return harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_FILE_OPEN, "op-open") == 1 &&
               harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_FILE_SAVE, "op-save") == 1;
    }));
    EXPECT_EQ(readBytes(fetched), "one");
    EXPECT_EQ(readBytes(server.root / "mgr/up.txt"), "sent");
    for (const Delivered& d : harness_.To(&host_)) {
        EXPECT_NE(d.id, korta::kortaID_NET_PROTOCOL_FILE_DOWNLOAD) << "told under the worker's id";
        EXPECT_NE(d.id, korta::kortaID_NET_PROTOCOL_FILE_UPLOAD);
        EXPECT_TRUE(d.protocol.success_) << d.protocol.error_;
        // Only the open was given user data; for the save, the checks on the id and on success are
        // all there is.
        if (d.protocol.operationId_ != "op-open")
            continue;
        EXPECT_EQ(d.protocol.userData_.Id, 7u);
        EXPECT_EQ(d.protocol.userData_.String, "mine");
        EXPECT_EQ(d.protocol.userData_.Other, &marker);
        EXPECT_EQ(d.protocol.userData_.matchFileSpec.size(), 2u);
    }
    // Each operation's worker is let go with its result: none stays connected for nobody.
    EXPECT_TRUE(AllWorkersEnded());
    // The account's places are free again: a connection still counted here would use up part of
    // the limit for later operations.
    EXPECT_EQ(Manager().GetActiveConnectionsForAccount(kAccount), 0);
}

TEST_F(RemoteManager, OneConnectionCarriesOperationsQueuedBehindEachOther)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    fs::create_directories(server.root / "queue");
    const std::vector<std::string> names{"a.txt", "b.txt", "c.txt"};
    // Each file holds its own name as content, so a mix-up between queued downloads shows as wrong
    // bytes and not only as a missing file.
    for (const std::string& name : names)
        std::ofstream(server.root / "queue" / name) << name;
    // Long enough that the others are asked for while it runs.
    std::ofstream(server.root / "queue/big.bin").close();
    // Extends the empty file with zeros up to 256 MiB without writing them one by one; the length
    // is then enough to check the download.
    fs::resize_file(server.root / "queue/big.bin", kBigFile);
    Make({korta::kortaID_NET_PROTOCOL_ALL}, FtpAccount(server, "1"));

    ASSERT_TRUE(Manager().DownloadFile(local_.path().string(), "/queue/big.bin", kAccount, "op-big"));
    // The big transfer must hold the only connection before the others are requested. Without this
    // wait the small downloads might run one after another without ever being queued behind it.
    ASSERT_TRUE(harness_.PumpUntil(
        [&] { return harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, "op-big") == 1; }));
    for (const std::string& name : names) {
        ASSERT_TRUE(Manager().DownloadFile(local_.path().string(), "/queue/" + name, kAccount, "op-" + name));
        // Checked after each request, because a second worker could be started by any of the
        // three.
        EXPECT_LE(Manager().GetActiveConnectionsForAccount(kAccount), 1) << "the account allows one connection";
        EXPECT_TRUE(Manager().IsOperationRunning("op-" + name)) << "recorded until its result passes";
    }
    // The count is a sum over the three names, so it reaches 3 when all their results are in; the
    // loop below then checks every file on its own.
    ASSERT_TRUE(harness_.PumpUntil([&] {
        std::size_t done = 0;
        for (const std::string& name : names)
            done += harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_BATCH_DOWNLOAD, "op-" + name);
        return done == names.size() &&
               harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_BATCH_DOWNLOAD, "op-big") == 1;
    }));
    EXPECT_EQ(fs::file_size(local_ / "big.bin"), kBigFile);
    for (const std::string& name : names) {
        EXPECT_EQ(readBytes(local_ / name), name) << "an operation queued behind another was dropped";
        // The counterpart of the check made after the request: once the result has been delivered,
        // the record of the operation is gone.
        EXPECT_FALSE(Manager().IsOperationRunning("op-" + name));
    }
    EXPECT_TRUE(AllWorkersEnded());
}

TEST_F(RemoteManager, WithoutAWorkerNothingIsQueued)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    Make({korta::kortaID_NET_PROTOCOL_ALL}, FtpAccount(server, "0"));
    // A known account with a limit of 0 and an account that does not exist must be refused alike.
    // The refusal is the immediate return value, not a failed result that comes later.
    for (const char* account : {kAccount, "NOBODY"}) {
        SCOPED_TRACE(account);
        EXPECT_FALSE(Manager().ListDirectory("/", account, false, 0, -1, "op-list"));
        EXPECT_FALSE(Manager().OpenFile((local_ / "x").string(), "/x", account, "op-open"));
        EXPECT_FALSE(Manager().DeleteDirectory("/pub/old", account, true, "op-del"));
        EXPECT_EQ(Manager().GetActiveConnectionsForAccount(account), 0);
    }
    // Anything posted by the refused calls would be delivered only now. Without draining first,
    // the empty list below would prove nothing.
    harness_.Drain();
    EXPECT_TRUE(harness_.To(&host_).empty());
    // Asked directly and without pumping, since no worker was started whose end would have to be
    // awaited.
    EXPECT_TRUE(Manager().IsShutdownComplete());
}

TEST_F(RemoteManager, AFolderIsDeletedThroughItsParentAndAPasswordItLacksIsAsked)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    fs::create_directories(server.root / "pub/old/inner");
    std::ofstream(server.root / "pub/old/inner/f.txt") << "f";
    std::ofstream(server.root / "pub/keep.txt") << "k";
    Make({korta::kortaID_NET_PROTOCOL_BATCH_DELETE}, FtpAccount(server, "1", false));
    int asked = 0;
    // The callback holds references to the local counter and the server, so it must not outlive
    // this test body; it is replaced by a null prompt further down.
    Manager().SetPasswordPrompt([&](wxWindow*, const korta::PasswordEventData& request) {
        ++asked;
        EXPECT_EQ(request.accountId, kAccount);
        EXPECT_FALSE(request.passphrase);
        return wxString::FromUTF8(server.password);
    });
    ASSERT_TRUE(Manager().DeleteDirectory("/pub/old", kAccount, true, "op-del"));
    ASSERT_TRUE(harness_.PumpUntil(
        [&] { return harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_BATCH_DELETE, "op-del") == 1; }));
    // The last delivery is the deletion's result, because the host registered for that one id and
    // gets nothing else.
    const Delivered result = harness_.To(&host_).back();
    EXPECT_TRUE(result.protocol.success_) << result.protocol.error_;
    // The result names the folder that was asked for, not the parent through which it is deleted.
    EXPECT_EQ(result.protocol.sVDXDirRemotePath_, "/pub/old");
    EXPECT_FALSE(fs::exists(server.root / "pub/old"));
    EXPECT_TRUE(fs::exists(server.root / "pub/keep.txt")) << "only the folder named goes";
    EXPECT_EQ(asked, 1);

    // Without anyone to answer, the request is cancelled and the operation fails.
    Manager().SetPasswordPrompt(nullptr);
    fs::create_directories(server.root / "pub/old");
    // The request is still accepted, as a worker can be had; the failure arrives later as a
    // result. The password answered for op-del is not reused here, or this deletion would succeed.
    ASSERT_TRUE(Manager().DeleteDirectory("/pub/old", kAccount, true, "op-again"));
    ASSERT_TRUE(harness_.PumpUntil(
        [&] { return harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_BATCH_DELETE, "op-again") == 1; }));
    EXPECT_FALSE(harness_.To(&host_).back().protocol.success_);
    EXPECT_TRUE(fs::exists(server.root / "pub/old"));
    EXPECT_TRUE(AllWorkersEnded());
}

TEST_F(RemoteManager, RegistrantsShareAnIdleConnectionAndTheLastToLeaveStopsIt)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    Make({}, FtpAccount(server, "1"));
    Holder holder;
    wxString first, second;
    // The call fills in the worker's id, which a registrant needs later to let go of it. A null
    // result means that no worker could be had.
    korta::NetThreadFileBased* thread = holder.GetRegisteredThread(&Manager(), kAccount, "WIN-1", first, true);
    ASSERT_NE(thread, nullptr);
    // The limit of one leaves no room for a second worker, so WIN-2 gets the idle one, with the
    // same pointer and the same id.
    EXPECT_EQ(holder.GetRegisteredThread(&Manager(), kAccount, "WIN-2", second, true), thread);
    EXPECT_EQ(second, first);
    EXPECT_EQ(holder.GetRegisteredThread(&Manager(), kAccount, "WIN-2", second, false), thread)
        << "the second registrant holds it now";
    // A registrant not holding it, or an empty id, changes nothing.
    holder.UnregisterThread(&Manager(), kAccount, "WIN-3", first);
    holder.UnregisterThread(&Manager(), kAccount, "WIN-1", wxString());
    holder.UnregisterThread(&Manager(), kAccount, "WIN-1", first);
    EXPECT_EQ(Manager().GetActiveConnectionsForAccount(kAccount), 1) << "WIN-2 still holds it";
    holder.UnregisterThread(&Manager(), kAccount, "WIN-2", first);
    // The count drops as soon as the last holder leaves, while the worker's own end is still to be
    // awaited below.
    EXPECT_EQ(Manager().GetActiveConnectionsForAccount(kAccount), 0);
    EXPECT_TRUE(AllWorkersEnded());

    // Shut-down stops every worker; it is complete once their ends are told.
    wxString third;
    // Having no workers left does not close the manager: a new one can be started until ShutDown
    // is called.
    ASSERT_NE(holder.GetRegisteredThread(&Manager(), kAccount, "WIN-1", third, true), nullptr);
    // True does not mean that the workers are gone. The caller has to go on pumping events until
    // IsShutdownComplete says so, and may call ShutDown again meanwhile or later.
    EXPECT_TRUE(Manager().ShutDown());
    EXPECT_FALSE(Manager().IsShutdownComplete()) << "its worker has not ended yet";
    EXPECT_TRUE(AllWorkersEnded());
    EXPECT_TRUE(Manager().ShutDown());
    wxString after;
    EXPECT_EQ(holder.GetRegisteredThread(&Manager(), kAccount, "WIN-1", after, true), nullptr)
        << "a worker started after shut-down would keep the host waiting";
    EXPECT_FALSE(Manager().ListDirectory("/", kAccount, false, 0, -1, "op-late"));
}

TEST_F(RemoteManager, ARecordedOperationIsAbortedThroughTheManager)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    fs::create_directories(server.root / "abort");
    // Large enough that it is still under way when the abort comes, however busy the machine.
    std::ofstream(server.root / "abort/big.bin").close();
    // Four times 256 MiB is 1 GiB, again set by length alone.
    fs::resize_file(server.root / "abort/big.bin", 4 * kBigFile);
    Make({korta::kortaID_NET_PROTOCOL_ALL}, FtpAccount(server, "1"));
    Manager().AbortOperation("op-unknown"); // nothing recorded: nothing happens
    ASSERT_TRUE(Manager().DownloadFile(local_.path().string(), "/abort/big.bin", kAccount, "op-big"));
    // Makes sure that the abort meets a transfer under way, not one that is still connecting or
    // waiting for a worker.
    ASSERT_TRUE(harness_.PumpUntil(
        [&] { return harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, "op-big") == 1; }));
    Manager().AbortOperation("op-big");
    // An aborted operation still delivers its normal result event, with canceled_ set, so a host
    // waiting for the result is not left hanging. The ten seconds bound how long the worker may
    // take to notice.
    ASSERT_TRUE(harness_.PumpUntil(
        [&] { return harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_BATCH_DOWNLOAD, "op-big") == 1; },
        std::chrono::seconds(10)));
    // The host is registered for all protocol events here, so this relies on the result being the
    // last one it is sent, after any progress.
    const Delivered result = harness_.To(&host_).back();
    EXPECT_TRUE(result.protocol.canceled_);
    EXPECT_FALSE(fs::exists(local_ / "big.bin")) << "an aborted download kept under the target's name";
    EXPECT_FALSE(Manager().IsOperationRunning("op-big"));
    EXPECT_TRUE(AllWorkersEnded());
}

TEST_F(RemoteManager, OnlyAccountsMarkedChangedReachTheirRunningWorkers)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    // Kept unchanged as the reference: the wrong account is a copy of it, and it is handed over
    // again unmarked at the end.
    const korta::AccountData good = FtpAccount(server, "1");
    Make({}, good);
    Holder holder;
    wxString threadId;
    korta::NetThreadFileBased* thread = holder.GetRegisteredThread(&Manager(), kAccount, "WIN", threadId, true);
    ASSERT_NE(thread, nullptr);
    // The registrant name must be the one passed to ListStart, since a result finds its window by
    // that name.
    Manager().RegisterForEvents("WIN", &host_, Manager().GetInternalIdList());
    // Lists the root on the running worker and returns whether it succeeded. Every call needs a
    // new operation id: deliveries pile up in the harness, so a repeated id would match the
    // earlier result at once. The checks are EXPECT because the lambda returns a value, which
    // ASSERT does not allow.
    const auto listed = [&](const wxString& operation) {
        EXPECT_TRUE(thread->ListStart("/", wxString(), wxString(), "WIN", operation));
        EXPECT_TRUE(harness_.PumpUntil(
            [&] { return harness_.Count(&host_, korta::kortaID_NET_PROTOCOL_LIST, operation) == 1; }));
        for (const Delivered& d : harness_.To(&host_))
            if (d.id == korta::kortaID_NET_PROTOCOL_LIST && d.protocol.operationId_ == operation)
                return d.protocol.success_;
        // Reached only when no result came, in which case the wait above has already recorded a
        // failure.
        return false;
    };
    EXPECT_TRUE(listed("op-1"));

    korta::AccountData wrong = good;
    wrong[kPassword] = "not the password";
    // Starts from the manager's present list and updates one entry, since the mark set by Update
    // is what makes SetAccountList pass the account on.
    korta::AccountList changed = Manager().GetAccountList();
    changed.Update(wrong); // marked changed
    Manager().SetAccountList(changed);
    EXPECT_FALSE(listed("op-2")) << "the running worker kept the old password";

    // The same accounts without marks: the worker keeps what it was given last.
    Manager().SetAccountList(korta::AccountList(korta::AccountMap{{kAccount, good}}));
    EXPECT_FALSE(listed("op-3")) << "an account not marked changed reached its worker";
    holder.UnregisterThread(&Manager(), kAccount, "WIN", threadId);
    EXPECT_TRUE(AllWorkersEnded());
}

TEST_F(RemoteManager, OneChangedSettingReachesTheRunningWorkerWhichLogsInAgainOnlyWhenItMatters)
{
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    // An empty folder: its listing asks nothing more of the server, which a file's date could.
    fs::create_directories(server.root / "setting");
    // The host listens to log lines only and the window registered below gets the results, so
    // logins are counted at one handler and a line sent to both is not counted twice.
    Make({korta::kortaID_NET_LOGGING_ALL}, FtpAccount(server, "1"));
    Holder holder;
    wxString threadId;
    korta::NetThreadFileBased* thread = holder.GetRegisteredThread(&Manager(), kAccount, "WIN-SETTING", threadId, true);
    ASSERT_NE(thread, nullptr);
    wxEvtHandler window;
    Manager().RegisterForEvents("WIN-SETTING", &window, Manager().GetInternalIdList());
    // As in the test above, a new operation id is needed for each call, or the wait would end on
    // an old result.
    const auto listed = [&](const wxString& operation) {
        EXPECT_TRUE(thread->ListStart("/setting/", wxString(), wxString(), "WIN-SETTING", operation));
        EXPECT_TRUE(harness_.PumpUntil(
            [&] { return harness_.Count(&window, korta::kortaID_NET_PROTOCOL_LIST, operation) == 1; }));
        for (const Delivered& d : harness_.To(&window))
            if (d.id == korta::kortaID_NET_PROTOCOL_LIST && d.protocol.operationId_ == operation)
                return d.protocol.success_;
        return false;
    };
    // Lines of this test's registrant only: the workers of earlier tests may still be logging.
    const auto logins = [&] {
        std::size_t n = 0;
        for (const Delivered& d : harness_.To(&host_))
            n += d.logUuid == "WIN-SETTING" && d.logText.StartsWith("USER ");
        return n;
    };
    // Sends a single setting the way a window does, as an event given to HandleMessage, without
    // going through SetAccountList and its change marks.
    const auto change = [&](const wxString& key, const wxString& value) {
        auto* data = new korta::AccountEventData(korta::kortaID_NET_ACCOUNTS_SETTING_CHANGED);
        data->SetAccountId(kAccount);
        data->SetKey(key);
        data->SetValue(value);
        Manager().HandleMessage(kortaEVT_NET_ACCOUNT_EVENT, korta::kortaID_NET_ACCOUNTS_SETTING_CHANGED,
                                vd::PostedRecord::Object(data));
    };
    ASSERT_TRUE(listed("op-1"));
    // An ASSERT, because the later counts of 1 and 3 build on exactly one login having taken
    // place.
    ASSERT_EQ(logins(), 1u);

    // A remembered folder list is nothing the connection uses: the session goes on.
    change(korta::keys::kRemotePathHistory, "2F7075622F");
    EXPECT_TRUE(listed("op-2"));
    EXPECT_EQ(logins(), 1u) << "a setting the connection does not use ended its session";

    change(kPassword, "not the password");
    EXPECT_FALSE(listed("op-3")) << "the running worker kept the old password";
    change(kPassword, wxString::FromUTF8(server.password));
    EXPECT_TRUE(listed("op-4"));
    // One login at the start, one attempt with the wrong password and one with the right one again
    // make 3. The failed attempt counts too, as USER is sent before the password is checked.
    EXPECT_EQ(logins(), 3u) << "each password change logs in once more";
    holder.UnregisterThread(&Manager(), kAccount, "WIN-SETTING", threadId);
    EXPECT_TRUE(AllWorkersEnded());
}

TEST_F(RemoteManager, StartUpLoadsTheAccountsOnceAndShutDownSavesThemOnce)
{
    const wxString descriptor = wxString("file://") + (local_ / "accounts.ini").string();
    // Writes a list with one account straight to the file, behind the manager's back. Save
    // replaces the former content, so the id found in the file tells who wrote it last. A failed
    // ASSERT in here leaves the lambda, not the test.
    const auto store = [&](const char* id) {
        korta::AccountList list;
        list.Insert(AccountSettings(id, {{kAccountType, "AccountTypeFTP"}, {korta::keys::kAccountName, id}}));
        // The factory hands over a raw pointer that may be null, so it is owned here at once and
        // tested before use.
        const std::unique_ptr<korta::AccountStore> file(korta::AccountStoreFactory(descriptor));
        ASSERT_TRUE(file && file->Save(list));
    };
    store("FIRST");
    korta::NET_MANAGER_PARAMS params;
    params.accountsStoreDescriptor = descriptor;
    harness_.Make(params);
    EXPECT_TRUE(Manager().StartUp());
    // The file now holds another account than the manager does. A second load would bring in
    // SECOND and lose FIRST, which the two checks below would show.
    store("SECOND");
    EXPECT_TRUE(Manager().StartUp());
    EXPECT_TRUE(Manager().GetAccountList().Find("FIRST")) << "loaded again at the second start-up";
    EXPECT_FALSE(Manager().GetAccountList().Find("SECOND"));

    // A change is saved by the first shut-down only.
    korta::AccountList changed = Manager().GetAccountList();
    changed.Insert(AccountSettings("THIRD", {{kAccountType, "AccountTypeFTP"}}));
    Manager().SetAccountList(changed);
    EXPECT_TRUE(Manager().ShutDown());
    korta::AccountList saved;
    // Read back through a new store instead of asking the manager, so the check is about the file
    // itself.
    ASSERT_TRUE(std::unique_ptr<korta::AccountStore>(korta::AccountStoreFactory(descriptor))->Load(saved));
    EXPECT_TRUE(saved.Find("THIRD"));
    // Overwrites the saved list as a marker: if the next shut-down saved again, THIRD would be
    // back in the file.
    store("FOURTH");
    EXPECT_TRUE(Manager().ShutDown());
    korta::AccountList after;
    ASSERT_TRUE(std::unique_ptr<korta::AccountStore>(korta::AccountStoreFactory(descriptor))->Load(after));
    EXPECT_FALSE(after.Find("THIRD")) << "a second shut-down saved again";

    // A store that cannot be had is no start-up, and may be tried again.
    korta::NET_MANAGER_PARAMS none;
    none.accountsStoreDescriptor = "nowhere";
    // A manager of its own, as the harness's one has already started. It is asked twice because a
    // failed start must not count as done, unlike the successful one above, whose repetition
    // returned true.
    korta::NetManager without(none);
    EXPECT_FALSE(without.StartUp());
    EXPECT_FALSE(without.StartUp());
}

// Events posted to the manager, as workers and windows post them, and who receives a copy.
TEST_F(RemoteManager, EachEventReachesTheRegistrantsThatWantIt)
{
    // No account and no server are needed: the events are made by hand, so only the distribution
    // to registrants is under test.
    korta::NET_MANAGER_PARAMS params;
    params.idList = {korta::kortaID_NET_PROTOCOL_LIST};
    params.eventHandler = &host_;
    harness_.Make(params);
    wxEvtHandler all, log, accounts, window, otherWindow;
    // Registered without a name, a handler receives matching events whatever window they are for.
    // The named registrations below get protocol results and log lines only when these carry their
    // own name.
    Manager().RegisterForEvents(&all, {korta::kortaID_NET_PROTOCOL_ALL});
    Manager().RegisterForEvents(&host_, {korta::kortaID_NET_PROTOCOL_LIST}); // a second entry of the same handler
    Manager().RegisterForEvents(&log, {korta::kortaID_NET_LOGGING_ALL});
    Manager().RegisterForEvents(&accounts, {korta::kortaID_NET_ACCOUNTS_CHANGED});
    Manager().RegisterForEvents("WIN", &window,
                                {korta::kortaID_NET_ACCOUNTS_ALL, korta::kortaID_NET_LOGGING_ALL,
                                 korta::kortaID_NET_PROTOCOL_ALL});
    Manager().RegisterForEvents("OTHER", &otherWindow, Manager().GetInternalIdList());

    // A new record for every post, since it is handed on to the manager. The registrant name
    // decides which window gets it: with "WIN" the first window is reached and the one named OTHER
    // is not, although protocol ids interest both.
    const auto protocol = [&](const wxString& registrant) {
        auto* data = new korta::NetEventData;
        data->registrantId_ = registrant;
        data->operationId_ = "op";
        Manager().HandleMessage(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_LIST,
                                vd::PostedRecord::Object(data));
    };
    const auto logLine = [&](const wxString& uuid) {
        Manager().HandleMessage(kortaEVT_NET_LOGGING_EVENT, korta::kortaID_NET_LOGGING_HEADER_IN,
                                vd::PostedRecord::Object(new korta::LoggingEventData("230 in", 12001, uuid)));
    };
    // Account events carry no registrant, so they go to both windows. The flag tells the manager's
    // own changes from those of a window.
    const auto accountEvent = [&](int id, const wxString& accountId, bool fromManager) {
        auto* data = new korta::AccountEventData(id);
        data->SetAccountId(accountId);
        data->SetKey("Port");
        data->SetValue("2121");
        Manager().HandleMessage(kortaEVT_NET_ACCOUNT_EVENT, id, vd::PostedRecord::Object(data), fromManager);
    };
    // Take the list change: made by the manager itself it reaches the two windows only, while the
    // same id posted by a window also reaches the accounts handler. In the first case host_ is
    // listed twice, because it is registered through the parameters and once more by hand.
    const struct {
        const char* what;
        std::function<void()> post;
        std::vector<wxEvtHandler*> reached; // in order of arrival; a handler twice gets two copies
    } cases[] = {
        {"a window's result", [&] { protocol("WIN"); }, {&all, &host_, &host_, &window}},
        {"a result of no registrant", [&] { protocol(""); }, {&all, &host_, &host_}},
        {"a window's log line", [&] { logLine("WIN"); }, {&log, &window}},
        {"a log line of no registrant", [&] { logLine(""); }, {&log}},
        {"the manager's own list change", [&] { Manager().SetAccountList(korta::AccountList()); },
         {&window, &otherWindow}},
        {"a window's list change", [&] { accountEvent(korta::kortaID_NET_ACCOUNTS_CHANGED, "", false); },
         {&window, &otherWindow, &accounts}},
        {"a setting of an unknown account", [&] { accountEvent(korta::kortaID_NET_ACCOUNTS_SETTING_CHANGED, "X", false); },
         {&window, &otherWindow}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Registrations stay in place between the cases, but deliveries must not, or a case would
        // also count those of the one before.
        harness_.delivered.clear();
        c.post();
        harness_.Drain();
        std::vector<wxEvtHandler*> reached;
        for (const Delivered& d : harness_.delivered)
            reached.push_back(d.to);
        // Registrants are visited in the order of their keys, which are fresh ids: compare as sets with counts.
        std::sort(reached.begin(), reached.end());
        // A copy, because the table is const and sorting works in place. Sorting keeps duplicates,
        // so a handler that should get two copies but gets one still fails the comparison.
        std::vector<wxEvtHandler*> expected = c.reached;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(reached, expected);
        // Each one told gets the whole record: one of them may be handed the poster's own.
        for (const Delivered& d : harness_.delivered)
            if (d.type == kortaEVT_NET_PROTOCOL_EVENT) {
                EXPECT_EQ(d.protocol.operationId_, "op");
            }
    }
    EXPECT_FALSE(Manager().GetAccountList().Find("X")) << "a setting of an unknown account adds none";

    // Given a handler alone, every entry of that handler goes, here both of host_. Given a name
    // with a null handler, the entry is found by the name.
    Manager().UnregisterForEvents(&host_);
    Manager().UnregisterForEvents("WIN", nullptr);
    harness_.delivered.clear();
    protocol("WIN");
    harness_.Drain();
    // The size is asserted before the first element is read. Of the handlers still registered only
    // this one wants the event: the others have different ids, or a name other than WIN.
    ASSERT_EQ(harness_.delivered.size(), 1u) << "both entries of the host and the window are gone";
    EXPECT_EQ(harness_.delivered[0].to, &all);
}

} // namespace
} // namespace vdtest
