// Start-up needs the per-user folder: it is made when missing, and a home where it cannot be made ends the
// program after telling the user.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/msgdlg.h>

#include "app/ui/VeldaneXApp.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

namespace vdtest {
namespace {

TEST(StartupPrerequisites, UserFolderIsMadeOrTheProgramCannotRun)
{
    struct Row {
        const char* name;
        bool blockFolder; // a file stands where the folder of the program's folders would go
        bool runs;
    };
    const Row rows[] = {{"fresh home", false, true}, {"folder cannot be made", true, false}};
    for (const Row& row : rows) {
        TempHome home;
        const std::filesystem::path korta = home.home().path() / ".korta";
        if (row.blockFolder)
            home.home().write(".korta", "not a folder");
        wxString message, caption;
        ModalAnswers answers(wxID_OK, [&](wxDialog* d) {
            if (auto* box = dynamic_cast<wxMessageDialogBase*>(d)) {
                message = box->GetMessage();
                caption = box->GetTitle();
            }
        });
        EXPECT_EQ(VeldaneXApp::CheckForPrerequisites(), row.runs) << row.name;
        EXPECT_EQ(answers.shown, row.runs ? 0 : 1) << row.name;
        if (row.runs) {
            EXPECT_TRUE(std::filesystem::is_directory(korta / "vdx")) << row.name;
        } else {
            EXPECT_EQ(message, "Could not create Directory");
            EXPECT_EQ(caption, "VDX FATAL ERROR");
        }
    }
}

} // namespace
} // namespace vdtest
