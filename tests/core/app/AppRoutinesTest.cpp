// Application path and text routines, window placement arithmetic, saved message-box answers, temp files and
// the user-interface language.
#include <cstdint>
#include <map>
#include <vector>
#include <filesystem>
#include <sys/stat.h>
#include <zlib.h>

#include <cctype>
#include <cstdio>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "app/AppPathRoutines.h"
#include "app/TempFileSweep.h"
#include "app/WindowPlacement.h"
#include "foundation/services/AppServices.h"

namespace {

using vdtest::TempDir;

TEST(AppRoutines, ComboPathsAndCommonFolders)
{
    // A local path has its runs of separators collapsed and gains a closing one. A URL comes back
    // as it was, double slashes included, and an empty text gains nothing.
    EXPECT_EQ(ValidateComboFilePath("/home//user///docs", '/'), "/home/user/docs/");
    EXPECT_EQ(ValidateComboFilePath("sftp://host//a", '/'), "sftp://host//a");
    EXPECT_EQ(ValidateComboFilePath("", '/'), "");
    // The common part ends at a folder boundary: /home/ab/x and /home/ac/y share the characters
    // /home/a, yet only /home/ is expected. A path that is wholly the start of the other comes
    // back entire, with no separator added, and an empty second path gives back the first.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"/home/a/x", "/home/a/y", "/home/a/"},
        {"/home/ab/x", "/home/ac/y", "/home/"},
        {"/home/a", "/home/a/b", "/home/a"},
        {"abc", "xyz", ""},
        {"/x", "", "/x"},
    };
    for (const auto& [a, b, want] : rows)
        EXPECT_EQ(GetLCSPath(a, b), want) << a << " " << b;
}

TEST(AppRoutines, ColumnRangesAndShortcutVariants)
{
    // A single number is both ends of the range, a word that is no number counts as 0, and a third
    // number is ignored: 2, 6 and 8 give 2 to 6.
    const std::tuple<const wchar_t*, int, int> ranges[] = {{L"5", 5, 5}, {L"3 9", 3, 9}, {L"0 7", 0, 7},
                                                           {L"x 4", 0, 4}, {L"  2   6  8", 2, 6}};
    for (const auto& [text, from, to] : ranges) {
        // Starting at -1 shows that an expected 0, as for "x 4", was written by the routine and
        // not left over.
        int f = -1, t = -1;
        EXPECT_TRUE(SetValueDataFromTextCompIgnor(text, f, t));
        EXPECT_EQ(f, from) << text;
        EXPECT_EQ(t, to) << text;
    }
    int f = 1, t = 1;
    EXPECT_FALSE(SetValueDataFromTextCompIgnor(nullptr, f, t));
    // Index 2 picks the third of five fields and index 3 the empty one after it. With ten fields
    // the lookup starts at the second five, so index 0 gives f. An index past the fields, or a
    // text of only three, gives an empty shortcut.
    EXPECT_EQ(GetAssosiatedShortcutKey(2, "Ctrl+A:Cmd+A:Alt+A::F1"), "Alt+A");
    EXPECT_EQ(GetAssosiatedShortcutKey(3, "Ctrl+A:Cmd+A:Alt+A::F1"), "");
    EXPECT_EQ(GetAssosiatedShortcutKey(0, "a:b:c:d:e:f:g:h:i:j"), "f");
    EXPECT_EQ(GetAssosiatedShortcutKey(7, "a:b:c:d:e"), "");
    EXPECT_EQ(GetAssosiatedShortcutKey(0, "a:b:c"), "");
}

// Only the root's version counts, but the whole file must be well-formed: a file broken anywhere is removed.
TEST(AppRoutines, XmlVersionCheck)
{
    TempDir dir;
    // `current` is the result of CheckXMLStatus, `kept` whether the file is still there
    // afterwards. They differ for a well-formed file with an older version or none: not current,
    // but not removed. The version is compared as parsed, so &#49; counts as the digit 1 and an
    // entity or a default from the DTD serves too. An undeclared entity breaks the file; an
    // undeclared namespace prefix does not.
    const struct {
        const char* name;
        std::string text;
        bool current;
        bool kept;
    } rows[] = {
        {"current", "<commands version=\"21.00.0.18\"/>", true, true},
        {"current, with content", "<?xml version=\"1.0\" encoding=\"ASCII\"?>\n<!-- keys -->\n<?pi x?>"
                                  "<COMMANDS version=\"21.00.0.18\">\n  <CommandItem Label=\"E&amp;xit\" version=\"1\"/>"
                                  "<![CDATA[x]]>text &#65;</COMMANDS>\n", true, true},
        {"version by character reference", "<commands version=\"21.00.0.&#49;8\"/>", true, true},
        {"version by an entity of the file", "<!DOCTYPE commands [<!ENTITY v \"21.00.0.18\">]><commands version=\"&v;\"/>",
         true, true},
        {"version defaulted by the file", "<!DOCTYPE c [<!ATTLIST c version CDATA \"21.00.0.18\">]><c/>", true, true},
        {"older", "<commands version=\"20.00.0.1\"/>", false, true},
        {"no version on the root", "<commands><CommandItem version=\"21.00.0.18\"/></commands>", false, true},
        {"not XML", "not xml at all", false, false},
        {"empty", "", false, false},
        {"broken after the root", "<commands version=\"21.00.0.18\"><CommandItem Name=\"a\"></commands>", false,
         false},
        {"cut short", "<commands version=\"21.00.0.18\"><CommandItem Name=\"a\"/>", false, false},
        {"undeclared entity below the root", "<commands version=\"21.00.0.18\"><a>&nope;</a></commands>", false,
         false},
        {"undeclared prefix below the root", "<commands version=\"21.00.0.18\"><p:a/></commands>", true, true},
        {"broken markup in an entity", "<!DOCTYPE c [<!ENTITY e \"<x>bad\">]><c version=\"21.00.0.18\">&e;</c>", false,
         false},
        {"elements in an entity", "<!DOCTYPE c [<!ENTITY e \"<x>ok</x>\">]><c version=\"21.00.0.18\">&e;&e;</c>", true,
         true},
        {"two roots", "<commands version=\"21.00.0.18\"/><commands/>", false, false},
    };
    // The file is written anew for each row, so a removal by one row does not carry over to the
    // next.
    for (const auto& row : rows) {
        const auto file = dir.write("f.xml", row.text);
        EXPECT_EQ(CheckXMLStatus(file.string()), row.current) << row.name;
        EXPECT_EQ(std::filesystem::exists(file), row.kept) << row.name;
    }
    // A file that does not exist is simply not current.
    EXPECT_FALSE(CheckXMLStatus((dir / "missing.xml").string()));
}

