// The stored form of a session: escaped round trips of every text-session
// field, strings in the unescaped form read by position, the session type of a
// string, and the writer's UUID, name and edge rules.
#include <gtest/gtest.h>

#include "FakeFrameLink.h"
#include "foundation/compare/CompareMode.h"
#include "session/GitPathKind.h"
#include "session/SessionProp.h"
#include "session/SessionSettings.h"
#include "session/SessionString.h"
#include "support/ConfigHome.h"

namespace {

using SessionString = vdtest::ConfigHome;
namespace ss = vd::session_string;

TEST(SessionStringFields, EscapedFieldsComeBackWhole)
{
    const std::vector<std::wstring> fields = {L"a;b", L"^x^", L"|p|q", L"100%",
                                              L"%3B", L"",    L"% ;",  L"\u00e9t\u00e9 \u6587"};
    const std::wstring joined = ss::Join(fields);
    EXPECT_EQ(joined.find(L"a;b"), std::wstring::npos);
    EXPECT_EQ(ss::Split(joined), fields);
    // The unescaped form splits at every ";" and keeps escapes as text.
    EXPECT_EQ(ss::Split(L"u;n%3B;3;;"), (std::vector<std::wstring>{L"u", L"n%3B", L"3", L"", L""}));
    EXPECT_TRUE(ss::Split(L"").empty());
}

// Fills every field of a text-session layout with a value other than its
// default.
void FillEverything(vdSessionDetails& d, int mode)
{
    d.SetSessionName(L"name; with ^ and | \u00fcml");
    d.m_bRelationLinesMode = true;
    d.m_bWrapLongLines = true;
    d.m_bMergeLineMode = true;
    d.m_bUseByteToByteForHighlighting = true;
    d.m_iConvertMergedLineEndings = 1;
    d.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = 1;
    d.m_stTMSIgnoreOptions.m_bIgnoreCase = 1;
    d.m_stTMSIgnoreOptions.m_nIgnoreFromBegin = 3;
    d.m_stTMSIgnoreOptions.m_nIgnoreTillEnd = 4;
    d.m_CompareIgnoreData.nSwitchTextCompareIgnore = 3;
    d.m_CompareIgnoreData.nC_From1 = 3;
    d.m_CompareIgnoreData.nC_To1 = 10;
    d.m_bShowEmptyLines = true;
    d.m_bShowLT = 1;
    d.m_nTabLength = 7;
    d.m_bShowLineNumTXT = 0;
    d.SetTextShowMode(2);
    d.m_bVertical = false;
    d.m_bVertical3Mode = false;
    d.m_iHighlightingMode = 2;
    d.m_iDiffBlockSizeInFile = 77;
    d.Git().SetVCRepositoryPath(L"/repo;s");
    d.Git().SetVCFileName(L"f^ile");
    d.Git().SetVCBranch(1, L"main");
    d.Git().SetVCCommit(1, L"abc");
    d.Git().SetVCBranch(2, L"feature|x");
    d.Git().SetVCCommit(2, L"def");
    d.Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, L"/tmp/cmd;path");
    d.Git().SetGitVersionMode(true);
    d.Git().SetGitCreationFlags(4096);
    d.SetLoadedFromKorta(mode == VD_MODE_GIT);
}

stSessionSettingsSource Source(std::wstring* uuid, int mode)
{
    stSessionSettingsSource src;
    src.pFrameUUID = uuid;
    src.paneFiles = {L"/a;b/left \u00e9.txt", L"/c/right^.txt", mode == VD_MODE_TEXT_3WAY ? L"/d/third|.txt" : L""};
    src.iShowMode = 2;
    return src;
}

