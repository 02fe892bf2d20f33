// The drop target of a pane window: the first dropped name, cleaned, goes to the drop host for the pane and the
// compare mode the window's kind asks for; a places drag brings its own path; no drops while the host takes none.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "widgets/DragDropState.h"
#include "widgets/ui/DropTarget.h"

namespace {

// Records what the drop target asks of the host and gives the answers the test has set.
class FakeDropHost : public vdxDropHost {
public:
    struct Load {
        int pane;
        int mode;
        std::wstring path;
        // Compares pane, mode and path together, which lets the tests check single loads and whole
        // vectors with EXPECT_EQ.
        bool operator==(const Load&) const = default;
    };
    bool LoadDroppedItem(int iPane, int iMode, const std::wstring& path) override
    {
        // Recorded before the answer is given, so a load that the host refuses still shows up in
        // loads.
        loads.push_back({iPane, iMode, path});
        return takes;
    }
    bool LoadDroppedFolderFD(const std::wstring& path) override
    {
        searchFolder = path;
        return true;
    }
    bool AcceptsDrops() const override { return accepts; }

    std::vector<Load> loads;
    // Empty until the search folder route is used, which tells "not called" apart from "called
    // with an empty path".
    std::optional<std::wstring> searchFolder;
    bool takes = true;
    bool accepts = true;
};

class DropTarget : public testing::Test {
protected:
    DropTarget() { InstallDropHost(&host_); }
    // The installed pointer leads to a member of this fixture, so it is withdrawn here. The drag
    // state is global and would otherwise carry over into the next test.
    ~DropTarget() override
    {
        InstallDropHost(nullptr);
        vd::ResetDragDropState();
    }
    static wxArrayString Names(std::initializer_list<const char*> names)
    {
        wxArrayString list;
        for (const char* n : names)
            list.Add(n);
        return list;
    }

