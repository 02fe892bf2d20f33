// Archive codes, pane and file numbers, browser ids and titles.
#include <gtest/gtest.h>

#include <string>

#include "foundation/paths/ArchiveKind.h"
#include "model/CompareModes.h"
#include "foundation/services/AppServices.h"
#include "support/StubSession.h"

using namespace korta_util;

TEST(CompareModes, ArchiveCodes)
{
    for (unsigned long long code : {0ull, 2ull, 12ull, 256ull, 4ull + 128ull})
        EXPECT_FALSE(IsArchive(code)) << code;
    for (unsigned long long code : {VD_ARCHIVE_ZIP, VD_ARCHIVE_RAR, VD_ARCHIVE_JAR, VD_ARCHIVE_TAR, VD_ARCHIVE_TARGZ,
                                    VD_ARCHIVE_TARBZ2})
        EXPECT_TRUE(IsArchive(code)) << code;
    EXPECT_TRUE(IsZipArchive(VD_ARCHIVE_ZIP));
    EXPECT_FALSE(IsZipArchive(VD_ARCHIVE_ZIP | VD_ARCHIVE_RAR)); // equality, not bit tests
    EXPECT_TRUE(IsRarArchive(VD_ARCHIVE_RAR));
    EXPECT_TRUE(IsJarArchive(VD_ARCHIVE_JAR));
    EXPECT_TRUE(IsTarArchive(VD_ARCHIVE_TAR));
    EXPECT_TRUE(IsTarGZArchive(VD_ARCHIVE_TARGZ));
    EXPECT_TRUE(IsTarBZArchive(VD_ARCHIVE_TARBZ2));
    EXPECT_FALSE(IsTarBZArchive(VD_ARCHIVE_TARGZ));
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

TEST(CompareModes, DropKindsAskForTheirPaneFamily)
{
    struct Case {
        int pane, type;
        bool syncOrSmart;
        int mode;
    } cases[] = {
        {1, TEXT_LIST, false, 3},   {2, TEXT_COMBO, true, 3},  {3, TEXT_LIST, false, 4},   {3, TEXT, true, 4},
        {1, BINARY, false, 5},      {2, BINARY_LIST, true, 6}, {3, BINARY_COMBO, false, 5},
        {1, FOLDER_LIST, false, 1}, {2, FOLDER, true, 7},      {3, FOLDER_COMBO, true, 2},
        {2, TABLE_CTRL, false, 8},  {1, TABLE_COMBO, true, 8}, {0, GIT_COMBO, false, 9},
        {1, FOLDER_FD, false, -1},  {1, 14, false, -1},        {1, -1, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetModeFromTargetType(c.pane, c.type, c.syncOrSmart), c.mode) << c.pane << " " << c.type;
}

TEST(CompareModes, Titles)
{
    struct Session {
        int mode;
        const char* title;
        int image;
    } sessions[] = {
        {0, "Text Compare", 30075},
        {VD_MODE_FOLDER, "Folder Compare", 30079},
        {VD_MODE_FOLDER_3WAY, "3Way Folder Compare", 30080},
        {VD_MODE_TEXT, "Text Compare", 30075},
        {VD_MODE_TEXT_3WAY, "3Way Text Compare", 30076},
        {VD_MODE_BINARY_FAST, "Binary Fast Compare", 30077},
        {VD_MODE_BINARY_SMART, "Binary Smart Compare", 30078},
        {VD_MODE_FOLDER_SYNC, "Sync Folder Compare", 30079},
        {VD_MODE_TABLE, "Table Compare", 30081},
        {VD_MODE_GIT, "Git Compare", 30848},
        {10, "Text Compare", 30075},
    };
    for (const Session& s : sessions) {
        int image = 0;
        EXPECT_EQ(GetSessionModeTitleAndBitmap(s.mode, &image), s.title) << s.mode;
        EXPECT_EQ(image, s.image) << s.mode;
    }
    EXPECT_EQ(GetSessionModeTitleAndBitmap(VD_MODE_TABLE, nullptr), "Table Compare");

    struct Active {
        int mode, special;
        const char* title;
    } actives[] = {
        {VD_MODE_FOLDER, 0, "Folder Compare"},
        {VD_MODE_FOLDER_SYNC, 4, "Zip/Rar/Jar Compare"},
        {VD_MODE_FOLDER_3WAY, 4, "3-way Folder Compare"},
        {VD_MODE_TEXT_3WAY, 0, "3-way Text Compare"},
        {VD_MODE_BINARY_FAST, 0, "Binary(fast) Compare"},
        {VD_MODE_BINARY_SMART, 1, "Binary(smart) Compare"},
        {VD_MODE_TABLE, 0, "Table Compare"},
        {VD_MODE_TEXT, 0, "Text Compare"},
        {VD_MODE_TEXT, 1, "PDF Compare"},
        {0, 2, "Doc Compare"},
        {VD_MODE_GIT, 0x28, "Git resolve conflicts"},
        {VD_MODE_GIT, 0x20, "Git diff versions"},
        {VD_MODE_GIT, 0x40, "Git diff versions"},
        {VD_MODE_GIT, 0x110, "Git review"},
        {VD_MODE_GIT, 0x10, "Git diff Compare"},
        {VD_MODE_GIT, 0x1, "Git resolve conflicts"},
        {VD_MODE_GIT, 0, "Git resolve conflicts"}, // no main frame: stays
    };
    for (const Active& a : actives)
        EXPECT_EQ(GetActiveModeTitle(a.mode, nullptr, a.special), a.title) << a.mode << " " << a.special;

    wchar_t* copy = new wchar_t[2]{L'x', 0};
    GetActiveModeTitle(VD_MODE_TABLE, &copy, 0); // the old copy is released, a new one handed over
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

namespace {

// A Git session of a given kind, put on top of the application.
class GitSession : public StubSession {
public:
    GitSession(int mode, bool versions, bool singleFile) : StubSession(mode), versions_(versions), single_(singleFile) {}
    bool IsGitVersionMode() const override { return versions_; }
    bool IsSingleFileGitMode() const override { return single_; }

private:
    bool versions_;
    bool single_;
};

} // namespace

TEST(CompareModes, GitTitleWithoutFlagsFollowsTheSessionOnTop)
{
    struct Row {
        const char* name;
        int mode;
        bool versions, singleFile;
        const char* title;
    } rows[] = {
        {"merge tool session", 9, false, false, "Git Mergetool"},
        {"version compare", 9, true, false, "Git diff versions"},
        {"single-file Git compare", 9, false, true, "Git resolve conflicts"},
        {"text session on top", 3, true, false, "Git resolve conflicts"},
    };
    vd::AppServices app;
    vd::InstallAppServices(&app);
    EXPECT_EQ(GetActiveModeTitle(9, nullptr, 0), "Git resolve conflicts") << "no session on top";
    for (const Row& r : rows) {
        GitSession session(r.mode, r.versions, r.singleFile);
        app.SetActiveSession(&session);
        EXPECT_EQ(GetActiveModeTitle(9, nullptr, 0), r.title) << r.name;
        EXPECT_EQ(GetActiveModeTitle(9, nullptr, 0x10), "Git diff Compare") << r.name << ": flags decide when given";
        app.SetActiveSession(nullptr);
    }
    vd::InstallAppServices(nullptr);
}
