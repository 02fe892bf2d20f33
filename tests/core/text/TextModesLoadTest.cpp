// Loading files into the text panes: the slot and path box, the detected encoding, the undo copy beside the
// file, missing files, and the compare a load starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "TextFrameFixture.h"
#include "foundation/services/CPData.h"
#include "model/UndoCopies.h"
#include "support/TempDir.h"
#include "support/ConfigHome.h"

// Loads files from temporary folders into a CTextModes attached to a fake frame, then checks what
// the load left in the frame's record, path boxes, history and list of states. LoadSession builds
// and starts the pair, and its Load returns 1 for an accepted request and 0 for a refused one.
// Panes count from 1, but m_cpData is indexed from 0. Undo copies and settings live outside the
// session object, which is why two of the tests deal with more than one session or session id.
class TextModesLoad : public vdtest::ConfigHome {};

namespace {

struct LoadSession {
    explicit LoadSession(int mode = VD_MODE_TEXT) : frame(mode), tm(&frame, 0)
    {
        // The back pointer is set before the start-up call, so anything start-up asks of the frame
        // already finds its controller.
        frame.controller = &tm;
        tm.OnInitialUpdateTM(true, false, false, true);
        // Drops states recorded during start-up, so a test that looks at goStates sees only what
        // its own action caused.
        frame.goStates.clear();
    }
    // Takes the path by value because LoadFileText gets a pointer to it and may clear the string,
    // as it does for the empty-file placeholder.
    unsigned Load(int pane, std::wstring path)
    {
        return tm.LoadFileText(static_cast<unsigned char>(pane), &path, true, false, false, false, false, false,
                               false, true);
    }
    // Must stay above tm: members are built in this order and destroyed in reverse, so the frame
    // exists when tm receives its address and outlives it.
    vdtest::FakeTextFrame frame;
    CTextModes tm;
};

} // namespace

TEST_F(TextModesLoad, APlainFileFillsItsSlotAndDetectsItsEncoding)
{
    LoadSession s;
    vdtest::TempDir dir;
    const struct {
        const char* name;
        // UTF-16 text contains zero bytes, which would end a plain C string early. The explicit
        // length 8 covers the 2-byte mark and three characters of 2 bytes each.
        std::string bytes;
        int conversionType;
    } files[] = {
        {"utf8.txt", "\xEF\xBB\xBFzw\xC3\xB6lf\n", korta_util::kCTUtf8},
        {"utf16le.txt", std::string("\xFF\xFEh\0i\0\n\0", 8), korta_util::kCTUtf16LE},
        {"utf16be.txt", std::string("\xFE\xFF\0h\0i\0\n", 8), korta_util::kCTUtf16BE},
    };
    // The files all go into pane 1 of one session, so each load must also replace the path,
    // encoding and newest history entry left by the one before.
    for (const auto& f : files) {
        const std::wstring path = (dir.write(f.name, f.bytes)).wstring();
        ASSERT_EQ(s.Load(1, path), 1u) << f.name;
        EXPECT_TRUE(s.frame.record.IsFileNameSet(1)) << f.name;
        EXPECT_EQ(s.frame.record.GetFileName(1), path) << f.name;
        EXPECT_EQ(s.frame.record.m_cpData[0].iConversionType_, f.conversionType) << f.name;
        EXPECT_EQ(s.frame.paneFrames[1]->value, path) << f.name;
        EXPECT_TRUE(s.frame.paneFrames[1]->codeBtn) << f.name;
        EXPECT_EQ(s.frame.history[1].front(), path) << f.name;
        EXPECT_EQ(s.tm.m_bFirstLoaded, 1) << f.name;
        EXPECT_NE(s.tm.GetDocument(1), nullptr) << f.name;
    }
}

TEST_F(TextModesLoad, OnlyAnUndoCopyOfThisSessionIsRemoved)
{
    LoadSession s;
    vdtest::TempDir dir;
    const auto file = dir.write("a.txt", "one\n");
    // This is the name UndoCopyName gives for a.txt, but nothing has been recorded for it yet. The
    // file's presence alone must not get it deleted.
    const auto foreign = dir.write("a.txt.u1m", "not ours\n");
    ASSERT_EQ(s.Load(1, file.wstring()), 1u);
    EXPECT_TRUE(std::filesystem::exists(foreign)) << "a copy this session did not make stays";

    // Adding 1 gives an id other than this session's, so a record now exists but under the wrong
    // owner.
    vd::RecordUndoCopy(s.frame.GetSessionId() + 1, vd::UndoCopyName(file.wstring()));
    ASSERT_EQ(s.Load(1, file.wstring()), 1u);
    EXPECT_TRUE(std::filesystem::exists(foreign)) << "another session's copy stays";

    vd::RecordUndoCopy(s.frame.GetSessionId(), vd::UndoCopyName(file.wstring()));
    ASSERT_EQ(s.Load(1, file.wstring()), 1u);
    EXPECT_FALSE(std::filesystem::exists(foreign)) << "the session's own copy goes";
    // The record under the other id belongs to no session of this test, so the test removes it
    // itself and later tests do not meet it.
    vd::ForgetUndoCopies(s.frame.GetSessionId() + 1);
}

