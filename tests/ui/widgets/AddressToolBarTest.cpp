// The address toolbar of a pane: the items of each kind, and its tools' clicks and enable states reaching the
// pane it serves, or its parent when it serves none.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/frame.h>

#include "widgets/ui/AddressToolBar.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

using namespace vd::addressbar;

class RecordingPane : public vdAddressBarTarget {
public:
    void OnAddressTool(int iToolId) override { clicked.push_back(iToolId); }
    bool IsAddressToolEnabled(int iToolId) const override { return iToolId != kCloseTool || loaded; }
    std::vector<int> clicked;
    bool loaded = false;
};

class AddressToolBar : public testing::Test {
protected:
    AddressToolBar() : frame_(new wxFrame(nullptr, wxID_ANY, "bar")) { vdBmpProvider::Init(100); }
    ~AddressToolBar() override
    {
        frame_->Destroy();
        vdBmpProvider::DeInit();
    }
    static std::vector<int> Ids(const vdxAddressToolBar& bar)
    {
        std::vector<int> ids;
        for (size_t i = 0; bar.GetTools() && i < bar.GetTools()->GetToolCount(); ++i)
            ids.push_back(bar.GetTools()->FindToolByIndex(static_cast<int>(i))->GetId());
        return ids;
    }
    // The tools' enable states are asked for at idle time.
    static void Idle()
    {
        for (int i = 0; i < 3; ++i)
            wxTheApp->ProcessIdle();
    }
    static void Click(vdxAddressToolBar& bar, int iToolId)
    {
        wxCommandEvent click(wxEVT_TOOL, iToolId);
        click.SetEventObject(bar.GetTools());
        bar.GetTools()->GetEventHandler()->ProcessEvent(click);
    }
    wxFrame* frame_;
};

TEST_F(AddressToolBar, EachKindHoldsItsPathBoxAndToolsInOrder)
{
    struct Case {
        int kind;
        korta_util::TARGET_TYPE box;
        std::vector<int> tools;
        std::vector<std::string> hints;
    };
    const Case cases[] = {
        {kFolderPaneBar, korta_util::FOLDER_COMBO, {kParentTool, kOpenTool, kCloseTool},
         {"Parent directory", "Open", "Close"}},
        {kBinaryPaneBar, korta_util::BINARY_COMBO, {kOpenTool, kCloseTool}, {"Open", "Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* bar = new vdxAddressToolBar(5, 2, frame_, c.kind, nullptr);
        EXPECT_EQ(bar->GetControlId(), c.kind);
        EXPECT_EQ(bar->GetFrameNum(), 2);
        ASSERT_NE(bar->GetFileNameCombo(), nullptr);
        EXPECT_EQ(bar->GetFileNameCombo()->GetTargetType(), c.box);
        EXPECT_EQ(bar->GetFileNameCombo()->GetId(), vdxComboBox::kPathComboId);
        ASSERT_EQ(Ids(*bar), c.tools);
        for (std::size_t i = 0; i < c.tools.size(); ++i) {
            const wxAuiToolBarItem* tool = bar->GetTools()->FindTool(c.tools[i]);
            EXPECT_EQ(tool->GetShortHelp(), c.hints[i]);
            EXPECT_TRUE(tool->GetBitmapBundle().IsOk() && tool->GetDisabledBitmapBundle().IsOk());
        }
        EXPECT_FALSE(bar->GetTools()->GetToolEnabled(kCloseTool)) << "nothing to close yet";
    }
    // Any other id (the go tool's bar among them) builds nothing: the session adds what it needs.
    for (const int other : {12719, 12700}) {
        auto* bar = new vdxAddressToolBar(5, 1, frame_, other, nullptr);
        EXPECT_EQ(bar->GetFileNameCombo(), nullptr);
        EXPECT_EQ(bar->GetTools(), nullptr);
        EXPECT_TRUE(bar->GetChildren().empty());
    }
}

TEST_F(AddressToolBar, ToolsReachThePaneAndFollowItsAnswers)
{
    RecordingPane pane;
    auto* bar = new vdxAddressToolBar(5, 1, frame_, kFolderPaneBar, &pane);
    frame_->Show();
    for (const int tool : {kParentTool, kOpenTool, kCloseTool})
        Click(*bar, tool);
    EXPECT_EQ(pane.clicked, (std::vector<int>{kParentTool, kOpenTool, kCloseTool}));
    // The enable states follow the pane's answers at the next idle time.
    pane.loaded = true;
    Idle();
    EXPECT_TRUE(bar->GetTools()->GetToolEnabled(kCloseTool));
    pane.loaded = false;
    Idle();
    EXPECT_FALSE(bar->GetTools()->GetToolEnabled(kCloseTool));
    EXPECT_TRUE(bar->GetTools()->GetToolEnabled(kOpenTool));
}

TEST_F(AddressToolBar, WithoutAPaneAClickGoesOnToTheParentAndTheToolsStayOff)
{
    std::vector<int> reached;
    frame_->Bind(wxEVT_TOOL, [&](wxCommandEvent& event) { reached.push_back(event.GetId()); });
    auto* bar = new vdxAddressToolBar(5, 1, frame_, kBinaryPaneBar, nullptr);
    frame_->Show();
    Click(*bar, kOpenTool);
    EXPECT_EQ(reached, std::vector<int>{kOpenTool});
    Idle();
    EXPECT_FALSE(bar->GetTools()->GetToolEnabled(kOpenTool));
}

} // namespace
