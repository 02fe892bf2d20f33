// The difference-navigation tools of an address toolbar: their order, pictures and hints, added once, and
// the conflict tools of a Git conflicts bar left in place when the others go.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/frame.h>

#include "widgets/ui/AddressBarTools.h"
#include "widgets/ui/BmpProvider.h"

namespace {

class AddressBarTools : public testing::Test {
protected:
    AddressBarTools() : frame_(new wxFrame(nullptr, wxID_ANY, "bar")) { vdBmpProvider::Init(100); }
    ~AddressBarTools() override
    {
        frame_->Destroy();
        vdBmpProvider::DeInit();
    }
    wxAuiToolBar* NewBar() { return new wxAuiToolBar(frame_); }
    static std::vector<int> Ids(wxAuiToolBar* bar)
    {
        std::vector<int> ids;
        for (size_t i = 0; i < bar->GetToolCount(); ++i)
            ids.push_back(bar->FindToolByIndex(static_cast<int>(i))->GetId());
        return ids;
    }
    wxFrame* frame_;
};

TEST_F(AddressBarTools, ToolsComeOnceInOrderWithPicturesAndHints)
{
    wxAuiToolBar* bar = NewBar();
    AddPGBarTools(bar, false, 1);
    AddPGBarTools(bar, true, 1); // present already: nothing more
    ASSERT_EQ(Ids(bar), (std::vector<int>{11303, 11305, 11304, 11306, 11307}));
    const wxAuiToolBarItem* next = bar->FindTool(11303);
    EXPECT_EQ(next->GetShortHelp(), "Go to Next Difference");
    EXPECT_TRUE(next->GetBitmapBundle().IsOk());
    EXPECT_TRUE(next->GetDisabledBitmapBundle().IsOk());
    EXPECT_EQ(bar->FindTool(11307)->GetShortHelp(), "Go to Next Difference Characters");

    EXPECT_TRUE(DeletePGBarTools(bar));
    EXPECT_TRUE(Ids(bar).empty());
    EXPECT_FALSE(DeleteAddressBarTool(bar, 11303));
    EXPECT_FALSE(DeleteAddressBarTool(nullptr, 11303));
    EXPECT_FALSE(DeletePGBarTools(nullptr));
}

TEST_F(AddressBarTools, AGitConflictsBarKeepsItsConflictToolsWhenTheOthersGo)
{
    wxAuiToolBar* bar = NewBar();
    AddPGBarTools(bar, true, 16 | 1);
    ASSERT_EQ(Ids(bar), (std::vector<int>{11303, 11305, 11304, 11037, 11036}));
    // The last of the removals names a character tool this bar never had.
    EXPECT_FALSE(DeletePGBarTools(bar));
    EXPECT_EQ(Ids(bar), (std::vector<int>{11037, 11036}));

    wxAuiToolBar* plain = NewBar();
    AddPGBarTools(plain, false, 1); // Git flags without the conflicts bit
    EXPECT_EQ(Ids(plain), (std::vector<int>{11303, 11305, 11304, 11306, 11307}));

    // Without Git flags a bar steps through differences only.
    wxAuiToolBar* textBar = NewBar();
    AddPGBarTools(textBar, false, 0);
    EXPECT_EQ(Ids(textBar), (std::vector<int>{11303, 11305, 11304}));
    DeletePGBarTools(textBar);
    EXPECT_TRUE(Ids(textBar).empty());
}

} // namespace