TEST_F(TextModesLoad, PathsThatNameNoFile)
{
    LoadSession s;
    vdtest::TempDir dir;
    const std::wstring missing = (dir / "missing.txt").wstring();
    EXPECT_EQ(s.Load(2, missing), 0u);
    ASSERT_EQ(s.frame.historyPrompts.size(), 1u) << "the history prompt offers to drop the entry";
    EXPECT_EQ(s.frame.historyPrompts[0].second, missing);
    EXPECT_FALSE(s.frame.record.IsFileNameSet(2));
    EXPECT_EQ(s.tm.m_bSecondLoaded, 0);

    std::wstring placeholder = L"%EMPTY_FILE%";
    // Calls LoadFileText directly, since Load would let only its own copy be cleared. The result
    // is 1 although the slot stays unset: an empty pane is an accepted request.
    EXPECT_EQ(s.tm.LoadFileText(1, &placeholder, true, false, false, false, false, false, false, true), 1u);
    EXPECT_TRUE(placeholder.empty()) << "the caller's path is cleared";
    EXPECT_FALSE(s.frame.record.IsFileNameSet(1));

    const std::wstring file = dir.write("b.txt", "b\n").wstring();
    EXPECT_EQ(s.Load(3, file), 0u) << "no pane 3 in a two-way session";
    EXPECT_EQ(s.Load(4, file), 0u);
    // Set last because it stays on: any load after it is refused, which would hide the reason for
    // the refusals above.
    s.frame.inProgress = true;
    EXPECT_EQ(s.Load(1, file), 0u) << "no load while a compare runs";
    EXPECT_FALSE(s.frame.record.IsFileNameSet(1));
}

TEST_F(TextModesLoad, LoadingPaneOneOfATwoWaySessionMakesItActive)
{
    LoadSession s(VD_MODE_TEXT_3WAY);
    vdtest::TempDir dir;
    // The pair 2-3 is active (a switch to pane 3 needs a file there, which this session has not).
    s.tm.m_nViewMode = 2;
    // Both fields start away from pane 1 and pair 1-2, so the checks on them pass only if the load
    // itself moves them.
    s.tm.m_nActiveView = 3;
    ASSERT_EQ(s.Load(1, dir.write("a.txt", "a\n").wstring()), 1u);
    EXPECT_EQ(s.tm.m_nActiveView, 1);
    EXPECT_EQ(s.tm.m_nViewMode, 1);
    EXPECT_EQ(s.frame.focusedPane, 1);
}

TEST_F(TextModesLoad, TheOpenDialogCancelledLeavesTheSlot)
{
    LoadSession s;
    // No chosenFile has been set, which the frame answers as a cancelled dialog.
    s.tm.OnButtonOpen(1);
    EXPECT_FALSE(s.frame.record.IsFileNameSet(1));
    // Stops the test here when nothing was recorded, as back() on an empty container is undefined.
    ASSERT_FALSE(s.frame.goStates.empty());
    EXPECT_EQ(s.frame.goStates.back(), 2);

    vdtest::TempDir dir;
    s.frame.chosenFile = dir.write("chosen.txt", "x\n").wstring();
    s.tm.OnButtonOpen(1);
    EXPECT_EQ(s.frame.record.GetFileName(1), s.frame.chosenFile);
}

// A conflict session's Open starts in the folder the last conflicted file was picked from, kept by the settings
// for the next session and the next run.
TEST_F(TextModesLoad, AConflictSessionsOpenStartsWhereTheLastConflictedFileWasPicked)
{
    // Two separate folders let the checks tell the configured start folder from the one a file was
    // picked in.
    vdtest::TempDir first, picked;
    Config().SetInitPathGit(wxString(first.path().wstring()));
    const std::wstring file = picked.write("f.txt", "<<<<<<< ours\na\n=======\nb\n>>>>>>> theirs\n").wstring();
    {
        LoadSession s(VD_MODE_GIT);
        s.tm.OnButtonOpen(1);
        EXPECT_EQ(s.frame.chooserStart, first.path().wstring());
        EXPECT_EQ(s.frame.record.m_sInitDirGit, first.path().wstring()) << "a cancelled Open moves nothing";
        s.frame.chosenFile = file;
        s.tm.OnButtonOpen(1);
        EXPECT_EQ(s.frame.record.m_sInitDirGit, picked.path().wstring());
        EXPECT_EQ(Config().InitPathGit(), wxString(picked.path().wstring()));
    }
    // The first session is destroyed by now, so the picked folder can reach this one only through
    // the settings. Its Open is cancelled, yet chooserStart still shows where the dialog began.
    LoadSession next(VD_MODE_GIT);
    next.tm.OnButtonOpen(1);
    EXPECT_EQ(next.frame.chooserStart, picked.path().wstring());
}
