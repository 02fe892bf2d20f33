// The command lines git's diff tool and merge tool start the program with: the session compares at once and
// shows the two versions side by side; the merge tool's merged text stands in the third pane.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/AppCommands.h"
#include "commands/CommandIds.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessages.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "widgets/ui/VdxComboBox.h"
#include "foundation/compare/CompareMode.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "text/TextGitModes.h"
#include "textview/GitCheckBox.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "model/ChangeInfo.h"
#include "model/Result.h"
#include "model/UndoRedo.h"
#include "session/GitMergeList.h"
#include "support/GitRepo.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "support/TypeIntoFileChooser.h"
#include "ThemedScreenshots.h"

namespace vdtest {
namespace {

class GitToolSession : public SessionPageTest {
protected:
    // The lines a pane shows, filler rows left out.
    static std::vector<std::string> Lines(vdMDIChildFrame* s, int pane)
    {
        std::vector<std::string> lines;
        const int count = s->TextView().GetPaneList(pane) ? s->TextView().GetPaneList(pane)->GetItemCount(false) : 0;
        for (int row = 0; row < count; ++row)
            if (const std::string text = Held(s, pane, row); text != "<none>" && !text.empty())
                lines.push_back(text);
        return lines;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(GitToolSession, TheDiffToolComparesTheCommittedVersionWithTheWorkingFileAtOnce)
{
    const std::string committed = Write("file_LOCAL_1.txt", "a\nb\nc\nd\n");
    const std::string working = Write("file.txt", "a\nb\nworking\nd\n");
    // git names the working file as the remote side, the base and the result alike.
    vdMDIChildFrame* s =
        StartedFromCommandLine({"-gitdt", committed, working, working, working, "-title1", "LOCAL", "-title2",
                                "REMOTE"});
    ASSERT_NE(s, nullptr);
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_EQ(d.GetCompareMode(), VD_MODE_GIT);
    EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
    EXPECT_EQ(d.m_nNumBlocks, 1);
    const std::wstring statistics = s->TextState().m_sStatistics;
    EXPECT_NE(statistics.find(L"1 Block(s) diff"), std::wstring::npos) << wxString(statistics).utf8_string();
    EXPECT_EQ(statistics.find(L"Git Conflict"), std::wstring::npos) << "a diff has no conflicts to resolve";
    EXPECT_EQ(Lines(s, 1), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(Lines(s, 2), (Texts{"a", "b", "working", "d"}));
    EXPECT_EQ(readBytes(working), "a\nb\nworking\nd\n") << "showing a diff writes nothing";
    // A diff has nothing to resolve: its panes show no check boxes.
    for (int pane : {1, 2}) {
        CListCtrlText3Ex* list = s->TextView().GetPaneList(pane);
        ASSERT_NE(list, nullptr);
        list->Refresh(false);
        list->Update();
        Pump();
        EXPECT_TRUE(list->GitCheckBoxes().empty()) << pane;
    }
}

// A file added or emptied on one side is one difference: the diff shows it as one block and the status bar
// says the pair differs.
TEST_F(GitToolSession, AnEmptyVersionBesideOneWithLinesIsDifferent)
{
    struct Row {
        const char* name;
        const char* committed;
        const char* working;
    };
    for (const Row& row : {Row{"a file added", "", "a\nb\n"}, Row{"a file emptied", "a\nb\n", ""}}) {
        SCOPED_TRACE(row.name);
        const std::string committed = Write("file_LOCAL_1.txt", row.committed);
        const std::string working = Write("file.txt", row.working);
        vdMDIChildFrame* s = StartedFromCommandLine(
            {"-gitdt", committed, working, working, working, "-title1", "LOCAL", "-title2", "REMOTE"});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetSessionDetails()->m_nNumBlocks, 1);
        frame_->StatusBar().UpdateStatusBar(1, false);
        Pump();
        std::vector<wxString> fields;
        for (int f = 0; f < frame_->GetStatusBar()->GetFieldsCount(); ++f)
            fields.push_back(frame_->GetStatusBar()->GetStatusText(f));
        EXPECT_NE(std::find(fields.begin(), fields.end(), wxString("Different")), fields.end());
        EXPECT_EQ(std::find(fields.begin(), fields.end(), wxString("Nothing")), fields.end());
        ThemedScreenshots(frame_, std::string("git-diff-tool-") + (*row.committed ? "emptied" : "added"));
        DestroyFrame();
    }
}

TEST_F(GitToolSession, TheMergeToolComparesBothSidesAtOnceAndShowsTheMergedText)
{
    const std::string ours = Write("f_LOCAL.txt", "a\nb\nours line\nd\n");
    const std::string theirs = Write("f_REMOTE.txt", "a\nb\ntheirs line\nd\ne\n");
    const std::string base = Write("f_BASE.txt", "a\nb\nc\nd\n");
    const std::string merged = Write("f.txt", "a\nb\n<<<<<<< HEAD\nours line\n=======\ntheirs line\n>>>>>>> other\nd\ne\n");
    vdMDIChildFrame* s =
        StartedFromCommandLine({"-gitm", ours, theirs, base, merged, "-title1", "LOCAL", "-title2", "REMOTE"});
    ASSERT_NE(s, nullptr);
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
    // The sides are those of git's merged file: the remote's added "e", which git merged by itself, is in both;
    // the line both sides changed waits for a choice.
    EXPECT_EQ(Lines(s, 1), (Texts{"a", "b", "ours line", "d", "e"}));
    EXPECT_EQ(Lines(s, 2), (Texts{"a", "b", "theirs line", "d", "e"}));
    EXPECT_EQ(Lines(s, 3), (Texts{"a", "b", "d", "e"}));
    ThemedScreenshots(frame_, "git-merge-tool");
}

// Git merges no binary file: it leaves our side in the merged file. The merge tool then compares the two versions
// as bytes (read as text they were garbled lines whose save failed), its tab names the tool and the file, and
// closing it ends the run with the merge unsaved, git's merged file untouched.
TEST_F(GitToolSession, ABinaryFileInConflictIsComparedAsBytesAndLeftUnresolved)
{
    using namespace std::string_literals;
    const std::string oursBytes = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe ours"s;
    const std::string ours = Write("img_LOCAL_123.png", oursBytes);
    const std::string theirs = Write("img_REMOTE_123.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe theirs!"s);
    const std::string base = Write("img_BASE_123.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe base"s);
    const std::string merged = Write("img.png", oursBytes);
    VeldaneXApp::SetExitStatus(-1);
    vdMDIChildFrame* s =
        OpenedFromCommandLine({"-gitm", ours, theirs, base, merged, "-title1", "LOCAL", "-title2", "REMOTE"});
    ASSERT_NE(s, nullptr);
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_EQ(d.GetCompareMode(), VD_MODE_BINARY_FAST);
    EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
    EXPECT_EQ(wxString(d.GetFileName(1)), wxString::FromUTF8(ours));
    EXPECT_EQ(wxString(d.GetFileName(2)), wxString::FromUTF8(theirs));
    EXPECT_EQ(frame_->GetNotebook()->GetPageText(0), "Git Mergetool | img.png");
    ThemedScreenshots(frame_, "git-merge-tool-binary");

    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; })) << "the run ends with its session";
    frame_ = nullptr;
    EXPECT_EQ(VeldaneXApp::ExitStatus(), 1) << "git keeps the conflict";
    EXPECT_EQ(readBytes(merged), oursBytes);
}

// The diff tool on a binary file, or on a file that became binary, compares the pair as bytes, as a binary pair named
// on the command line is (read as text they were garbled lines); the working file is left alone and the run ends as
// a diff does. A byte-order mark makes no binary file text: NULs after a UTF-8 mark are bytes, as git takes them,
// while UTF-16 with a mark, or Latin UTF-16 without one, is text whose NULs belong to its characters.
TEST_F(GitToolSession, TheDiffToolComparesABinaryPairAsBytes)
{
    using namespace std::string_literals;
    const auto utf16 = [](const std::string& text, bool marked) {
        std::string out = marked ? "\xFF\xFE"s : ""s;
        for (const char c : text)
            out += std::string{c, '\0'};
        return out;
    };
    struct Row {
        const char* name;
        std::string committed, working;
        int mode = VD_MODE_BINARY_FAST;
        std::vector<std::string> workingLines = {}; // read as text
    };
    const Row rows[] = {
        {"both binary", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR old"s, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR new!"s},
        {"text made binary", "a\nb\n", "a\n\0\xff\xfe b\n"s},
        {"NULs after a UTF-8 byte-order mark", "\xEF\xBB\xBFhead\0\0\x01old"s, "\xEF\xBB\xBFhead\0\0\x01new"s},
        {"UTF-16 after its byte-order mark", utf16("a\nb\n", true), utf16("a\nc\n", true), VD_MODE_GIT, {"a", "c"}},
        {"UTF-16 without a mark", utf16("one\ntwo\n", false), utf16("one\nthree\n", false), VD_MODE_GIT,
         {"one", "three"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string committed = Write("img_LOCAL_7.png", row.committed);
        const std::string working = Write("img.png", row.working);
        VeldaneXApp::SetExitStatus(-1);
        vdMDIChildFrame* s = OpenedFromCommandLine(
            {"-gitdt", committed, working, working, working, "-title1", "LOCAL", "-title2", "REMOTE"});
        ASSERT_NE(s, nullptr);
        const vdSessionDetails& d = *s->GetSessionDetails();
        EXPECT_EQ(d.GetCompareMode(), row.mode);
        EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
        if (row.mode == VD_MODE_GIT) {
            EXPECT_EQ(Lines(s, 2), row.workingLines);
        }
        EXPECT_EQ(wxString(d.GetFileName(1)), wxString::FromUTF8(committed));
        EXPECT_EQ(wxString(d.GetFileName(2)), wxString::FromUTF8(working));
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; })) << "the run ends with its session";
        frame_ = nullptr;
        EXPECT_EQ(VeldaneXApp::ExitStatus(), 0) << "a diff has nothing left to resolve";
        EXPECT_EQ(readBytes(working), row.working);
    }
}