    FakeDropHost host_;
};

// The mode depends on the pane as well as on the kind: a text window asks for 3 in panes 1 and 2
// but for 4 in pane 3, and a folder window for 1 in pane 1 but for 2 in pane 3. Cleaning removes
// blanks at the ends but not inside the name, and from a remote path the part up to "::" and the
// user name.
TEST_F(DropTarget, TheFirstNameGoesToThePaneInTheModeItsKindAsksFor)
{
    using namespace korta_util;
    struct Case {
        const char* name;
        int pane;
        TARGET_TYPE type;
        wxArrayString dropped;
        // No value means that the host must not be called and the drop is refused.
        std::optional<FakeDropHost::Load> load;
    } cases[] = {
        {"three files on a text combo", 2, TEXT_COMBO, Names({"/a.txt", "/b.txt", "/c.txt"}), {{2, 3, L"/a.txt"}}},
        {"a text list, pane 3", 3, TEXT_LIST, Names({"/a.txt"}), {{3, 4, L"/a.txt"}}},
        {"a folder pane", 1, FOLDER, Names({"/srv"}), {{1, 1, L"/srv"}}},
        {"a folder combo, pane 3", 3, FOLDER_COMBO, Names({"/srv"}), {{3, 2, L"/srv"}}},
        {"a binary combo", 2, BINARY_COMBO, Names({"/a.bin"}), {{2, 5, L"/a.bin"}}},
        {"a table grid", 1, TABLE_CTRL, Names({"/t.csv"}), {{1, 8, L"/t.csv"}}},
        {"blanks around the name", 1, TEXT_COMBO, Names({"  /a b.txt \t"}), {{1, 3, L"/a b.txt"}}},
        {"a remote path with a user name", 1, TEXT_COMBO, Names({"site::sftp://anna@host.example/docs/f.txt"}),
         {{1, 3, L"sftp://host.example/docs/f.txt"}}},
        {"a Git combo of no pane", 0, GIT_COMBO, Names({"/a.txt"}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host is shared by all cases, so its record is emptied to make the count of one below
        // mean this drop.
        host_.loads.clear();
        vdxDropTarget target(c.pane, c.type);
        const bool taken = target.OnDropFiles(5, 5, c.dropped);
        EXPECT_EQ(taken, c.load.has_value());
        if (c.load) {
            ASSERT_EQ(host_.loads.size(), 1u);
            EXPECT_EQ(host_.loads[0], *c.load);
        } else {
            EXPECT_TRUE(host_.loads.empty());
        }
    }
}

TEST_F(DropTarget, RefusedDropsAndTheSearchFolderWindow)
{
    vdxDropTarget target(1, korta_util::TEXT_COMBO);
    EXPECT_FALSE(target.OnDropFiles(0, 0, wxArrayString())) << "an empty drop";
    EXPECT_TRUE(host_.loads.empty());
    host_.takes = false;
    // With a usable name, the result is the host's own answer.
    EXPECT_FALSE(target.OnDropFiles(0, 0, Names({"/a.txt"}))) << "no pane took it";

    // Made with pane -1 and no kind, this target sends the cleaned name to the search folder
    // instead of a pane. The host's takes is still false here, but that answer belongs to the
    // other route.
    vdxDropTarget search(-1);
    EXPECT_TRUE(search.OnDropFiles(0, 0, Names({" /srv/photos "})));
    EXPECT_EQ(host_.searchFolder, std::wstring(L"/srv/photos"));

    // While the host accepts drops, the proposed action comes back unchanged, copy as copy and
    // move as move. Otherwise it turns into wxDragNone.
    EXPECT_EQ(target.OnDragOver(1, 1, wxDragCopy), wxDragCopy);
    EXPECT_EQ(target.OnEnter(1, 1, wxDragMove), wxDragMove);
    host_.accepts = false; // the session on top compares Git versions
    EXPECT_EQ(target.OnDragOver(1, 1, wxDragCopy), wxDragNone);
    EXPECT_EQ(target.OnEnter(1, 1, wxDragCopy), wxDragNone);
    // The target was made while a host was installed, so this shows that it looks the host up at
    // each call and does not keep it.
    InstallDropHost(nullptr);
    EXPECT_EQ(target.OnDragOver(1, 1, wxDragCopy), wxDragNone);
    EXPECT_FALSE(target.OnDropFiles(0, 0, Names({"/a.txt"}))) << "no main frame";
}

TEST_F(DropTarget, APlacesDragBringsItsOwnPathAndALaterDropItsNames)
{
    vdxDropTarget target(2, korta_util::FOLDER_COMBO);
    {
        // The drag lasts as long as this object. True marks it as one from the places list, whose
        // path then takes the place of any dropped names.
        const vd::ProgramDrag drag("/home/me/placed", true);
        EXPECT_TRUE(bPlaceDrag);
        EXPECT_TRUE(bTreeDragDrop);
        EXPECT_TRUE(target.OnDropFiles(0, 0, Names({"/what/the/toolkit/handed"})));
        EXPECT_TRUE(target.OnDropFiles(0, 0, wxArrayString())) << "the names are not looked at";
    }
    EXPECT_FALSE(bPlaceDrag) << "ends with the drag";
    EXPECT_TRUE(bTreeDragDrop) << "lasts until a load or a typed path";
    EXPECT_TRUE(target.OnDropFiles(0, 0, Names({"/from/outside"})));
    // Both drops during the drag bring its path, even the one with no names. The third comes after
    // its end and brings its own name, although bTreeDragDrop is still set.
    const std::vector<FakeDropHost::Load> expected = {
        {2, 1, L"/home/me/placed"}, {2, 1, L"/home/me/placed"}, {2, 1, L"/from/outside"}};
    EXPECT_EQ(host_.loads, expected);

    // A drag from the places tree is no places-list drag: the dropped names count.
    {
        // With false, the path is still stored and the tree flag still set, but bPlaceDrag stays
        // off and the drop is read from its names.
        const vd::ProgramDrag drag("/home/me/tree-folder", false);
        EXPECT_FALSE(bPlaceDrag);
        EXPECT_EQ(strDragDropFilePath, "/home/me/tree-folder");
        EXPECT_TRUE(target.OnDropFiles(0, 0, Names({"/home/me/tree-folder"})));
    }
    // The tree flag outlives the drag object, so it takes this call to end it.
    vd::ClearTreeAndExternalDrag();
    EXPECT_FALSE(bTreeDragDrop);
}

} // namespace