TEST_F(SessionString, EveryTextSessionFieldSurvivesARoundTrip)
{
    for (int mode : {3, 4, 9}) {
        SCOPED_TRACE(mode);
        FakeFrameLink frame;
        vdSessionDetails original(mode, &frame);
        FillEverything(original, mode);
        if (mode == VD_MODE_GIT) {
            original.SetFirstObject(L"/g;1");
            original.SetSecondObject(L"/g 2");
            original.SetThirdObject(L"/g^3");
        }
        std::wstring uuid;
        const std::wstring stored = GetSessionSettings(&original, Source(&uuid, mode));
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(uuid.size(), 36u);

        FakeFrameLink otherFrame;
        vdSessionDetails read(3, &otherFrame);
        read.StringToSession(stored, mode);
        // The ranges come back as text; the frame rebuilds the numbers from it when
        // it sets the session up.
        ASSERT_EQ(read.SetStructurDataFromTextCompIgnor(read.m_sCompareRange, 1, 1, false), 1);
        ASSERT_EQ(read.SetStructurDataFromTextCompIgnor(read.m_sIgnoreRange, 0, 1, false), 1);
        EXPECT_EQ(read.GetCompareMode(), mode);
        EXPECT_EQ(read.GetSessionUUID(), uuid);
        EXPECT_EQ(read.GetSessionName(), L"name; with ^ and | \u00fcml");
        if (mode == VD_MODE_GIT) {
            EXPECT_EQ(read.GetFirstObject(), L"/g;1");
            EXPECT_EQ(read.GetThirdObject(), L"/g^3");
        } else {
            EXPECT_EQ(read.GetFirstObject(), L"/a;b/left \u00e9.txt");
            EXPECT_EQ(read.GetSecondObject(), L"/c/right^.txt");
            EXPECT_EQ(read.GetThirdObject(), mode == VD_MODE_TEXT_3WAY ? L"/d/third|.txt" : L"");
        }
        EXPECT_TRUE(read.m_bRelationLinesMode && read.m_bWrapLongLines && read.m_bMergeLineMode);
        EXPECT_EQ(read.m_stTMSIgnoreOptions.m_nIgnoreTillEnd, 4);
        EXPECT_EQ(read.m_sCompareRange, L"3-10:#-#:#-#:#-#:");
        EXPECT_EQ(read.m_bShowLineNumTXT, 0);
        EXPECT_EQ(read.GetTextShowMode(), 2);
        EXPECT_FALSE(mode == VD_MODE_TEXT_3WAY ? read.m_bVertical3Mode : read.m_bVertical);
        EXPECT_EQ(read.Git().GetVCBranch(2), L"feature|x");
        EXPECT_EQ(read.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), L"/tmp/cmd;path");
        EXPECT_EQ(read.Git().GetGitCreationFlags(), 4096u);
        EXPECT_EQ(read.GetLoadedFromKorta(), mode == VD_MODE_GIT);
        // Writing what was read gives the same string: no field was lost or moved.
        std::wstring again = uuid;
        stSessionSettingsSource src = Source(&again, mode);
        src.paneFiles = {read.GetFirstObject(), read.GetSecondObject(), read.GetThirdObject()};
        EXPECT_EQ(GetSessionSettings(&read, src), stored);
    }
}

// Strings in the unescaped form, as stored before escaping: fields by position
// only.
TEST_F(SessionString, UnescapedStringsReadByPosition)
{
    FakeFrameLink frame;
    // A type 3 string of 38 fields: paths, options 16+1 (convert line ends,
    // relation lines), ignore 2, ...
    const std::wstring type3 = L"U-1;Old;3;/l.txt;/"
                               L"r.txt;17;2;;;;;1;2;0;#-#:#-#:#-#:#-#:;#-#:#-#:#-#:#-#:;16;4;False;"
                               L"1;0|0|1|0;0|0|1|0;0|0|1|0;1;0;5;;;;;;;;0;0;0;0;0";
    ASSERT_EQ(ss::Split(type3).size(), 38u);
    vdSessionDetails d(3, &frame);
    d.StringToSession(type3, -1);
    EXPECT_EQ(d.GetSessionUUID(), L"U-1");
    EXPECT_EQ(d.GetSecondObject(), L"/r.txt");
    EXPECT_TRUE(d.m_bRelationLinesMode);
    EXPECT_EQ(d.m_iConvertMergedLineEndings, 1);
    EXPECT_EQ(d.m_stTMSIgnoreOptions.m_bIgnoreWSpace, 1);
    EXPECT_EQ(d.m_stTMSIgnoreOptions.m_nIgnoreFromBegin, 1);
    EXPECT_EQ(d.m_bShowLT, 1);
    EXPECT_EQ(d.m_nTabLength, 4);
    EXPECT_EQ(d.m_bShowLineNumTXT, 0) << "\"False\" in any case turns line numbers off";
    EXPECT_TRUE(d.m_bVertical);
    EXPECT_EQ(d.m_iDiffBlockSizeInFile, 5);

    // A string that ends after its type: numbers 0, bit sets off, line numbers
    // on, side by side off.
    vdSessionDetails shortOne(3, &frame);
    shortOne.m_nTabLength = 9;
    shortOne.m_bShowLineNumTXT = 0;
    shortOne.StringToSession(L"U-2;Short;3", -1);
    EXPECT_EQ(shortOne.m_nTabLength, 0);
    EXPECT_EQ(shortOne.m_bShowLineNumTXT, 1);
    EXPECT_FALSE(shortOne.m_bVertical);
    EXPECT_EQ(shortOne.m_iConvertMergedLineEndings, 0);

    // The empty string changes nothing; a record of mode 0 reads nothing with a
    // negative type.
    vdSessionDetails untouched(3, &frame);
    untouched.SetSessionName(L"kept");
    untouched.StringToSession(L"", -1);
    EXPECT_EQ(untouched.GetSessionName(), L"kept");
    vdSessionDetails none(0, &frame);
    none.StringToSession(type3, -1);
    EXPECT_TRUE(none.GetSessionName().empty());

    // Without a frame the record keeps its mode but follows field 3 for the third
    // path.
    vdSessionDetails frameless(3, nullptr);
    frameless.StringToSession(L"U;N;4;/1;/2;/3;16", -1);
    EXPECT_EQ(frameless.GetCompareMode(), 3);
    EXPECT_EQ(frameless.GetThirdObject(), L"/3");
    EXPECT_EQ(frameless.m_iConvertMergedLineEndings, 1);
}