// For a file added or deleted, git's diff tool names the null device as the side that has no version. That side
// is empty, beside the text or the bytes of the other, and the tab names the file there is and what git meant,
// never the empty stand-in.
TEST_F(GitToolSession, TheNullDeviceGitNamesForAnAddedOrDeletedFileIsAnEmptySide)
{
    using namespace std::string_literals;
    struct Row {
        const char* name;
        bool added;
        std::string bytes;
        int mode;
        bool titled = true; // the program's own tool entry, which names the sides; else a hand-written one
    };
    const Row rows[] = {
        {"text added", true, "a\nb\n", VD_MODE_GIT},
        {"text deleted", false, "a\nb\n", VD_MODE_GIT},
        {"binary added", true, "\x89PNG\0\0 new"s, VD_MODE_BINARY_FAST},
        {"binary deleted", false, "\x89PNG\0\0 old"s, VD_MODE_BINARY_FAST},
        {"text deleted, sides not named", false, "a\nb\n", VD_MODE_GIT, false},
        {"binary added, sides not named", true, "\x89PNG\0\0 new"s, VD_MODE_BINARY_FAST, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir repo, tool;
        // The program's tool entry, run by a stand-in that records the arguments git gives it, each side git made
        // a copy of (which it removes once the tool ends) named by a copy of its own, under the same name as git's.
        const std::string kept = tool.path().string();
        tool.write("program", "#!/bin/sh\nshift\ni=0\nfor a in \"$@\"; do\n  i=$((i+1))\n"
                              "  if [ $i -le 2 ] && [ -f \"$a\" ]; then mkdir '" + kept + "'/side$i; cp \"$a\" '" + kept +
                              "'/side$i/; a='" + kept + "'/side$i/\"${a##*/}\"; fi\n  printf '%s\\n' \"$a\" >> '" + kept + "/args'\ndone\n");
        std::filesystem::permissions(tool / "program", std::filesystem::perms::owner_all);
        CGitWrapper git;
        git.m_sProgramPath = vdgit::FromBytes((tool / "program").string());
        std::string command = vdgit::ToBytes(git.GitToolCommand(false));
        if (!row.titled)
            command.erase(command.find(" -title1"));
        ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
        repo.write("file.bin", row.bytes);
        ASSERT_EQ(Git(repo, {"add", "file.bin"}), 0);
        if (!row.added) {
            ASSERT_EQ(Git(repo, {"commit", "-qm", "file"}), 0);
            ASSERT_EQ(Git(repo, {"rm", "-q", "file.bin"}), 0);
        }
        ASSERT_EQ(Git(repo, {"-c", "difftool.rec.cmd=" + command, "difftool", "-y", "-t", "rec", "--cached"}), 0);
        std::vector<std::string> args{"-gitdt"};
        std::ifstream recorded(tool / "args");
        for (std::string arg; std::getline(recorded, arg);)
            args.push_back(arg);
        ASSERT_EQ(args.size(), row.titled ? 9u : 5u);
        ASSERT_EQ(args[row.added ? 1 : 2], "/dev/null") << "git names the null device";

        vdMDIChildFrame* s = OpenedFromCommandLine(args);
        ASSERT_NE(s, nullptr);
        const vdSessionDetails& d = *s->GetSessionDetails();
        EXPECT_EQ(d.GetCompareMode(), row.mode);
        EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
        const wxString tab = row.added ? "file.bin (added)" : "file.bin (deleted)";
        EXPECT_EQ(frame_->GetNotebook()->GetPageText(0), tab);
        // The absent side's path box says the same, never the empty stand-in's path, nor a title the tool gave it;
        // the other shows its title, or the version git gave.
        vdxComboBox* absentBox = s->ActiveView()->PathBox(row.added ? 1 : 2);
        vdxComboBox* presentBox = s->ActiveView()->PathBox(row.added ? 2 : 1);
        ASSERT_TRUE(absentBox && presentBox);
        EXPECT_EQ(absentBox->GetWindowText(), tab);
        // A Git session's title names the document git compares, not the copy of a side the stand-in made; a
        // binary pair's shows the title alone.
        const wxString title = row.added ? "REMOTE" : "LOCAL";
        const wxString presentShown = !row.titled                ? wxString::FromUTF8(args[row.added ? 2 : 1])
                                      : row.mode == VD_MODE_GIT ? title + "; file.bin"
                                                                : title;
        EXPECT_EQ(presentBox->GetWindowText(), presentShown);
        if (vdBinaryView* binary = row.mode == VD_MODE_GIT ? nullptr : s->GetView<vdBinaryView>()) {
            // A compare's worker names each file it opened, shown when the window thread comes to it, which may
            // be after the titles were given: the title stays.
            const int present = row.added ? 2 : 1;
            vdxBinaryCompareFrm* pane = binary->Pane(present);
            ASSERT_NE(pane, nullptr);
            std::thread([&] { binary->ShowFileName(present, d.GetFileName(present)); }).join();
            bool named = false;
            pane->CallAfter([&] { named = true; }); // queued behind the worker's, on the same pane
            ASSERT_TRUE(PumpUntil([&] { return named; }));
            EXPECT_EQ(presentBox->GetWindowText(), presentShown) << "after the compare named the file";
            // Save As shows where the file went, as a text session does: the title named the file it was.
            binary->BinaryState().m_nActiveView = present;
            const std::string stem = (tool / "saved").string();
            {
                TypeIntoFileChooser chooser(wxString::FromUTF8(stem));
                s->OnFileSaveAs();
                ASSERT_EQ(chooser.shown, 1);
            }
            const wxString saved(d.GetFileName(present));
            EXPECT_TRUE(saved.StartsWith(wxString::FromUTF8(stem))) << saved.utf8_str();
            EXPECT_EQ(presentBox->GetWindowText(), saved) << "after Save As";
        }
        if (row.mode == VD_MODE_GIT) {
            EXPECT_EQ(Lines(s, row.added ? 1 : 2), Texts{});
            EXPECT_EQ(Lines(s, row.added ? 2 : 1), (Texts{"a", "b"}));
            EXPECT_EQ(d.m_nNumBlocks, 1);
        }
        DestroyFrame();
        EXPECT_EQ(readBytes(repo / "file.bin"), row.added ? row.bytes : "") << "the working tree is left alone";
    }
}

// Git merges binary versions as no text: the merged file is our side's bytes, and a line of them that happens to
// start like a conflict marker is no conflict. Git's test is a NUL near the start alone, a byte-order mark
// notwithstanding, so versions after one are compared as bytes too, and the run leaves git's merged file as it was
// and the conflict open. A file git keeps in UTF-16 in the work tree is another matter: its copies hold NULs, but
// git merged it as text and wrote its markers in UTF-16, a conflict to resolve.
TEST_F(GitToolSession, ABinaryVersionWhoseBytesLookLikeAMarkerIsNoTextConflict)
{
    using namespace std::string_literals;
    const auto utf16 = [](const std::string& text) {
        std::string out = "\xFF\xFE"s;
        for (const char c : text)
            out += std::string{c, '\0'};
        return out;
    };
    struct Row {
        const char* name;
        std::string head;
        bool mergedAsText;
    };
    const Row rows[] = {
        {"a picture", "\x89PNG"s, false},
        {"after a UTF-8 byte-order mark", "\xEF\xBB\xBFhead"s, false},
        {"after a UTF-16 byte-order mark", "\xFF\xFEh\0e\0"s, false},
        {"text git keeps in UTF-16 in the work tree", "", true},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string tag = std::to_string(++n);
        TempDir repo;
        std::string ours, theirs, base, merged, mergedBytes;
        if (row.mergedAsText) {
            ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
            repo.write(".gitattributes", "*.txt text working-tree-encoding=UTF-16LE-BOM\n");
            MakeConflictIn(repo, "f.txt", utf16("a\nbase\nc\n"), utf16("a\nours\nc\n"), utf16("a\ntheirs\nc\n"));
            merged = (repo / "f.txt").string();
            mergedBytes = readBytes(merged);
            ASSERT_NE(mergedBytes.find(utf16("\n<<<<<<< ").substr(2)), std::string::npos) << "markers in UTF-16";
            // The copies git's merge tool gives, in the work tree's encoding.
            std::string temps;
            ASSERT_EQ(Git(repo, {"checkout-index", "--stage=all", "--temp", "f.txt"}, &temps), 0);
            std::istringstream names(temps.substr(0, temps.find('\t')));
            names >> base >> ours >> theirs;
            for (std::string* copy : {&base, &ours, &theirs}) {
                *copy = (repo / *copy).string();
                ASSERT_EQ(readBytes(*copy).substr(0, 2), "\xFF\xFE") << *copy;
            }
        } else {
            mergedBytes = row.head + "\0\0\n<<<<<<< IHDR\n\xff ours"s;
            ours = Write("img_LOCAL_" + tag + ".png", mergedBytes);
            theirs = Write("img_REMOTE_" + tag + ".png", row.head + "\0\0 theirs"s);
            base = Write("img_BASE_" + tag + ".png", row.head + "\0\0 base"s);
            std::string bytes;
            ASSERT_NE(Git(dir_.path(), {"merge-file", "-p", ours, base, theirs}, &bytes), 0);
            ASSERT_EQ(bytes.find("<<<<<<< ours"), std::string::npos) << "git merges nothing as text";
            merged = Write("img" + tag + ".png", mergedBytes);
        }
        VeldaneXApp::SetExitStatus(-1);
        vdMDIChildFrame* s = OpenedFromCommandLine({"-gitm", ours, theirs, base, merged});
        ASSERT_NE(s, nullptr);
        const vdSessionDetails& d = *s->GetSessionDetails();
        if (row.mergedAsText) {
            EXPECT_NE(d.GetCompareMode(), VD_MODE_BINARY_FAST);
            EXPECT_TRUE(d.Git().GetGitSingleFileMode());
            EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
            EXPECT_EQ(Lines(s, 1), (Texts{"a", "ours", "c"}));
            EXPECT_EQ(Lines(s, 2), (Texts{"a", "theirs", "c"}));
        } else {
            EXPECT_EQ(d.GetCompareMode(), VD_MODE_BINARY_FAST);
            EXPECT_FALSE(d.Git().GetGitSingleFileMode());
        }
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; })) << "the run ends with its session";
        frame_ = nullptr;
        if (!row.mergedAsText) {
            EXPECT_EQ(VeldaneXApp::ExitStatus(), 1) << "git keeps the conflict";
        }
        EXPECT_EQ(readBytes(merged), mergedBytes);
    }
}

