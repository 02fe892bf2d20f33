// The session's input names outside the load path: completing a typed folder path, copying a whole name into a
// slot, giving a converted document's slot its name back, and clearing the files picked for the panes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FakeFrameLink.h"
#include "foundation/compare/CompareMode.h"
#include "session/FilesToLoad.h"
#include "session/PathCompletion.h"
#include "support/ConfigHome.h"
#include "support/TempDir.h"

namespace {

class PathCompletion : public testing::Test {
protected:
    PathCompletion() { std::filesystem::create_directories(dir_ / "data" / "sub"); }
    // The fixture's folder with `rest` after it; "@" at the start stands for it.
    std::wstring At(const std::wstring& rest) const { return dir_.path().wstring() + rest; }
    vdtest::TempDir dir_;
};

TEST_F(PathCompletion, AppendsOnlyToAMissingLocalFolderEndingWithASlash)
{
    struct Case {
        const char* what;
        std::wstring typed; // "@" stands for the fixture's folder
        std::wstring from;
        std::wstring completed; // empty: nothing appended
    };
    const Case cases[] = {
        {"missing folder, absolute source", L"@/gone/", L"/a/b.txt", L"@/gone/a/b.txt"},
        {"missing folder, relative source", L"@/gone/", L"dir/sub/f.txt", L"@/gone/sub/f.txt"},
        {"existing folder is left alone", L"@/data/", L"/a/b.txt", L""},
        {"existing folder's own sub-folder", L"@/data/sub/", L"/a/b.txt", L""},
        {"another letter case is another folder", L"@/DATA/", L"/a/b.txt", L"@/DATA/a/b.txt"},
        {"no trailing slash", L"@/gone", L"/a/b.txt", L""},
        {"trailing backslash is no separator", L"@/gone\\", L"/a/b.txt", L""},
        {"web address", L"http://host/dir/", L"/a/b.txt", L""},
        {"web address in capitals", L"HTTPS://host/dir/", L"/a/b.txt", L""},
        {"web address without scheme", L"www.example.org/", L"/a/b.txt", L""},
        {"archive name", L"@/gone.zip/", L"/a/b.txt", L""},
        {"archive name in capitals", L"@/gone.TAR.GZ/", L"/a/b.txt", L""},
        {"source without a slash", L"@/gone/", L"b.txt", L""},
        {"source's only slash is its last character", L"@/gone/", L"dir/", L""},
        {"source is a lone slash", L"@/gone/", L"/", L""},
        {"empty source", L"@/gone/", L"", L""},
        {"empty typed text", L"", L"/a/b.txt", L""},
    };
    for (const Case& c : cases) {
        auto expand = [&](const std::wstring& s) { return !s.empty() && s[0] == L'@' ? At(s.substr(1)) : s; };
        std::wstring typed = expand(c.typed);
        const std::wstring before = typed;
        const int result = vd::CompleteFilename(typed, c.from);
        if (c.completed.empty()) {
            EXPECT_EQ(result, 0) << c.what;
            EXPECT_EQ(typed, before) << c.what;
        } else {
            EXPECT_EQ(result, 1) << c.what;
            EXPECT_EQ(typed, expand(c.completed)) << c.what;
        }
    }
}

// Records read the program's settings.
class SessionNameCopy : public vdtest::ConfigHome {};

TEST_F(SessionNameCopy, AWholeNameIsCopiedAndALongerOneIsRefused)
{
    FakeFrameLink frame;
    vdSessionDetails d(VD_MODE_TEXT, &frame);
    d.SetFileName(1, L"/kept.txt");

    EXPECT_NE(d.CopyBufferToFileName(2, L"/b.txt"), 0);
    EXPECT_EQ(d.GetFileName(2), L"/b.txt");
    EXPECT_FALSE(d.IsFileNameSet(2)); // the flag is the loader's to raise

    const std::wstring longest(kSessionFileNameChars, L'x');
    EXPECT_NE(d.CopyBufferToFileName(1, longest.c_str()), 0);
    EXPECT_EQ(d.GetFileName(1), longest);

    // Cut to the slot's size it would name some other file: refused, and the slot keeps what it had.
    const std::wstring tooLong = L"/" + std::wstring(kSessionFileNameChars, L'y');
    EXPECT_EQ(d.CopyBufferToFileName(1, tooLong.c_str()), 0);
    EXPECT_EQ(d.GetFileName(1), longest);
    EXPECT_TRUE(d.IsFileNameSet(1));

    EXPECT_EQ(d.CopyBufferToFileName(2, nullptr), 0);
    EXPECT_EQ(d.GetFileName(2), L"");
    EXPECT_EQ(d.CopyBufferToFileName(0, L"/x"), 0);
    EXPECT_EQ(d.CopyBufferToFileName(4, L"/x"), 0);
}

TEST_F(SessionNameCopy, AConvertedSlotGetsItsDocumentNameBackAndOnCloseIsEmptied)
{
    FakeFrameLink frame;
    vdSessionDetails d(VD_MODE_TEXT_3WAY, &frame);
    for (int slot = 1; slot <= 3; ++slot)
        d.SetFileName(slot, L"/tmp/VDX-work" + std::to_wstring(slot) + L".txt");
    d.m_wNonTXT = {1, 4, 0};
    d.SetNonTXTName(1, L"/docs/report.docx");
    d.SetNonTXTName(2, L"/docs/paper.pdf");
    d.SetFileNameSet(2, false);

    EXPECT_TRUE(d.RestoreDocumentName(1, false));
    EXPECT_EQ(d.GetFileName(1), L"/docs/report.docx");
    // An unset slot keeps its working name until it is closed.
    EXPECT_TRUE(d.RestoreDocumentName(2, false));
    EXPECT_EQ(d.GetFileName(2), L"/tmp/VDX-work2.txt");
    EXPECT_TRUE(d.RestoreDocumentName(2, true));
    EXPECT_EQ(d.GetFileName(2), L"");
    // A plain slot is not a document's: untouched.
    EXPECT_FALSE(d.RestoreDocumentName(3, true));
    EXPECT_EQ(d.GetFileName(3), L"/tmp/VDX-work3.txt");
    EXPECT_FALSE(d.RestoreDocumentName(0, true));
}

TEST_F(SessionNameCopy, InputsKeptOverAReopenComeBackOnlyToSlotsItLeftEmpty)
{
    FakeFrameLink frame;
    vdSessionDetails d(VD_MODE_TEXT_3WAY, &frame);
    d.SetFileName(1, L"/a.txt");
    d.SetFileName(2, L"/b.txt");
    d.CopyBufferToFileName(3, L"/c.txt"); // named, never loaded
    const vdSessionDetails::stKeptInputs kept = d.KeepInputs();

    // The re-open emptied slots 2 and 3 and gave slot 1 a file of its own.
    d.SetFileName(1, L"/new.txt");
    d.SetFileName(2, L"");
    d.SetFileName(3, L"");
    d.RestoreKeptInputs(kept);
    EXPECT_EQ(d.GetFileName(1), L"/new.txt");
    EXPECT_EQ(d.GetFileName(2), L"/b.txt");
    EXPECT_TRUE(d.IsFileNameSet(2));
    EXPECT_EQ(d.GetFileName(3), L"") << "a name that was never set does not come back";
    EXPECT_FALSE(d.IsFileNameSet(3));
}

TEST(FilesToLoad, ResetClearsWhatTheFlagsNameOfOnePaneOrThePickUnderWay)
{
    auto filled = [] {
        stFilesToLoad f;
        for (unsigned char pane = 1; pane <= 3; ++pane)
            for (stFileToLoad* e : {f.Candidate(pane), f.Selected(pane)})
                *e = {L"n" + std::to_wstring(pane), L"/p", 1, pane};
        f.sName = L"pick";
        f.sPath = L"/pick";
        f.btType = 2;
        f.btInitialFrame = 3;
        return f;
    };
    auto empty = [](const stFileToLoad& e) { return e.sName.empty() && e.sPath.empty() && !e.btType && !e.btInitialFrame; };
    auto pickEmpty = [](const stFilesToLoad& f) {
        return f.sName.empty() && f.sPath.empty() && !f.btType && !f.btInitialFrame;
    };

    struct Case {
        int selected, candidate;
        unsigned char file;
    };
    for (const Case c : {Case{1, 0, 2}, Case{0, 1, 2}, Case{1, 1, 2}, Case{0, 0, 2}}) {
        stFilesToLoad f = filled();
        f.Reset(c.selected, c.candidate, c.file);
        const std::string what = "selected " + std::to_string(c.selected) + " candidate " + std::to_string(c.candidate);
        EXPECT_EQ(empty(*f.Selected(2)), c.selected != 0) << what;
        EXPECT_EQ(empty(*f.Candidate(2)), c.candidate != 0) << what;
        for (unsigned char other : {1, 3}) {
            EXPECT_FALSE(empty(*f.Selected(other))) << what;
            EXPECT_FALSE(empty(*f.Candidate(other))) << what;
        }
        EXPECT_FALSE(pickEmpty(f)) << what;
    }
    // Any other number clears the pick under way, even with both flags off, and no pane's entries.
    for (unsigned char file : {0, 4, 255}) {
        stFilesToLoad f = filled();
        f.Reset(0, 0, file);
        EXPECT_TRUE(pickEmpty(f)) << int(file);
        for (unsigned char pane = 1; pane <= 3; ++pane)
            EXPECT_FALSE(empty(*f.Selected(pane)) || empty(*f.Candidate(pane))) << int(file);
    }
}

// A row pointed at offers its sides as the panes' candidates; a side without a folder offers nothing and
// leaves the pane's earlier candidate; a folder row offers its folder without the name.
TEST(FilesToLoad, ARowPointedAtOffersEachSideItHasAsItsPanesCandidate)
{
    stFilesToLoad f;
    *f.Candidate(3) = {L"old", L"/c/", 0, 3};
    const wchar_t* names[3] = {L"a.txt", L"b.txt", nullptr};
    const wchar_t* paths[3] = {L"/a/", L"", L"/c/"};
    const unsigned char types[3] = {0, 0, 0};
    f.SetCandidates(1, names, paths, types);
    EXPECT_EQ(f.Candidate(1)->sName, L"a.txt");
    EXPECT_EQ(f.Candidate(1)->sPath, L"/a/");
    EXPECT_EQ(f.Candidate(1)->btInitialFrame, 1);
    EXPECT_TRUE(f.Candidate(2)->sPath.empty()) << "an empty folder offers nothing";
    EXPECT_EQ(f.Candidate(3)->sName, L"old") << "a side the row is not on keeps its pane's candidate";
    EXPECT_EQ(f.sName, L"a.txt");
    EXPECT_EQ(f.btInitialFrame, 1);

    // Pane 0: the pick under way is the last side offered; a folder's candidate has no name, the pick has it.
    const wchar_t* dirNames[3] = {L"sub", L"sub", L"sub"};
    const wchar_t* dirPaths[3] = {L"/a/sub/", L"/b/sub/", L"/c/sub/"};
    const unsigned char dirTypes[3] = {0x01, 0x01, 0x03};
    f.SetCandidates(0, dirNames, dirPaths, dirTypes);
    for (unsigned char pane = 1; pane <= 3; ++pane)
        EXPECT_TRUE(f.Candidate(pane)->sName.empty()) << int(pane);
    EXPECT_EQ(f.Candidate(3)->btType, 0x03);
    EXPECT_EQ(f.sName, L"sub");
    EXPECT_EQ(f.sPath, L"/c/sub/");
    EXPECT_EQ(f.btInitialFrame, 3);

    // A row without names changes nothing.
    const wchar_t* none[3] = {nullptr, nullptr, nullptr};
    f.SetCandidates(2, none, dirPaths, dirTypes);
    EXPECT_EQ(f.Candidate(2)->sPath, L"/b/sub/");
}

} // namespace
