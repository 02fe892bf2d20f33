// A folder compare begun before its session: the session's first compare takes its result only when it was
// made from exactly the session's own sides and options, and then holds the rows its own compare gives; any
// other early compare is stopped and dropped, and one that failed or was stopped is never taken.
#include "folders/EarlyFolderCompare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FilePairText.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "support/ThreadsCannotStart.h"

namespace {

// The options a case sets, on the session's side and on the early compare's.
struct Options {
    int method = kFMSBasic;
    int recursive = 1;
    bool shortRoot = false;
    const char* ignore = "";
    const char* match = "";
    int ignoreTimestamps = 0;
    bool ignoreCase = false; // the text compare's (a compare by content as text)
};

stTMSIgnoreOptions TextOptions(const Options& o)
{
    stTMSIgnoreOptions text;
    text.m_bIgnoreCase = o.ignoreCase ? 1 : 0;
    return text;
}

void SetUpSession(CDirModes& modes, const Options& o, const std::vector<std::string>& sides)
{
    stFolderSettings& s = modes.Session().Settings();
    s.m_iFMSCompareMode = o.method;
    (modes.GetCompareMode() == VD_MODE_FOLDER_3WAY ? s.m_bRecursyD3M : s.m_bRecursy) = o.recursive;
    s.m_bFMS_DisplayRootDir = o.shortRoot;
    s.m_sDirCompIgnoreFilter = o.ignore;
    s.m_sDirCompMatchFilter = o.match;
    s.m_bFMS_IgnoreTimestampDifferences = o.ignoreTimestamps;
    // As the window sets every folder session up, whatever its method.
    vd::UsePlainTextCompare(modes.Session(), TextOptions(o));
    for (std::size_t side = 0; side < sides.size(); ++side)
        modes.SetSidePath(static_cast<int>(side + 1), sides[side]);
}

vd::FolderCompareInputs EarlyInputs(int mode, const Options& o, const std::vector<std::string>& sides)
{
    vd::FolderCompareInputs in;
    in.mode = mode;
    for (std::size_t side = 0; side < sides.size(); ++side)
        in.paths[side] = sides[side];
    stFolderSettings& s = in.settings;
    s.m_iFMSCompareMode = o.method;
    (mode == VD_MODE_FOLDER_3WAY ? s.m_bRecursyD3M : s.m_bRecursy) = o.recursive;
    s.m_bFMS_DisplayRootDir = o.shortRoot;
    s.m_sDirCompIgnoreFilter = o.ignore;
    s.m_sDirCompMatchFilter = o.match;
    s.m_bFMS_IgnoreTimestampDifferences = o.ignoreTimestamps;
    if (o.method == kFMSSmart)
        in.textOptions = TextOptions(o);
    return in;
}

// Every row below the root, depth first: each side's name, the status bits, the pair states and the row state.
void DumpRows(const directory_result_file_data* row, int depth, std::ostringstream& out)
{
    for (; row; row = row->pNextItem) {
        out << depth;
        for (int side = 1; side <= 3; ++side) {
            const wchar_t* name = vd::folderrow::Name(row, side);
            out << '|' << (name ? wxString(name).ToStdString() : std::string("-"));
        }
        out << '|' << std::hex << row->dwStatus << std::dec << '|' << int(row->btSt1) << int(row->btSt2)
            << int(row->btSt3) << '|' << int(row->btItemState) << '\n';
        DumpRows(row->pFirstFile, depth + 1, out);
        DumpRows(row->pFirstFolder, depth + 1, out);
    }
}

std::string Rows(CDirModes& modes)
{
    std::ostringstream out;
    DumpRows(modes.GetDirResult()->GetRootItem(), 0, out);
    return out.str();
}

// The session's rows, compared by the session itself with nothing offered.
std::string OwnRows(int dir3, const Options& o, const std::vector<std::string>& sides)
{
    vd::DiscardEarlyFolderCompare();
    CDirModes modes(nullptr, dir3, 0);
    SetUpSession(modes, o, sides);
    EXPECT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 1);
    return Rows(modes);
}

