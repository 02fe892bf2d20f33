// New saved sessions start from their kind's defaults, which a record of the kind reads back as such.
#include <gtest/gtest.h>

#include "session/NewSessionDefaults.h"
#include "session/SessionDetails.h"
#include "session/SessionProp.h"

namespace {

TEST(NewSessionDefaults, EachKindStartsFromItsOwnStoredLayout)
{
    struct Row {
        const char* label;
        int mode;
        const char* name;
    };
    const Row rows[] = {
        {"Text Mode | Text Mode", 3, "Text Compare"},
        {"Binary Fast Mode | Binary Fast Mode", 5, "Binary Fast Compare"},
        {"Binary Smart Mode | Binary Smart Mode", 6, "Binary Smart Compare"},
        {"Folder Mode | Folder Mode", 1, "Folder Compare"},
        {"Folder Sync Mode | Folder Sync Mode", 7, "Folder Sync Compare"},
        {"Table Mode | Table Mode", 8, "Table Compare"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const stNewSessionDefault start = NewSessionDefault(row.label, "uuid-1");
        EXPECT_EQ(start.iMode, row.mode);
        EXPECT_EQ(vdSessionDetails::GetSessionType(start.strProp.ToStdWstring(), nullptr), row.mode);
        vdSessionDetails d(row.mode, nullptr);
        d.StringToSession(start.strProp.ToStdWstring(), row.mode);
        EXPECT_EQ(d.GetSessionUUID(), L"uuid-1");
        EXPECT_EQ(d.GetSessionName(), wxString(row.name).ToStdWstring());
        EXPECT_TRUE(d.GetFirstObject().empty());
        EXPECT_TRUE(d.GetSecondObject().empty());
    }
    // A label of no kind has no defaults: only the UUID.
    const stNewSessionDefault none = NewSessionDefault("Git Mode | Git Mode", "uuid-2");
    EXPECT_EQ(none.iMode, 0);
    EXPECT_EQ(none.strProp, "uuid-2;");
}

TEST(NewSessionDefaults, ANewTextSessionReadsBackWithItsDisplayDefaults)
{
    vdSessionDetails d(3, nullptr);
    d.m_nTabLength = 8;
    d.m_bVertical = false;
    d.m_sCompareRange = L"1-2";
    d.StringToSession(NewSessionDefault("Text Mode | Text Mode", "u").strProp.ToStdWstring(), 3);
    EXPECT_EQ(d.m_nTabLength, 2);
    EXPECT_TRUE(d.m_bShowEmptyLines); // display options 1
    EXPECT_FALSE(d.m_bShowScaledMap);
    EXPECT_TRUE(d.m_bVertical);
    EXPECT_EQ(d.m_sCompareRange, L"#-#:#-#:#-#:#-#");
    EXPECT_EQ(d.m_sIgnoreRange, L"#-#:#-#:#-#:#-#");
    EXPECT_EQ(d.m_bShowLineNumTXT, 1); // an empty field reads as shown
    EXPECT_EQ(d.m_stTMSIgnoreOptions.m_nIgnoreFromBegin, 0);
}

} // namespace
