// The remote library's temporary folder: the one it is given when usable, else a private one of its own, which
// alone is the library's to delete. The transfer library: left unloaded until the first remote request, then set
// up for every thread that asks, released and closed at exit; a module that cannot be used is told and given as
// the reason of every request that fails.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <wx/log.h>
#include <wx/utils.h>

#include "foundation/paths/ProgramPaths.h"
#include "net/NetManager.h"
#include "net/TransferModuleApi.h"
#include "net/RemoteOperations.h"
#include "support/InChildProcess.h"
#include "support/ScopedEnv.h"
#include "support/TestDirs.h"
#include "support/TempDir.h"
#include "support/LibraryMapped.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// Both the folder and the release are the process's own: in a child, so the tests after this one find the
// library set up and their folder in place.
TEST(NetManager, TakesAUsableFolderOrMakesAPrivateOne)
{
    EXPECT_IN_CHILD_PROCESS({
        TempDir tmp;
        const ScopedEnv tmpEnv("TMPDIR", tmp.path().string());
        TempDir given;
        ASSERT_TRUE(korta::NetManager::ClassInit(given.path().string()));
        EXPECT_EQ(korta::NetManager::GetTempPath(false), wxString(given.path().string()));
        EXPECT_EQ(korta::NetManager::GetTempPath(true), wxString(given.path().string() + "/"));
        EXPECT_FALSE(korta::NetManager::OwnsTempPath());

        for (const std::string& unusable :
             {std::string(), (tmp / "missing").string(), tmp.write("file", "x").string()}) {
            ASSERT_TRUE(korta::NetManager::ClassInit(unusable)) << unusable;
            const fs::path made = korta::NetManager::GetTempPath(false).ToStdString();
            EXPECT_EQ(made.parent_path(), tmp.path()) << unusable;
            EXPECT_TRUE(korta::NetManager::OwnsTempPath()) << unusable;
            struct stat st {};
            ASSERT_EQ(::stat(made.c_str(), &st), 0) << unusable;
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0700u) << "remote copies are for this user alone";
            // A new UUID, then the process id and the login name.
            const std::string tail = std::to_string(::getpid()) + wxGetUserId().ToStdString();
            const std::string name = made.filename().string();
            EXPECT_EQ(name.size(), 36 + tail.size());
            EXPECT_EQ(name.substr(36), tail);
            fs::remove(made);
        }

        // One private folder a process: a second set-up keeps it, a usable folder given later replaces it, and
        // the release at exit takes it with what was copied there. The given folder is never the library's.
        ASSERT_TRUE(korta::NetManager::ClassInit(wxString()));
        const fs::path first = korta::NetManager::GetTempPath(false).ToStdString();
        std::ofstream(first / "copy.txt") << "remote\n";
        ASSERT_TRUE(korta::NetManager::ClassInit(wxString()));
        EXPECT_EQ(fs::path(korta::NetManager::GetTempPath(false).ToStdString()), first);
        // The top of the temporary folder: the given folder, the file made above and what the library made.
        const auto top = [&] {
            std::vector<std::string> names;
            for (const fs::directory_entry& e : fs::directory_iterator(tmp.path()))
                if (e.path() != given.path() && e.path().filename() != "file")
                    names.push_back(e.path().filename().string());
            return names;
        };
        EXPECT_EQ(top(), std::vector<std::string>{first.filename().string()});
        // Its own folder given back is kept, with what was copied there.
        ASSERT_TRUE(korta::NetManager::ClassInit(korta::NetManager::GetTempPath(false)));
        EXPECT_TRUE(fs::exists(first / "copy.txt"));
        EXPECT_TRUE(korta::NetManager::OwnsTempPath());
        ASSERT_TRUE(korta::NetManager::ClassInit(given.path().string()));
        EXPECT_FALSE(fs::exists(first)) << "a folder the library made is not left when it takes another";
        EXPECT_FALSE(korta::NetManager::OwnsTempPath());

        ASSERT_TRUE(korta::NetManager::ClassInit(wxString()));
        const fs::path second = korta::NetManager::GetTempPath(false).ToStdString();
        std::ofstream(second / "copy.txt") << "remote\n";
        EXPECT_TRUE(korta::NetManager::ClassCleanup());
        EXPECT_FALSE(fs::exists(second)) << "a normal exit leaves no private folder behind";
        EXPECT_EQ(top(), std::vector<std::string>{});
        EXPECT_TRUE(fs::is_directory(given.path()));
        // Released once, and safe to release again at a second exit path.
        EXPECT_TRUE(korta::NetManager::ClassCleanup());
    });
}