// What the system's checksum tools print for the file, upper-cased.
std::string ToolHash(const std::string& tool, const std::filesystem::path& file)
{
    // The single quotes keep a path with spaces together as one word for the shell.
    const std::string line = tool + " '" + file.string() + "'";
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe)
        return {};
    char buffer[256] = {0};
    const bool got = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    ::pclose(pipe);
    // The tools print the digest, a space and then the file name, so the text before the first
    // space is the digest. Without any output the result is empty.
    std::string hash = got ? std::string(buffer).substr(0, std::string(buffer).find(' ')) : std::string();
    // The tools print lower-case digits, GetLocalCRC upper-case ones. The cast is needed because
    // toupper takes only values of an unsigned char or EOF.
    for (char& c : hash)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hash;
}

TEST(AppRoutines, LocalFileChecksums)
{
    TempDir dir;
    const auto abc = dir.write("abc.txt", "abc");
    const auto empty = dir.write("empty.txt", "");
    // Longer than one read block, so the blocks must be chained.
    std::string big(3 * 1024 * 1024 + 17, '\0');
    // i * 7 alone would repeat every 256 bytes. The i / 1000 term shifts the pattern every 1000
    // bytes, so that a block lost, swapped or read twice changes the hash.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 + i / 1000);
    const auto large = dir.write("large.bin", big);
    // Kind 1 is CRC-32, 2 MD5, 4 SHA-1 and 8 SHA-256. The values look like flags but do not
    // combine: 3 gives an empty text, as does the unknown 16. An empty file still has a hash,
    // unlike a file that cannot be read.
    const struct {
        const std::filesystem::path* file;
        int kind;
        std::string hash;
    } rows[] = {
        {&abc, 1, "352441C2"},
        {&abc, 2, "900150983CD24FB0D6963F7D28E17F72"},
        {&abc, 4, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {&abc, 8, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {&empty, 1, "00000000"},
        {&empty, 2, "D41D8CD98F00B204E9800998ECF8427E"},
        {&large, 2, ToolHash("md5sum", large)},
        {&large, 4, ToolHash("sha1sum", large)},
        {&large, 8, ToolHash("sha256sum", large)},
        {&abc, 3, ""},
        {&abc, 16, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GetLocalCRC(row.file->string(), row.kind), row.hash) << *row.file << " kind " << row.kind;
    // SHA-1 has 20 bytes, 40 digits. Were the tool not there, ToolHash would be empty and the row
    // above would compare against nothing.
    EXPECT_EQ(ToolHash("sha1sum", large).size(), 40u);
    // zlib takes the whole buffer in one call, which gives a reference for the checksum that
    // GetLocalCRC builds from the file. The format pads with zeros to eight digits, as in the
    // empty file's 00000000.
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(big.data()), static_cast<uInt>(big.size()));
    EXPECT_EQ(GetLocalCRC(large.string(), 1), wxString::Format("%08lX", static_cast<unsigned long>(crc)));
    // Failure is an empty text, which cannot be mistaken for a hash.
    EXPECT_EQ(GetLocalCRC((dir / "missing").string(), 2), "");
    EXPECT_EQ(GetLocalCRC("", 1), "");
    EXPECT_EQ(GetLocalCRC(dir.path().string(), 1), "") << "a folder is no file to hash";
}

TEST(AppRoutines, FolderOfAPathAndOpeningFiles)
{
    TempDir dir;
    wxString path = wxString::FromUTF8((dir / "a.txt").string());
    // The file a.txt was never written: the result tells only whether the folder exists. The path
    // is cut in place to its folder, without a closing separator, and that happens even when the
    // result is false, as the next case shows.
    EXPECT_TRUE(get_folder_path(path));
    EXPECT_EQ(path, wxString::FromUTF8(dir.path().string()));
    wxString gone = "/no/such/place/file.txt";
    EXPECT_FALSE(get_folder_path(gone));
    EXPECT_EQ(gone, "/no/such/place");
    // A missing file fails although the flag is true; an existing one fails because the flag is
    // false.
    EXPECT_FALSE(OpenFile((dir / "missing.txt").string(), true));
    EXPECT_FALSE(OpenFile(dir.write("x.txt", "x").string(), false));
}

TEST(AppRoutines, BinaryFindParameters)
{
    stBinFindParams p;
    // These three fields are moved off their defaults first, so that the reset below has something
    // to undo.
    p.sSearchData = "old";
    p.nEndPos = 9;
    p.btUpDown = 0;
    // A null source puts the defaults back: no search data, end position 0 and btUpDown 1.
    ResetFindData(p, nullptr, 0);
    EXPECT_EQ(p.sSearchData, "");
    EXPECT_EQ(p.nEndPos, 0u);
    EXPECT_EQ(p.btUpDown, 1);
    stBinFindParams src;
    src.sSearchData = "needle";
    src.btMatchCase = 1;
    src.nStartPos = 4;
    src.bShowFoundResult = 1;
    ResetFindData(p, &src, -1); // no active session: unchanged
    EXPECT_EQ(p.sSearchData, "");
    // With a valid frame number the source is copied, except for two fields: btFrameNum comes from
    // the third argument, and bShowFoundResult is cleared although the source has it set.
    ResetFindData(p, &src, 2);
    EXPECT_EQ(p.sSearchData, "needle");
    EXPECT_EQ(p.btFrameNum, 2);
    EXPECT_EQ(p.btMatchCase, 1);
    EXPECT_EQ(p.nStartPos, 4u);
    EXPECT_EQ(p.bShowFoundResult, 0);
}

TEST(WindowPlacement, StoredRectangles)
{
    // Two displays of 1000 by 800 side by side; the flag marks the primary one.
    const std::vector<DisplayArea> two = {{wxRect(0, 0, 1000, 800), true}, {wxRect(1000, 0, 1000, 800), false}};
    struct Row {
        const char* name;
        std::vector<DisplayArea> displays;
        wxRect stored, want;
    };
    // The first rectangle starts at x 820, so 180 of its 600 columns lie on the primary display
    // and 420, or 70 percent, on the secondary: enough to leave it alone. The replacement for one
    // too small takes six eighths of the primary area and starts one eighth in: 750 by 600 at
    // (125, 100). On the 200 by 150 display that gives 150 by 112 at (25, 18), and the size is
    // then raised to 160 by 120 while the position stays.
    const Row rows[] = {
        {"70 percent on the secondary display is kept", two, wxRect(1000 - 180, 100, 600, 400),
         wxRect(1000 - 180, 100, 600, 400)},
        {"too small: six eighths of the primary", two, wxRect(10, 10, 100, 100), wxRect(125, 100, 750, 600)},
        {"too small on a tiny display: the smallest size", {{wxRect(0, 0, 200, 150), true}}, wxRect(0, 0, 100, 100),
         wxRect(25, 18, 160, 120)},
        {"half off the left edge is moved on, keeping its width", two, wxRect(-300, 50, 600, 400), wxRect(0, 50, 600, 400)},
        {"across two displays: cut at the primary right edge", two, wxRect(700, 50, 600, 400), wxRect(700, 50, 300, 400)},
        {"no displays report a work area", {}, wxRect(5, 5, 400, 300), wxRect(0, 0, 160, 120)},
    };
    // In the two rows with half the window out of place, the side decides the remedy. At x -300
    // there is no display to the left, and the window moves to 0 with its 600 columns. From x 700
    // it reaches 1300, past the primary edge at 1000, and is cut to 300 columns.
    for (const Row& row : rows)
        EXPECT_EQ(GetProperMainWindowPlacement(row.stored, row.displays), row.want) << row.name;

    const std::vector<DisplayArea> shallow = {{wxRect(0, 0, 800, 15), true}};
    // A work area only 15 pixels high cannot show enough of a title bar to count as visible.
    EXPECT_FALSE(IsTitleBarProperlyVisible(wxRect(0, 0, 400, 300), shallow, 0));
    EXPECT_TRUE(IsTitleBarProperlyVisible(wxRect(0, 0, 400, 300), two, 0));
    // The list has displays 0 and 1; index 2 is out of range and gives false.
    EXPECT_FALSE(IsTitleBarProperlyVisible(wxRect(0, 0, 400, 300), two, 2));
    // An empty rectangle has no area to take a share of, so its coverage is 0.
    EXPECT_EQ(GetDesktopCoveragePercentage(wxRect(0, 0, 0, 10), two, 0), 0);
    // The rectangle spans x 500 to 1500 and the second display begins at 1000, so half of it, 50
    // percent, lies there.
    EXPECT_EQ(GetDesktopCoveragePercentage(wxRect(500, 0, 1000, 100), two, 1), 50);
}

TEST(WindowPlacement, TheFirstStartAndTheLeastSizeOnSmallScreens)
{
    // Nothing stored yet: six eighths of the primary work area.
    const std::vector<DisplayArea> big = {{wxRect(0, 0, 1280, 1024), true}};
    // Six eighths of 1280 by 1024 are 960 by 768, which leaves an eighth, 160 and 128, on each
    // side.
    EXPECT_EQ(GetProperMainWindowPlacement(wxRect(-1, -1, -1, -1), big), wxRect(160, 128, 960, 768));

    const wxSize least(1000, 700);
    struct Row {
        const char* name;
        wxRect area, placed, want;
    };
    // A frame first grows to the least size at its own corner and moves only as far as needed to
    // stay on the area. In the second row 600 + 1000 passes 1280, so x becomes 280, while y stays
    // because 100 + 700 fits in 1024. In the third both edges would be passed, giving 1024 - 1000
    // = 24 and 768 - 700 = 68.
    const Row rows[] = {
        {"room enough: grown to the least width where it stands", wxRect(0, 0, 1280, 1024),
         wxRect(160, 128, 960, 768), wxRect(160, 128, 1000, 768)},
        {"grown past the right edge: moved back left", wxRect(0, 0, 1280, 1024), wxRect(600, 100, 400, 300),
         wxRect(280, 100, 1000, 700)},
        {"a small screen: the least size is the work area", wxRect(0, 0, 1024, 768), wxRect(128, 96, 768, 576),
         wxRect(24, 68, 1000, 700)},
        {"smaller than the least size: the whole area", wxRect(0, 30, 800, 570), wxRect(100, 100, 600, 400),
         wxRect(0, 30, 800, 570)},
        {"a work area off the origin keeps its own edge", wxRect(1280, 0, 900, 650), wxRect(1400, 50, 700, 500),
         wxRect(1280, 0, 900, 650)},
    };
    for (const Row& row : rows) {
        // The least size must be cut to the area before the frame grows. An area of 800 by 570
        // cannot hold 1000 by 700, so the frame is asked to grow to 800 by 570 only and fills the
        // area exactly.
        const wxSize atLeast = FrameMinimumOnArea(least, row.area);
        EXPECT_EQ(GrowPlacementOntoArea(row.placed, atLeast, row.area), row.want) << row.name;
    }
    EXPECT_EQ(FrameMinimumOnArea(least, wxRect(0, 0, 1024, 768)), least);
    // The cut stops at kMinWinWidth by kMinWinHeight, even on an area smaller than that. An empty
    // area, as on the next line, cuts nothing.
    EXPECT_EQ(FrameMinimumOnArea(least, wxRect(0, 0, 100, 80)), wxSize(kMinWinWidth, kMinWinHeight));
    EXPECT_EQ(FrameMinimumOnArea(least, wxRect()), least);

    // Here the second display is the primary one, so that falling back to the primary can be told
    // from falling back to the first in the list.
    const std::vector<DisplayArea> two = {{wxRect(0, 0, 1000, 800), false}, {wxRect(1000, 0, 1000, 800), true}};
    EXPECT_EQ(DisplayOfPlacement(wxRect(100, 100, 400, 300), two), 0u);
    // Of the 400 columns from x 900, 100 lie on the first display and 300 on the second, which
    // wins.
    EXPECT_EQ(DisplayOfPlacement(wxRect(900, 100, 400, 300), two), 1u);
    // A rectangle that touches no display belongs to the primary, index 1.
    EXPECT_EQ(DisplayOfPlacement(wxRect(5000, 100, 400, 300), two), 1u);
}

TEST(WindowPlacement, ScaleFactorsAndSavedAnswers)
{
    // The pairs sit at the edges of the steps: 18 is the last height for 100, 19 already gives
    // 150, and 32 gives 200. A height of 33 is beyond the steps and falls back to 100.
    const std::pair<int, unsigned> heights[] = {{12, 100}, {18, 100}, {19, 150}, {24, 150}, {32, 200}, {33, 100}};
    for (const auto& [h, factor] : heights)
        EXPECT_EQ(ScaleFactorForCharHeight(h), factor) << h;

    // A saved value is the answer doubled, plus 1 while the box is still to be shown. So 8 is
    // answer 4 without asking, 1 asks, answer 8 is saved as 16 when it must not ask again, and
    // answer 2 as 5 when it may.
    unsigned answer = 99;
    EXPECT_FALSE(ShouldShowMessageBox(8, answer));
    EXPECT_EQ(answer, 4u);
    EXPECT_TRUE(ShouldShowMessageBox(1, answer));
    const unsigned saved = SavedMessageBoxValue(8, true); // "No", do not ask again
    EXPECT_EQ(saved, 16u);
    EXPECT_FALSE(ShouldShowMessageBox(saved, answer));
    EXPECT_EQ(answer, 8u);
    EXPECT_EQ(SavedMessageBoxValue(2, false), 5u);
}

TEST(ScaleFactor, ViewSizesFollowTheFactorUnlessUnaware)
{
    const struct {
        const char* name;
        PROCESS_DPI_AWARENESS awareness;
        int hArrow, vArrow;
        long relPane;
        int hWidth, vWidth;
    } rows[] = {
        {"unaware: as the toolkit says", PROCESS_DPI_UNAWARE, 14, 16, 11, 14, 16},
        {"unaware, no arrow widths: 10", PROCESS_DPI_UNAWARE, 0, -1, 11, 10, 10},
        {"system aware: its factor 150", PROCESS_SYSTEM_DPI_AWARE, 14, 0, 16, 21, 15},
        {"per display: its factor 200", PROCESS_PER_MONITOR_DPI_AWARE, 14, 16, 22, 28, 32},
    };
    for (const auto& row : rows) {
        CKORTADPI dpi;
        // Both factors are set in every row and differ, so a row that read the wrong one, or
        // scaled while unaware, would show it.
        dpi.awareness_ = row.awareness;
        dpi.scaleFactorSDA_ = 150;
        dpi.scaleFactor_ = 200;
        vd::stTextViewSettings view;
        ScaleViewMetrics(view, dpi, row.hArrow, row.vArrow);
        EXPECT_EQ(view.m_lRelPaneHeight, row.relPane) << row.name;
        EXPECT_EQ(view.m_nHSrollWidth, row.hWidth) << row.name;
        EXPECT_EQ(view.m_nVSrollWidth, row.vWidth) << row.name;
    }
}

TEST(TempFiles, SweepSparesOtherInstancesFiles)
{
    TempDir tmp;
    const auto lock = (tmp / "instances.lock").string();
    const auto leftover = tmp.write("VDX-abc123", "old");
    const auto page = tmp.write("VDX-report.html", "<p/>");
    const auto other = tmp.write("keep.txt", "mine");
    // This folder has the prefix of the temp files, yet must outlive every sweep below: only files
    // are swept.
    std::filesystem::create_directory(tmp / "VDX-folder");
    {
        // The first mark holds the lock while it lives, so the second finds that it is not alone.
        // Both end with this block, and the mark made after it must come later for that reason.
        RunningInstanceMark running(lock);
        EXPECT_TRUE(running.WasAlone());
        RunningInstanceMark second(lock);
        EXPECT_FALSE(second.WasAlone());
        bool appInit = true;
        // With another instance running the sweep deletes nothing and returns false, because the
        // files may be in use there.
        EXPECT_FALSE(ClearTempFiles(tmp.path().string(), second.WasAlone(), appInit));
        EXPECT_TRUE(std::filesystem::exists(leftover));
    }
    RunningInstanceMark alone(lock);
    ASSERT_TRUE(alone.WasAlone());
    // A sweep with the flag off takes leftovers but spares the HTML page.
    bool appInit = false;
    EXPECT_TRUE(ClearTempFiles(tmp.path().string(), alone.WasAlone(), appInit));
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(page)); // pages survive later sweeps
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::exists(tmp / "VDX-folder"));
    // With the flag on, the page goes too. The sweep then turns the flag off through the
    // reference, so a later call with the same variable spares pages again.
    appInit = true;
    ClearTempFiles(tmp.path().string(), true, appInit);
    EXPECT_FALSE(std::filesystem::exists(page));
    EXPECT_FALSE(appInit);
}

