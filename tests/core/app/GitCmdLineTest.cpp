// Git tool command lines: the decision, the alias syntax and the Git session the record receives.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "CmdLineFixture.h"
#include "app/CmdLinePaths.h"
#include "app/CommandLineRun.h"
#include "app/SessionOpener.h"
#include "app/StartupSession.h"
#include "session/SessionDetails.h"

namespace {

using vdtest::CmdLineTree;

struct GitRun {
    CmdLineTree tree;
    vdCmdLineAppState app;
    CCmdLineProcessor processor{&app};
    RecordedSessions sessions;

    void Parse(const std::vector<std::string>& args)
    {
        ASSERT_EQ(vdtest::ParseArgs(processor, args, tree.dir().path().string()), 0);
    }
    RecordingSession* Open()
    {
        InitStartupSession(processor, sessions, true);
        return sessions.Sessions().empty() ? nullptr : sessions.Sessions().back().get();
    }
    std::wstring P(const std::string& name) const { return wxString::FromUTF8(tree / name).ToStdWstring(); }
};

TEST(GitCmdLine, MergeToolWithFourFilesIsAFourFileCompareOfItsOwn)
{
    GitRun g;
    g.Parse({"-gitm", "text.txt", "text2.txt", "text3.txt", "notes.xyz", "-title1", "LOCAL", "-title2", "REMOTE"});
    EXPECT_TRUE(g.processor.m_GitCmdOptions.bGitModeNew_);
    EXPECT_FALSE(g.processor.m_GitCmdOptions.bGitDiffMode_);
    EXPECT_TRUE(g.app.m_bForceMultipleInstancesGit);
    RecordingSession* s = g.Open();
    ASSERT_NE(s, nullptr);
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_EQ(d.GetFileName(1), g.P("text.txt"));
    EXPECT_EQ(d.GetFileName(2), g.P("text2.txt"));
    EXPECT_EQ(d.GetFileName(3), g.P("notes.xyz"));
    EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::Base), g.P("text3.txt"));
    EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::BaseCommandLine), g.P("text3.txt"));
    EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), g.P("notes.xyz"));
    // A scratch file of the session.
    EXPECT_NE(d.Git().GetGitFilePath(vd::GitPathKind::Result), d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine));
    EXPECT_EQ(d.GetCompareMode(), 9);
    EXPECT_EQ(d.Git().GetGitCreationFlags(), 0u);
    EXPECT_FALSE(d.Git().GetGitDiffMode(false));
    // The title is extended by the name of the document Git merges into.
    EXPECT_EQ(d.GetAlias(1), L"LOCAL; notes.xyz");
    EXPECT_EQ(d.m_sAliasPathOriginal[0], L"LOCAL");
    // A merge tool's session resolves conflicts: it stays a conflict session.
    const auto& asked = s->Requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), L"not a conflict session"), 0);
    std::filesystem::remove(std::filesystem::path(d.Git().GetGitFilePath(vd::GitPathKind::Result)));
}

// git's merged file with the conflicts it left is what the merge tool's session resolves: the session is that
// file's conflict session, its sides made from the file, git's three versions left alone. Only the process git
// started ends with the session; a tool's request handed over by another invocation does not end this one.
TEST(GitCmdLine, MergeToolOnGitsConflictedResultResolvesThatFilesConflicts)
{
    struct Row {
        const char* name;
        const char* merged; // the merged file's text
        bool conflictSession;
    };
    for (const Row& row : {Row{"conflicts left by git", "a\n<<<<<<< HEAD\nb\n=======\nc\n>>>>>>> x\n", true},
                           Row{"no conflict in the file", "a\nb\n", false}}) {
        SCOPED_TRACE(row.name);
        GitRun g;
        g.tree.dir().write("merged.txt", row.merged);
        g.Parse({"-gitm", "text.txt", "text2.txt", "text3.txt", "merged.txt"});
        RecordingSession* s = g.Open();
        ASSERT_NE(s, nullptr);
        const vdSessionDetails& d = *s->GetSessionDetails();
        EXPECT_EQ(d.GetCompareMode(), 9);
        const auto& asked = s->Requests();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), L"git single " + g.P("merged.txt")),
                  row.conflictSession ? 1 : 0);
        EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), g.P("merged.txt"));
        EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::BaseCommandLine), g.P("text3.txt"));
        EXPECT_EQ(d.IsFileNameSet(1), !row.conflictSession) << "git's own version is never a side to write";
        EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::Base).empty(), row.conflictSession)
            << "no merge of the versions against the base";
        EXPECT_TRUE(d.Git().IsOutsideToolSession());
        if (!row.conflictSession)
            std::filesystem::remove(std::filesystem::path(d.Git().GetGitFilePath(vd::GitPathKind::Result)));
    }
    GitRun handedOver;
    int last = 3;
    HandleInstanceRequest(BuildInstanceRequest({"-gitc", handedOver.tree / "text.txt"}, false, "/"),
                          handedOver.processor, handedOver.sessions, last);
    ASSERT_EQ(handedOver.sessions.Sessions().size(), 1u);
    EXPECT_FALSE(handedOver.sessions.Sessions()[0]->GetSessionDetails()->Git().IsOutsideToolSession());
}