// A tab width no pane can draw, typed into a saved string by hand or stored by an older program, reads as the
// widest one the panes take: each tab would otherwise be laid out as that many blanks, without end of memory.
// Text and table sessions both keep a tab stop.
TEST_F(SessionString, ATabWidthTooWideReadsAsTheWidestTaken)
{
    FakeFrameLink frame;
    const struct {
        int mode;
        std::wstring head;
    } layouts[] = {
        {3, L"U-1;Wide;3;/l.txt;/r.txt;0;0;;;;;0;0;0;#-#:#-#:#-#:#-#:;#-#:#-#:#-#:#-#:;16;"},
        {8, L"U-1;Wide;8;/l.csv;/r.csv;0;;;;0;;;;;0;0;16;"},
    };
    for (const auto& layout : layouts)
        for (const auto& [stored, read] : {std::pair{L"999999999", 100}, {L"101", 100}, {L"100", 100}, {L"3", 3}}) {
            SCOPED_TRACE(wxString(stored) + wxString::Format(" in mode %d", layout.mode));
            vdSessionDetails d(layout.mode, &frame);
            d.StringToSession(layout.head + stored + L";true", -1);
            EXPECT_EQ(d.GetCompareMode(), layout.mode);
            EXPECT_EQ(d.m_nTabLength, read);
            EXPECT_EQ(d.m_bShowLT, 1) << "the fields before the tab stop were read in their places";
            EXPECT_EQ(d.m_bShowLineNumTXT, 1) << "and the one after it";
        }
}

// A count of ignored lines below zero, typed into a saved string by hand, reads as none, and one past what any
// file holds as the most taken; text and folder sessions both keep the two counts.
TEST_F(SessionString, IgnoredLineCountsReadWithinTheirRange)
{
    FakeFrameLink frame;
    const struct {
        int mode;
        std::wstring head;
    } layouts[] = {
        {3, L"U-1;Counts;3;/l.txt;/r.txt;0;0;;;;;"},
        {1, L"F-1;Counts;1;/l;/r;2;true;TRUE;*.o;false;4;1;false;true;false;0;true;false;true;false;;;;;"},
    };
    const struct {
        const wchar_t* begin;
        const wchar_t* end;
        int readBegin;
        int readEnd;
    } counts[] = {
        {L"-5", L"-1", 0, 0},
        {L"3", L"-2147483648", 3, 0},
        {L"0", L"7", 0, 7},
        {L"99999999999", L"100000000", 100'000'000, 100'000'000},
    };
    for (const auto& layout : layouts)
        for (const auto& c : counts) {
            SCOPED_TRACE(wxString::Format("%s;%s in mode %d", c.begin, c.end, layout.mode));
            vdSessionDetails d(layout.mode, &frame);
            d.StringToSession(layout.head + c.begin + L";" + c.end, -1);
            ASSERT_EQ(d.GetCompareMode(), layout.mode);
            EXPECT_EQ(d.m_stTMSIgnoreOptions.m_nIgnoreFromBegin, c.readBegin);
            EXPECT_EQ(d.m_stTMSIgnoreOptions.m_nIgnoreTillEnd, c.readEnd);
        }
}

