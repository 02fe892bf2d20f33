// Compare-mode predicates, archive codes, pane and file numbers, browser ids and titles.
#include <gtest/gtest.h>

#include <string>

#include "model/CompareModes.h"

using namespace korta_util;

TEST(CompareModes, Predicates)
{
    // Columns: IsDSModes, IsTSModes(any), IsBSModes, IsTableMode, IsGitMode, Is3WayMode.
    struct Row {
        int mode;
        bool ds, ts, bs, table, git, threeWay;
    } rows[] = {
        {0, false, false, false, false, false, false}, {1, true, false, false, false, false, false},
        {2, true, false, false, false, false, true},   {3, false, true, false, false, false, false},
        {4, false, true, false, false, false, true},   {5, false, false, true, false, false, false},
        {6, false, false, true, false, false, false},  {7, true, false, false, false, false, false},
        {8, false, false, false, true, false, false},  {9, false, false, false, false, true, false},
        {10, false, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsDSModes(r.mode), r.ds) << r.mode;
        EXPECT_EQ(IsTSModes(r.mode, 0), r.ts) << r.mode;
        EXPECT_EQ(IsBSModes(r.mode), r.bs) << r.mode;
        EXPECT_EQ(IsTableMode(r.mode), r.table) << r.mode;
        EXPECT_EQ(IsGitMode(r.mode), r.git) << r.mode;
        EXPECT_EQ(Is3WayMode(r.mode), r.threeWay) << r.mode;
    }
    EXPECT_TRUE(IsTSModes(3, 1));
    EXPECT_FALSE(IsTSModes(4, 1));
    EXPECT_TRUE(IsTSModes(4, 2));
    EXPECT_FALSE(IsTSModes(3, 2));
    EXPECT_TRUE(IsTSModes(3, 7));

    for (unsigned long long code : {0ull, 2ull, 12ull, 256ull, 4ull + 128ull})
        EXPECT_FALSE(IsArchive(code)) << code;
    for (unsigned long long code : {4ull, 8ull, 16ull, 32ull, 64ull, 128ull})
        EXPECT_TRUE(IsArchive(code)) << code;
    EXPECT_TRUE(IsZipArchive(4));
    EXPECT_FALSE(IsZipArchive(12)); // equality, not bit tests
    EXPECT_TRUE(IsRarArchive(8));
    EXPECT_TRUE(IsJarArchive(16));
    EXPECT_TRUE(IsTarArchive(32));
    EXPECT_TRUE(IsTarGZArchive(64));
    EXPECT_TRUE(IsTarBZArchive(128));
    EXPECT_FALSE(IsTarBZArchive(64));
}

