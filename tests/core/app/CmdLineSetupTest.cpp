// ProcessParameter: what a parsed command line asks of the session it sets up, and what it records there.
#include <algorithm>
#include <thread>

#include <gtest/gtest.h>

#include "CmdLineFixture.h"
#include "app/SessionOpener.h"
#include "app/StartupSession.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "support/ConfigHome.h"
#include "support/RecordingPrompt.h"

namespace {

using vdtest::CmdLineTree;

struct SetupRun {
    CmdLineTree tree;
    vdCmdLineAppState app;
    CCmdLineProcessor processor{&app};
    RecordedSessions sessions;

    RecordingSession& Run(const std::vector<std::string>& args)
    {
        EXPECT_EQ(vdtest::ParseArgs(processor, args, tree.dir().path().string()), 0);
        EXPECT_TRUE(InitStartupSession(processor, sessions, true));
        return *sessions.Sessions().back();
    }
    std::wstring P(const std::string& name) const { return wxString::FromUTF8(tree / name).ToStdWstring(); }
};

TEST(CmdLineSetup, TextSessionLoadsBothPanes)
{
    SetupRun s;
    RecordingSession& session = s.Run({"text.txt", "text2.txt"});
    const vdSessionDetails& d = *session.GetSessionDetails();
    EXPECT_EQ(session.GetCompareMode(), 3);
    EXPECT_EQ(d.GetFileName(1), s.P("text.txt"));
    EXPECT_EQ(d.GetFileName(2), s.P("text2.txt"));
    EXPECT_TRUE(d.IsFileNameSet(1) && d.IsFileNameSet(2));
    EXPECT_GT(d.m_tFileDate[0], 0);
    const std::vector<std::wstring> want = {L"command 30075", L"address 1 " + s.P("text.txt"),
                                            L"address 2 " + s.P("text2.txt"), L"caption", L"caption"};
    EXPECT_EQ(session.Requests(), want);
}

// A file of NULs beside a text file is no text compare with a side alone: both go to a binary session, each in
// the pane its place on the line gives it. A binary session has two panes: a third input is told as left out.
TEST(CmdLineSetup, ATextFileBesideABinaryOneMakesABinarySessionOfBoth)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"text.txt", "binary2.bin"}, std::vector<std::string>{"binary2.bin", "text.txt"},
          std::vector<std::string>{"text.txt", "binary.bin", "binary2.bin"}}) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        SetupRun s;
        RecordingSession& session = s.Run(args);
        const vdSessionDetails& d = *session.GetSessionDetails();
        EXPECT_EQ(session.GetCompareMode(), VD_MODE_BINARY_FAST);
        EXPECT_EQ(d.GetFileName(1), s.P(args[0]));
        EXPECT_EQ(d.GetFileName(2), s.P(args[1]));
        EXPECT_TRUE(d.IsFileNameSet(1) && d.IsFileNameSet(2));
        const auto& r = session.Requests();
        // Told as left out, never as a file that could not be opened.
        const auto told = [&](const std::wstring& request) { return request.rfind(L"cannot open", 0) == 0; };
        const std::wstring notice =
            L"left out " + s.P(args.back()) + L": The session compares 2 files: this one is left out";
        EXPECT_EQ(std::count(r.begin(), r.end(), notice), args.size() == 3 ? 1 : 0);
        EXPECT_EQ(std::count_if(r.begin(), r.end(), told), 0);
    }
}