TEST(TempFiles, QueuedPathsAreDeletedBySessionOrAllAtOnce)
{
    TempDir dir;
    const auto mine = dir.write("VDX-mine", "1");
    const auto other = dir.write("VDX-other", "2");
    // The parent is taken twice to get from file.txt to VDX-unpacked, so a folder with contents is
    // queued as one entry.
    const auto folder = dir.write("VDX-unpacked/inner/file.txt", "3").parent_path().parent_path();
    const auto unrelated = dir.write("keep.txt", "4");
    vd::AppServices app;
    app.SendFileNameToDelete(mine.wstring().c_str(), 1);
    app.SendFileNameToDelete(other.wstring().c_str(), 2);
    app.SendFileNameToDelete(folder.wstring().c_str(), 2);
    app.SendFileNameToDelete((dir / "VDX-gone").wstring().c_str(), 2); // already removed: no error

    VDDeleteAllFilesToDelete(app, 1);
    EXPECT_FALSE(std::filesystem::exists(mine));
    EXPECT_TRUE(std::filesystem::exists(other)) << "another session's file stays";
    // Session 1 had one entry. The three of session 2 remain: a file, a folder and a path that was
    // never there.
    EXPECT_EQ(app.GetFilesToDeleteSize(), 3);

    // A file no one may remove, not even the superuser, stays with its session for a later try.
    const wchar_t* fixed = L"/proc/version";
    ASSERT_TRUE(std::filesystem::exists(fixed));
    app.SendFileNameToDelete(fixed, 1);
    VDDeleteAllFilesToDelete(app, 1);
    // The three entries of session 2 and the one that could not be deleted make four.
    EXPECT_EQ(app.GetFilesToDeleteSize(), 4);
    // Taking the paths also removes them from the queue, so the next line must queue this one
    // again for the final sweep.
    EXPECT_EQ(app.TakeFilesToDelete(1), std::vector<std::wstring>{fixed});
    app.SendFileNameToDelete(fixed, 1);

    // Session -1 stands for all sessions. The file keep.txt was never queued and therefore stays.
    VDDeleteAllFilesToDelete(app, -1);
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(std::filesystem::exists(unrelated));
    EXPECT_EQ(app.GetFilesToDeleteSize(), 0) << "the final sweep lets go of what it could not delete";
}

