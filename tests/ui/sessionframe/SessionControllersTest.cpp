// A session frame opened in each compare mode: its record holds that mode's controllers, the current ones are
// those of the mode, and a mode change keeps the controllers made before it.
#include "SessionFrameFixture.h"

#include "binary/BinModes.h"
#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "text/TextModes.h"

namespace {

// Opens a session with two empty paths in one compare mode after another and checks which
// controllers its details hand back. The switch tests what is particular to a group of modes, and
// the checks after it run for each mode in the list.
class SessionControllers : public SessionFrame {};

TEST_F(SessionControllers, EachModeGetsItsControllersFromTheRecord)
{
    for (int mode : {VD_MODE_FOLDER, VD_MODE_FOLDER_3WAY, VD_MODE_FOLDER_SYNC, VD_MODE_BINARY_FAST,
                     VD_MODE_BINARY_SMART, VD_MODE_TEXT, VD_MODE_TEXT_3WAY, VD_MODE_TABLE}) {
        SCOPED_TRACE(mode);
        vdMDIChildFrame* f = Open(mode, {std::wstring(), std::wstring()});
        const vdSessionDetails* d = f->GetSessionDetails();
        // A failed ASSERT leaves the whole test, so the modes still to come are skipped too; a
        // failed EXPECT lets the loop go on.
        ASSERT_NE(d, nullptr);
        switch (mode) {
        case VD_MODE_FOLDER:
        case VD_MODE_FOLDER_3WAY:
            // Both folder controllers must exist in either folder mode; the mode decides only
            // which one GetDirModes returns, so a three-way session yields GetDir3Mode.
            ASSERT_NE(d->GetDirMode(), nullptr);
            ASSERT_NE(d->GetDir3Mode(), nullptr);
            EXPECT_EQ(d->GetDirModes(), mode == VD_MODE_FOLDER ? d->GetDirMode() : d->GetDir3Mode());
            EXPECT_EQ(d->GetDSModes(-1), d->GetDirModes());
            break;
        case VD_MODE_FOLDER_SYNC:
            ASSERT_NE(d->GetSyncMode(), nullptr);
            EXPECT_EQ(d->GetSyncModes(), d->GetSyncMode());
            EXPECT_EQ(d->GetDSModes(-1), d->GetDirMode()) << "sync compares through the two-way folder controller";
            break;
        case VD_MODE_BINARY_FAST:
        case VD_MODE_BINARY_SMART:
            ASSERT_NE(d->GetBinModeFast(), nullptr);
            ASSERT_NE(d->GetBinModeSmart(), nullptr);
            EXPECT_EQ(d->GetBinModes(), mode == VD_MODE_BINARY_FAST ? d->GetBinModeFast() : d->GetBinModeSmart());
            EXPECT_EQ(d->GetBinModeSmart()->IsSmartMode(), 1);
            break;
        case VD_MODE_TEXT:
        case VD_MODE_TEXT_3WAY:
            // Frame and record must lead to the same controller object, not just to equal ones.
            EXPECT_EQ(static_cast<vdTextCompareTarget*>(f->GetTextModes()), d->GetTMSGitMode());
            EXPECT_EQ(d->GetTMSGitMode(), mode == VD_MODE_TEXT ? d->GetTextMode() : d->GetText3Mode());
            break;
        case VD_MODE_TABLE: EXPECT_NE(d->GetTableMode(), nullptr); break;
        }
        EXPECT_EQ(d->GetTMSGitMode() != nullptr, korta_util::IsTSModes(mode, 0));
        if (!korta_util::IsDSModes(mode)) {
            // The folder and sync cases above expect a controller from this same call.
            EXPECT_EQ(d->GetDSModes(-1), nullptr);
        }
    }
}

} // namespace