// Each input keeps the pane it was named for; one that cannot be read keeps its name in that pane's box, is not
// loaded, and its notice carries the system's reason. The kernel's write-only settings cannot be read even by root,
// as a file of mode 000 cannot by anyone else.
TEST(CmdLineSetup, EachInputKeepsItsPaneAndOneThatCannotBeReadIsReportedWithItsReason)
{
    const std::string unreadable = "/proc/sys/vm/drop_caches";
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int loaded;           // the pane that holds text.txt
        int refused;          // the pane whose input is refused
        std::string reason;   // what the notice says of it
    };
    const Row rows[] = {
        {"missing second file", {"text.txt", "missing.txt"}, 1, 2, "No such file or directory"},
        {"missing first file", {"missing.txt", "text.txt"}, 2, 1, "No such file or directory"},
        {"folder as second file", {"text.txt", "folder"}, 1, 2, "Is a directory"},
        {"folder as first file", {"folder", "text.txt"}, 2, 1, "Is a directory"},
        {"unreadable second file", {"text.txt", unreadable}, 1, 2, "Permission denied"},
        {"text switch and a missing file", {"-t", "text.txt", "missing.txt"}, 1, 2, "No such file or directory"},
    };
    for (const Row& row : rows) {
        SetupRun s;
        RecordingSession& session = s.Run(row.args);
        const vdSessionDetails& d = *session.GetSessionDetails();
        const std::string refusedArg = row.args[row.args.size() - (row.refused == 1 ? 2 : 1)];
        const std::wstring refused =
            refusedArg.front() == '/' ? wxString::FromUTF8(refusedArg).ToStdWstring() : s.P(refusedArg);
        EXPECT_EQ(session.GetCompareMode(), 3) << row.name;
        EXPECT_EQ(d.GetFileName(row.loaded), s.P("text.txt")) << row.name;
        EXPECT_TRUE(d.IsFileNameSet(row.loaded)) << row.name;
        EXPECT_EQ(d.GetFileName(row.refused), L"") << row.name;
        EXPECT_FALSE(d.IsFileNameSet(row.refused)) << row.name;
        EXPECT_EQ(session.AddressText(row.loaded), s.P("text.txt")) << row.name;
        EXPECT_EQ(session.AddressText(row.refused), refused) << row.name;
        const auto& r = session.Requests();
        const std::wstring notice = L"cannot open " + refused + L": " + wxString(row.reason).ToStdWstring();
        EXPECT_EQ(std::count(r.begin(), r.end(), notice), 1) << row.name;
    }
}

// A server's file or a web page is fetched when the session compares: its address goes to the pane as typed, with
// no date, and is not refused for missing here.
TEST(CmdLineSetup, RemoteFilesAndPagesKeepTheirAddressesBesideALocalFile)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
    } rows[] = {
        {"two FTP files", {"ftp://127.0.0.1:2121/a.txt", "ftp://127.0.0.1:2121/dir/b.txt"}},
        {"a local file and an SFTP file", {"text.txt", "sftp://127.0.0.1:2222/home/b.txt"}},
        {"an SFTP file and a local file with the text switch", {"-t", "sftp://127.0.0.1/b.txt", "text.txt"}},
        {"a web page and a local file", {"http://127.0.0.1:8080/a.html", "text.txt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetupRun s;
        RecordingSession& session = s.Run(row.args);
        const vdSessionDetails& d = *session.GetSessionDetails();
        EXPECT_EQ(session.GetCompareMode(), 3);
        const std::size_t first = row.args.front() == "-t" ? 1 : 0;
        for (int pane = 1; pane <= 2; ++pane) {
            const std::string& arg = row.args[first + static_cast<std::size_t>(pane) - 1];
            const bool remote = arg.find("://") != std::string::npos;
            const std::wstring expected = remote ? wxString::FromUTF8(arg).ToStdWstring() : s.P(arg);
            EXPECT_EQ(d.GetFileName(pane), expected) << pane;
            EXPECT_TRUE(d.IsFileNameSet(pane)) << pane;
            EXPECT_EQ(session.AddressText(pane), expected) << pane;
            const auto slot = static_cast<std::size_t>(pane) - 1;
            if (remote) {
                EXPECT_EQ(d.m_tFileDate[slot], 0) << pane;
            }
            // A server's file is compared through its fetched copy; a page is fetched as such.
            EXPECT_EQ(d.m_bFTPFile[slot], arg.rfind("ftp", 0) == 0 || arg.rfind("sftp", 0) == 0) << pane;
        }
        for (const std::wstring& r : session.Requests())
            EXPECT_EQ(r.rfind(L"cannot open", 0), std::wstring::npos) << r;
    }
}

TEST(CmdLineSetup, NoticeOfMissingFileFollowsTheSetting)
{
    SetupRun s;
    s.app.m_AddressBarFileNotExist = false;
    RecordingSession& session = s.Run({"-t", "text.txt", "missing.txt"});
    for (const std::wstring& r : session.Requests())
        EXPECT_EQ(r.rfind(L"cannot open", 0), std::wstring::npos) << r;
}

TEST(CmdLineSetup, PrecedenceOfRepeatedChoices)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int method, layout, forceText;
    };
    const Row rows[] = {
        {"dmb then dms gives smart", {"-dmb", "-dms", "folder", "folder2"}, 2, -1, -1},
        {"dms then dmb gives smart too", {"-dms", "-dmb", "folder", "folder2"}, 2, -1, -1},
        {"dmf alone", {"-dmf", "folder", "folder2"}, 1, -1, -1},
        {"vert then horz ends horizontal", {"-vert", "-horz", "text.txt", "text2.txt"}, -1, 1, -1},
        {"vert alone", {"-vert", "binary.bin", "binary2.bin"}, -1, 0, -1},
        {"folders keep their layout", {"-horz", "folder", "folder2"}, -1, -1, -1},
        {"ft wins over fb", {"-fb", "-ft", "text.txt", "text2.txt"}, -1, -1, 1},
        {"fb alone", {"-fb", "text.txt", "text2.txt"}, -1, -1, 0},
    };
    for (const Row& row : rows) {
        SetupRun s;
        RecordingSession& session = s.Run(row.args);
        EXPECT_EQ(session.FolderMethod(), row.method) << row.name;
        EXPECT_EQ(session.Layout(), row.layout) << row.name;
        EXPECT_EQ(s.app.m_ForceLoadFilesinTextMode, row.forceText) << row.name;
    }
}