struct Trees {
    vdtest::TempDir dir;
    std::string a, b, c, other;
    Trees()
    {
        // Same, different by size, by date only, by content only (and by case only), one-sided, filtered, deep.
        vdtest::WriteTree(dir / "a", {{"same", "1", 5},        {"size", "12", 5},    {"date", "1", 5},
                                      {"bytes", "ab", 5},      {"case", "Text\n", 5}, {"left", "1", 5},
                                      {"x.log", "1", 5},       {"s/deep/f", "1", 5}, {"s/g", "1", 5},
                                      {"onlyleft/h", "1", 5}, {"empty/", "", 0}});
        vdtest::WriteTree(dir / "b", {{"same", "1", 5},        {"size", "123", 5},   {"date", "1", 9},
                                      {"bytes", "ba", 5},      {"case", "TEXT\n", 5}, {"right", "1", 5},
                                      {"x.log", "22", 5},      {"s/deep/f", "2", 5}, {"s/g", "1", 5}});
        vdtest::WriteTree(dir / "c", {{"same", "1", 5}, {"size", "12", 5}, {"third", "1", 5}, {"s/g", "3", 5}});
        vdtest::WriteTree(dir / "o", {{"same", "1", 5}});
        a = (dir / "a").string() + "/";
        b = (dir / "b").string() + "/";
        c = (dir / "c").string() + "/";
        other = (dir / "o").string() + "/";
    }
};

TEST(EarlyFolderCompare, TheSessionTakesOnlyAResultOfItsOwnInputsAndItsRowsAreItsOwnCompares)
{
    Trees t;
    const std::vector<std::string> two = {t.a, t.b}, three = {t.a, t.b, t.c};
    const Options basic, full{kFMSFull}, smart{kFMSSmart}, smartCase{kFMSSmart, 1, false, "", "", 0, true};
    const Options flat{kFMSBasic, 0}, logs{kFMSBasic, 1, false, "*.log"}, onlyS{kFMSBasic, 1, false, "", "s"};
    const Options noTimes{kFMSBasic, 1, false, "", "", 1}, roots{kFMSBasic, 1, true};
    const struct Case {
        const char* name;
        int dir3;
        Options session, early;
        std::vector<std::string> sessionSides, earlySides;
        bool taken;
    } cases[] = {
        {"by size and date", 0, basic, basic, two, two, true},
        {"by content", 0, full, full, two, two, true},
        {"as text", 0, smart, smart, two, two, true},
        {"as text ignoring case", 0, smartCase, smartCase, two, two, true},
        {"three-way", 1, basic, basic, three, three, true},
        {"three-way by content", 1, full, full, three, three, true},
        {"one level", 0, flat, flat, two, two, true},
        {"excluding a type", 0, logs, logs, two, two, true},
        {"with a match filter", 0, onlyS, onlyS, two, two, true},
        {"ignoring dates", 0, noTimes, noTimes, two, two, true},
        {"with the root folders' rows", 0, roots, roots, two, two, true},
        {"one-sided: the other side empty", 0, basic, basic, {t.a, t.other}, {t.a, t.other}, true},
        {"another method", 0, full, basic, two, two, false},
        {"another text rule", 0, smartCase, smart, two, two, false},
        {"another depth", 0, flat, basic, two, two, false},
        {"another filter", 0, logs, basic, two, two, false},
        {"another match filter", 0, onlyS, basic, two, two, false},
        {"dates weighed otherwise", 0, noTimes, basic, two, two, false},
        {"root rows otherwise", 0, roots, basic, two, two, false},
        {"another folder", 0, basic, basic, two, {t.a, t.other}, false},
        {"sides swapped", 0, basic, basic, two, {t.b, t.a}, false},
        {"two-way for a three-way session", 1, basic, basic, three, two, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string own = OwnRows(c.dir3, c.session, c.sessionSides);
        ASSERT_FALSE(own.empty());
        const int mode = c.dir3 ? VD_MODE_FOLDER_3WAY : VD_MODE_FOLDER;
        vd::OfferEarlyFolderCompare(
            std::make_unique<vd::EarlyFolderCompare>(EarlyInputs(c.earlySides.size() == 3 ? mode : VD_MODE_FOLDER,
                                                                 c.early, c.earlySides)));
        const int before = vd::EarlyFolderComparesHandedOver();
        CDirModes modes(nullptr, c.dir3, 0);
        SetUpSession(modes, c.session, c.sessionSides);
        ASSERT_TRUE(modes.Compare(0, 0, false));
        EXPECT_EQ(modes.WaitForCompare(), 1);
        EXPECT_EQ(vd::EarlyFolderComparesHandedOver() - before, c.taken ? 1 : 0);
        EXPECT_FALSE(vd::IsEarlyFolderCompareOffered()); // taken, or stopped and dropped
        EXPECT_EQ(Rows(modes), own);
        EXPECT_FALSE(modes.Session().IsStopped());
    }
}

// The handed-over result answers to the session from then on: a compare again over it (as a refresh does) drops
// what is gone from disk, and an open of a folder the first compare left closed compares it.
TEST(EarlyFolderCompare, ATakenResultIsTheSessionsOwnForLaterCompares)
{
    Trees t;
    const Options flat{kFMSBasic, 0};
    const std::vector<std::string> two = {t.a, t.b};
    vd::OfferEarlyFolderCompare(std::make_unique<vd::EarlyFolderCompare>(EarlyInputs(VD_MODE_FOLDER, flat, two)));
    const int before = vd::EarlyFolderComparesHandedOver();
    CDirModes modes(nullptr, 0, 0);
    SetUpSession(modes, flat, two);
    ASSERT_TRUE(modes.Compare(0, 0, false));
    ASSERT_EQ(modes.WaitForCompare(), 1);
    ASSERT_EQ(vd::EarlyFolderComparesHandedOver() - before, 1);
    // The early compare left its heaps for the window to hand back after its first paint, once.
    EXPECT_TRUE(modes.GetDirResult()->TrimDeferredHeaps());
    EXPECT_FALSE(modes.GetDirResult()->TrimDeferredHeaps());
    directory_result_file_data* root = modes.GetDirResult()->GetRootItem();
    ASSERT_NE(root, nullptr);
    directory_result_file_data* s = root->pFirstFolder;
    while (s && std::wstring(vd::folderrow::Name(s, 1) ? vd::folderrow::Name(s, 1) : L"") != L"s")
        s = s->pNextItem;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pFirstFile, nullptr);
    ASSERT_TRUE(modes.GetNestedResult(t.a + "s/", t.b + "s/", "", s));
    ASSERT_EQ(modes.WaitForCompare(), 1);
    ASSERT_NE(s->pFirstFile, nullptr);

    std::filesystem::remove(t.dir / "a" / "left");
    ASSERT_TRUE(modes.Compare(0, 0, false));
    ASSERT_EQ(modes.WaitForCompare(), 1);
    EXPECT_EQ(vd::EarlyFolderComparesHandedOver() - before, 1); // the refresh compares itself
    EXPECT_FALSE(modes.GetDirResult()->TrimDeferredHeaps()) << "a session's own compare trims at its end";
    vd::stRowCounts counts;
    for (const vd::stFileRowLine& line : vd::ListFileRows(modes.GetDirResult()->GetRootItem(), false, counts))
        EXPECT_NE(line.sPath, "left");
}

