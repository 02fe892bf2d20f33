// Folder sessions against a real FTP or SFTP server whose names are not UTF-8, two levels down: copies, compares
// and deletions reach the server's own bytes, never a file of a name that reads alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FolderRemoteServerFixture.h"

namespace vdtest {
namespace {

class FolderRemoteNames : public FolderRemoteServer {
protected:
    // The row of a pane whose text is exactly the given one (a byte that is not UTF-8 as a kept-byte character).
    static wxTreeItemId RowOfText(CVDTreeCtrlEx* tree, const wxString& text)
    {
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemText(item) == text)
                return item;
        return {};
    }
    // "<stem>\xE9.txt" as a row shows it: the byte that is not UTF-8 kept, as a folder scan reads the name.
    static wxString KeptByteRow(const char* stem = "d")
    {
        wxString row = stem;
        row += wxUniChar(0xDC00 + 0xE9);
        return row + ".txt";
    }
    // Selects the one row of the pane whose text is the given one.
    static void SelectText(vdMDIChildFrame& f, const wxString& text, int pane)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        tree->SetFocus();
        tree->UnselectAll();
        tree->SelectItem(RowOfText(tree, text));
    }
    // A session of a local folder holding the UTF-8 twin beside the server's two twins, two levels down.
    vdMDIChildFrame* CompareTwins(bool listed, const std::string& local)
    {
        vd::GetAppServices()->m_bAvoidDownload = listed;
        fs::remove_all(folder_);
        OnServer({{kLatinTwin, "latin"}, {kUtf8Twin, "utf-8"}});
        return CompareWithRemote(Tree(local, {{kUtf8Twin, "utf-8"}}), kFMSFull);
    }
    void DeleteLatinTwin(bool listed)
    {
        vdMDIChildFrame* f = CompareTwins(listed, listed ? "ld" : "dd");
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        const wxTreeItemId row = RowOfText(tree, KeptByteRow());
        ASSERT_TRUE(row.IsOk());
        tree->SetFocus();
        tree->SelectItem(row);
        {
            ModalScript yes([](wxDialog* dialog) { dialog->EndModal(kDeletePromptYes); });
            ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        }
        EXPECT_EQ(ServerFile(kLatinTwin), "(none)") << OutputText();
        EXPECT_EQ(ServerFile(kUtf8Twin), "utf-8");
    }
    static constexpr const char* kLatinTwin = "x/y/d\xe9.txt";
    static constexpr const char* kUtf8Twin = "x/y/d\xc3\xa9.txt";

};

// A name that is not UTF-8 two levels below the compared folder ("d\xE9.txt", read as "d\u00E9.txt") is the row
// of the server's own file: a copy onto it, a compare of its content and its deletion reach those bytes, from a
// downloaded side and from a listed one, and never a file of the UTF-8 name that reads alike.
TEST_P(FolderRemoteNames, ADeeperNameInOtherBytesIsCopiedComparedAndDeletedByThem)
{
    const std::string latin = "x/y/d\xe9.txt", utf8 = "x/y/d\xc3\xa9.txt";
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "downloaded");
        vd::GetAppServices()->m_bAvoidDownload = listed;
        fs::remove_all(folder_);
        OnServer({{latin, "server"}, {"x/y/same.txt", "s"}});
        const std::string a = Tree(listed ? "la" : "da", {{utf8, "server"}, {"x/y/same.txt", "s"}});
        vdMDIChildFrame* f = CompareWithRemote(a, kFMSFull);
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        ASSERT_TRUE(Row(tree, "d\xc3\xa9.txt").IsOk() && Row(tree, "same.txt").IsOk())
            << "both sides show the rows" << OutputText();
        EXPECT_EQ(tree->GetItemTextColorIndex(Row(tree, "d\xc3\xa9.txt")),
                  tree->GetItemTextColorIndex(Row(tree, "same.txt")))
            << "the server's file has the local file's bytes";

        std::ofstream(fs::path(a) / utf8, std::ios::binary) << "local!";
        ASSERT_TRUE(CompareAgain(*f));
        tree = f->View<vdFolderView>().FolderTree(2);
        ASSERT_TRUE(Row(tree, "d\xc3\xa9.txt").IsOk() && Row(tree, "same.txt").IsOk())
            << "both sides show the rows" << OutputText();
        EXPECT_NE(tree->GetItemTextColorIndex(Row(tree, "d\xc3\xa9.txt")),
                  tree->GetItemTextColorIndex(Row(tree, "same.txt")));
        Select(*f, {"d\xc3\xa9.txt"});
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        }
        EXPECT_EQ(ServerFile(latin), "local!") << OutputText();
        EXPECT_EQ(ServerFile(utf8), "(none)") << "a file of the name that reads alike was made";
        ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); }));

        Select(*f, {"d\xc3\xa9.txt"}, 2);
        {
            ModalScript yes([](wxDialog* dialog) { dialog->EndModal(kDeletePromptYes); });
            ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        }
        EXPECT_EQ(ServerFile(latin), "(none)") << OutputText();
        EXPECT_EQ(ServerFile("x/y/same.txt"), "s");
        DestroyFrame();
    }
}