TEST(TempFiles, FolderDeletionEmptyFilesAndBackupNames)
{
    TempDir dir;
    const auto outside = dir.write("outside/keep.txt", "keep");
    dir.write("tree/a/b.txt", "b");
    // The link leads out of the tree. Deleting the tree must remove the link itself and not follow
    // it, or keep.txt would be lost.
    std::filesystem::create_directory_symlink(dir / "outside", dir / "tree/link");
    // The folder may be given with a closing separator.
    EXPECT_TRUE(VDDeleteFolder((dir / "tree").string() + "/"));
    EXPECT_FALSE(std::filesystem::exists(dir / "tree"));
    EXPECT_TRUE(std::filesystem::exists(outside));

    const auto full = dir.write("full.txt", "content");
    // A file already there is emptied, not refused; missing parent folders are not created, as the
    // next call shows.
    EXPECT_TRUE(CreateEmptyFile(full.string()));
    EXPECT_EQ(std::filesystem::file_size(full), 0u);
    EXPECT_FALSE(CreateEmptyFile((dir / "no/such/folder/x").string()));

    // The mark .Bak goes before the archive's extension, and .tar counts as part of it: a.tar.gz
    // becomes a.Bak.tar.gz. A folder in the second place replaces the archive's own.
    const std::tuple<const char*, const char*, const char*> names[] = {
        {"/d/a.zip", "", "/d/a.Bak.zip"},         {"/d/a.tar.gz", "", "/d/a.Bak.tar.gz"},
        {"/d/a.tar.bz2", "", "/d/a.Bak.tar.bz2"}, {"/d/a.tar", "", "/d/a.Bak.tar"},
        {"/d/x.gz", "", "/d/x.Bak.gz"},           {"/d/a.zip", "/b", "/b/a.Bak.zip"},
        {"/d/my.tarball.zip", "", "/d/myball.zip.Bak.zip"},
    };
    for (const auto& [archive, folder, want] : names)
        EXPECT_EQ(ArchiveBackupName(archive, folder), want) << archive;
}