// A missing merged file is not made for a binary compare, which writes none.
TEST_F(GitToolSession, ABinaryConflictMakesNoMissingMergedFile)
{
    using namespace std::string_literals;
    const std::string ours = Write("img_LOCAL_1.png", "\x89PNG\0 ours"s);
    const std::string theirs = Write("img_REMOTE_1.png", "\x89PNG\0 theirs"s);
    const std::string base = Write("img_BASE_1.png", "\x89PNG\0 base"s);
    const std::string merged = (dir_.path() / "img.png").string();
    vdMDIChildFrame* s = OpenedFromCommandLine({"-gitm", ours, theirs, base, merged});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetSessionDetails()->GetCompareMode(), VD_MODE_BINARY_FAST);
    EXPECT_FALSE(std::filesystem::exists(merged));
}

// Git looks for a NUL in a file's first 8000 bytes alone: past them it merges the file as text and leaves conflict
// markers. Those markers are a text conflict to resolve, not a compare of bytes.
TEST_F(GitToolSession, AMergedFileWithConflictMarkersIsResolvedAsTextWhateverItsBytes)
{
    using namespace std::string_literals;
    const std::string head = std::string(9000, 'x') + "\0\n"s;
    const std::string ours = Write("n_LOCAL_1.txt", head + "ours\n");
    const std::string theirs = Write("n_REMOTE_1.txt", head + "theirs\n");
    const std::string base = Write("n_BASE_1.txt", head + "base\n");
    std::string bytes;
    ASSERT_EQ(Git(dir_.path(), {"merge-file", "-p", ours, base, theirs}, &bytes), 1) << "git merges it as text";
    ASSERT_NE(bytes.find("<<<<<<< "), std::string::npos);
    const std::string merged = Write("n.txt", bytes);
    vdMDIChildFrame* s = OpenedFromCommandLine({"-gitm", ours, theirs, base, merged});
    ASSERT_NE(s, nullptr);
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_NE(d.GetCompareMode(), VD_MODE_BINARY_FAST);
    EXPECT_TRUE(d.Git().GetGitSingleFileMode());
    EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
    EXPECT_EQ(readBytes(merged), bytes);
}