// An early compare that was stopped, or that had no worker to run on, is never taken: the session compares
// and gets its own rows.
TEST(EarlyFolderCompare, AStoppedOrUnstartedEarlyCompareIsNotTaken)
{
    Trees t;
    const Options full{kFMSFull};
    const std::vector<std::string> two = {t.a, t.b};
    const std::string own = OwnRows(0, full, two);
    for (const bool noThreads : {false, true}) {
        SCOPED_TRACE(noThreads ? "no worker" : "stopped");
        std::unique_ptr<vd::EarlyFolderCompare> early;
        {
            std::optional<vdtest::ThreadsCannotStart> threads;
            if (noThreads)
                threads.emplace();
            early = std::make_unique<vd::EarlyFolderCompare>(EarlyInputs(VD_MODE_FOLDER, full, two));
        }
        if (!noThreads) {
            early->Stop();
            const std::atomic<bool> notAsked{false};
            EXPECT_FALSE(early->Wait(notAsked));
        }
        EXPECT_TRUE(early->Finished());
        vd::OfferEarlyFolderCompare(std::move(early));
        const int before = vd::EarlyFolderComparesHandedOver();
        CDirModes modes(nullptr, 0, 0);
        SetUpSession(modes, full, two);
        ASSERT_TRUE(modes.Compare(0, 0, false));
        EXPECT_EQ(modes.WaitForCompare(), 1);
        EXPECT_EQ(vd::EarlyFolderComparesHandedOver(), before);
        EXPECT_EQ(Rows(modes), own);
    }
}

// The worker is joined once whatever ends first: a session closed while it waits for the early compare, a
// session that had a result already, the program's end with one still offered.
TEST(EarlyFolderCompare, TheWorkerIsJoinedWhenTheSessionOrTheProgramEndsFirst)
{
    Trees t;
    const Options basic;
    const std::vector<std::string> two = {t.a, t.b};
    const int before = vd::EarlyFolderComparesHandedOver();
    {
        vd::OfferEarlyFolderCompare(std::make_unique<vd::EarlyFolderCompare>(EarlyInputs(VD_MODE_FOLDER, basic, two)));
        CDirModes modes(nullptr, 0, 0);
        SetUpSession(modes, basic, two);
        ASSERT_TRUE(modes.Compare(0, 0, false));
        // Closed at once: the stop reaches the early compare, which is not taken.
    }
    EXPECT_FALSE(vd::IsEarlyFolderCompareOffered());
    {
        // A session holding a result compares again by itself, and drops what is offered.
        CDirModes modes(nullptr, 0, 0);
        SetUpSession(modes, basic, two);
        ASSERT_TRUE(modes.Compare(0, 0, false));
        ASSERT_EQ(modes.WaitForCompare(), 1);
        const int afterFirst = vd::EarlyFolderComparesHandedOver();
        vd::OfferEarlyFolderCompare(std::make_unique<vd::EarlyFolderCompare>(EarlyInputs(VD_MODE_FOLDER, basic, two)));
        ASSERT_TRUE(modes.Compare(0, 0, false));
        ASSERT_EQ(modes.WaitForCompare(), 1);
        EXPECT_EQ(vd::EarlyFolderComparesHandedOver(), afterFirst);
        EXPECT_FALSE(vd::IsEarlyFolderCompareOffered());
    }
    vd::OfferEarlyFolderCompare(std::make_unique<vd::EarlyFolderCompare>(EarlyInputs(VD_MODE_FOLDER, basic, two)));
    EXPECT_TRUE(vd::IsEarlyFolderCompareOffered());
    vd::DiscardEarlyFolderCompare();
    EXPECT_FALSE(vd::IsEarlyFolderCompareOffered());
    EXPECT_LE(vd::EarlyFolderComparesHandedOver() - before, 1); // the closed session may have taken its own
}

