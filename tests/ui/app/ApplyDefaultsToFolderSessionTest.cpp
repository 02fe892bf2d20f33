// A folder session given changed folder defaults by the options' question: it takes them and, as the active
// session, is compared again with them at once.
#include <gtest/gtest.h>

#include <wx/radiobut.h>

#include "FolderSessionPageFixture.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/UpdateActiveSession.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "session/SessionDetails.h"
#include "support/ControlInput.h"
#include "support/ModalAnswers.h"

namespace vdtest {
namespace {

class ApplyDefaultsToFolderSession : public FolderSessionPage {
protected:
    std::string Verdict() const { return frame_->GetStatusBar()->GetStatusText(4).utf8_string(); }
};

// The files have the same size and time: the basic method finds them alike, byte by byte they differ.
TEST_F(ApplyDefaultsToFolderSession, TheActiveFolderSessionIsComparedAgainWithTheNewMethod)
{
    vdConfig::Instance()->SetFolderComparisonMethod(0);
    const std::string left = Tree("left", {{"f.txt", "x\n"}});
    const std::string right = Tree("right", {{"f.txt", "y\n"}});
    vdMDIChildFrame* f = OpenTrees({left, right});
    ASSERT_NE(f, nullptr);
    Pump();
    ASSERT_EQ(Verdict(), "Matching");

    int asked = 0;
    {
        ModalAnswers answer(wxID_OK, [&](wxDialog* shown) {
            auto* question = dynamic_cast<vdxUpdateActiveSession*>(shown);
            ASSERT_NE(question, nullptr);
            ++asked;
            question->m_rdbYesActiveSession->SetValue(true);
            ClickButton(question, wxID_OK);
        });
        Command(ID_EDIT_PREFERENCES);
        Configuration* options = frame_->Settings().GetPreferencesDialog();
        ASSERT_NE(options, nullptr);
        Choose(options->itemRadioFull);
        ClickButton(options, wxID_OK);
        Pump();
    }
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(f->GetSessionDetails()->GetFMSCompareMethod(), 1);
    EXPECT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && Verdict() == "Different"; }))
        << "the session still says " << Verdict();
}

} // namespace
} // namespace vdtest