// Each pane's title names the document, whatever git called its copies of the versions: the merge tool's
// copies carry their side in their names, and older git gives the diff tool's copy of the committed version a
// random prefix ("Ab12Cd_f.txt"; newer git keeps the document's name, in a folder of its own).
TEST(GitCmdLine, BothTitlesNameTheDocumentNotGitsCopyOfASide)
{
    struct Row {
        const char* name;
        const char* tool;
        std::vector<std::string> files; // written, then passed in this order
    };
    for (const Row& row : {Row{"merge tool", "-gitm", {"f_LOCAL_4242.txt", "f_REMOTE_4242.txt", "f_BASE_4242.txt", "f.txt"}},
                           Row{"diff tool", "-gitdt", {"Ab12Cd_f.txt", "f.txt", "f.txt", "f.txt"}}}) {
        SCOPED_TRACE(row.name);
        GitRun g;
        for (const std::string& file : row.files)
            g.tree.dir().write(file, "a\nb\n");
        std::vector<std::string> args{row.tool};
        args.insert(args.end(), row.files.begin(), row.files.end());
        args.insert(args.end(), {"-title1", "LOCAL", "-title2", "REMOTE"});
        g.Parse(args);
        RecordingSession* s = g.Open();
        ASSERT_NE(s, nullptr);
        const vdSessionDetails& d = *s->GetSessionDetails();
        EXPECT_EQ(d.GetAlias(1), L"LOCAL; f.txt");
        EXPECT_EQ(d.GetAlias(2), L"REMOTE; f.txt");
        EXPECT_EQ(d.m_sAliasPathOriginal[1], L"REMOTE");
        std::filesystem::remove(std::filesystem::path(d.Git().GetGitFilePath(vd::GitPathKind::Result)));
    }
}

TEST(GitCmdLine, MissingMergeResultIsCreatedEmpty)
{
    GitRun g;
    const std::string result = g.tree / "result.txt";
    g.Parse({"-gitm", "text.txt", "text2.txt", "text3.txt", "result.txt"});
    RecordingSession* s = g.Open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(std::filesystem::is_regular_file(result));
    EXPECT_EQ(std::filesystem::file_size(result), 0u);
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(3), g.P("result.txt"));
    std::filesystem::remove(std::filesystem::path(s->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::Result)));
}

TEST(GitCmdLine, DiffToolKeepsTheBaseAsideAndMarksDiffMode)
{
    GitRun g;
    g.Parse({"-gitdt", "text.txt", "text2.txt", "text3.txt", "notes.xyz"});
    RecordingSession* s = g.Open();
    ASSERT_NE(s, nullptr);
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::Base), L"");
    EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::BaseCommandLine), g.P("text3.txt"));
    EXPECT_TRUE(d.Git().GetGitDiffMode(false));
    EXPECT_EQ(d.Git().GetGitCreationFlags(), 0x1u);
    EXPECT_EQ(d.GetFileName(3), L"");
    // A diff has no conflicts: the session is told so before it takes the Git mode.
    const auto& asked = s->Requests();
    const auto cleared = std::find(asked.begin(), asked.end(), L"not a conflict session");
    EXPECT_NE(cleared, asked.end());
    EXPECT_LT(cleared - asked.begin(), std::find(asked.begin(), asked.end(), L"mode 9") - asked.begin());
    std::filesystem::remove(std::filesystem::path(d.Git().GetGitFilePath(vd::GitPathKind::Result)));
}