// Whether the transfer module is mapped into this process.
bool TransferModuleLoaded() { return LibraryMapped(vd::ModulePath("libvd_transfer.so").ToStdString()); }

// Stands for an installed remote-file service; answers 7 for every server.
struct SomeService : vd::RemoteOperations {
    int ChecksumMask(const wxString&, const wxString&) override { return 7; }
    bool FileSave(int, const wxString&, const wxString&, const wxString&, int, FileItemList&) override
    {
        return true;
    }
    bool FileOpen(const wxString&, const wxString&, int, const wxString&, const wxString&, const wxString&,
                  wxString&) override
    {
        return true;
    }
};

// Keeps the errors the program logs.
struct LoggedErrors : wxLog {
    std::vector<wxString> errors;
    wxLog* before = wxLog::SetActiveTarget(this);
    ~LoggedErrors() override { wxLog::SetActiveTarget(before); }
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level == wxLOG_Error)
            errors.push_back(text);
    }
};

// The library is set up once a process and stays closed after its release: the walk runs in a child process,
// which finds it untouched whatever the tests before did in this one.
TEST(TransferLibrary, LoadedAtTheFirstRequestReadyForEveryThreadClosedAtExit)
{
    ASSERT_TRUE(std::filesystem::exists(vd::ModulePath("libvd_transfer.so").ToStdString()))
        << vd::ModulePath("libvd_transfer.so");
    TempDir folder;
    EXPECT_IN_CHILD_PROCESS({
        EXPECT_TRUE(korta::NetManager::ClassInit(folder.path().string()));
        EXPECT_FALSE(TransferModuleLoaded()) << "the start-up must not pay for the transfer library";
        // With no service installed no request can reach a server, and nothing needs the library.
        EXPECT_EQ(vd::GetRemoteOperations().ChecksumMask("a", "ftp://h/"), 0);
        EXPECT_FALSE(TransferModuleLoaded());

        SomeService service;
        vd::InstallRemoteOperations(&service);
        // Requests from several workers at once: each reaches the service, and only once the library is set up.
        std::atomic<int> reached{0};
        std::vector<std::thread> workers;
        for (int i = 0; i < 8; ++i)
            workers.emplace_back(
                [&] { reached += vd::GetRemoteOperations().ChecksumMask("a", "ftp://h/") == 7 ? 1 : 0; });
        for (std::thread& t : workers)
            t.join();
        EXPECT_EQ(reached.load(), 8);
        EXPECT_TRUE(TransferModuleLoaded()) << "a request set the library up";
        EXPECT_TRUE(korta::NetManager::TransferReady());
        EXPECT_TRUE(korta::NetManager::TransferProblem().empty());

        EXPECT_TRUE(korta::NetManager::ClassCleanup());
        EXPECT_TRUE(korta::NetManager::ClassCleanup());
        // A worker still running after the release neither sets the library up again nor reaches a server.
        EXPECT_FALSE(korta::NetManager::TransferReady());
        EXPECT_EQ(vd::GetRemoteOperations().ChecksumMask("a", "ftp://h/"), 0);
        vd::InstallRemoteOperations(nullptr);
    });
}

// A module that cannot be used is found at the first set-up of a process: each case runs in a child of its own.
TEST(TransferLibrary, AMissingOrStaleModuleIsGivenAsTheReasonAndLoggedNowhere)
{
    TempDir dir;
    const struct {
        const char* name;
        std::string module;
        wxString why;
    } cases[] = {
        {"missing", (dir / "libvd_transfer.so").string(),
         wxString((dir / "libvd_transfer.so").string()) + ": cannot open shared object file"},
        {"stale", vdtest::BinaryDir() + "/tests/libvd_stale_transfer.so",
         wxString::Format(": version %d expected, %d found", vd::kTransferModuleVersion,
                          vd::kTransferModuleVersion + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_IN_CHILD_PROCESS({
            korta::NetManager::UseTransferModuleForTests(c.module);
            LoggedErrors log;
            SomeService service;
            vd::InstallRemoteOperations(&service);
            EXPECT_EQ(vd::GetRemoteOperations().ChecksumMask("a", "ftp://h/"), 0) << "no request reaches it";
            EXPECT_EQ(vd::GetRemoteOperations().ChecksumMask("a", "ftp://h/"), 0);
            vd::InstallRemoteOperations(nullptr);
            const wxString problem = korta::NetManager::TransferProblem();
            EXPECT_NE(problem.Find(c.why), wxNOT_FOUND) << problem;
            EXPECT_EQ(vd::FailedRequestReason(), problem);
            // The library shows nothing: the reason reaches the user in the message of each request that fails.
            EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        });
    }
}

} // namespace
} // namespace vdtest
