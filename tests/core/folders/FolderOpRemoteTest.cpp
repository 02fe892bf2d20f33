// The remote side of folder merges and deletes: remote names of pane paths, the upload and deletion lists (each
// item once, folders on the way first), the fetch of a remote source, and the batch request per pane, which fails
// while no remote-file service is installed and is then told, never taken as done.
#include "folders/FolderOpExecutor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "net/NetManager.h"
#include "net/RemoteOperations.h"
#include "support/InChildProcess.h"
#include "support/RecordingPrompt.h"
#include "support/UsualUmask.h"
#include "support/WidePath.h"

namespace {

using vdtest::TreeState;

using vdtest::W;

// Keeps the requests the executor makes of the main frame's remote operations and gives set answers. It stands
// for no server: nothing is sent, fetched or written.
struct RecordedRequests : vd::RemoteOperations {
    // One batch request as FileSave received it. The items are held in the record itself, so a
    // test can compare them with the caller's list after the call has returned.
    struct Save {
        int pane, mode;
        wxString account, remote, local;
        FileItemList items;
    };
    struct Open {
        wxString account, address, target;
        int mode;
    };
    // Both request methods return this value. True says that the request was accepted, not that a
    // file exists afterwards, so tests using this recorder check paths and requests rather than
    // fetched contents.
    bool answer = true;
    std::vector<Save> saves;
    std::vector<Open> opens;
    // The instance is the installed service for as long as it lives. Its destructor installs
    // nullptr and does not bring back an earlier service, so two instances must not overlap: the
    // end of either would leave none installed. Tests of the case without a service rely on this
    // by closing the block first.
    RecordedRequests() { vd::InstallRemoteOperations(this); }
    ~RecordedRequests() override { vd::InstallRemoteOperations(nullptr); }
    int ChecksumMask(const wxString&, const wxString&) override { return 0; }
    bool FileSave(int pane, const wxString& account, const wxString& remote, const wxString& local, int mode,
                  FileItemList& items) override
    {
        saves.push_back({pane, mode, account, remote, local, items});
        return answer;
    }
    bool FileOpen(const wxString& account, const wxString& address, int mode, const wxString& target,
                  const wxString&, const wxString&, wxString& fetched) override
    {
        opens.push_back({account, address, target, mode});
        // The target is reported as the place where the file landed, although nothing is written
        // there.
        fetched = target;
        return answer;
    }
};

// An executor over a host whose pane 2 is remote: mirrored in dir/mirror, remote folder ftp://host/pub/.
struct RemotePane {
    // The order of these members matters. The executor is built with the address of host and so
    // comes after it, and destruction in reverse order ends the executor first, then the host,
    // then the folder they work on.
    vdtest::TempDir dir;
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m{&host, 1, 0, -1, -1};
    wxString mirror;
    RemotePane()
    {
        vdtest::WriteTree(dir / "a", {{"sub/f.txt", "left"}});
        vdtest::WriteTree(dir / "mirror", {{"sub/f.txt", "old"}});
        // Tests append relative paths straight to this string, so it needs its final slash. The
        // session record below gets the same folder, and the remote folder too, without one, which
        // leaves joining the parts to the executor.
        mirror = W(dir / "mirror") + "/";
        // Without this flag the stub's RemotePaneData returns false and the executor gets no
        // account or remote folder. Index 1 in the arrays is pane 2, as the stub subtracts one
        // from the pane number.
        host.record = true;
        host.remote[1] = true;
        host.remoteData[1] = {"account-2", W(dir / "mirror"), "ftp://host/pub", ""};
        m.SetRoots(W(dir / "a") + "/", mirror, "");
    }
};

// Names of a list's items, folders to create marked "+".
std::vector<std::string> Names(const FileItemList& list)
{
    std::vector<std::string> out;
    // For an upload of sub/f.txt this gives "+sub" and then "sub/f.txt". The order is kept,
    // because a folder has to come before what lies in it.
    for (const korta::FileItem& item : list)
        out.push_back((item.bTryToCreate ? "+" : "") + item.name.utf8_string());
    return out;
}

TEST(FolderOpRemote, AnItemIsListedOnceInTheOrderFirstListed)
{
    // Name and remote folder together decide whether an item is already listed. The same name
    // under another remote folder is a new item, while a different dir flag on the same name and
    // folder is not.
    RemotePane r;
    FileItemList list;
    korta::FileItem first;
    first.name = "a/b.txt";
    first.remotePath = "ftp://host/pub/";
    r.m.AddFTPItemToList(&list, first);
    korta::FileItem again = first;
    // The type is reset so that a write to it would show: adding an item fills in its type from
    // dir, File or Directory, but a duplicate must be turned away before that happens.
    again.type = korta::FileItemType::Unknown;
    again.dir = true;
    r.m.AddFTPItemToList(&list, again);
    EXPECT_EQ(again.type, korta::FileItemType::Unknown) << "a second listing leaves the item alone";
    korta::FileItem elsewhere = first;
    elsewhere.remotePath = "ftp://host/other/";
    korta::FileItem folder;
    folder.name = "a";
    folder.dir = true;
    r.m.AddFTPItemToList(&list, elsewhere);
    r.m.AddFTPItemToList(&list, folder);
    // A null list is accepted and ignored. Of the five calls up to here, the second and this one
    // add nothing, which leaves three items.
    r.m.AddFTPItemToList(nullptr, folder);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].type, korta::FileItemType::File);
    EXPECT_EQ(list[1].remotePath, "ftp://host/other/");
    EXPECT_EQ(list[2].type, korta::FileItemType::Directory);
    // A list emptied by its owner takes the item again.
    list.clear();
    // What counts as already listed must follow the present contents of the list. A memory kept
    // apart from it would drop this item after the clear.
    r.m.AddFTPItemToList(&list, first);
    EXPECT_EQ(list.size(), 1u);
}

