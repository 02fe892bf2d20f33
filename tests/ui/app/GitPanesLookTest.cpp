// The three Git panes of a real main frame in the dark and the light theme, holding a repository and conflicted
// files with long names and names that are not UTF-8 or hold a line feed: every control of a pane stays inside
// it, the tool rows' controls do not overlap, and the rows are painted in the theme's colours. With
// VD_SCREENSHOT_DIR set, a picture of each theme for a person to look at.
#include "GitFrameFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "commands/CommandIds.h"
#include "git/GitText.h"
#include "git/ui/GitListColours.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitTreeCtrl.h"
#include "support/GitRepo.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaButton.h"
#include "widgets/ui/VDStatic.h"

namespace vdtest {
namespace {

class GitPanesLook : public GitFrameTest {};

// The pane's direct children that show, in the pane's own coordinates.
std::vector<wxRect> ShownControls(const wxWindow* pane)
{
    std::vector<wxRect> rects;
    for (const wxWindow* child : pane->GetChildren())
        if (child->IsShown())
            rects.push_back(child->GetRect());
    return rects;
}

TEST_F(GitPanesLook, LongAndOddNamesStayInsideThePanesInBothThemes)
{
    TempDir top;
    const std::filesystem::path repo = top.path() / "a repository folder whose name runs well past the pane";
    std::filesystem::create_directories(repo);
    ASSERT_EQ(Git(repo, {"init", "-q", "-b", "main"}), 0);
    const std::vector<std::string> names{"a conflicted file with a rather long name that runs past the pane.txt",
                                         "bad\xFF.txt", "new\nline.txt"};
    for (const std::string& name : names)
        std::ofstream(repo / name) << "1\n2\n3\n";
    ASSERT_EQ(Git(repo, {"add", "-A"}), 0);
    ASSERT_EQ(Git(repo, {"commit", "-qm", "base"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-qb", "side"}), 0);
    for (const std::string& name : names)
        std::ofstream(repo / name) << "1\nR\n3\n";
    ASSERT_EQ(Git(repo, {"commit", "-qam", "side"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-q", "main"}), 0);
    for (const std::string& name : names)
        std::ofstream(repo / name) << "1\nL\n3\n";
    ASSERT_EQ(Git(repo, {"commit", "-qam", "main"}), 0);
    ASSERT_NE(Git(repo, {"merge", "-q", "side"}), 0);
    const std::wstring root = CGitWrapper::gitpath(vdgit::FromBytes(repo.string()));

    for (int id : {ID_GIT_SHOW_REPOS, ID_GIT_SHOW_CONFLICTS, ID_GIT_SHOW_BRANCHES})
        Command(id);
    auto* repositories = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    auto* conflicts = dynamic_cast<CVD_WS_GitConflictsPane*>(frame_->GitPanes().GetGitConflictsPane());
    auto* branches = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_TRUE(repositories && conflicts && branches);
    ASSERT_TRUE(PumpUntil([&] { return !repositories->IsScanningRunning(); }));
    stGitListItem item;
    item.wsName_ = vdgit::FromBytes(repo.filename().string());
    item.wsFullPath_ = root;
    item.iRepositoryIconNum_ = 6;
    repositories->AddOrUpdateRepository(item);
    ASSERT_TRUE(conflicts->StartSearchConflictsThread(root, 0));
    ASSERT_TRUE(PumpUntil([&] { return !conflicts->IsScanningRunning() && conflicts->GetConflictFiles().size() == 3; }))
        << conflicts->GetConflictFiles().size();
    branches->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {root, L"main"});
    CVD_GitTreeCtrl* tree = branches->GetBranchTree();
    ASSERT_TRUE(PumpUntil([&] { return !branches->IsScanningRunning() && tree->GetCount() >= 5; }));

    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        SwitchTheme(theme); // as the View menu's theme item does
        frame_->Layout();
        Pump();
        for (wxWindow* pane : std::vector<wxWindow*>{repositories, conflicts, branches}) {
            ASSERT_TRUE(pane->IsShownOnScreen());
            const int width = pane->GetClientSize().x;
            const std::vector<wxRect> shown = ShownControls(pane);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                EXPECT_GE(shown[i].GetLeft(), 0);
                EXPECT_LE(shown[i].GetRight(), width) << "a control cut by the pane's edge";
                for (std::size_t k = i + 1; k < shown.size(); ++k)
                    EXPECT_FALSE(shown[i].Intersects(shown[k])) << "controls " << i << " and " << k << " overlap";
            }
        }
        // The count label's text whole, on rows each as wide as the label at most.
        repositories->SetRepositoriesLabelText(1, false);
        CVDStatic* count = repositories->GetCountLabel();
        wxString joined;
        wxClientDC measure(count);
        measure.SetFont(count->GetFont());
        for (const wxString& row : count->GetRowTexts()) {
            joined += row;
            EXPECT_LE(measure.GetTextExtent(row).x, count->GetSize().x) << row;
        }
        joined.Replace(" ", "");
        EXPECT_EQ(joined, "1Gitrepositoriesfoundonsystem") << "the text is cut";
        // The branch tree's rows in the theme's text on the panel's background.
        const wxColour panel = stGitListColours::Current().panel;
        const wxSize size = tree->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            tree->PaintRows(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        EXPECT_EQ(wxColour(image.GetRed(size.x - 2, size.y - 2), image.GetGreen(size.x - 2, size.y - 2),
                           image.GetBlue(size.x - 2, size.y - 2)),
                  panel);
        frame_->Refresh();
        frame_->Update();
        TakeScreenshot(std::string("git-panes-") + (theme[1] == 'i' ? "dark" : "light"));
    }
}

// The panes' picture buttons as a user gets them: the pictures are there, and the face painted shows them.
TEST_F(GitPanesLook, ThePaneButtonsShowTheirPictures)
{
    for (int id : {ID_GIT_SHOW_REPOS, ID_GIT_SHOW_CONFLICTS})
        Command(id);
    wxWindow* repositories = frame_->GitPanes().GetGitRepositoriesPane();
    wxWindow* conflicts = frame_->GitPanes().GetGitConflictsPane();
    ASSERT_TRUE(repositories && conflicts);
    const struct {
        wxWindow* pane;
        int id;
    } buttons[] = {{repositories, CVD_WS_GitRepositoriesPane::kRefreshButtonId},
                   {repositories, CVD_WS_GitRepositoriesPane::kAddButtonId},
                   {conflicts, CVD_WS_GitConflictsPane::kOpenButtonId}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        auto* button = dynamic_cast<kortaThemes::kortaBitmapButton*>(b.pane->FindWindow(b.id));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetBitmapLabel().IsOk()) << "a button without its picture";
        const wxSize size = button->GetClientSize();
        ASSERT_GT(size.x, 2);
        wxBitmap face(size.x, size.y, 24);
        {
            wxMemoryDC dc(face);
            button->ThemedPaint(dc);
        }
        // A picture's outline and shades: a bare face shows its fill and at most a border.
        const wxImage image = face.ConvertToImage();
        std::set<unsigned long> colours;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                colours.insert(static_cast<unsigned long>(image.GetRed(x, y)) << 16 |
                               static_cast<unsigned long>(image.GetGreen(x, y)) << 8 | image.GetBlue(x, y));
        EXPECT_GT(colours.size(), 3u) << "the face shows no picture";
    }
    // With Git off the repositories pane's buttons are disabled and show their disabled pictures.
    vdConfig::Instance()->SetGit(false);
    repositories->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (int id : {CVD_WS_GitRepositoriesPane::kRefreshButtonId, CVD_WS_GitRepositoriesPane::kAddButtonId}) {
        auto* button = dynamic_cast<kortaThemes::kortaBitmapButton*>(repositories->FindWindow(id));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->IsEnabled()) << id;
        EXPECT_TRUE(button->GetBitmapLabel().IsOk()) << id;
    }
}

} // namespace
} // namespace vdtest