// Undo all merges, which the toolbar offers once a side is taken, takes the merged text back to what Git gave.
TEST_F(GitToolSession, UndoAllMergesTakesTheMergedTextBack)
{
    const std::string ours = Write("f_LOCAL.txt", "a\nb\nours line\nd\n");
    const std::string theirs = Write("f_REMOTE.txt", "a\nb\ntheirs line\nd\ne\n");
    const std::string base = Write("f_BASE.txt", "a\nb\nc\nd\n");
    const std::string merged = Write("f.txt", "a\nb\n<<<<<<< HEAD\nours line\n=======\ntheirs line\n>>>>>>> other\nd\ne\n");
    vdMDIChildFrame* s =
        StartedFromCommandLine({"-gitm", ours, theirs, base, merged, "-title1", "LOCAL", "-title2", "REMOTE"});
    ASSERT_NE(s, nullptr);
    stGitCheckBoxData box;
    box.uiResultNum_ = static_cast<unsigned>(s->GetTextModes()->GetResult12()->GetList()->ResultNumber());
    s->GetTextModes()->Git().MergeLeftToRightGit(box, 0);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    ASSERT_EQ(Lines(s, 3), (Texts{"a", "b", "ours line", "d", "e"}));
    ASSERT_EQ(s->GetTextModes()->Git().GetGitConflitsCount(), 0);

    ASSERT_TRUE(Enabled(ID_MERGE_UNDO_ALL_CHANGES));
    RecordingPrompt yes(wxID_YES);
    s->m_bComparisonCompleted = false;
    Command(ID_MERGE_UNDO_ALL_CHANGES);
    ASSERT_EQ(yes.asked, 1) << "the undo is confirmed first";
    ASSERT_TRUE(WaitForCompare(Page(0)));
    EXPECT_EQ(Lines(s, 3), (Texts{"a", "b", "d", "e"}));
    EXPECT_EQ(s->GetTextModes()->Git().GetGitConflitsCount(), 1) << "the conflict waits for a choice again";
    EXPECT_EQ(s->GetTextModes()->m_bEditUndo2, 0) << "no merge step of the merged pane is left";
    EXPECT_EQ(readBytes(merged), "a\nb\n<<<<<<< HEAD\nours line\n=======\ntheirs line\n>>>>>>> other\nd\ne\n");
}