TEST(SessionStringType, TypeAndNameOfAString)
{
    struct Case {
        std::wstring text;
        int type;
        std::wstring name;
    };
    const Case cases[] = {
        {L"", 3, L"untouched"},    {L"lonely", 0, L""},       {L"U;Git;9;/a", 9, L"Git"},
        {L"U;Big;12", -1, L"Big"}, {L"U;Neg;-2", -2, L"Neg"}, {ss::Join({L"U", L"semi;colon", L"4"}), 4, L"semi;colon"},
    };
    for (const Case& c : cases) {
        std::wstring name = L"untouched";
        EXPECT_EQ(vdSessionDetails::GetSessionType(c.text, &name), c.type) << c.text;
        EXPECT_EQ(name, c.name) << c.text;
    }
}

TEST_F(SessionString, WriterKeepsItsUUIDAndLeavesOutWhatIsNotStored)
{
    FakeFrameLink frame;
    EXPECT_TRUE(GetSessionSettings(nullptr, {}).empty());

    vdSessionDetails pasted(3, &frame);
    std::wstring uuid;
    stSessionSettingsSource snippets;
    snippets.pFrameUUID = &uuid;
    snippets.bSnippets = true;
    EXPECT_TRUE(GetSessionSettings(&pasted, snippets).empty());
    EXPECT_TRUE(uuid.empty()) << "a pasted-text session gets no UUID";

    vdSessionDetails text(3, &frame);
    const std::wstring first = GetSessionSettings(&text, Source(&uuid, 3));
    const std::wstring kept = uuid;
    EXPECT_EQ(GetSessionSettings(&text, Source(&uuid, 3)), first);
    EXPECT_EQ(uuid, kept);
    EXPECT_EQ(text.GetSessionUUID(), kept);
    EXPECT_EQ(ss::Split(first).size(), 38u);
    EXPECT_EQ(ss::Split(GetSessionSettings(&text, Source(&uuid, 3))).at(1), L"Text Compare");

    vdSessionDetails modeless(0, &frame);
    std::wstring fixed = L"F-1";
    EXPECT_EQ(ss::Split(GetSessionSettings(&modeless, Source(&fixed, 0))), (std::vector<std::wstring>{L"F-1", L""}));

    // A name made of both aliases comes out empty and is written as the default.
    vdSessionDetails aliased(3, &frame);
    aliased.SetAlias(1, L"Mine");
    aliased.SetAlias(2, L"Theirs");
    aliased.SetSessionName(L"Mine | Theirs");
    const std::vector<std::wstring> f = ss::Split(GetSessionSettings(&aliased, Source(&fixed, 3)));
    EXPECT_EQ(f.at(1), L"Text Compare");
    // Compare ranges 3-10 and 20-20; a range with a zero end is not set.
    aliased.m_CompareIgnoreData.nC_From1 = 3;
    aliased.m_CompareIgnoreData.nC_To1 = 10;
    aliased.m_CompareIgnoreData.nC_From3 = 20;
    aliased.m_CompareIgnoreData.nC_To3 = 20;
    aliased.m_CompareIgnoreData.nI_From2 = 5;
    EXPECT_EQ(aliased.GetCompareIgnoreString(1), L"3-10:#-#:20-20:#-#:");
    EXPECT_EQ(aliased.GetCompareIgnoreString(0), L"#-#:#-#:#-#:#-#:");
}

