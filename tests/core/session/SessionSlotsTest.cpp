// The record's file slots: compare objects, the name shown for a slot, the history mapping and the name check.
#include <gtest/gtest.h>

#include <fstream>

#include "FakeFrameLink.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/ArchiveKind.h"
#include "support/ConfigHome.h"
#include "support/RecordingPrompt.h"

namespace {

class SessionSlots : public vdtest::ConfigHome {
protected:
    std::wstring MakeFile(const char* name)
    {
        const auto path = home_.path() / name;
        std::ofstream(path) << "x\n";
        return path.wstring();
    }
    std::wstring Missing(const char* name) { return (home_.path() / name).wstring(); }
};

TEST_F(SessionSlots, ObjectSettersFillTheSlotAndTheFrame)
{
    FakeFrameLink frame;
    vdSessionDetails d(VD_MODE_TEXT, &frame);
    d.SetFirstObject(L"/a.txt");
    d.SetThirdObject(L"/c.txt");
    EXPECT_EQ(d.GetFileName(1), L"/a.txt");
    EXPECT_TRUE(d.IsFileNameSet(1));
    EXPECT_EQ(frame.objectFiles[0], L"/a.txt");
    EXPECT_EQ(d.GetCompareObjectCount(), 3);
    d.SetSecondObject(L"/b.txt");
    d.SetSecondObject(L"");
    EXPECT_TRUE(d.IsFileNameSet(2)); // an empty object leaves the flag but empties the slot
    EXPECT_EQ(d.GetFileName(2), L"");
    d.SetFirstColumnData(L"1-4");
    EXPECT_EQ(frame.columnsData[0], L"1-4");
}

TEST_F(SessionSlots, NamesAreCutToTheSlotCapacity)
{
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    d.CopyStringToFileName(1, std::wstring(5000, L'a'));
    EXPECT_EQ(d.GetFileName(1).size(), kSessionFileNameChars);
    d.CopyStringToFileName(4, L"nowhere");
    EXPECT_EQ(d.GetFileName(4), L"");
}

TEST_F(SessionSlots, SelectedNameFollowsWhereTheSlotCameFrom)
{
    struct Case {
        const char* name;
        int mode;
        int flags;
        const wchar_t* expected;
        void (*prepare)(vdSessionDetails&);
    };
    const Case cases[] = {
        {"plain with alias", VD_MODE_TEXT, 0, L"Alias", [](vdSessionDetails& d) { d.SetAlias(1, L"Alias"); }},
        {"alias suppressed", VD_MODE_TEXT, 2, L"/tmp/work.txt", [](vdSessionDetails& d) { d.SetAlias(1, L"Alias"); }},
        {"document by source", VD_MODE_TEXT, 0, L"/docs/report.docx",
         [](vdSessionDetails& d) {
             d.m_wNonTXT[0] = 1;
             d.m_sNonTXTPath[0] = L"/docs/report.docx";
             d.SetAlias(1, L"Alias");
         }},
        {"document alias asked", VD_MODE_TEXT, 1, L"Alias",
         [](vdSessionDetails& d) {
             d.m_wNonTXT[0] = 1;
             d.m_sNonTXTPath[0] = L"/docs/report.docx";
             d.SetAlias(1, L"Alias");
         }},
        {"document alias asked and suppressed", VD_MODE_TEXT, 3, L"/docs/report.docx",
         [](vdSessionDetails& d) {
             d.m_wNonTXT[0] = 1;
             d.m_sNonTXTPath[0] = L"/docs/report.docx";
             d.SetAlias(1, L"Alias");
         }},
        {"document in a binary session", VD_MODE_BINARY_FAST, 2, L"/tmp/work.txt",
         [](vdSessionDetails& d) { d.m_wNonTXT[0] = 1; }},
        {"web page", VD_MODE_TEXT, 0, L"https://example.org/a",
         [](vdSessionDetails& d) {
             d.m_bPagePath[0] = 1;
             d.m_sPagePath[0] = L"https://example.org/a";
         }},
        {"remote", VD_MODE_TEXT, 0, L"ftp://host/a.txt",
         [](vdSessionDetails& d) {
             d.m_bFTPFile[0] = 1;
             d.m_stFTPData[0]._sRemoteFTPFile = L"ftp://host/a.txt";
         }},
        {"archive", VD_MODE_FOLDER, 0, L"/tmp/work.txt",
         [](vdSessionDetails& d) {
             d.m_iArcType[0] = korta_util::VD_ARCHIVE_ZIP;
             d.SetAlias(1, L"Alias");
         }},
    };
    for (const Case& c : cases) {
        vdSessionDetails d(c.mode, nullptr);
        d.SetFileName(1, L"/tmp/work.txt");
        c.prepare(d);
        EXPECT_EQ(d.SelectFileName(1, c.flags), c.expected) << c.name;
    }
}

TEST_F(SessionSlots, RemoteSlotWithoutRemoteTextAnswersARemoteLookingPath)
{
    for (unsigned char slot = 1; slot <= 3; ++slot) {
        vdSessionDetails d(VD_MODE_TEXT, nullptr);
        d.SetFileName(slot, L"ftp://host/dir/a.txt");
        d.m_bFTPFile[slot - 1] = 1;
        EXPECT_EQ(d.SelectFileName(slot, 0), L"ftp://host/dir/a.txt") << int(slot);
    }
}

TEST_F(SessionSlots, HistoryMappingOfARemoteFolderSlot)
{
    vdSessionDetails d(VD_MODE_FOLDER, nullptr);
    d.SetFileName(2, L"/tmp/vdx-remote/u");
    d.m_bFTPFile[1] = 1;
    d.m_stFTPData[1]._sRemoteFTPFile = L"account\\/home/u/data";
    d.m_stFTPData[1]._sRemoteFTPDir = L"/home/u";
    d.m_stFTPData[1]._sFTPDirNameRemote = L"u";
    std::wstring mapped;
    int fromRemote = 0;
    EXPECT_TRUE(d.SelectFileName(L"/tmp/vdx-remote/u", mapped, fromRemote, 2));
    EXPECT_EQ(mapped, L"account\\/home/u|u");
    EXPECT_EQ(fromRemote, 1);

    d.m_stFTPData[1]._sRemoteFTPDir.clear();
    fromRemote = 0;
    EXPECT_FALSE(d.SelectFileName(L"/elsewhere", mapped, fromRemote, 2));
    EXPECT_EQ(mapped, L"account\\/home/u/data");
    EXPECT_EQ(fromRemote, 0);

    vdSessionDetails doc(VD_MODE_TEXT, nullptr);
    doc.SetFileName(1, L"/tmp/VDX-conv.txt");
    doc.m_wNonTXT[0] = 1;
    doc.m_sNonTXTPath[0] = L"/docs/a.odt";
    EXPECT_TRUE(doc.SelectFileName(L"/TMP/vdx-conv.TXT", mapped, fromRemote, 7));
    EXPECT_EQ(mapped, L"/docs/a.odt");
}

TEST_F(SessionSlots, CheckNamesReportsEveryMissingInputInOneMessage)
{
    struct Case {
        const char* name;
        int missing; // how many of the three slots name nothing on disk
        const wchar_t* start;
    };
    const Case cases[] = {
        {"one", 1, L""},
        {"two", 2, L"The paths:\n\n"},
        {"three", 3, L"The paths:\n\n"},
    };
    for (const Case& c : cases) {
        vdtest::RecordingPrompt prompt;
        vdSessionDetails d(VD_MODE_TEXT_3WAY, nullptr);
        const std::wstring names[3] = {Missing("gone1.txt"), Missing("gone2.txt"), Missing("gone3.txt")};
        for (int slot = 1; slot <= 3; ++slot)
            d.SetFileName(slot, slot <= c.missing ? names[slot - 1] : MakeFile("here.txt"));
        d.CheckNames();
        ASSERT_EQ(prompt.asked, 1) << c.name;
        EXPECT_EQ(prompt.caption, L"Veldane");
        EXPECT_EQ(prompt.message.rfind(c.start, 0), 0u) << c.name;
        std::wstring list = names[0];
        for (int k = 1; k < c.missing; ++k)
            list += L"\n\nand\n\n" + names[k];
        EXPECT_NE(prompt.message.find(list), std::wstring::npos) << c.name;
        if (c.missing == 1) {
            EXPECT_EQ(prompt.message, names[0] + L"\n\nis not a valid path.");
        }
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(d.IsFileNameSet(slot), slot > c.missing) << c.name << " slot " << slot;
    }
}

TEST_F(SessionSlots, CheckNamesInFolderModesAndForWebAddresses)
{
    vdtest::RecordingPrompt prompt;
    vdSessionDetails folder(VD_MODE_FOLDER, nullptr);
    folder.SetFileName(1, Missing("nofolder"));
    folder.SetFileName(2, Missing("archive.zip"));
    folder.m_iArcType[1] = korta_util::VD_ARCHIVE_ZIP;
    folder.CheckNames();
    EXPECT_NE(prompt.message.find(Missing("nofolder") + L"/\n\nand\n\n" + Missing("archive.zip") + L"\n"),
              std::wstring::npos);

    vdtest::RecordingPrompt quiet;
    vdSessionDetails web(VD_MODE_TEXT, nullptr);
    web.SetFileName(1, L"https://example.org/page");
    web.SetFileName(2, MakeFile("b.txt"));
    bool html1 = false;
    bool html2 = false;
    web.CheckNames(&html1, &html2);
    EXPECT_EQ(quiet.asked, 0);
    EXPECT_TRUE(html1);
    EXPECT_FALSE(html2);
    EXPECT_TRUE(web.IsFileNameSet(1));
}

TEST_F(SessionSlots, ResetNamesDataForgetsTheOriginButKeepsTheFlags)
{
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    d.SetFileName(2, L"/x");
    d.SetAlias(2, L"alias");
    d.m_sPagePath[1] = L"http://h/p";
    d.m_stFTPData[1]._sRemoteFTPFile = L"ftp://h/x";
    d.m_sInitDir[1] = L"/old";
    d.ResetNamesData(2);
    d.ResetNamesData(9);
    EXPECT_EQ(d.GetAlias(2), L"");
    EXPECT_TRUE(d.IsAliasSet(2));
    EXPECT_EQ(d.m_sPagePath[1], L"");
    EXPECT_EQ(d.m_stFTPData[1]._sRemoteFTPFile, L"");
    EXPECT_EQ(d.m_sInitDir[1], L"");
    EXPECT_EQ(d.GetFileName(2), L"/x");
    d.ResetAliasData(2);
    EXPECT_FALSE(d.IsAliasSet(2));
}

TEST_F(SessionSlots, EncodingByFileOrPaneNumberComesFromTheFramesRecord)
{
    FakeFrameLink frame;
    vdSessionDetails d(VD_MODE_TEXT_3WAY, &frame);
    frame.current = &d;
    struct Case {
        unsigned char num;
        bool pane;
        int slotIndex;
    };
    const Case cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 1}, {3, false, 2},
                          {0, true, 0},  {1, true, 1},  {2, true, 2},  {3, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(&d.GetCPUsingNum(c.num, c.pane), &d.m_cpData[c.slotIndex]) << int(c.num) << c.pane;
}

} // namespace
