// The about box: opened by the about command as a modal dialog of its own, with the version and build time
// formatted into their lines, and the used projects' list collapsed until the user opens it.
#include <wx/collpane.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include "MainFrameFixture.h"
#include "app/CommandLineRun.h"
#include "app/ui/AboutBox.h"
#include "commands/CommandIds.h"
#include "support/ModalAnswers.h"
#include "support/TextPatterns.h"

namespace vdtest {
namespace {

class AboutBoxTest : public MainFrameTest {};

TEST_F(AboutBoxTest, TheAboutCommandShowsTheBoxWithItsVersionAndBuildTime)
{
    StartFrame();
    int seen = 0;
    ModalAnswers answers(wxID_OK, [&](wxDialog* dialog) {
        ++seen;
        auto* about = dynamic_cast<dlgAbout*>(dialog);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->GetId(), 10397);
        EXPECT_EQ(about->GetTitle(), "About...");
        EXPECT_EQ(about->GetParent(), nullptr) << "the box stands on its own";
        EXPECT_EQ(about->GetVersionText()->GetLabel(), wxString("Version: ") + kVdxVersion);
        const std::string created = about->GetCreatedText()->GetLabel().ToStdString();
        EXPECT_TRUE(vdtest::MatchesWhole(created, "Created: [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}, "
                                                   "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))
            << created;
        EXPECT_TRUE(about->GetLicensedSoftware()->IsCollapsed());
        // Every used project has its site and its licence link.
        for (int id : {12152, 12153, 12154, 12155, 12156, 12157, 12158, 12159, 10437, 10445, 10000, 10001}) {
            auto* link = dynamic_cast<wxHyperlinkCtrl*>(about->FindWindow(id));
            ASSERT_NE(link, nullptr) << id;
            EXPECT_TRUE(link->GetURL().StartsWith("https://")) << id;
        }
    });
    Command(ID_HELP_ABOUT);
    EXPECT_EQ(seen, 1);
}

TEST_F(AboutBoxTest, OpeningTheProjectListGrowsTheBox)
{
    StartFrame();
    dlgAbout about(nullptr, dlgAbout::kId, "About...");
    about.Show();
    Pump();
    const wxSize closed = about.GetSize();
    wxCollapsiblePane* pane = about.GetLicensedSoftware();
    pane->Expand();
    wxCollapsiblePaneEvent opened(pane, pane->GetId(), false);
    pane->GetEventHandler()->ProcessEvent(opened);
    // The toolkit lays the grown box out when it gets to it, later on a busy machine.
    EXPECT_TRUE(PumpUntil([&] { return about.GetSize().GetHeight() > closed.GetHeight(); }))
        << about.GetSize().GetHeight() << " against " << closed.GetHeight();
    about.Hide();
}

} // namespace
} // namespace vdtest