TEST(CompareModes, PanesFilesAndBrowsers)
{
    struct Frame {
        unsigned char file;
        bool zeroBased, gitBase;
        int expected;
    } frames[] = {
        {0, true, false, 0}, {1, true, false, 1}, {2, true, false, 1}, {3, true, false, 2},
        {2, false, false, 2}, {3, false, false, 3}, {4, true, false, 0}, {4, true, true, -1},
        {4, false, false, 1}, {4, false, true, 0},
    };
    for (const Frame& f : frames)
        EXPECT_EQ(GetFrameFromNum(f.file, f.zeroBased, f.gitBase), f.expected) << int(f.file);
    EXPECT_EQ(GetFrameFromActiveView(2, true), 1);
    EXPECT_EQ(GetFrameFromActiveView(3, false), 3);
    EXPECT_EQ(GetFrameFromActiveView(9, true), 0);

    const unsigned char wrap[] = {1, 2, 2, 3, 0}, pair[] = {1, 0, 3, 2, 0};
    for (unsigned char n = 0; n < 5; ++n) {
        EXPECT_EQ(GetWrapFileNum(n), wrap[n]) << int(n);
        EXPECT_EQ(GetPairFileNum(n), pair[n]) << int(n);
    }

    struct Browser {
        int id, pane, target, top;
    } browsers[] = {
        {1414, -1, 4, 0},    {1415, 1, 4, 1425},  {1416, 2, 4, 1426},  {1417, 3, 4, 1427},
        {1418, 1, 8, 1428},  {1420, 3, 8, 1430},  {1421, 1, 11, 1431}, {1422, 2, 11, 1432},
        {1423, 1, 6, 1433},  {1424, 2, 6, 1434},  {1425, -1, 4, 0},
    };
    for (const Browser& b : browsers) {
        EXPECT_EQ(GetFrameNumFromBrowserId(b.id), b.pane) << b.id;
        EXPECT_EQ(GetTargetTypeFromBrowserId(b.id), b.target) << b.id;
        EXPECT_EQ(GetTopIdFromBrowserId(b.id), b.top) << b.id;
    }

    EXPECT_EQ(GetGoButtonStateOnLoadResult(0, true), 2);
    EXPECT_EQ(GetGoButtonStateOnLoadResult(1, false), 2);
    EXPECT_EQ(GetGoButtonStateOnLoadResult(1, true), 4);
    EXPECT_EQ(GetGoButtonStateOnLoadResult(2, false), 4);

    EXPECT_EQ(CreateProgresDlgArchiveCaption("/data/a/b.tar.gz"), "b.tar.gz");
    EXPECT_EQ(CreateProgresDlgArchiveCaption("/data/a/README"), "README");
    EXPECT_EQ(CreateProgresDlgArchiveCaption("/data/a/"), "");
}

TEST(CompareModes, Titles)
{
    struct Session {
        int mode;
        const char* title;
        int image;
    } sessions[] = {
        {0, "Text Compare", 30075},         {1, "Folder Compare", 30079},     {2, "3Way Folder Compare", 30080},
        {3, "Text Compare", 30075},         {4, "3Way Text Compare", 30076},  {5, "Binary Fast Compare", 30077},
        {6, "Binary Smart Compare", 30078}, {7, "Sync Folder Compare", 30079}, {8, "Table Compare", 30081},
        {9, "Git Compare", 30848},          {10, "Text Compare", 30075},
    };
    for (const Session& s : sessions) {
        int image = 0;
        EXPECT_EQ(GetSessionModeTitleAndBitmap(s.mode, &image), s.title) << s.mode;
        EXPECT_EQ(image, s.image) << s.mode;
    }
    EXPECT_EQ(GetSessionModeTitleAndBitmap(8, nullptr), "Table Compare");

    struct Active {
        int mode, special;
        const char* title;
    } actives[] = {
        {1, 0, "Folder Compare"},         {7, 4, "Zip/Rar/Jar Compare"},    {2, 4, "3-way Folder Compare"},
        {4, 0, "3-way Text Compare"},     {5, 0, "Binary(fast) Compare"},   {6, 1, "Binary(smart) Compare"},
        {8, 0, "Table Compare"},          {3, 0, "Text Compare"},           {3, 1, "PDF Compare"},
        {0, 2, "Doc Compare"},            {9, 0x28, "Git resolve conflicts"}, {9, 0x20, "Git diff versions"},
        {9, 0x40, "Git diff versions"},   {9, 0x110, "Git review"},         {9, 0x10, "Git diff Compare"},
        {9, 0x1, "Git resolve conflicts"}, {9, 0, "Git resolve conflicts"}, // no main frame: stays
    };
    for (const Active& a : actives)
        EXPECT_EQ(GetActiveModeTitle(a.mode, nullptr, a.special), a.title) << a.mode << " " << a.special;

    wchar_t* copy = new wchar_t[2]{L'x', 0};
    GetActiveModeTitle(8, &copy, 0); // the old copy is released, a new one handed over
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::wstring(copy), L"Table Compare");
    delete[] copy;

    wxString action = "keep";
    const char* actions[] = {"", "Copy->", "<-Copy", "Delete", "None", ""};
    for (unsigned char code = 0; code < 6; ++code) {
        GetSFAction(action, code);
        EXPECT_EQ(action, actions[code]) << int(code);
    }
}