TEST(CmdLineSetup, IgnoreOptionsAfterReset)
{
    SetupRun s;
    RecordingSession& session = s.Run({"-rio", "-i", "-b", "-B", "-lt", "text.txt", "text2.txt"});
    const stTMSIgnoreOptions& o = session.GetSessionDetails()->m_stTMSIgnoreOptions;
    EXPECT_EQ(o.m_bIgnoreCase, 1);
    EXPECT_EQ(o.m_bIgnoreWSpace, 1);
    EXPECT_EQ(o.m_bIgnoreBlankLines, 1);
    EXPECT_EQ(o.m_bIgnoreLineTermDiffs, 1);
    const auto& r = session.Requests();
    EXPECT_NE(std::find(r.begin(), r.end(), L"reset ignore"), r.end());
}

TEST(CmdLineSetup, ShowFiltersAreSetAndQueued)
{
    SetupRun s;
    RecordingSession& session = s.Run({"-ne", "-a", "text.txt", "text2.txt"});
    EXPECT_EQ(session.GetShowMode(), 1); // all first, then differences
    const auto& r = session.Requests();
    const auto all = std::find(r.begin(), r.end(), L"queued 30032");
    const auto diff = std::find(r.begin(), r.end(), L"queued 30033");
    ASSERT_NE(all, r.end());
    ASSERT_NE(diff, r.end());
    EXPECT_LT(all, diff);
}

TEST(CmdLineSetup, OutputFilesRunWithoutWindowAndKeepTheirName)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        bool append;
        const char* file;
    };
    const Row rows[] = {
        {"text output", {"-o", "out.txt", "text.txt", "text2.txt"}, false, "out.txt"},
        {"appended output", {"-op", "log.txt", "text.txt", "text2.txt"}, true, "log.txt"},
        {"binary output keeps its name", {"-p", "-o", "bin.txt", "binary.bin", "binary2.bin"}, false, "bin.txt"},
    };
    for (const Row& row : rows) {
        SetupRun s;
        const vdSessionDetails& d = *s.Run(row.args).GetSessionDetails();
        EXPECT_TRUE(s.app.m_bDoNotShowApp) << row.name;
        EXPECT_EQ(d.m_iOutput, 1) << row.name;
        EXPECT_EQ(d.m_bOutResultAppendMode, row.append) << row.name;
        EXPECT_EQ(d.m_sOutputFile, s.P(row.file)) << row.name;
        EXPECT_EQ(d.m_nOutPutShowModes, 0) << row.name;
    }
}

TEST(CmdLineSetup, QuickCheckAndReadOnlyMergeFillTheRecord)
{
    SetupRun s;
    const vdSessionDetails& q = *s.Run({"-qc", "text.txt", "text2.txt"}).GetSessionDetails();
    EXPECT_TRUE(q.m_bQuickCompare);
    EXPECT_EQ(q.GetFileName(2), s.P("text2.txt"));

    SetupRun r;
    RecordingSession& merge = r.Run({"-rom", "text.txt", "text2.txt", "merged.txt"});
    const vdSessionDetails& m = *merge.GetSessionDetails();
    EXPECT_EQ(m.m_btReadOnlyMerge, 2);
    EXPECT_EQ(m.m_sFileNameRO, r.P("merged.txt"));
    EXPECT_EQ(merge.AddressText(1), r.P("merged.txt"));
    EXPECT_EQ(merge.GetCompareMode(), 3);
    for (const std::wstring& request : merge.Requests())
        EXPECT_EQ(request.find(L"left out"), std::wstring::npos) << "the result is no input left out: " << request;
}

