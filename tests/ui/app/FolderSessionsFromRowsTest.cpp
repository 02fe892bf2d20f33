// The folder result's items that open a new session: a synchronisation of two of the session's sides (their
// folders, or the selected row's folders on them) and "Run in Veldane" over the rows picked for the frames.
#include <gtest/gtest.h>

#include <string>

#include "FolderSessionPageFixture.h"
#include "commands/SessionContextMenu.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

class FolderSessionsFromRows : public FolderSessionPage {
protected:
    int Sessions() const { return static_cast<int>(frame_->GetNotebook()->GetPageCount()); }
    // The session the command opened in a new tab, or null when none opened.
    vdMDIChildFrame* Opened(int id)
    {
        const int before = Sessions();
        Command(id);
        if (!PumpUntil([&] { return Sessions() > before; }))
            return nullptr;
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetPage(Sessions() - 1));
        return page ? page->GetSessionFrame() : nullptr;
    }
    // The command opened no session: the request for a new tab is queued to the frame, and once what the command
    // queued has run no tab was added.
    bool OpensNothing(int id)
    {
        const int before = Sessions();
        Command(id);
        return Settle() && Sessions() == before;
    }
    static std::string Side(vdMDIChildFrame* s, int side)
    {
        const vdSessionDetails* d = s->GetSessionDetails();
        return d->IsFileNameSet(side) ? wxString(d->GetFileName(side)).utf8_string() : "<none>";
    }
};

TEST_F(FolderSessionsFromRows, ASynchronisationTakesTheSidesFoldersOrTheSelectedRowsFolders)
{
    const std::string a = Tree("a", {{"sub/x.txt", "1"}, {"only-left.txt", "l"}});
    const std::string b = Tree("b", {{"sub/x.txt", "2"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    Select(*f, {"sub"}, 1);
    struct Case {
        const char* name;
        int id;
        std::string first, second;
    };
    const int select = vd::kMenuSyncSelectOffset;
    const Case cases[] = {
        {"1 to 2", vd::kMenuSyncFirstToSecond, a, b},
        {"2 to 1", vd::kMenuSyncSecondToFirst, b, a},
        // A two-way session has no third side: that side of the synchronisation stays empty.
        {"1 to 3", vd::kMenuSyncFirstToThird, a, "<none>"},
        {"3 to 1", vd::kMenuSyncThirdToFirst, "<none>", a},
        // The selected folder row's own folders, without a trailing slash.
        {"selected 1 to 2", vd::kMenuSyncFirstToSecond + select, a + "/sub", b + "/sub"},
        {"selected 2 to 1", vd::kMenuSyncSecondToFirst + select, b + "/sub", a + "/sub"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every request is made from the folder session.
        frame_->GetNotebook()->SetSelection(0);
        Pump();
        vdMDIChildFrame* s = Opened(c.id);
        ASSERT_NE(s, nullptr) << "no session opened";
        EXPECT_EQ(s->GetCompareMode(), VD_MODE_FOLDER_SYNC);
        EXPECT_EQ(Side(s, 1), c.first);
        EXPECT_EQ(Side(s, 2), c.second);
    }
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER) << "the session asked stays as it was";

    // A selected row that is not on the second side opens nothing.
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    Select(*f, {"only-left.txt"}, 1);
    EXPECT_TRUE(OpensNothing(vd::kMenuSyncFirstToSecond + select));
}

TEST_F(FolderSessionsFromRows, RunComparesTheRowsPickedForTheFramesInANewSessionAndUsesThePicksUp)
{
    const std::string a = Tree("a", {{"x.txt", "one\n"}});
    const std::string b = Tree("b", {{"y.txt", "two\n"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    // A row pointed at in a pane is offered; the load item makes it that frame's pick.
    f->View<vdFolderView>().SelectItemOnLeftMouseDown(Row(f->View<vdFolderView>().FolderTree(1), "x.txt"), 1);
    Command(31082); // the first pane's file into frame 1
    f->View<vdFolderView>().SelectItemOnLeftMouseDown(Row(f->View<vdFolderView>().FolderTree(2), "y.txt"), 2);
    Command(31095); // the second pane's file into frame 2
    ASSERT_FALSE(f->m_stFilesToLoad.Selected(2)->sName.empty());

    vdMDIChildFrame* s = Opened(vd::kMenuRunVeldane);
    ASSERT_NE(s, nullptr) << "no session opened";
    EXPECT_EQ(s->GetCompareMode(), VD_MODE_TEXT);
    EXPECT_EQ(Side(s, 1), a + "/x.txt");
    EXPECT_EQ(Side(s, 2), b + "/y.txt");
    for (unsigned char n = 1; n <= 3; ++n)
        EXPECT_TRUE(f->m_stFilesToLoad.Selected(n)->sPath.empty()) << "frame " << int(n) << "'s pick is used up";

    // Without picks nothing opens.
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    EXPECT_TRUE(OpensNothing(vd::kMenuRunVeldane));
}

} // namespace
} // namespace vdtest
