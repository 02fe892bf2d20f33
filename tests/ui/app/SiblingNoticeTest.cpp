// The notices shown when a sibling product is not installed: their title, size and the local page they show.
#include <wx/filename.h>

#include "app/ui/MainFrameToolCommands.h"
#include "MainFrameFixture.h"
#include "app/SiblingHandOff.h"
#include "foundation/ui/KortaHtmlMessageDialog.h"
#include "support/ModalAnswers.h"

namespace vdtest {
namespace {

class SiblingNoticeTest : public MainFrameTest {};

TEST_F(SiblingNoticeTest, EachNoticeShowsOverTheFrameAtItsSizeWithItsOwnPage)
{
    StartFrame();
    struct Row {
        bool pellary;
        const char* title;
        const char* page;
    };
    const Row rows[] = {
        {true, "Pellary is not installed", "ipm_PF"},
        {false, "Mossgard is not installed", "ipm_MG"},
    };
    for (const Row& row : rows) {
        wxString title;
        wxSize size;
        wxWindow* parent = nullptr;
        bool html = false;
        ModalAnswers answers(wxID_OK, [&](wxDialog* d) {
            title = d->GetTitle();
            size = d->GetSize();
            parent = d->GetParent();
            html = dynamic_cast<kortaHtmlMessageDialog*>(d) != nullptr;
        });
        if (row.pellary)
            frame_->ToolCommands().ShowIPM_PF();
        else
            frame_->ToolCommands().ShowIPM_MG();
        EXPECT_EQ(answers.shown, 1) << row.title;
        EXPECT_TRUE(html) << row.title;
        EXPECT_EQ(title, row.title);
        EXPECT_EQ(size, wxSize(542, 290)) << row.title;
        EXPECT_EQ(parent, frame_) << row.title;
        // The page is where the program looks for it: without a language folder, the shared data folder.
        const wxString page = SiblingNoticePage("", vdConfig::Instance()->SharePath(false), row.page);
        EXPECT_TRUE(wxFileName::FileExists(page)) << page;
    }
}

} // namespace
} // namespace vdtest