TEST(TempFiles, ArchivesMoveAsideBeforeTheyAreRewritten)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path archive = dir.write("pack.tar.gz", "archive bytes");
    ::chmod(archive.c_str(), 0640);
    // An older backup already stands at the target path; making a new one replaces it.
    dir.write("pack.Bak.tar.gz", "an older backup");
    wxString backup;
    bool made = false;
    // The archive is moved, not copied: afterwards it is gone from its place, and its bytes and
    // permissions are found at the backup path. The caller learns that path through `backup`.
    EXPECT_TRUE(CreateZipBackUp(archive.string(), "", backup, made));
    EXPECT_TRUE(made);
    EXPECT_EQ(backup, wxString((dir / "pack.Bak.tar.gz").string()));
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_EQ(vdtest::readBytes(dir / "pack.Bak.tar.gz"), "archive bytes");
    // The mask leaves the permission bits and drops the file type.
    EXPECT_EQ(vdtest::ModeOf(dir / "pack.Bak.tar.gz") & 0777, 0640u);

    // Into a configured backup folder; one that does not exist makes no backup and leaves the archive.
    const fs::path zip = dir.write("a.zip", "zip bytes");
    fs::create_directory(dir / "backups");
    EXPECT_TRUE(CreateZipBackUp(zip.string(), (dir / "backups").string(), backup, made));
    EXPECT_EQ(vdtest::readBytes(dir / "backups/a.Bak.zip"), "zip bytes");
    const fs::path again = dir.write("a.zip", "new zip");
    // The variables still hold the path and the true of the call before, so this also shows that a
    // failure resets both.
    EXPECT_FALSE(CreateZipBackUp(again.string(), (dir / "missing").string(), backup, made));
    EXPECT_FALSE(made);
    EXPECT_EQ(backup, "");
    EXPECT_EQ(vdtest::readBytes(again), "new zip");

    // A move never replaces a file at the backup path; deleting needs no backup path.
    EXPECT_FALSE(MoveArchive(false, again.string(), (dir / "backups/a.Bak.zip").string()));
    EXPECT_EQ(vdtest::readBytes(dir / "backups/a.Bak.zip"), "zip bytes");
    EXPECT_TRUE(MoveArchive(true, again.string(), ""));
    EXPECT_FALSE(fs::exists(again));
    // Moving an empty path to an empty path counts as success.
    EXPECT_TRUE(MoveArchive(false, "", ""));
}

} // namespace