// Undo takes back one side at a time, newest first, as the toolbar offers once a side is taken: the merged text
// and the boxes come back step by step, and what is saved afterwards is what the boxes then say.
TEST_F(GitToolSession, UndoTakesBackTheSidesTakenOneAtATime)
{
    const std::string ours = Write("f_LOCAL.txt", "a\nb\nours line\nd\n");
    const std::string theirs = Write("f_REMOTE.txt", "a\nb\ntheirs line\nd\ne\n");
    const std::string base = Write("f_BASE.txt", "a\nb\nc\nd\n");
    const std::string conflicted = "a\nb\n<<<<<<< HEAD\nours line\n=======\ntheirs line\n>>>>>>> other\nd\ne\n";
    const std::string merged = Write("f.txt", conflicted);
    vdMDIChildFrame* s =
        StartedFromCommandLine({"-gitm", ours, theirs, base, merged, "-title1", "LOCAL", "-title2", "REMOTE"});
    ASSERT_NE(s, nullptr);
    CTextGitModes& git = s->GetTextModes()->Git();
    const auto conflict = static_cast<unsigned>(s->GetTextModes()->GetResult12()->GetList()->ResultNumber());
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO)) << "nothing is taken yet";
    const auto take = [&](bool sideA) {
        stGitCheckBoxData box;
        box.uiResultNum_ = conflict;
        box.bMerged_ = git.IsGitSideMerged(conflict, sideA);
        if (sideA)
            git.MergeLeftToRightGit(box, 0);
        else
            git.MergeRightToLeftGit(box, 0);
        return WaitForCompare(Page(0));
    };
    const auto undo = [&] {
        s->m_bComparisonCompleted = false;
        Command(ID_MERGE_UNDO);
        return WaitForCompare(Page(0));
    };
    ASSERT_TRUE(take(true));
    ASSERT_TRUE(take(false));
    ASSERT_EQ(Lines(s, 3), (Texts{"a", "b", "ours line", "theirs line", "d", "e"}));
    for (int id : {ID_MERGE_UNDO, ID_MERGE_UNDO_TB})
        EXPECT_TRUE(Enabled(id)) << id;

    ASSERT_TRUE(undo());
    EXPECT_EQ(Lines(s, 3), (Texts{"a", "b", "ours line", "d", "e"})) << "the newest take goes first";
    EXPECT_TRUE(git.IsGitSideMerged(conflict, true));
    EXPECT_FALSE(git.IsGitSideMerged(conflict, false));
    EXPECT_TRUE(Enabled(ID_MERGE_UNDO)) << "the older take is left";

    ASSERT_TRUE(undo());
    EXPECT_EQ(Lines(s, 3), (Texts{"a", "b", "d", "e"}));
    EXPECT_FALSE(git.IsGitSideMerged(conflict, true));
    EXPECT_EQ(git.GetGitConflitsCount(), 1) << "the conflict waits for a choice again";
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO)) << "nothing is left to take back";
    EXPECT_EQ(readBytes(merged), conflicted) << "nothing was saved";

    ASSERT_TRUE(take(false));
    RecordingPrompt yes(wxID_YES);
    ASSERT_TRUE(git.SaveGitResult(true));
    EXPECT_EQ(readBytes(merged), "a\nb\ntheirs line\nd\ne\n");
}

// Two conflicts: side A (LOCAL) holds O1 and O2, side B (REMOTE) T1, T1b and T2; the merged pane starts with
// neither side of either.
class GitToolUndo : public GitToolSession {
protected:
    void SetUp() override
    {
        GitToolSession::SetUp();
        const std::string ours = Write("f_LOCAL.txt", "a\nO1\nb\nc\nO2\nd\n");
        const std::string theirs = Write("f_REMOTE.txt", "a\nT1\nT1b\nb\nc\nT2\nd\n");
        const std::string base = Write("f_BASE.txt", "a\nx\nb\nc\ny\nd\n");
        merged_ = Write("f.txt", "a\n<<<<<<< HEAD\nO1\n=======\nT1\nT1b\n>>>>>>> other\nb\nc\n<<<<<<< HEAD\nO2\n"
                                 "=======\nT2\n>>>>>>> other\nd\n");
        s_ = StartedFromCommandLine({"-gitm", ours, theirs, base, merged_, "-title1", "LOCAL", "-title2", "REMOTE"});
        ASSERT_NE(s_, nullptr);
        for (const ChangeInfoInterface* b = s_->GetTextModes()->GetResult12()->GetList(); b; b = b->Next())
            if (b->GitChange())
                blocks_.push_back(static_cast<unsigned>(b->ResultNumber()));
        ASSERT_EQ(blocks_.size(), 2u);
        ASSERT_EQ(Lines(s_, 3), (Texts{"a", "b", "c", "d"}));
    }
    CTextGitModes& Git() { return s_->GetTextModes()->Git(); }
    // Ticks or unticks the side's box of the block, as a click does.
    bool Toggle(unsigned block, bool sideA)
    {
        stGitCheckBoxData box;
        box.uiResultNum_ = block;
        box.bMerged_ = Git().IsGitSideMerged(block, sideA);
        if (sideA)
            Git().MergeLeftToRightGit(box, 0);
        else
            Git().MergeRightToLeftGit(box, 0);
        return WaitForCompare(Page(0));
    }
    // Runs the command and waits until the merged pane shows the lines (an undo may take several updates).
    bool CommandGives(int id, const Texts& lines)
    {
        s_->m_bComparisonCompleted = false;
        Command(id);
        if (PumpUntil([&] { return !s_->IsInProgress() && Lines(s_, 3) == lines; }) && WaitForCompare(Page(0)))
            return true;
        std::string shown;
        for (const std::string& line : Lines(s_, 3))
            shown += line + "|";
        ADD_FAILURE() << "the merged pane shows " << shown;
        return false;
    }
    // The records the merge undo store holds.
    std::size_t UndoRecords() const
    {
        const CUndoRedo* store = s_->GetTextModes()->GetUndoRedo();
        return store ? store->Records().size() : 0;
    }
    vdMDIChildFrame* s_ = nullptr;
    std::string merged_;
    std::vector<unsigned> blocks_;
};