// A hidden path changes the session's rows in a way the early compare knows nothing of: it compares itself.
TEST(EarlyFolderCompare, ASessionWithHiddenPathsComparesItself)
{
    Trees t;
    const Options basic;
    const std::vector<std::string> two = {t.a, t.b};
    vd::OfferEarlyFolderCompare(std::make_unique<vd::EarlyFolderCompare>(EarlyInputs(VD_MODE_FOLDER, basic, two)));
    const int before = vd::EarlyFolderComparesHandedOver();
    CDirModes modes(nullptr, 0, 0);
    SetUpSession(modes, basic, two);
    modes.AddPathsToHideListStep3(1, wxString(t.a) + "left", 1, 1);
    ASSERT_TRUE(modes.Compare(0, 0, false));
    ASSERT_EQ(modes.WaitForCompare(), 1);
    EXPECT_EQ(vd::EarlyFolderComparesHandedOver(), before);
    EXPECT_FALSE(vd::IsEarlyFolderCompareOffered());
}

} // namespace

// Only what a compare reads tells two sessions' inputs apart: an early result is taken over a column width or a
// flag of the other mode, never over a setting that would give other rows.
TEST(EarlyFolderCompare, InputsDifferExactlyByTheSettingsACompareReads)
{
    const struct Case {
        const char* name;
        int mode;
        void (*change)(stFolderSettings&);
        bool differ;
    } cases[] = {
        {"method", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_iFMSCompareMode = kFMSFull; }, true},
        {"root rows", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bFMS_DisplayRootDir = true; }, true},
        {"exclude filter", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_sDirCompIgnoreFilter = "*.o"; }, true},
        {"match filter", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_sDirCompMatchFilter = "*.c"; }, true},
        {"text result", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bTextModeCompareResultInDirMode = 1; }, true},
        {"hidden rows", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_nFilterDirHide = 4; }, true},
        {"dates", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bFMS_IgnoreTimestampDifferences = 1; }, true},
        {"identical rows", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bFMS_IgnoreIdentical = 1; }, true},
        {"depth", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bRecursy = 1; }, true},
        {"three-way depth", VD_MODE_FOLDER_3WAY, [](stFolderSettings& s) { s.m_bRecursyD3M = 1; }, true},
        {"outside links", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bFollowOutsideLinks = 1; }, true},
        {"checksums", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bUseCRC = 1; }, true},
        {"checksum kind", VD_MODE_FOLDER,
         [](stFolderSettings& s) {
             s.m_bUseCRC = 1;
             s.m_iCRCMethodOnly = 2;
         },
         true},
        {"checksum kind without checksums", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_iCRCMethodOnly = 2; },
         false},
        {"checksums asked otherwise", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bCRCConfirmed = 1; }, false},
        {"the other mode's depth", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_bRecursyD3M = 1; }, false},
        {"two-way depth in three-way", VD_MODE_FOLDER_3WAY, [](stFolderSettings& s) { s.m_bRecursy = 1; }, false},
        {"column widths", VD_MODE_FOLDER,
         [](stFolderSettings& s) {
             s.m_bFMSSyncColWidth = 1;
             s.m_bFMS_RememberColumnsWidths = 1;
             s.m_btResetColumnsForAnotherMode = 1;
         },
         false},
        {"status bar", VD_MODE_FOLDER, [](stFolderSettings& s) { s.m_iFMSStsDispl = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdFolderSession plain(c.mode), changed(c.mode);
        c.change(changed.Settings());
        const vd::FolderCompareInputs a = vd::FolderCompareInputsOf(plain), b = vd::FolderCompareInputsOf(changed);
        EXPECT_EQ(a == b, !c.differ);
    }
}
