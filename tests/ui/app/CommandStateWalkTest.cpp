// Every command of the command table asked for its state through the main frame, with no session, a compared
// text session, a three-way one and a Git conflict session; and a first run's menu bar and toolbars walked item by
// item over a compared text session. The answers equal the reviewed tables kept beside the tests
// (tests/golden/commands). VD_WRITE_GOLDEN=1 writes what the frame answers instead, for review.
#include <gtest/gtest.h>

#include <sstream>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "EditCommandsFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/DefinitionFiles.h"
#include "commands/CommandTable.h"
#include "support/GitRepo.h"
#include "support/GoldenFile.h"

namespace vdtest {
namespace {

class CommandStateWalk : public MainFrameEditCommands {
protected:
    // One line an item of the menu bar, as its menus show it once opened: path of labels, id, key text, whether
    // it has a picture, enabled.
    static void WalkMenu(wxMenu& menu, const std::string& path, std::ostringstream& out)
    {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsSeparator()) {
                out << path << " / -\n";
                continue;
            }
            const std::string label = item->GetItemLabelText().ToStdString(wxConvUTF8);
            if (item->IsSubMenu()) {
                WalkMenu(*item->GetSubMenu(), path + " / " + label, out);
                continue;
            }
            out << path << " / " << label << '\t' << item->GetId() << '\t'
                << item->GetItemLabel().AfterFirst('\t').ToStdString(wxConvUTF8) << '\t'
                << (item->GetBitmap().IsOk() ? "picture" : "-") << '\t' << (item->IsEnabled() ? '1' : '0') << '\n';
        }
    }
    std::string WalkMenusAndToolbars()
    {
        std::ostringstream out;
        wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
        for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) {
            // What opening the menu does: every item asks the frame for its state.
            bar->GetMenu(i)->UpdateUI(frame_);
            WalkMenu(*bar->GetMenu(i), wxMenuItem::GetLabelText(bar->GetMenuLabel(i)).ToStdString(wxConvUTF8), out);
        }
        for (const wxString& name : frame_->Menus().GetToolbarNames()) {
            auto* tools = dynamic_cast<wxAuiToolBar*>(frame_->GetAuiManager()->GetPane(name).window);
            if (!tools)
                continue;
            for (size_t i = 0; i < tools->GetToolCount(); ++i) {
                const wxAuiToolBarItem* tool = tools->FindToolByIndex(static_cast<int>(i));
                if (tool->GetKind() == wxITEM_SEPARATOR) {
                    out << "toolbar " << name << " / -\n";
                    continue;
                }
                wxUpdateUIEvent update(tool->GetId());
                update.SetEventObject(tools);
                tools->ProcessWindowEvent(update);
                const bool enabled = update.GetSetEnabled() ? update.GetEnabled() : tools->GetToolEnabled(tool->GetId());
                out << "toolbar " << name << " / " << tool->GetLabel().ToStdString(wxConvUTF8) << '\t' << tool->GetId()
                    << "\t\t" << (tool->GetBitmapFor(tools).IsOk() ? "picture" : "-") << '\t' << (enabled ? '1' : '0')
                    << '\n';
            }
        }
        return out.str();
    }
    void ExpectGolden(const std::string& name, const std::string& walked)
    {
        vdtest::ExpectGolden(GoldenRoot() / "commands" / (name + ".txt"), walked);
    }
};

TEST_F(CommandStateWalk, WithoutASession)
{
    StartFrame();
    Pump();
    ExpectGolden("no-session", WalkCommandStates());
}

TEST_F(CommandStateWalk, ComparedTextSession)
{
    ASSERT_NE(Open({"1\n2\n3\n", "1\nX\n3\n"}), nullptr);
    ExpectGolden("text", WalkCommandStates());
}

TEST_F(CommandStateWalk, AFirstRunsMenusAndToolbarsOverATextSession)
{
    InitCommandStrings();
    ASSERT_TRUE(CheckDefinitionFiles(*vdConfig::Instance()).empty()) << "a first run keeps nothing aside";
    ASSERT_NE(Open({"1\n2\n3\n", "1\nX\n3\n"}), nullptr);
    ExpectGolden("first-run-text-menus", WalkMenusAndToolbars());
}

TEST_F(CommandStateWalk, ComparedThreeWaySession)
{
    ASSERT_NE(Open({"1\n2\n3\n", "1\nX\n3\n", "1\nX\nY\n"}), nullptr);
    ExpectGolden("text-three-way", WalkCommandStates());
}

TEST_F(CommandStateWalk, GitConflictSession)
{
    TempDir repo;
    MakeGitConflict(repo, "one\ntwo\nthree\n", "one\ntwo main\nthree\n", "one\nTWO side\nthree\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-gitc", (repo / "f.txt").string()}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    Pump();
    ExpectGolden("git-conflict", WalkCommandStates());
}

} // namespace
} // namespace vdtest