#include <wx/intl.h>

#include "app/AppLanguages.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include <wx/uilocale.h>

#include "foundation/text/DatesAndLocales.h"
#include "support/ScopedEnv.h"
#include "support/ScopedLocale.h"

namespace {

TEST(AppLanguages, OnlyCompleteTranslationsAreOffered)
{
    // A language needs both catalogues, the program's vdx.mo and the toolkit's wxstd.mo, in a
    // folder whose name is a known language. The folder fr lacks the second and nonsense fails by
    // its name, which leaves de and zh_TW.
    vdtest::TempDir share;
    share.write("translations/de/vdx.mo", "x");
    share.write("translations/de/wxstd.mo", "x");
    share.write("translations/fr/vdx.mo", "x"); // no toolkit catalogue
    share.write("translations/zh_TW/vdx.mo", "x");
    share.write("translations/zh_TW/wxstd.mo", "x");
    share.write("translations/nonsense/vdx.mo", "x");
    share.write("translations/nonsense/wxstd.mo", "x");
    std::map<int, wxString> languages;
    GetAvailableLanguages(share.path().string(), languages);
    ASSERT_EQ(languages.size(), 2u);
    // Each language maps to its folder, with a closing separator.
    EXPECT_EQ(languages[wxLANGUAGE_GERMAN], wxString(share.path().string() + "/translations/de/"));
    EXPECT_EQ(languages.count(wxLANGUAGE_CHINESE_TRADITIONAL), 1u);
    // The map still holds two languages here; it must be emptied even when the folder does not
    // exist.
    GetAvailableLanguages((share / "nowhere").string(), languages);
    EXPECT_TRUE(languages.empty());
}

// A compiled catalogue holding the translations (the form gettext's compiler writes, without a hash table).
std::string Catalogue(std::map<std::string, std::string> texts)
{
    // The entry for the empty text is the catalogue's header and names its charset. The map keeps
    // the originals sorted, with this one first, as readers that search the table by halving need.
    texts[""] = "Content-Type: text/plain; charset=UTF-8\n";
    const auto n = static_cast<std::uint32_t>(texts.size());
    // Seven words of 4 bytes make the 28 bytes of the head. Each table takes 8 bytes a text, a
    // length and an offset, so with two texts the originals are at 28, the translations at 44 and
    // the strings from 60. The hash table has size 0.
    std::vector<std::uint32_t> head{0x950412de, 0, n, 28, 28 + 8 * n, 0, 28 + 16 * n};
    std::string strings;
    std::vector<std::uint32_t> originals, translations;
    const std::uint32_t start = 28 + 16 * n;
    for (const auto& [from, to] : texts) {
        // A length leaves out the closing null, though the null is stored after each text. Offsets
        // count from the start of the file, hence the added `start`.
        originals.insert(originals.end(), {static_cast<std::uint32_t>(from.size()),
                                           static_cast<std::uint32_t>(start + strings.size())});
        strings += from + '\0';
    }
    // The same map order is used again, so that entry i of both tables belongs to the same text.
    for (const auto& [from, to] : texts) {
        translations.insert(translations.end(), {static_cast<std::uint32_t>(to.size()),
                                                 static_cast<std::uint32_t>(start + strings.size())});
        strings += to + '\0';
    }
    std::string bytes;
    // The tables must follow the head in this order, since its offsets were computed for it.
    for (const auto* table : {&head, &originals, &translations})
        bytes.append(reinterpret_cast<const char*>(table->data()), table->size() * 4);
    return bytes + strings;
}

TEST(AppLanguages, TheSystemLanguageLoadsItsInstalledCataloguesOrTheProgramKeepsItsOwnTexts)
{
    // wxLocale can only switch to a language whose locale the system has.
    if (!wxLocale::IsAvailable(wxLANGUAGE_GERMAN))
        GTEST_SKIP() << "the system has no German locale";
    TempDir share;
    // The literal is split after \xA4 because the following c is a hexadecimal digit and would be
    // read as part of the escape.
    share.write("translations/de/vdx.mo", Catalogue({{"Go to Next Difference", "Zum n\xC3\xA4" "chsten Unterschied"}}));
    share.write("translations/de/wxstd.mo", Catalogue({{"&Cancel", "&Abbrechen"}}));
    {
        wxLocale locale;
        std::map<int, wxString> languages;
        int asked = 0;
        // There is no folder for de_AT, so the Austrian name must lead to the plain German
        // translation.
        EXPECT_TRUE(LanguageInit(locale, languages, share.path().string(), [&asked] {
            ++asked;
            return wxString("de_AT");
        }));
        EXPECT_EQ(asked, 1) << "an installed translation asks for the system's language once";
        EXPECT_EQ(wxGetTranslation("Go to Next Difference"), wxString::FromUTF8("Zum n\xC3\xA4" "chsten Unterschied"));
        EXPECT_EQ(wxGetTranslation("&Cancel"), "&Abbrechen");
        EXPECT_EQ(GetLocaleResourcePath(locale, languages), wxString(share.path().string() + "/translations/de/"));
    }
    // No French translation is installed: the texts stay as the program has them.
    wxLocale locale;
    std::map<int, wxString> languages;
    // German is still installed here, but the system asks for French, and no other language is put
    // in its place.
    EXPECT_FALSE(LanguageInit(locale, languages, share.path().string(), [] { return wxString("fr_FR"); }));
    EXPECT_EQ(wxGetTranslation("Go to Next Difference"), "Go to Next Difference");
    EXPECT_EQ(GetLocaleResourcePath(locale, languages), "");
}

TEST(AppLanguages, WithoutAnInstalledTranslationTheSystemLanguageIsNotLookedUp)
{
    TempDir share;
    // The toolkit's catalogue is missing, so the list of languages is empty; the count of 0 below
    // shows that LanguageInit looks at the list before it asks.
    share.write("translations/de/vdx.mo", "");
    int asked = 0;
    wxLocale locale;
    std::map<int, wxString> languages;
    EXPECT_FALSE(LanguageInit(locale, languages, share.path().string(), [&asked] {
        ++asked;
        return wxString("de_AT");
    }));
    EXPECT_EQ(asked, 0) << "a folder without the toolkit's catalogue offers no language";
    EXPECT_EQ(GetLocaleResourcePath(locale, languages), "");
}

TEST(AppLanguages, OnlyCLocalesAskForNoLanguage)
{
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        bool none;
    };
    // Only C and POSIX, with or without a codeset, ask for no language; C@euro and Catalan do not
    // count as C. LC_ALL overrides the other LC_ variables, so C there hides a German LC_MESSAGES.
    // Without it, LC_MESSAGES or LC_CTYPE can name a language although LANG is C. LC_NUMERIC has
    // no say, and a LANGUAGE list asks for one even then.
    const Case cases[] = {
        {"nothing set", {}, true},
        {"C with a codeset", {{"LANG", "C.UTF-8"}}, true},
        {"POSIX", {{"LC_ALL", "POSIX"}}, true},
        {"a language", {{"LANG", "de_DE.UTF-8"}}, false},
        {"English names a language too", {{"LANG", "en_US.UTF-8"}}, false},
        {"LC_ALL before LANG", {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "C"}}, false},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "C"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, true},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "C.UTF-8"}}, false},
        {"the characters' locale names a language", {{"LC_CTYPE", "de_DE.UTF-8"}, {"LANG", "C"}}, false},
        {"LC_ALL before LC_CTYPE", {{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "de_DE.UTF-8"}}, true},
        {"numbers in another locale", {{"LC_NUMERIC", "de_DE.UTF-8"}, {"LANG", "C"}}, true},
        {"a LANGUAGE list", {{"LANGUAGE", "de"}, {"LANG", "C"}}, false},
        {"a modifier", {{"LANG", "C@euro"}}, false},
        {"a name that starts with C", {{"LANG", "Catalan"}}, false},
    };
    for (const Case& c : cases) {
        // The lookup reads the row's own variables, not the environment of the process, and gives
        // an empty text for one not set.
        const auto env = [&c](const char* name) {
            const auto found = c.env.find(name);
            return found == c.env.end() ? wxString() : wxString(found->second);
        };
        EXPECT_EQ(MessagesAskForNoLanguage(env), c.none) << c.name;
    }
}