// Inputs given titles keep their files: the stored string holds each slot's file (not what its pane shows, which
// may be the title) and the titles behind their tag after every other field, and reads both back. Without titles the layout
// keeps its own field count.
TEST_F(SessionString, TitledInputsKeepTheirFilesAndTitles)
{
    struct Case {
        int mode;
        std::size_t fields; // without titles
    };
    for (const Case c : {Case{VD_MODE_TEXT, 38}, Case{VD_MODE_TEXT_3WAY, 39}, Case{VD_MODE_FOLDER, 35},
                         Case{VD_MODE_FOLDER_3WAY, 36}, Case{VD_MODE_TABLE, 22}, Case{VD_MODE_BINARY_FAST, 9}}) {
        SCOPED_TRACE(c.mode);
        FakeFrameLink frame;
        vdSessionDetails d(c.mode, &frame);
        d.SetFirstObject(L"/w/left;1.txt");
        d.SetSecondObject(L"/w/right.txt");
        std::wstring uuid = L"U-1";
        stSessionSettingsSource src = Source(&uuid, c.mode);
        src.paneFiles = {L"Shown 1", L"Shown 2", L""};
        ASSERT_EQ(ss::Split(GetSessionSettings(&d, src)).size(), c.fields) << "no titles, no title fields";

        d.SetAlias(1, L"Base; mine");
        d.SetAlias(2, L"Theirs");
        const std::wstring stored = GetSessionSettings(&d, src);
        const std::vector<std::wstring> f = ss::Split(stored);
        ASSERT_EQ(f.size(), c.fields + 4);
        EXPECT_EQ(f.at(3), L"/w/left;1.txt");
        EXPECT_EQ(f.at(4), L"/w/right.txt");
        EXPECT_EQ(std::vector<std::wstring>(f.end() - 4, f.end()),
                  (std::vector<std::wstring>{ss::kTitlesTag, L"Base; mine", L"Theirs", L""}));

        FakeFrameLink otherFrame;
        vdSessionDetails read(c.mode, &otherFrame);
        read.StringToSession(stored, -1);
        EXPECT_EQ(read.GetFirstObject(), L"/w/left;1.txt");
        EXPECT_EQ(read.GetSecondObject(), L"/w/right.txt");
        EXPECT_TRUE(read.IsAliasSet(1) && read.IsAliasSet(2));
        EXPECT_FALSE(read.IsAliasSet(3));
        EXPECT_EQ(read.GetAlias(1), L"Base; mine");
        EXPECT_EQ(read.GetAlias(2), L"Theirs");
        EXPECT_EQ(read.SelectFileName(1, vdSessionDetails::kSelectNoAlias), L"/w/left;1.txt");
    }
    // An unescaped string of an older program has no titles, whatever follows its fields.
    FakeFrameLink frame;
    vdSessionDetails old(VD_MODE_BINARY_FAST, &frame);
    old.StringToSession(L"u;n;5;/a;/b;true;true;0;0;Title", -1);
    EXPECT_EQ(old.GetFirstObject(), L"/a");
    EXPECT_FALSE(old.IsAliasSet(1));
    // Older strings renamed (or given a UUID) come out in the escaped form with their spare fields: those are
    // no titles. A type 3 layout written for three inputs has one field more than type 3 reads, and an
    // unescaped path holding ";" splits into fields the reader never reaches.
    const std::wstring type3ThreeInputs = L"U-1;Old;3;/l.txt;/r.txt;/m.txt;17;2;;;;;1;2;0;#-#:#-#:#-#:#-#:;"
                                          L"#-#:#-#:#-#:#-#:;16;4;False;1;0|0|1|0;0|0|1|0;0|0|1|0;1;0;5;;;;;;;;"
                                          L"0;0;0;0;1";
    ASSERT_EQ(ss::Split(type3ThreeInputs).size(), 39u);
    struct Older {
        std::wstring stored;
        int mode;
    };
    for (const Older& o : {Older{type3ThreeInputs, VD_MODE_TEXT},
                           Older{L"U-2;Old;5;/a;b;c;/d;true;true;0;1", VD_MODE_BINARY_FAST}}) {
        SCOPED_TRACE(o.stored);
        for (const wxString& kept :
             {SessionStringWithName(o.stored, L"Renamed"), SessionStringWithUUID(o.stored, L"U-9")}) {
            ASSERT_TRUE(ss::IsEscaped(kept.ToStdWstring()));
            vdSessionDetails read(o.mode, &frame);
            read.StringToSession(kept.ToStdWstring(), -1);
            for (int slot = 1; slot <= 3; ++slot)
                EXPECT_FALSE(read.IsAliasSet(slot)) << "slot " << slot << " reads " << read.GetAlias(slot);
        }
    }
    // A Git session's sides are named by git each time: no titles stored, their paths empty as before.
    vdSessionDetails git(VD_MODE_GIT, &frame);
    git.SetFirstObject(L"/tmp/f_LOCAL.txt");
    git.SetAlias(1, L"LOCAL");
    std::wstring uuid = L"U-2";
    const std::vector<std::wstring> g = ss::Split(GetSessionSettings(&git, Source(&uuid, VD_MODE_GIT)));
    EXPECT_EQ(g.size(), 39u);
    EXPECT_EQ(g.at(3), L"");
}

