// Path history: merge order, the stored limit and filters, reading back, removal, and remote passwords.
#include "app/PathHistory.h"

#include "support/ConfigHome.h"

namespace {

class History : public vdtest::ConfigHome {};

wxArrayString Arr(std::initializer_list<const char*> items)
{
    wxArrayString a;
    for (const char* item : items)
        a.Add(item);
    return a;
}

vdxStringList Numbered(int count)
{
    vdxStringList list;
    for (int i = 0; i < count; ++i)
        list.push_back(wxString::Format("/p/%02d", i)); // oldest first, as the application holds them
    return list;
}

TEST_F(History, StoresTheFiftyMostRecentAndReadsThemBack)
{
    CPathHistory history(Config());
    history.m_lstMainHistory1 = Numbered(70);
    history.WriteHistory(true);
    const wxArrayString stored = Restart().HistoryFile1Path();
    ASSERT_EQ(stored.size(), 50u);
    EXPECT_EQ(stored[0], "/p/69");
    EXPECT_EQ(stored[49], "/p/20");
    EXPECT_EQ(Config().HistoryFile1PathCount(), 50);

    CPathHistory reread(Config());
    reread.ReadHistory();
    const vdxStringList all = Numbered(70);
    EXPECT_EQ(reread.m_lstMainHistory1, vdxStringList(all.begin() + 20, all.end()));
}

TEST_F(History, FilteredEntriesStillCount)
{
    CPathHistory history(Config());
    history.AddFilesToRomveFromHistoryList({L"/tmp/VDX-1", L""});
    history.AddFileToRomveFromHistoryList(L"/tmp/VDX-1");
    history.m_lstMainDirHistory2 = {"/keep", "%empty_file%", "", "/tmp/VDX-1", "ftp://bob:pw@host/dir/"};
    history.WriteHistoryBlock(2, &history.m_lstMainDirHistory2, "m_slHistory2", false);
    EXPECT_EQ(Config().HistoryDir2Path(), Arr({"ftp://bob@host/dir/", "/keep"}));
    EXPECT_EQ(Config().HistoryDir2PathCount(), 5);
    EXPECT_TRUE(history.IsFileInRomveFromHistoryList(L"/tmp/VDX-1"));
    EXPECT_FALSE(history.IsFileInRomveFromHistoryList(L"/TMP/VDX-1"));
    EXPECT_FALSE(history.IsFileInRomveFromHistoryList(L""));

    Config().SetHistoryFile3Path(Arr({"/c", "/b", "/a"}));
    Config().SetHistoryFile3PathCount(2);
    vdxStringList read;
    history.ReadHistoryBlock(1, &read, "m_slHistory3");
    EXPECT_EQ(read, (vdxStringList{"/b", "/c"}));
    history.ReadHistoryBlock(1, &read, "m_slNoSuchList");
    EXPECT_TRUE(read.empty());
}

TEST_F(History, SessionListsMergeMostRecentLast)
{
    CPathHistory history(Config());
    history.m_lstMainHistory2 = {"C", "D"};
    const vdxStringList session = {"A", "B", "C", "<clear history>"};
    history.SetHistoryDataFromSession(2, 0, &session, 0, "");
    EXPECT_EQ(history.m_lstMainHistory2, (vdxStringList{"C", "B", "A", "D"}));
    EXPECT_EQ(Config().HistoryFile2Path(), Arr({"A", "B", "C"}));
    EXPECT_EQ(Config().HistoryFile2PathCount(), 3);

    vdxStringList back;
    history.GetHistoryDataToSession(2, 0, &back);
    EXPECT_EQ(back, (vdxStringList{"D", "A", "B", "C"}));

    const vdxStringList withArchive = {"/x.zip", "/other", "/X.ZIP"};
    history.SetHistoryDataFromSession(1, 1, &withArchive, 1, "/x.zip");
    EXPECT_EQ(history.m_lstMainDirHistory1, (vdxStringList{"/X.ZIP", "/x.zip"}));

    history.SetHistoryDataFromSession(4, 0, &session, 0, ""); // no such pane
    history.GetHistoryDataToSession(2, 0, nullptr);
}

TEST_F(History, RemovingAndClearingWriteAtOnce)
{
    CPathHistory history(Config());
    history.m_lstMainHistory3 = {"/a", "/b", "/a"};
    history.RemoveFromHistory(3, 0, "/a", false);
    EXPECT_EQ(history.m_lstMainHistory3, (vdxStringList{"/b", "/a"}));
    EXPECT_EQ(Restart().HistoryFile3Path(), Arr({"/a", "/b"}));

    CPathHistory again(Config());
    again.m_lstMainHistory3 = {"/a"};
    again.RemoveFromHistory(3, 0, "", false); // nothing to remove: nothing written
    EXPECT_EQ(again.m_lstMainHistory3.size(), 1u);
    again.RemoveFromHistory(3, 0, "", true);
    EXPECT_TRUE(again.m_lstMainHistory3.empty());
    EXPECT_TRUE(Restart().HistoryFile3Path().empty());
}

} // namespace