TEST(CmdLineSetup, TitlesByMode)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::wstring address1; // empty: expect the first input's path
        bool title3Shown;
    };
    const Row rows[] = {
        {"text panes keep showing paths", {"-title1", "Mine", "-title2", "Theirs", "text.txt", "text2.txt"}, L"", false},
        {"binary panes show the title", {"-p", "-title1", "Mine", "-title2", "Theirs", "binary.bin", "binary2.bin"},
         L"Mine", false},
        {"three-way folders show the third", {"-title1", "Mine", "-title2", "Theirs", "-title3", "Base", "folder",
                                              "folder2", "folder3"}, L"Mine", true},
    };
    for (const Row& row : rows) {
        SetupRun s;
        RecordingSession& session = s.Run(row.args);
        const vdSessionDetails& d = *session.GetSessionDetails();
        EXPECT_EQ(d.GetAlias(1), L"Mine") << row.name;
        EXPECT_EQ(d.GetAlias(2), L"Theirs") << row.name;
        EXPECT_TRUE(d.IsAliasSet(1) && d.IsAliasSet(2)) << row.name;
        const std::wstring want1 = row.address1.empty() ? d.GetFileName(1) : row.address1;
        EXPECT_EQ(session.AddressText(1), want1) << row.name;
        EXPECT_EQ(session.AddressText(3) == L"Base", row.title3Shown) << row.name;
    }
}

TEST(CmdLineSetup, RecursiveFolderCompareBecomesTheDefault)
{
    SetupRun s;
    RecordingSession& session = s.Run({"-r", "folder", "folder2"});
    EXPECT_TRUE(session.Recursive());
    EXPECT_EQ(s.app.m_FolderCompareRecursiveMode, 1);
    EXPECT_EQ(session.GetSessionDetails()->GetFileName(2), s.P("folder2"));
}

// A server's folder given with a folder switch is a side of the folder session, listed when it compares; dropped,
// it left its pane empty without a word.
TEST(CmdLineSetup, RemoteFoldersAreSidesOfAFolderSession)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        int mode;
    } rows[] = {
        {"an FTP folder on the right", {"-d", "folder", "ftp://127.0.0.1:2121/dir/"}, VD_MODE_FOLDER},
        {"an SFTP folder on the left", {"-d", "sftp://127.0.0.1:2222/home/", "folder"}, VD_MODE_FOLDER},
        {"a server's folder as the third of three", {"-w", "folder", "folder2", "ftp://127.0.0.1/base/"},
         VD_MODE_FOLDER_3WAY},
        {"a server's folder to synchronise with", {"-s", "folder", "ftp://127.0.0.1/mirror/"}, VD_MODE_FOLDER_SYNC},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetupRun s;
        RecordingSession& session = s.Run(row.args);
        const vdSessionDetails& d = *session.GetSessionDetails();
        EXPECT_EQ(session.GetCompareMode(), row.mode);
        for (std::size_t i = 1; i < row.args.size(); ++i) {
            const int pane = static_cast<int>(i);
            const std::string& arg = row.args[i];
            const bool remote = arg.find("://") != std::string::npos;
            const std::wstring expected = remote ? wxString::FromUTF8(arg).ToStdWstring() : s.P(arg);
            EXPECT_EQ(d.GetFileName(pane), expected) << pane;
            EXPECT_EQ(session.AddressText(pane), expected) << pane;
            if (remote) {
                EXPECT_EQ(d.m_tFileDate[vd::ZeroBasedOf(pane)], 0) << pane;
            }
        }
    }
}