std::vector<int> Marked(const stTextCompIgnor& list)
{
    std::vector<int> columns;
    for (std::uint64_t c = 0; list.pbtPositionsList && c <= list.dwPositionsListSize; ++c)
        if (list.pbtPositionsList[c])
            columns.push_back(static_cast<int>(c) + 1);
    return columns;
}

TEST_F(SessionString, ColumnRangeTextsParseAsTheDialogShowsThem)
{
    struct Case {
        const wchar_t* text;
        int accepted;
        std::vector<int> ranges; // from1, to1, ..., from4, to4
        std::vector<int> columns;
    };
    const Case cases[] = {
        {L"#-#:#-#:#-#:#-#:", 1, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {L"", 1, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {L"10-3:#-#:#-#:#-#:", 1, {3, 10, 0, 0, 0, 0, 0, 0}, {3, 4, 5, 6, 7, 8, 9, 10}},
        {L"5:", 1, {5, 5, 0, 0, 0, 0, 0, 0}, {5}},
        {L"1-2::5-6:", 1, {1, 2, 5, 6, 0, 0, 0, 0}, {1, 2, 5, 6}},
        {L"1-2:3-4:5-6:7-8:9-10:", 1, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {L"2-4:3-6:", 1, {2, 4, 3, 6, 0, 0, 0, 0}, {2, 3, 4, 5, 6}},
        {L"0-5:", 0, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
        // As typed into the dialogs: semicolons separate as the record's colons do.
        {L"9;3", 1, {9, 9, 3, 3, 0, 0, 0, 0}, {3, 9}},
        {L"1-2;3-4:5-6;7-8;9-10", 1, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        // A column past the last one a list is kept for (a hand-edited session's) is refused, not gigabytes
        // of marks.
        {L"16777216:", 1, {16777216, 16777216, 0, 0, 0, 0, 0, 0}, {16777216}},
        {L"16777217:", 0, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {L"1-2:3-99999999999999999999:", 0, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        vdSessionDetails d(3, nullptr);
        d.m_CompareIgnoreData.nC_From4 = d.m_CompareIgnoreData.nC_To4 = 99; // cleared by every parse
        EXPECT_EQ(d.SetStructurDataFromTextCompIgnor(c.text, 1, 1, false), c.accepted) << c.text;
        const stCompareIgnoreRanges& r = d.m_CompareIgnoreData;
        EXPECT_EQ(
            (std::vector<int>{r.nC_From1, r.nC_To1, r.nC_From2, r.nC_To2, r.nC_From3, r.nC_To3, r.nC_From4, r.nC_To4}),
            c.ranges)
            << c.text;
        EXPECT_EQ(Marked(r.TC_Compare), c.columns) << c.text;
        EXPECT_EQ(r.TC_Ignore.pbtPositionsList, nullptr) << "the other side is untouched";
    }
}

// A record read back holds its ranges as text: the columns they mark are made for ranges switched off too, or
// the next saving would store them as unset.
TEST_F(SessionString, StoredColumnRangesAreMadeWhetherSwitchedOnOrNot)
{
    for (const int on : {0, kCompareOnlyListedColumns, kIgnoreListedColumns}) {
        SCOPED_TRACE(on);
        vdSessionDetails d(3, nullptr);
        d.m_sCompareRange = L"1-2:#-#:#-#:#-#:";
        d.m_sIgnoreRange = L"4-5:7-7:#-#:#-#:";
        d.m_CompareIgnoreData.nSwitchTextCompareIgnore = on;
        d.ReadStoredColumnRanges();
        EXPECT_EQ(d.GetCompareIgnoreString(1), L"1-2:#-#:#-#:#-#:");
        EXPECT_EQ(d.GetCompareIgnoreString(0), L"4-5:7-7:#-#:#-#:");
        EXPECT_EQ(Marked(d.m_CompareIgnoreData.TC_Compare), (std::vector<int>{1, 2}));
        EXPECT_EQ(Marked(d.m_CompareIgnoreData.TC_Ignore), (std::vector<int>{4, 5, 7}));
        EXPECT_EQ(d.m_CompareIgnoreData.nSwitchTextCompareIgnore, on) << "the switch stays as stored";
    }
}

} // namespace