// A refresh builds the merged text again from git's files: the sides taken before are gone, and so is their undo.
TEST_F(GitToolUndo, ARefreshLeavesNoTakeToUndo)
{
    ASSERT_TRUE(Toggle(blocks_[0], true));
    ASSERT_TRUE(Toggle(blocks_[1], false));
    ASSERT_EQ(Lines(s_, 3), (Texts{"a", "O1", "b", "c", "T2", "d"}));
    ASSERT_TRUE(Enabled(ID_MERGE_UNDO));
    ASSERT_GT(UndoRecords(), 0u);
    const std::filesystem::path undoFile(s_->GetTextModes()->GetUndoRedo()->UndoFilePath());
    ASSERT_TRUE(std::filesystem::exists(undoFile));
    RecordingPrompt no(wxID_NO);
    s_->m_bComparisonCompleted = false;
    Page(0)->OnRefresh();
    ASSERT_TRUE(WaitForCompare(Page(0)));
    ASSERT_EQ(Lines(s_, 3), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(Git().GetGitConflitsCount(), 2);
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO)) << "the takes were made on text the refresh replaced";
    EXPECT_EQ(UndoRecords(), 0u) << "the forgotten takes' records went with them";
    EXPECT_FALSE(std::filesystem::exists(undoFile));
}

// Undo gives back the block's lines in the order they stood: a side given back that stood before the other
// side goes back in front of it, and what is saved is that order.
TEST_F(GitToolUndo, UndoPutsASideGivenBackWhereItStood)
{
    ASSERT_TRUE(Toggle(blocks_[0], false));
    ASSERT_TRUE(Toggle(blocks_[0], true));
    ASSERT_EQ(Lines(s_, 3), (Texts{"a", "T1", "T1b", "O1", "b", "c", "d"}));
    ASSERT_TRUE(Toggle(blocks_[0], false));
    ASSERT_EQ(Lines(s_, 3), (Texts{"a", "O1", "b", "c", "d"}));

    ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "T1", "T1b", "O1", "b", "c", "d"}));
    EXPECT_TRUE(Git().IsGitSideMerged(blocks_[0], true));
    EXPECT_TRUE(Git().IsGitSideMerged(blocks_[0], false));
    // Saved without the question, whose Yes would close the program Git started.
    ASSERT_TRUE(Git().SaveGitResult(false));
    EXPECT_EQ(readBytes(merged_), "a\nT1\nT1b\nO1\nb\nc\n<<<<<<< HEAD\nO2\n=======\nT2\n>>>>>>> other\nd\n");
    ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "T1", "T1b", "b", "c", "d"}));
    ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "b", "c", "d"}));
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO));
}

// A take-all is one command, so one Undo takes all of it back, and the take before it is left.
TEST_F(GitToolUndo, OneUndoTakesBackAWholeTakeAll)
{
    ASSERT_TRUE(Toggle(blocks_[1], false));
    ASSERT_EQ(Lines(s_, 3), (Texts{"a", "b", "c", "T2", "d"}));
    ASSERT_TRUE(CommandGives(ID_TAKE_ALL_FROM_LOCAL, {"a", "O1", "b", "c", "O2", "d"}));
    ASSERT_EQ(Git().GetGitConflitsCount(), 0);

    ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "b", "c", "T2", "d"}));
    EXPECT_FALSE(Git().IsGitSideMerged(blocks_[0], true));
    EXPECT_TRUE(Git().IsGitSideMerged(blocks_[1], false));
    ASSERT_TRUE(Enabled(ID_MERGE_UNDO)) << "the take before the take-all is left";
    ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "b", "c", "d"}));
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO));
}

// Taking sides and taking them back, over and over, a take-all among them: the merge undo store holds the
// records of the takes still to undo and no more, and its file goes once none is left.
TEST_F(GitToolUndo, TakesUndoneLeaveNothingInTheMergeUndoStore)
{
    ASSERT_TRUE(Toggle(blocks_[0], true));
    const std::size_t oneTake = UndoRecords();
    ASSERT_GT(oneTake, 0u);
    const std::filesystem::path undoFile(s_->GetTextModes()->GetUndoRedo()->UndoFilePath());
    ASSERT_TRUE(std::filesystem::exists(undoFile));
    ASSERT_TRUE(Toggle(blocks_[1], false));
    const std::size_t twoTakes = UndoRecords();
    ASSERT_GT(twoTakes, oneTake);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "O1", "b", "c", "d"}));
        EXPECT_EQ(UndoRecords(), oneTake);
        ASSERT_TRUE(Toggle(blocks_[1], false));
        EXPECT_EQ(UndoRecords(), twoTakes);
        ASSERT_TRUE(CommandGives(ID_TAKE_ALL_FROM_LOCAL, {"a", "O1", "b", "c", "O2", "d"}));
        ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "O1", "b", "c", "T2", "d"}));
        EXPECT_EQ(UndoRecords(), twoTakes) << "the take-all's steps and its undo's left nothing";
    }
    ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "O1", "b", "c", "d"}));
    ASSERT_TRUE(CommandGives(ID_MERGE_UNDO, {"a", "b", "c", "d"}));
    EXPECT_EQ(UndoRecords(), 0u);
    EXPECT_FALSE(std::filesystem::exists(undoFile));
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO));
}