TEST(FolderOpRemote, ACopyIntoTheMirrorIsListedForUploadWithTheFoldersOnItsWay)
{
    RemotePane r;
    // The cases share this list and depend on their order. The first adds the folders a and a/b,
    // so the second adds its file alone, and the third shows that a doubled slash is folded before
    // folders are compared. Moving a case changes what the others should add.
    FileItemList list;
    const struct {
        const char* below; // the copy's path below the mirror
        bool folder;
        std::vector<std::string> added;
    } cases[] = {
        {"a/b/c.txt", false, {"+a", "+a/b", "a/b/c.txt"}},
        {"a/b/d.txt", false, {"a/b/d.txt"}},
        {"a//b/e.txt", false, {"a/b/e.txt"}},
        {"x/y", true, {"+x", "x/y"}},
        {"top.txt", false, {"top.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        const std::size_t before = list.size();
        // These are fresh variables for each case because MergeFTPItem takes the paths by
        // reference and can replace them, as it does in no-download mode.
        wxString from = W(r.dir / "a/sub/f.txt"), to = r.mirror + c.below, undo = to;
        EXPECT_FALSE(r.m.MergeFTPItem(c.folder, from, to, "", r.mirror, "", undo, 1, &list, 2, "", ""));
        EXPECT_EQ(to, r.mirror + c.below) << "outside no-download mode the copy goes to the mirror path itself";
        // The slice holds what this case added. Each case adds at least its own item, so back()
        // below has an element, and that last element is the copied item rather than a folder on
        // its way.
        const FileItemList added(list.begin() + static_cast<long>(before), list.end());
        EXPECT_EQ(Names(added), c.added);
        for (const korta::FileItem& item : added) {
            EXPECT_EQ(item.accountId, "account-2");
            EXPECT_EQ(item.localPath, r.mirror);
        }
        EXPECT_EQ(added.back().dir, c.folder);
    }
    // The record names the remote folder without a final slash, yet the first item, a folder made
    // on the way, carries one. The two spellings of the same folder are both expected here.
    EXPECT_EQ(list[0].remotePath, "ftp://host/pub/");
    EXPECT_EQ(list.back().remotePath, "ftp://host/pub") << "an item right below the mirror: no trailing slash";

    // A path that is not below the mirror, or climbs out of it, is not listed; without a list nothing is.
    const std::size_t before = list.size();
    // The second path begins with the full text of the mirror path, so comparing prefixes alone
    // would accept it; the ".." has to be taken into account as well.
    for (const wxString& to : {W(r.dir / "a/elsewhere.txt"), r.mirror + "../escape.txt"}) {
        wxString from = W(r.dir / "a/sub/f.txt"), t = to, undo = to;
        r.m.MergeFTPItem(false, from, t, "", r.mirror, "", undo, 1, &list, 2, "", "");
    }
    wxString from = W(r.dir / "a/sub/f.txt"), to = r.mirror + "n.txt", undo = to;
    EXPECT_FALSE(r.m.MergeFTPItem(false, from, to, "", r.mirror, "", undo, 1, nullptr, 2, "", ""));
    EXPECT_EQ(list.size(), before);
}

TEST(FolderOpRemote, DeletionsAreNamedBelowTheRemoteFolderAndRecorded)
{
    RemotePane r;
    r.host.remoteData[1].sRemoteDir = "ftp://host/pub/";
    FileItemList list;
    // The result tells whether the path was a remote address, not whether the deletion was listed.
    // This call returns false and still adds the first item of the list, so failure cannot be read
    // from the result alone.
    EXPECT_FALSE(r.m.DeleteFTPItem(false, r.mirror + "sub/f.txt", &list, 2)) << "a mirror path is no address";
    EXPECT_TRUE(r.m.DeleteFTPItem(true, "ftp://host/pub/old/", &list, 2));
    // Not below the remote folder, climbing out of the mirror, or with nothing to list it in: not listed.
    EXPECT_FALSE(r.m.DeleteFTPItem(false, "ftp://other/x.txt", &list, 2));
    EXPECT_FALSE(r.m.DeleteFTPItem(false, r.mirror + "../keep.txt", &list, 2));
    // "mirror2" starts with the same letters as the recorded folder "mirror", which has no final
    // slash, so a match has to end at a folder boundary.
    EXPECT_FALSE(r.m.DeleteFTPItem(false, W(r.dir / "mirror2/sub/x.txt"), &list, 2)) << "a sibling of the mirror";
    EXPECT_FALSE(r.m.DeleteFTPItem(false, r.mirror + "sub/g.txt", nullptr, 2));
    EXPECT_FALSE(r.m.DeleteFTPItem(false, r.mirror + "sub/g.txt", &list, 4));
    ASSERT_EQ(Names(list), (std::vector<std::string>{"sub/f.txt", "old"}));
    // Unlike items listed for upload, which carry their remote and local folders, a deletion is
    // identified by its name below the remote folder.
    EXPECT_TRUE(list[0].remotePath.empty());
    EXPECT_TRUE(list[0].localPath.empty());
    EXPECT_EQ(list[1].type, korta::FileItemType::Directory);
    ASSERT_EQ(r.host.remoteDeleted.size(), 2u);
    // The host is given the path as it was passed in, with the final slash of "old/" kept, whereas
    // the list holds the shortened name. The refused calls record nothing, hence two entries.
    EXPECT_EQ(r.host.remoteDeleted[0], std::make_pair(2, r.mirror + "sub/f.txt"));
    EXPECT_EQ(r.host.remoteDeleted[1].second, "ftp://host/pub/old/");
    EXPECT_NE(r.m.m_sMergeStatErrors.Find("outside the remote folder"), wxNOT_FOUND);
}

TEST(FolderOpRemote, RemoteNamesFollowTheDownloadMode)
{
    RemotePane r;
    const struct {
        bool noDownload;
        int pane;
        wxString path, name;
    } cases[] = {
        {false, 2, r.mirror + "sub/f.txt", "ftp://host/pub/sub/f.txt"},
        {false, 2, r.mirror + "f.txt", "ftp://host/pub/f.txt"},
        {false, 2, W(r.dir / "a/f.txt"), ""},
        {false, 4, r.mirror + "f.txt", ""},
        {true, 2, "ftp://host/pub/sub/f.txt/", "ftp://host/pub/sub/f.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.utf8_string());
        r.host.noDownload = c.noDownload;
        // A value set beforehand tells a name that was cleared from one that was left alone. Paths
        // without a remote name must clear it, but a missing session record, checked at the end,
        // leaves it as it was.
        wxString name = "stale";
        r.m.GetFTPRemoteDirName(c.pane, c.path, name);
        EXPECT_EQ(name, c.name);
    }
    r.host.record = false;
    wxString untouched = "kept";
    r.m.GetFTPRemoteDirName(2, r.mirror + "f.txt", untouched);
    EXPECT_EQ(untouched, "kept") << "without a session record";
}

TEST(FolderOpRemote, NoDownloadCopiesFetchTheRemoteSourceAndFailWhenItDoesNotArrive)
{
    RemotePane r;
    r.host.noDownload = true;
    r.host.remote[0] = true;
    r.host.inputs[0] = "ftp://one/src/";
    r.host.inputs[1] = "ftp://host/pub/";
    const wxString source = "ftp://one/src/sub/f.txt";
    {
        SCOPED_TRACE("remote source, local destination");
        RecordedRequests requests;
        wxString from = source, to = W(r.dir / "mirror/sub/f.txt"), undo = to;
        // The destination is local, so there is no list and no upload pane. The result is true
        // because the fetch itself delivers the file to its destination, and the undo path is
        // changed to the remote source.
        EXPECT_TRUE(r.m.MergeFTPItem(false, from, to, "", "", "account-1", undo, 1, nullptr, -1, "", ""));
        EXPECT_FALSE(r.m.RemoteCopyFailed());
        EXPECT_EQ(from, source);
        EXPECT_EQ(undo, source);
        ASSERT_EQ(requests.opens.size(), 1u);
        EXPECT_EQ(requests.opens[0].address, source);
        EXPECT_EQ(requests.opens[0].target, to) << "fetched straight into the destination";
        EXPECT_EQ(requests.opens[0].mode, vd::RemoteOperations::kFetchFile);
    }
    {
        SCOPED_TRACE("folders made on the way to a file fetched into a pane take what a fetch gives folders");
        RecordedRequests requests;
        // The rights checked below depend on the umask, so it is fixed before the folders are
        // made. As the recorder writes nothing, the folders must come from the executor, which
        // prepares the way before or around its request. The expected rights are 0750.
        const vdtest::UsualUmask usual;
        wxString from = source, to = W(r.dir / "mirror/new/deeper/f.txt"), undo = to;
        EXPECT_TRUE(r.m.MergeFTPItem(false, from, to, "", "", "account-1", undo, 1, nullptr, -1, "", ""));
        ASSERT_EQ(requests.opens.size(), 1u);
        using std::filesystem::perms;
        for (const char* folder : {"mirror/new", "mirror/new/deeper"})
            EXPECT_EQ(std::filesystem::status(r.dir / folder).permissions() & perms::mask,
                      perms::owner_all | perms::group_read | perms::group_exec)
                << folder << ": unknown rights give owner and group, less the umask";
    }
    {
        SCOPED_TRACE("remote source and remote destination");
        RecordedRequests requests;
        const wxString sourceMirror = W(r.dir / "m1") + "/";
        FileItemList list;
        wxString from = source, to = "ftp://host/pub/sub/f.txt", undo = to;
        // Both addresses are replaced by mirror paths and the result is false, unlike the direct
        // fetch above. The destination is also put on the upload list, with its folder first.
        EXPECT_FALSE(r.m.MergeFTPItem(false, from, to, sourceMirror, r.mirror, "account-1", undo, 1, &list, 2, "",
                                      ""));
        ASSERT_EQ(requests.opens.size(), 1u);
        EXPECT_EQ(requests.opens[0].target, sourceMirror + "one/src/sub/f.txt") << "into the source's mirror";
        EXPECT_EQ(from, sourceMirror + "one/src/sub/f.txt");
        EXPECT_EQ(to, r.mirror + "sub/f.txt");
        EXPECT_EQ(undo, to);
        EXPECT_EQ(Names(list), (std::vector<std::string>{"+sub", "sub/f.txt"}));
    }
    {
        SCOPED_TRACE("no remote-file service: the source does not arrive and nothing counts as copied");
        vdtest::RecordingPrompt quiet(wxID_OK);
        // The state is taken here because the earlier block made folders in the mirror. Comparing
        // the whole temporary folder afterwards also catches an empty or partial file left at the
        // destination.
        const auto before = TreeState(r.dir.path());
        wxString from = source, to = W(r.dir / "a/fetched.txt"), undo = to;
        EXPECT_EQ(r.m.merge_copy(from, to, "", "", undo, "account-1", 1, nullptr, -1, wxDateTime(), "", ""), 0);
        EXPECT_TRUE(r.m.RemoteCopyFailed());
        EXPECT_EQ(r.m.m_stMergeStatInfo.uiFilesCopied, 0u);
        EXPECT_NE(r.m.m_sMergeStatErrors.Find("could not be fetched from the server"), wxNOT_FOUND);
        EXPECT_EQ(TreeState(r.dir.path()), before);
    }
}

TEST(FolderOpRemote, ABatchIsOneRequestPerPaneAndAFailedOneIsTold)
{
    RemotePane r;
    // This one list, "+sub" and "sub/f.txt", serves every request below. Each case expects the
    // same items again, so sending a list must not empty or alter it.
    FileItemList list;
    wxString from = W(r.dir / "a/sub/f.txt"), to = r.mirror + "sub/f.txt", undo = to;
    r.m.MergeFTPItem(false, from, to, "", r.mirror, "", undo, 1, &list, 2, "", "");
    {
        RecordedRequests requests;
        FileItemList empty;
        // Having nothing to send counts as success and makes no request. A pane of -1 gives the
        // same result even though this list has items.
        EXPECT_TRUE(r.m.UploadListToFTP(&list, -1, true)) << "a list the run never used";
        EXPECT_TRUE(r.m.UploadListToFTP(&empty, 2, true));
        EXPECT_TRUE(r.m.UploadListToFTP(nullptr, 2, true));
        EXPECT_TRUE(requests.saves.empty());

        const struct {
            const char* name;
            wxString remoteDir, remoteFile;
            bool merge;
            wxString sent;
            int mode;
        } cases[] = {
            {"an upload", "ftp://host/pub", "", true, "ftp://host/pub/", vd::RemoteOperations::kUpload},
            {"a deletion", "ftp://host/pub/", "", false, "ftp://host/pub/", vd::RemoteOperations::kDelete},
            {"two slashes, a backslash and a slash", "//\\/", "", true, "/", vd::RemoteOperations::kUpload},
            {"the remote file standing in for the folder", "", "ftp://host/f\\g", true, "ftp://host/f/g/",
             vd::RemoteOperations::kUpload},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            r.host.remoteData[1].sRemoteDir = c.remoteDir;
            r.host.remoteData[1].sRemoteFile = c.remoteFile;
            requests.saves.clear();
            EXPECT_TRUE(r.m.UploadListToFTP(&list, 2, c.merge));
            ASSERT_EQ(requests.saves.size(), 1u);
            const RecordedRequests::Save& s = requests.saves[0];
            EXPECT_EQ(s.pane, 2);
            EXPECT_EQ(s.mode, c.mode);
            EXPECT_EQ(s.account, "account-2");
            EXPECT_EQ(s.remote, c.sent);
            EXPECT_EQ(s.local, r.mirror);
            EXPECT_EQ(Names(s.items), (std::vector<std::string>{"+sub", "sub/f.txt"}));
        }
        EXPECT_TRUE(r.m.m_sMergeStatErrors.empty());
    }
    // No remote-file service, or no account to send with: the server is not changed, and each item says so.
    EXPECT_FALSE(r.m.UploadListToFTP(&list, 2, true));
    EXPECT_NE(r.m.m_sMergeStatErrors.Find("Not written to the server: sub/f.txt (the server could not be reached)"),
              wxNOT_FOUND);
    // The blank and bracket after "sub" matter: they would match a message about the folder
    // itself, but not the expected one about sub/f.txt.
    EXPECT_EQ(r.m.m_sMergeStatErrors.Find("Not written to the server: sub ("), wxNOT_FOUND)
        << "folders on the way are not items of their own";
    r.host.remoteData[1].sAccountID.clear();
    // The service is installed again, so the failure must come from the empty account. It has to
    // be found before any request is made, and the message gives that reason instead of an
    // unreachable server.
    RecordedRequests requests;
    EXPECT_FALSE(r.m.UploadListToFTP(&list, 2, false));
    EXPECT_TRUE(requests.saves.empty());
    EXPECT_NE(r.m.m_sMergeStatErrors.Find("Not deleted on the server: sub/f.txt (no remote account)"), wxNOT_FOUND);
}

// An upload and a fetch with the transfer module missing from `missing`: both failures give it as the reason.
void UploadAndFetchWithTheModuleMissing(const std::filesystem::path& missing)
{
    // This has to come before the executor first needs the transfer library, since the path has no
    // effect once the library has been set up.
    korta::NetManager::UseTransferModuleForTests(W(missing / "libvd_transfer.so"));
    RemotePane r;
    // A service that answers true is installed, so both failures below must come from the module
    // and not from a missing service.
    RecordedRequests requests;
    // The text stops after the path with its brackets still open, so the tests fix the reason and
    // the file it names but not the details that follow.
    const wxString why = "(the transfer module cannot be used (" + W(missing / "libvd_transfer.so");
    FileItemList list;
    wxString from = W(r.dir / "a/sub/f.txt"), to = r.mirror + "sub/f.txt", undo = to;
    r.m.MergeFTPItem(false, from, to, "", r.mirror, "", undo, 1, &list, 2, "", "");
    EXPECT_FALSE(r.m.UploadListToFTP(&list, 2, true));
    EXPECT_NE(r.m.m_sMergeStatErrors.Find("Not written to the server: sub/f.txt " + why), wxNOT_FOUND)
        << r.m.m_sMergeStatErrors;

    // From here the same executor runs in no-download mode with a remote source, to reach the
    // fetch after the upload. Its error text still holds the upload's message, so the check below
    // looks for the wording of the fetch.
    r.host.noDownload = true;
    r.host.remote[0] = true;
    r.host.inputs[0] = "ftp://one/src/";
    r.host.inputs[1] = "ftp://host/pub/";
    vdtest::RecordingPrompt quiet(wxID_OK);
    wxString source = "ftp://one/src/sub/f.txt", into = W(r.dir / "a/fetched.txt"), undone = into;
    EXPECT_EQ(r.m.merge_copy(source, into, "", "", undone, "account-1", 1, nullptr, -1, wxDateTime(), "", ""), 0);
    EXPECT_TRUE(r.m.RemoteCopyFailed());
    EXPECT_NE(r.m.m_sMergeStatErrors.Find("could not be fetched from the server " + why), wxNOT_FOUND)
        << r.m.m_sMergeStatErrors;
    EXPECT_TRUE(requests.saves.empty() && requests.opens.empty()) << "no request reached the service";
}

TEST(FolderOpRemote, ATransferModuleThatCannotBeUsedIsTheReasonGiven)
{
    vdtest::TempDir missing;
    // The transfer library is set up once a process: a child finds it untried.
    EXPECT_IN_CHILD_PROCESS(UploadAndFetchWithTheModuleMissing(missing.path()));
}

// A row of sub/f.txt on both sides under a parent row, for the runs.
struct Rows {
    directory_result_file_data parent, row;
    std::wstring name = L"f.txt";
    explicit Rows(std::uint64_t status)
    {
        row.pParent = &parent;
        row.dwStatus = status;
        // The row borrows the buffer of name, and name is destroyed before row because it is
        // declared after it. The destructor therefore clears both pointers first, so that the
        // row's own destruction finds none into that buffer.
        row.ptsFileName1 = row.ptsFileName2 = name.data();
    }
    ~Rows() { row.ptsFileName1 = row.ptsFileName2 = nullptr; }
};

TEST(FolderOpRemote, RunsIntoARemotePaneWriteTheMirrorAndTellWhatTheServerDidNotGet)
{
    {
        SCOPED_TRACE("a merge into a mirrored pane");
        RemotePane r;
        Rows rows(3 | (std::uint64_t(1) << vd::folderstatus::kContentDiff));
        MergeData* last = nullptr;
        r.m.AddDataToMergeList(W(r.dir / "a/sub"), r.mirror + "sub", "", "", &rows.row, 1, 1, &last, 0);
        r.m.m_iFTP2 = 2;
        int updated = 0;
        // No service is installed, so the local half of the merge succeeds and the upload half
        // fails. The mirror keeps the copy and its undo record, and the host is asked to compare
        // again because the server still has the old file.
        r.m.merge(0, updated, nullptr);
        EXPECT_EQ(vdtest::readBytes(r.dir / "mirror/sub/f.txt"), "left") << "the mirror takes the copy";
        EXPECT_EQ(vdtest::readBytes(r.dir / "a/sub/f.txt"), "left");
        EXPECT_NE(r.m.m_sMergeStatErrors.Find("Not written to the server: sub/f.txt"), wxNOT_FOUND);
        EXPECT_TRUE(r.host.recompare) << "the panes are compared afresh, not shown as merged";
        ASSERT_EQ(r.host.undo.size(), 1u);
    }
    {
        SCOPED_TRACE("a delete on a pane shown by remote address");
        RemotePane r;
        r.host.noDownload = true;
        r.host.remoteData[1].sRemoteDir = "ftp://host/pub/";
        r.m.SetRoots(W(r.dir / "a") + "/", "ftp://host/pub/", "");
        const auto before = TreeState(r.dir.path());
        Rows rows(2);
        // The row now has a name on the second side alone, matching a delete that is asked for
        // pane 2.
        rows.row.ptsFileName1 = nullptr;
        r.m.AddDataToDeleteList(W(r.dir / "a/sub"), "ftp://host/pub/sub", nullptr, -1, 2, -1, &rows.row, nullptr, 0);
        // One answer is queued with its delete type. With an empty queue the stub would answer
        // Cancel and the run would not get as far as the server.
        r.host.deleteAnswers = {{1, 1}};
        // The start value is one the run is not expected to give, so the final check for 0 proves
        // that the run wrote it.
        int updated = 0, updateResult = -7;
        r.m.delete_files_or_folders(updated, 0, updateResult, 0, nullptr);
        ASSERT_EQ(r.host.deleteAsked.size(), 1u);
        EXPECT_EQ(r.host.deleteAsked[0][1], "ftp://host/pub/sub/f.txt") << "the prompt shows the remote name";
        EXPECT_EQ(TreeState(r.dir.path()), before) << "nothing local is touched";
        EXPECT_EQ(r.m.m_stMergeStatInfo.uiFilesDeleted, 0u) << "the server kept it";
        EXPECT_NE(r.m.m_sMergeStatErrors.Find("Not deleted on the server: sub/f.txt"), wxNOT_FOUND);
        EXPECT_EQ(updateResult, 0);
        EXPECT_TRUE(r.host.recompare);
    }
}

} // namespace