TEST(AppLanguages, WithNoLanguageAskedForNumbersStillFollowTheEnvironment)
{
    // The setlocale calls below change the locale of the whole process, so this object must come
    // before them.
    const vdtest::ScopedLocale restored(LC_ALL, nullptr);
    // setlocale returns null when the locale is not installed. When it succeeds it also switches
    // the numbers to German, which the next setlocale call undoes: a decimal comma later on can
    // then only come from LanguageInit.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    std::setlocale(LC_ALL, "C");
    TempDir share;
    {
        // The variables that could override LANG or LC_NUMERIC are unset, leaving C for the texts
        // and German for the numbers.
        vdtest::ScopedEnv list("LANGUAGE", std::nullopt), all("LC_ALL", std::nullopt),
            messages("LC_MESSAGES", std::nullopt), characters("LC_CTYPE", std::nullopt), lang("LANG", "C"),
            numbers("LC_NUMERIC", "de_DE.UTF-8");
        wxLocale locale;
        std::map<int, wxString> languages;
        int asked = 0;
        EXPECT_FALSE(LanguageInit(locale, languages, share.path().string(), [&asked] {
            ++asked;
            return wxString("de_DE");
        }));
        EXPECT_EQ(asked, 0);
        // The comma is checked in the C library, in the toolkit's locale and in formatted text, as
        // these take it from different places.
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
        EXPECT_EQ(wxUILocale::GetCurrent().GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER), ",");
        EXPECT_EQ(wxString::Format("%.1f", 2.5), "2,5");
        EXPECT_EQ(wxGetTranslation("&Cancel"), "&Cancel");
        EXPECT_EQ(GetLocaleResourcePath(locale, languages), "");
        // The application object answers this for the C locale without the toolkit's table.
        EXPECT_TRUE(korta_util::IsCLocaleName(wxUILocale::GetCurrent().GetName()));
        EXPECT_EQ(wxUILocale::GetCurrent().GetLayoutDirection(), wxLayout_LeftToRight);
    }
}

TEST(AppLanguages, SystemLanguageReducedToTheInstalledFolderName)
{
    // The region is dropped for German but decides for Chinese, where TW means the traditional
    // script. An empty name gives the unknown language.
    EXPECT_EQ(LanguageToLookFor("de_AT"), wxLANGUAGE_GERMAN);
    EXPECT_EQ(LanguageToLookFor("zh_TW"), wxLANGUAGE_CHINESE_TRADITIONAL);
    EXPECT_EQ(LanguageToLookFor(""), wxLANGUAGE_UNKNOWN);
}

} // namespace