// Git's merged file without markers (the tool started on a file already merged, or by hand): the session
// merges the versions against the base itself. A change both sides made alike is merged at once; the conflict
// after it takes the side chosen for it in its place, and the save writes that over the merged file.
TEST_F(GitToolSession, AMergeAgainstTheBaseTakesLikeChangesAtOnceAndAChosenSideInItsPlace)
{
    const std::string ours = Write("g_LOCAL.txt", "a\nsame\nc\nd\nours\nf\n");
    const std::string theirs = Write("g_REMOTE.txt", "a\nsame\nc\nd\ntheirs\nf\n");
    const std::string base = Write("g_BASE.txt", "a\nb\nc\nd\ne\nf\n");
    const std::string merged = Write("g.txt", "a\nb\nc\nd\ne\nf\n");
    vdMDIChildFrame* s =
        StartedFromCommandLine({"-gitm", ours, theirs, base, merged, "-title1", "LOCAL", "-title2", "REMOTE"});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetTextModes()->Git().GetGitConflitsCount(), 1);
    EXPECT_EQ(Lines(s, 3), (Texts{"a", "same", "c", "d", "f"}));
    const ChangeInfoInterface* conflict = s->GetTextModes()->GetResult12()->GetList();
    while (conflict && !(conflict->GitChange() && conflict->GitChange()->uiFlags_ == VD_GIT_CONFLICT))
        conflict = conflict->Next();
    ASSERT_NE(conflict, nullptr);
    stGitCheckBoxData box;
    box.uiResultNum_ = static_cast<unsigned>(conflict->ResultNumber());
    s->GetTextModes()->Git().MergeLeftToRightGit(box, 0);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    EXPECT_EQ(Lines(s, 3), (Texts{"a", "same", "c", "d", "ours", "f"}));
    EXPECT_EQ(s->GetTextModes()->Git().GetGitConflitsCount(), 0);
    RecordingPrompt yes(wxID_YES);
    ASSERT_TRUE(s->GetTextModes()->Git().SaveGitResult(true));
    EXPECT_EQ(readBytes(merged), "a\nsame\nc\nd\nours\nf\n");
}

// Git sessions take no merge commands: the merge tool's conflicts are resolved by their check boxes, and a diff
// only shows. Saving tells them apart: the merge tool's session always saves its merged text over Git's result,
// while the diff tool's session is no conflict session and has no merged text to write over the working file.
// A text compare merges and then saves.
TEST_F(GitToolSession, OnlyTheMergeToolsGitSessionSavesAndNeitherTakesMergeCommands)
{
    struct Row {
        const char* name;
        std::vector<std::string> args; // filled below, once the files exist
        bool merges;
        const char* paneOneAfter; // pane 1's third line after the merge command
        int save;                 // the save command's enabling afterwards
    };
    const std::string committed = Write("file_LOCAL_1.txt", "a\nb\nc\nd\n");
    const std::string working = Write("file.txt", "a\nb\nworking\nd\n");
    const std::string ours = Write("f_LOCAL.txt", "a\nb\nours line\nd\n");
    const std::string theirs = Write("f_REMOTE.txt", "a\nb\ntheirs line\nd\n");
    const std::string base = Write("f_BASE.txt", "a\nb\nc\nd\n");
    const std::string merged = Write("f.txt", "a\nb\n<<<<<<< HEAD\nours line\n=======\ntheirs line\n>>>>>>> x\nd\n");
    const std::string left = Write("left.txt", "a\nb\nc\nd\n");
    const std::string right = Write("right.txt", "a\nb\nright\nd\n");
    const Row rows[] = {
        {"diff tool", {"-gitdt", committed, working, working, working, "-title1", "LOCAL", "-title2", "REMOTE"}, false,
         "c", 0},
        {"merge tool", {"-gitm", ours, theirs, base, merged, "-title1", "LOCAL", "-title2", "REMOTE"}, false,
         "ours line", 1},
        {"text compare", {"-t", left, right}, true, "right", 1},
    };
    for (const Row& row : rows) {
        vdMDIChildFrame* s = StartedFromCommandLine(row.args);
        ASSERT_NE(s, nullptr) << row.name;
        CTextModes* tm = s->GetTextModes();
        ASSERT_NE(tm, nullptr) << row.name;
        {
            RecordingPrompt yes(wxID_YES);
            tm->SwitchPanes(1);
            tm->OnGoNext(false, false, false);
            EXPECT_EQ(tm->UpdateMergeRightToLeft(), row.merges) << row.name;
            tm->MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        }
        ASSERT_TRUE(WaitForCompare(Page(0))) << row.name;
        EXPECT_EQ(Held(s, 1, 2), row.paneOneAfter) << row.name;
        EXPECT_EQ(tm->Saving().OnUpdateMSave(), row.save) << row.name;
        EXPECT_EQ(readBytes(working), "a\nb\nworking\nd\n") << row.name << ": the working file is left alone";
        DestroyFrame();
    }
}