// Twins two levels down, "d\xE9.txt" beside the UTF-8 "d\xC3\xA9.txt" that reads alike, are rows of their own: the
// ISO-8859-1 one is copied out by its own bytes, and its UTF-8 twin is left as it was on both sides.
TEST_P(FolderRemoteNames, ADeeperTwinIsCopiedOutByItsOwnBytes)
{
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "downloaded");
        const std::string a = (dir_.path() / (listed ? "lt" : "dt")).string();
        vdMDIChildFrame* f = CompareTwins(listed, listed ? "lt" : "dt");
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        const wxTreeItemId row = RowOfText(tree, KeptByteRow());
        ASSERT_TRUE(row.IsOk());
        EXPECT_NE(tree->GetItemTextColorIndex(row), tree->GetItemTextColorIndex(Row(tree, "d\xc3\xa9.txt")))
            << "the twin only the server has looks like its UTF-8 twin";
        tree->SetFocus();
        tree->SelectItem(row);
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_SECOND_TO_FIRST));
        }
        EXPECT_EQ(Bytes(fs::path(a) / kLatinTwin), "latin") << OutputText();
        EXPECT_EQ(Bytes(fs::path(a) / kUtf8Twin), "utf-8");
        EXPECT_EQ(ServerFile(kUtf8Twin), "utf-8");
        DestroyFrame();
    }
}

// A lone name in other bytes on a listed side, at the top and two levels down, is the row of its own bytes: copied
// out, it lands under them at every depth, never under their UTF-8 reading.
TEST_P(FolderRemoteNames, ALoneListedNameInOtherBytesIsCopiedOutByItsOwnBytesAtEveryDepth)
{
    const std::string kLatinTop = "t\xe9.txt", kLatinDeep = "x/y/d\xe9.txt";
    vd::GetAppServices()->m_bAvoidDownload = true;
    OnServer({{kLatinTop, "top"}, {kLatinDeep, "deep"}, {"x/y/same.txt", "s"}});
    const std::string a = Tree("lo", {{"x/y/same.txt", "s"}});
    // Only a compare by size and date keeps to the listing.
    vdMDIChildFrame* f = CompareWithRemote(a, kFMSBasic);
    ASSERT_NE(f, nullptr);
    for (const wxString& shown : {KeptByteRow("t"), KeptByteRow("d")}) {
        ASSERT_TRUE(RowOfText(f->View<vdFolderView>().FolderTree(2), shown).IsOk()) << OutputText();
        SelectText(*f, shown, 2);
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_SECOND_TO_FIRST));
        }
        ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); }));
    }
    EXPECT_EQ(Bytes(fs::path(a) / kLatinTop), "top") << OutputText();
    EXPECT_EQ(Bytes(fs::path(a) / kLatinDeep), "deep") << OutputText();
    EXPECT_FALSE(fs::exists(fs::path(a) / "t\xc3\xa9.txt")) << "the top file landed under its UTF-8 reading";
    EXPECT_FALSE(fs::exists(fs::path(a) / "x/y/d\xc3\xa9.txt")) << "the deep file landed under its UTF-8 reading";
}

// Deleting that twin's row on the server removes its own bytes, and its UTF-8 twin stays; a session per test, so
// each side kind meets the server as it was written.
TEST_P(FolderRemoteNames, ADeeperTwinIsDeletedByItsOwnBytesFromADownloadedSide) { DeleteLatinTwin(false); }

TEST_P(FolderRemoteNames, ADeeperTwinIsDeletedByItsOwnBytesFromAListedSide) { DeleteLatinTwin(true); }

INSTANTIATE_TEST_SUITE_P(Servers, FolderRemoteNames, testing::ValuesIn(kFolderServers), FolderServerName);

} // namespace
} // namespace vdtest