// Git names its work tree's files relative to the top: a file called "-rf", "--help.txt" or "-r" (a switch of
// its own, yet a file that is there) reaches the tool as that word and is still the file, for the diff tool and
// the merge tool alike.
TEST(GitCmdLine, FilesWhoseNamesStartWithADashAreFilesNotSwitches)
{
    for (const char* tool : {"-gitdt", "-gitm"}) {
        for (const char* name : {"-rf", "--help.txt", "-r"}) {
            SCOPED_TRACE(std::string(tool) + " " + name);
            GitRun g;
            g.tree.dir().write(name, "merged\n");
            std::vector<std::string> line{"vdx", tool, g.tree / "text.txt", name, "text3.txt", name,
                                          "-title1", "LOCAL", "-title2", "REMOTE"};
            std::vector<char*> argv;
            for (std::string& a : line)
                argv.push_back(a.data());
            // Git starts its tools in the work tree's top folder.
            const std::filesystem::path was = std::filesystem::current_path();
            std::filesystem::current_path(g.tree.dir().path());
            std::vector<wxString> args = ProgramArguments(static_cast<int>(argv.size()), argv.data());
            std::filesystem::current_path(was);
            args.erase(args.begin());
            ASSERT_EQ(ParseCommandLine(g.processor, args, wxString::FromUTF8(g.tree.dir().path().string())), 0);
            EXPECT_FALSE(g.processor.m_cmdLineOptions.bFolderRecursive) << "a file's name is no switch";
            RecordingSession* s = g.Open();
            ASSERT_NE(s, nullptr);
            const vdSessionDetails& d = *s->GetSessionDetails();
            EXPECT_EQ(d.GetFileName(1), g.P("text.txt"));
            EXPECT_EQ(d.GetFileName(2), g.P(name));
            EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), g.P(name));
            // The title names the document, the dashed file; a name without an extension adds nothing.
            EXPECT_EQ(d.GetAlias(1), std::string(name) == "--help.txt" ? L"LOCAL; --help.txt" : L"LOCAL");
            std::filesystem::remove(std::filesystem::path(d.Git().GetGitFilePath(vd::GitPathKind::Result)));
        }
    }
}

// What the tool's words become before the parser reads them, in the work tree's top folder that holds "-r": a
// switch of the tool's line stays one, a dashed word that is no switch or a file there is the file, in the line Git
// itself runs all four words are files, and from a "--" on every word is left as the parser's own marker made it.
TEST(GitCmdLine, ToolWordsBeforeTheParserReadsThem)
{
    const struct {
        const char* name;
        std::vector<wxString> in, out;
    } rows[] = {
        {"a switch after -gitc stays one", {"-gitc", "-o", "report", "f.txt"}, {"-gitc", "-o", "report", "f.txt"}},
        {"a dashed name that is no switch is a file", {"-gitc", "-rf"}, {"-gitc", "./-rf"}},
        {"a switch's name that is a file there is the file", {"-gitdt", "a", "-r"}, {"-gitdt", "a", "./-r"}},
        {"the usual \"--\" reaches the parser", {"-gitc", "--", "-rf"}, {"-gitc", "--", "-rf"}},
        {"no tool switch after \"--\"", {"--", "-gitc", "-rf"}, {"--", "-gitc", "-rf"}},
        {"the long form of -gitc takes its file", {"--git-mode", "-rf"}, {"--git-mode", "./-rf"}},
        {"-gitdttemp takes four files", {"-gitdttemp", "a", "b", "-rf"}, {"-gitdttemp", "a", "b", "./-rf"}},
        {"an option with its value after \"=\" stays one",
         {"-gitc", "--output-file=report", "f.txt"},
         {"-gitc", "--output-file=report", "f.txt"}},
        {"a switch's name with \"=\" is no option", {"-gitc", "--version=2"}, {"-gitc", "./--version=2"}},
        {"Git's own line names a deleted file \"-v\"",
         {"-gitdt", "/tmp/old", "/dev/null", "-v", "-v", "-title1", "LOCAL", "-title2", "REMOTE"},
         {"-gitdt", "/tmp/old", "/dev/null", "./-v", "./-v", "-title1", "LOCAL", "-title2", "REMOTE"}},
        {"outside Git's own line a missing switch's name stays one", {"-gitm", "a", "-v"}, {"-gitm", "a", "-v"}},
        {"a -title1 alone does not make Git's own line",
         {"-gitdt", "a", "b", "-o", "r.txt", "-title1", "X"},
         {"-gitdt", "a", "b", "-o", "r.txt", "-title1", "X"}},
        {"-gitcng takes its file", {"-gitcng", "-rf"}, {"-gitcng", "./-rf"}},
        {"-gitdiff takes its file", {"-gitdiff", "-rf"}, {"-gitdiff", "./-rf"}},
    };
    CmdLineTree tree;
    tree.dir().write("-r", "x\n");
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(tree.dir().path());
    for (const auto& row : rows) {
        std::vector<wxString> args = row.in;
        KeepGitToolFilesAsFiles(args);
        EXPECT_EQ(args, row.out) << row.name;
    }
    std::filesystem::current_path(was);
}