// Started by git as its merge or diff tool, the program ends once that session closes, however it closes, so that
// git goes on; its exit status tells git whether the merge was saved. A session of any other kind leaves the
// program running.
TEST_F(GitToolSession, ClosingTheToolsSessionEndsTheProgramWithTheStatusGitNeeds)
{
    enum How { kCloseCommand, kSaveAndClose, kSaveNothingTaken, kWindowClose, kTabClose, kTakenTabButton };
    struct Row {
        const char* name;
        const char* tool; // the switch, or null for a text compare
        How how;
        bool ends;
        int status;
        const char* mergedAfter; // the merged file's text afterwards
    };
    const std::string conflicted = "a\nb\n<<<<<<< HEAD\nours line\n=======\ntheirs line\n>>>>>>> other\nd\ne\n";
    const Row rows[] = {
        {"merge tool, closed unsaved by Close Active Session", "-gitm", kCloseCommand, true, 1, conflicted.c_str()},
        {"merge tool, a side taken and saved", "-gitm", kSaveAndClose, true, 0, "a\nb\nours line\nd\ne\n"},
        {"merge tool, saved with its conflict left", "-gitm", kSaveNothingTaken, true, 1, conflicted.c_str()},
        {"merge tool, its window closed unsaved", "-gitm", kWindowClose, true, 1, conflicted.c_str()},
        {"conflicted file, its tab closed unsaved", "-gitc", kTabClose, true, 1, conflicted.c_str()},
        {"merge tool, a side taken, its tab's close button asks and saves", "-gitm", kTakenTabButton, true, 0,
         "a\nb\nours line\nd\ne\n"},
        {"diff tool, closed by Close Active Session", "-gitdt", kCloseCommand, true, 0, conflicted.c_str()},
        {"text compare, closed by Close Active Session", nullptr, kCloseCommand, false, 0, conflicted.c_str()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string ours = Write("f_LOCAL.txt", "a\nb\nours line\nd\n");
        const std::string theirs = Write("f_REMOTE.txt", "a\nb\ntheirs line\nd\ne\n");
        const std::string base = Write("f_BASE.txt", "a\nb\nc\nd\n");
        const std::string merged = Write("f.txt", conflicted);
        const std::string tool = row.tool ? row.tool : "";
        std::vector<std::string> args = {tool, ours, theirs, base, merged};
        if (tool == "-gitc")
            args = {tool, merged};
        else if (tool.empty())
            args = {"-t", ours, theirs};
        VeldaneXApp::SetExitStatus(-1);
        vdMDIChildFrame* s = StartedFromCommandLine(args);
        ASSERT_NE(s, nullptr);
        // The merged text takes the left side's change, as a click on its merge button does.
        const auto takeLeft = [&] {
            stGitCheckBoxData box;
            box.uiResultNum_ = static_cast<unsigned>(s->GetTextModes()->GetResult12()->GetList()->ResultNumber());
            s->GetTextModes()->Git().MergeLeftToRightGit(box, 0);
            return WaitForCompare(Page(0));
        };
        switch (row.how) {
        case kCloseCommand:
            Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
            break;
        case kSaveAndClose: {
            ASSERT_TRUE(takeLeft());
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(s->GetTextModes()->Git().SaveGitResult(true));
            break;
        }
        case kSaveNothingTaken: {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(s->GetTextModes()->Git().SaveGitResult(true));
            EXPECT_NE(yes.message.find(L"Git is told that the merge is not finished"), std::wstring::npos)
                << yes.message;
            break;
        }
        case kWindowClose:
            frame_->Close(false);
            break;
        case kTabClose:
            frame_->SessionNotebook().CloseSessionByNum(0, nullptr, true);
            break;
        case kTakenTabButton: {
            ASSERT_TRUE(takeLeft());
            RecordingPrompt yes(wxID_YES);
            PressTabCloseButton(0);
            PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; });
            EXPECT_EQ(yes.asked, 1) << "the taken side is offered for saving";
            break;
        }
        }
        // Ending the run is decided while the session closes and queued to the frame: a session that is not to end
        // it is checked once what its close queued has run, not after waiting out PumpUntil's minute.
        const bool ended = row.ends ? PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; })
                                    : !Settle() || VeldaneXFrame::Existing() == nullptr;
        EXPECT_EQ(ended, row.ends);
        if (ended)
            frame_ = nullptr;
        EXPECT_EQ(VeldaneXApp::ExitStatus(), row.ends ? row.status : -1);
        EXPECT_EQ(readBytes(merged), row.mergedAfter);
        DestroyFrame();
    }
}

// The step start-up posts once the window shows: a Git session's path boxes close, since Git names its files;
// a text session keeps its own.
TEST_F(GitToolSession, TheDelayedStartClosesTheGitSessionsPathBoxes)
{
    struct Row {
        const char* name;
        bool git;
        std::uint64_t wParam;
        bool boxesOpen;
    };
    const std::string committed = Write("file_LOCAL_1.txt", "a\nb\n");
    const std::string working = Write("file.txt", "a\nc\n");
    // A diff tool's boxes are closed by the bar's own rule too, at the end of every compare (its start-up
    // compare included), whatever the step's parameter.
    for (const Row row : {Row{"diff tool", true, 0, false}, Row{"diff tool, panes only", true, 1, false},
                          Row{"text compare", false, 0, true}}) {
        const std::vector<std::string> args =
            row.git ? std::vector<std::string>{"-gitdt", committed, working, working, working}
                    : std::vector<std::string>{"-t", committed, working};
        vdMDIChildFrame* s = StartedFromCommandLine(args);
        ASSERT_NE(s, nullptr) << row.name;
        frame_->GetEventHandler()->Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_GIT_DELAYED_INIT),
                                        [this](wxCommandEvent& e) { HandleGitDelayedInit(frame_, e); });
        ASSERT_TRUE(korta_util::PostMessage(frame_, vdxEVT_GIT_DELAYED_INIT, row.wParam, 0));
        Pump();
        for (vdxTextCompareFrm* pane : {s->TextView().m_pTxtCompareFrm1, s->TextView().m_pTxtCompareFrm2}) {
            ASSERT_NE(pane, nullptr);
            EXPECT_EQ(pane->GetFileCombo()->IsThisEnabled(), row.boxesOpen) << row.name << " pane " << pane->GetFrameNum();
        }
        // The bar as a whole opens again after a compare; the boxes stay as the delayed start left them.
        Page(0)->OnRefresh();
        ASSERT_TRUE(WaitForCompare(Page(0))) << row.name;
        EXPECT_EQ(s->TextView().m_pTxtCompareFrm1->GetFileCombo()->IsThisEnabled(), row.boxesOpen) << row.name;
        DestroyFrame();
    }
}

} // namespace
} // namespace vdtest