// A command line handed over to the running program stores its defaults at once, for the sessions opened after
// it, and only once: a later command line without the switch leaves the setting as the user then has it.
using CmdLineHandOverDefaults = vdtest::ConfigHome;
TEST_F(CmdLineHandOverDefaults, AreStoredOnceForTheSessionsAfterIt)
{
    SetupRun s;
    int lastMode = 0;
    const auto handOver = [&](const std::vector<std::string>& args) {
        std::vector<wxString> wide;
        for (const std::string& a : args)
            wide.push_back(wxString::FromUTF8(a));
        const std::size_t before = s.sessions.Sessions().size();
        HandleInstanceRequest(BuildInstanceRequest(wide, false, wxString::FromUTF8(s.tree.dir().path().string())),
                              s.processor, s.sessions, lastMode);
        EXPECT_EQ(s.sessions.Sessions().size(), before + 1);
    };
    Config().SetFolderCompareRecursiveMode(false);
    Config().SetForceLoadFilesinTextMode(false);
    handOver({"-r", "-ft", "folder", "folder2"});
    EXPECT_TRUE(Config().FolderCompareRecursiveMode());
    EXPECT_TRUE(Config().ForceLoadFilesinTextMode());
    Config().SetFolderCompareRecursiveMode(false);
    handOver({"-s", "folder", "folder2"});
    EXPECT_FALSE(Config().FolderCompareRecursiveMode());
    EXPECT_TRUE(Config().ForceLoadFilesinTextMode());
}

// A worker sets a session up from a command line of its own (taking one side of a conflict): whatever the line
// asks, the configuration is not written from that thread.
TEST_F(CmdLineHandOverDefaults, AreNotStoredFromAWorker)
{
    Config().SetFolderCompareRecursiveMode(false);
    Config().SetForceLoadFilesinTextMode(false);
    SetupRun s;
    ASSERT_EQ(vdtest::ParseArgs(s.processor, {"-r", "-ft", "folder", "folder2"}, s.tree.dir().path().string()), 0);
    std::thread worker([&s] { InitStartupSession(s.processor, s.sessions, false); });
    worker.join();
    ASSERT_EQ(s.sessions.Sessions().size(), 1u);
    EXPECT_FALSE(Config().FolderCompareRecursiveMode());
    EXPECT_FALSE(Config().ForceLoadFilesinTextMode());
}

TEST(CmdLineSetup, NamedSavedSessionsOpenAloneOrAfterTheFiles)
{
    struct Row {
        std::vector<std::string> args;
        bool onStartUp;
        std::vector<wxString> asked;
        std::size_t sessions;
    };
    const Row rows[] = {
        {{"-prf", "Nightly"}, true, {"Nightly"}, 0},
        {{"-prf", "Nightly"}, false, {"Nightly"}, 0}, // handed over by another invocation
        {{"-prf", "Nightly", "text.txt", "text2.txt"}, true, {"Nightly"}, 1},
        {{"text.txt", "text2.txt"}, true, {}, 1},
        {{"-prf", "", "text.txt", "text2.txt"}, true, {}, 1},
    };
    for (const Row& row : rows) {
        SetupRun s;
        ASSERT_EQ(vdtest::ParseArgs(s.processor, row.args, s.tree.dir().path().string()), 0);
        InitStartupSession(s.processor, s.sessions, row.onStartUp);
        EXPECT_EQ(s.sessions.ProfilesAsked(), row.asked) << row.args[0] << " " << row.onStartUp;
        EXPECT_EQ(s.sessions.Sessions().size(), row.sessions) << row.args[0];
    }
}

// Saved sessions the tree knows by name; any other name finds nothing.
class NamedSessions : public RecordedSessions {
public:
    bool LoadSessionsByName(const wxString& sName, bool* pOpenedOne) override
    {
        RecordedSessions::LoadSessionsByName(sName, pOpenedOne);
        return sName == "Nightly";
    }
};

// A name that matches no saved session or group is told once, whether it comes alone, beside files or from
// another invocation; the files beside it still open. A name that is found asks nothing.
TEST(CmdLineSetup, AnUnknownSavedSessionNameIsTold)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        bool onStartUp;
        int told;
        std::size_t sessions;
    };
    const Row rows[] = {
        {"known name", {"-prf", "Nightly"}, true, 0, 0},
        {"unknown name", {"-prf", "Weekly"}, true, 1, 0},
        {"unknown name handed over", {"-prf", "Weekly"}, false, 1, 0},
        {"unknown name beside files", {"-prf", "Weekly", "text.txt", "text2.txt"}, true, 1, 1},
        {"known name beside files", {"-prf", "Nightly", "text.txt", "text2.txt"}, true, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CmdLineTree tree;
        vdCmdLineAppState app;
        CCmdLineProcessor processor{&app};
        NamedSessions sessions;
        vdtest::RecordingPrompt prompt;
        ASSERT_EQ(vdtest::ParseArgs(processor, row.args, tree.dir().path().string()), 0);
        InitStartupSession(processor, sessions, row.onStartUp);
        EXPECT_EQ(prompt.asked, row.told);
        if (row.told) {
            EXPECT_NE(prompt.message.find(L"\"Weekly\""), std::wstring::npos) << prompt.message;
        }
        EXPECT_EQ(sessions.Sessions().size(), row.sessions);
    }
}

} // namespace

