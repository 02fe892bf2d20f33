// A text session whose record was edited in place (session properties) shows what the record now holds: word
// wrap and relation lines switch as from the menu, without becoming the defaults of new sessions.
#include "SessionFrameFixture.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "session/TextSettingsChange.h"

namespace {

class EditedSettings : public SessionFrame {
protected:
    EditedSettings() { vd::InstallAppServices(&services_); }
    ~EditedSettings() override { vd::InstallAppServices(nullptr); }

    // Edits the record as the dialog does, then tells the frame.
    void Edit(vdMDIChildFrame& f, const std::function<void(vdSessionDetails&)>& edit)
    {
        vdSessionDetails& d = *f.GetSessionDetails();
        const vd::TextSessionSettings before = vd::TextSessionSettings::Of(d);
        edit(d);
        f.ApplyEditedTextSettings(vd::TextSettingsChange::Between(before, vd::TextSessionSettings::Of(d)));
        Pump(std::chrono::milliseconds(100));
        ASSERT_TRUE(WaitForResult(f));
    }

    vd::AppServices services_;
};

TEST_F(EditedSettings, SwitchesEditedInTheRecordReachTheViewsButNotTheDefaults)
{
    std::string longLine;
    for (int i = 0; i < 80; ++i)
        longLine += "word" + std::to_string(i) + " ";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"first\n" + longLine + "\nsame\n", "first\nshort\nsame\n"});
    ASSERT_NE(f, nullptr);
    const int rowsBefore = f->TextView().GetPaneList(1)->GetItemCount(false);
    const bool wrapDefault = vdCfg()->WrapLongLines();
    const bool relationDefault = vdCfg()->RelationLinesMode();
    const bool relationBefore = f->GetSessionDetails()->m_bRelationLinesMode;

    Edit(*f, [](vdSessionDetails& d) { d.m_bWrapLongLines = true; });
    EXPECT_TRUE(f->TextView().WrapsLongLines());
    EXPECT_GT(f->TextView().GetPaneList(1)->GetItemCount(false), rowsBefore);
    EXPECT_EQ(vdCfg()->WrapLongLines(), wrapDefault);

    Edit(*f, [](vdSessionDetails& d) {
        d.m_bWrapLongLines = false;
        d.m_bRelationLinesMode = !d.m_bRelationLinesMode;
    });
    EXPECT_FALSE(f->TextView().WrapsLongLines());
    EXPECT_EQ(f->TextView().GetPaneList(1)->GetItemCount(false), rowsBefore);
    EXPECT_EQ(f->GetSessionDetails()->m_bRelationLinesMode, !relationBefore);
    EXPECT_EQ(f->TextView().m_pRelPane12->GetSize().x, static_cast<int>(vd::VDScale(relationBefore ? 13 : 30)));
    EXPECT_EQ(vdCfg()->RelationLinesMode(), relationDefault);
}

} // namespace