TEST(GitCmdLine, DecisionsForFewerInputs)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        bool single, isNew;
        int mode;
    };
    const Row rows[] = {
        {"merge tool with one file", {"-gitm", "text.txt"}, true, false, 9},
        {"diff of two missing paths is a folder compare", {"-gitdiff", "gone1", "gone2"}, false, false, 1},
        {"conflict compare of a file", {"-gitc", "text.txt", "text2.txt"}, true, false, 9},
        {"git switch without paths", {"-gitm"}, false, false, 9},
        {"folders only: nothing to compare as files", {"-gitm", "folder", "folder2"}, false, true, 9},
    };
    for (const Row& row : rows) {
        GitRun g;
        g.Parse(row.args);
        EXPECT_EQ(g.processor.m_GitCmdOptions.bGitModeSingle_, row.single) << row.name;
        EXPECT_EQ(g.processor.m_GitCmdOptions.bGitModeNew_, row.isNew) << row.name;
        EXPECT_EQ(g.processor.m_nCompareMode, row.mode) << row.name;
    }
}

TEST(GitCmdLine, SingleFileSessionOfAnAliasedPath)
{
    GitRun g;
    g.Parse({"-gitm", (g.tree / "text.txt") + ";Working copy"});
    RecordingSession* s = g.Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), g.P("text.txt"));
    EXPECT_EQ(s->GetSessionDetails()->GetAlias(1), L"Working copy");
    EXPECT_EQ(s->GetCompareMode(), 9);
}

TEST(GitCmdLine, AliasSyntax)
{
    CmdLineTree tree;
    std::filesystem::create_directory(tree.dir() / "semi;colon");
    tree.dir().write("a;b.txt", "x\n");
    struct Row {
        const char* name;
        std::string param;
        int result;
        std::string file, alias;
        bool ignoreSemi, withAlias;
    };
    const std::string text = tree / "text.txt";
    const Row rows[] = {
        {"existing file and a title", text + ";LOCAL", 1, text, "LOCAL", true, true},
        {"title after the last semicolon", (tree / "a;b.txt") + ";Mine", 1, tree / "a;b.txt", "Mine", true, true},
        {"whole text is a name", tree / "a;b.txt", 0, "", "", true, false},
        {"folder with a semicolon", tree / "semi;colon", 0, "", "", true, false},
        {"quoted, no semicolon", "\"" + text + "\"", 0, "", "", false, false},
        {"empty-file placeholder", "%EMPTY_FILE%", 0, "", "", false, false},
        {"missing file splits at the first semicolon", "/nowhere/x;y;z", 1, "/nowhere/x", "y;z", false, false},
        {"remote alias", "/tmp/f.txt;FTP::host/f.txt", 1, "/tmp/f.txt", "FTP::host/f.txt", true, true},
    };
    for (const Row& row : rows) {
        CCmdLineProcessor p;
        wxString param = wxString::FromUTF8(row.param), file, alias;
        bool ignoreSemi = false, withAlias = false;
        EXPECT_EQ(p.ParseAliasName(param, file, alias, ignoreSemi, withAlias), row.result) << row.name;
        EXPECT_EQ(file, wxString::FromUTF8(row.file)) << row.name;
        EXPECT_EQ(alias, wxString::FromUTF8(row.alias)) << row.name;
        EXPECT_EQ(ignoreSemi, row.ignoreSemi) << row.name;
        EXPECT_EQ(withAlias, row.withAlias) << row.name;
    }
    EXPECT_EQ(CCmdLineProcessor::BuildFilePath("%EMPTY_FILE%", false, false), "");
    EXPECT_EQ(CCmdLineProcessor::BuildFilePath("\"/a/b.txt;T\"", false, false), "/a/b.txt");
    EXPECT_EQ(CCmdLineProcessor::BuildFilePath("/a;b.txt", true, true), "/a;b.txt");
}

} // namespace