namespace {

// Started without arguments, the program finishes setting up the sessions it reopened, however many there are;
// arguments, saved sessions by name or a hand-over from another invocation start nothing already open.
TEST(CmdLineSetup, AnEmptyCommandLineAtStartUpStartsTheSessionsAlreadyOpen)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        bool onStartUp;
        int open;
        int starts;
        bool result;
    };
    const Row rows[] = {
        {"reopened session", {}, true, 1, 1, true},
        {"nothing reopened", {}, true, 0, 1, false},
        {"more than a hand-over opens", {}, true, 12, 1, true},
        {"handed over", {}, false, 1, 0, false},
        {"saved sessions by name", {"-prf", "Nightly"}, true, 1, 0, false},
        {"files", {"text.txt", "text2.txt"}, true, 1, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetupRun s;
        for (int i = 0; i < row.open; ++i)
            s.sessions.NewSessionMode(3);
        ASSERT_EQ(vdtest::ParseArgs(s.processor, row.args, s.tree.dir().path().string()), 0);
        EXPECT_EQ(InitStartupSession(s.processor, s.sessions, row.onStartUp), row.result);
        EXPECT_EQ(s.sessions.OpenSessionStarts(), row.starts);
    }
}

} // namespace

namespace {

// At start-up the files named take the place of the sessions reopened from the last run: the first of them
// takes the command line when it is of the mode asked, else a new session does; the others close. A later
// invocation's files always get a session of their own. The opener hears of the session they went to.
TEST(CmdLineSetup, AStartUpCommandLineReplacesTheReopenedSessionsAndTheFirstTakesIt)
{
    struct Row {
        const char* name;
        std::vector<int> reopened;
        std::vector<std::string> args;
        bool onStartUp;
        std::size_t sessionsAfter;
        bool firstTakesIt;
    };
    const Row rows[] = {
        {"text files, text sessions reopened", {3, 3, 4}, {"text.txt", "text2.txt"}, true, 1, true},
        {"more reopened than a hand-over opens", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {"text.txt", "text2.txt"},
         true, 1, true},
        {"folders, a text session first", {3, 1}, {"folder", "folder2"}, true, 1, false},
        {"nothing reopened", {}, {"text.txt", "text2.txt"}, true, 1, false},
        {"handed over", {3, 3}, {"text.txt", "text2.txt"}, false, 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetupRun s;
        for (int mode : row.reopened)
            s.sessions.NewSessionMode(mode);
        // Told by its id: a session closed and one made after may share an address.
        const int first = row.reopened.empty() ? 0 : s.sessions.Sessions().front()->GetSessionId();
        ASSERT_EQ(vdtest::ParseArgs(s.processor, row.args, s.tree.dir().path().string()), 0);
        ASSERT_TRUE(InitStartupSession(s.processor, s.sessions, row.onStartUp));
        ASSERT_EQ(s.sessions.Sessions().size(), row.sessionsAfter);
        RecordingSession& target = *s.sessions.Sessions().back();
        EXPECT_EQ(target.GetSessionId() == first, row.firstTakesIt);
        EXPECT_EQ(target.GetSessionDetails()->GetFileName(1), s.P(row.args[0]));
        EXPECT_EQ(target.GetSessionDetails()->GetFileName(2), s.P(row.args[1]));
        EXPECT_EQ(s.sessions.Done(), std::vector<vdSessionSetup*>{&target});
    }
}

// With nothing to apply the opener still hears that start-up is done, without a session.
TEST(CmdLineSetup, AnEmptyCommandLineTellsTheOpenerWithoutASession)
{
    SetupRun s;
    s.sessions.NewSessionMode(3);
    ASSERT_EQ(vdtest::ParseArgs(s.processor, {}, s.tree.dir().path().string()), 0);
    InitStartupSession(s.processor, s.sessions, true);
    EXPECT_EQ(s.sessions.Done(), std::vector<vdSessionSetup*>{nullptr});
    EXPECT_EQ(s.sessions.Sessions().size(), 1u);
}

} // namespace
