// The pictures of the toolbars that wait past the start: cut from the strips the start's bars decoded, so that
// making the bars later decodes no strip again, whichever commands the session's mode gave the Merge bar, and the
// same pictures as the command lists'. A suite of its own: its process has handed out no command picture before.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include "app/ui/ToolbarManager.h"
#include "commands/CommandObject.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/ui/ResImgLists.h"
#include "foundation/ui/StripDecoding.h"
#include "support/TempDir.h"
#include "support/BitmapPixels.h"

namespace vdtest {
namespace {

// Each toolbar's tools' normal and disabled pictures, by bar name.
using BarPictures = std::map<wxString, std::vector<std::vector<unsigned char>>>;

BarPictures PicturesOf(const std::map<int, wxAuiToolBar*>& bars)
{
    BarPictures pictures;
    for (const auto& [index, bar] : bars)
        for (size_t i = 0; i < bar->GetToolCount(); ++i) {
            const wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
            if (tool->GetKind() == wxITEM_SEPARATOR)
                continue;
            pictures[bar->GetName()].push_back(RawPixels(tool->GetBitmapBundle().GetBitmap(wxDefaultSize)));
            pictures[bar->GetName()].push_back(RawPixels(tool->GetDisabledBitmapBundle().GetBitmap(wxDefaultSize)));
        }
    return pictures;
}

// A frame with its docking manager and the built-in toolbars, made as the start makes them.
struct Bars {
    explicit Bars(const TempDir& home) : frame(nullptr, wxID_ANY, "bars"), docking(&frame)
    {
        manager.SetToolCommands(&commands);
        manager.SetToolbarDataFilePath((home / "toolbars.xml").string());
        manager.SetAuiManager(&docking);
        manager.SetParentWindow(&frame);
        manager.SetDisplayMode(LARGE_MODE);
        manager.LoadToolbars();
    }
    ~Bars()
    {
        manager.DeleteAllGUIToolbars();
        docking.UnInit();
    }

    const CommandObjectMap commands = korta_util::CommandObjectsFromTable();
    wxFrame frame;
    wxAuiManager docking;
    CToolbarManager manager;
};

TEST(WaitingToolbarPictures, AreKeptFromTheStartsStripsAndAreTheListsPictures)
{
    TempDir home;
    BarPictures waited;
    {
        Bars start(home);
        start.manager.CreateStartToolbars({});
        ASSERT_TRUE(start.manager.HasWaitingToolbars()) << "nothing waits: the case tests nothing";
        ASSERT_EQ(wxResImgLists::HeldPictureStrips(), 2u)
            << "the start's bars were not cut from strips of their own (a list made earlier?): the case tests nothing";
        // As the start does before its first paint: the strips its bars were cut from go. A table session's
        // start then turns the waiting Merge bar to its table commands.
        wxResImgLists::EndPictureBurst();
        ASSERT_EQ(wxResImgLists::HeldPictureStrips(), 0u);
        start.manager.UpdateMergeToolbar(VD_MODE_TABLE);
        ASSERT_EQ(start.manager.FindToolbarByGUID(CToolbarManager::kMergeToolbarId)->m_iLastUpdatedMode, VD_MODE_TABLE)
            << "the Merge bar kept its text commands: the case tests less";
        start.manager.PrefetchWaitingPictures();
        EXPECT_EQ(vd::PrefetchedStripCount(), 0u) << "the waiting bars' strips are decoded again ahead";
        start.manager.MakeWaitingToolbars();
        EXPECT_EQ(wxResImgLists::HeldPictureStrips(), 0u) << "a strip was decoded again for the waiting bars";
        waited = PicturesOf(start.manager.GetMadeToolbarWindows());
    }
    ASSERT_EQ(waited.count("Merge"), 1u);
    ASSERT_EQ(waited.count("Display"), 1u);

    // The bars made at once with the lists' own pictures.
    ASSERT_NE(wxGetImgList(imagesNormal, sizeType32), nullptr);
    ASSERT_NE(wxGetImgList(imagesDisabled, sizeType32), nullptr);
    Bars listed(home);
    listed.manager.UpdateMergeToolbar(VD_MODE_TABLE);
    listed.manager.CreateToolbars();
    const BarPictures expected = PicturesOf(listed.manager.GetMadeToolbarWindows());
    for (const char* name : {"Merge", "Display"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(waited[name].size(), expected.at(name).size());
        ASSERT_FALSE(waited[name].empty());
        for (size_t i = 0; i < waited[name].size(); ++i)
            EXPECT_EQ(waited[name][i], expected.at(name)[i]) << "tool picture " << i;
    }
}

} // namespace
} // namespace vdtest
