// The cannot-open notice: its lines and buttons by error type, the setting its check box writes, its width by path.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "config/Config.h"
#include "support/TempHome.h"
#include "widgets/ui/FileErrorDialog.h"

namespace {

// A fresh per-user folder for the settings the notice writes.
class FileErrorDialogTest : public testing::Test {
protected:
    // home_ is a member and so is built before this body runs, which means that the configuration
    // sets up its paths with the temporary home in place.
    FileErrorDialogTest()
    {
        vdConfig::SetupPaths("", "");
    }
    // Runs before home_ is destroyed, so the configuration is closed while its folder still
    // exists.
    ~FileErrorDialogTest() override { vdConfig::Cleanup(); }

    // Gives the labels of the visible text lines in the order of the dialog's children. A hidden
    // line is left out, while a visible but empty one appears as "".
    static std::vector<wxString> Texts(wxDialog& dialog)
    {
        std::vector<wxString> texts;
        for (wxWindow* child : dialog.GetChildren())
            if (dynamic_cast<wxStaticText*>(child) && child->IsShown())
                texts.push_back(child->GetLabel());
        return texts;
    }

    // Shows the notice, ticks the check box or not, presses the button, and gives the modal result.
    static int Answer(vdxFileErrorDialog& dialog, bool tick, int button)
    {
        // ShowModal does not return until the dialog is answered, so the answer is queued first
        // and runs inside the modal loop.
        dialog.CallAfter([&dialog, tick, button] {
            // The box is set before the button is pressed, since the answer must find it in its
            // final state. SetValue sends no event of its own.
            dynamic_cast<wxCheckBox*>(dialog.FindWindow(10080))->SetValue(tick);
            wxCommandEvent click(wxEVT_BUTTON, button);
            click.SetEventObject(dialog.FindWindow(button));
            dialog.FindWindow(button)->GetEventHandler()->ProcessEvent(click);
        });
        return dialog.ShowModal();
    }

    vdtest::TempHome home_;
};

TEST_F(FileErrorDialogTest, LinesAndButtonsByErrorType)
{
    // A type without a text of its own, here 9, falls back to the bare "Cannot open " and keeps
    // the usual explanation.
    struct Case {
        int type;
        std::vector<wxString> lines;
        bool cancelShown;
    } cases[] = {
        {kFileErrorFile, {"Cannot open file:", "/tmp/a.txt", "It may not exist or it may be locked by another program."}, false},
        {kFileErrorFolder, {"Cannot open folder:", "/tmp/a.txt", "It may not exist or it may be locked by another program."}, false},
        {kFileErrorLeftOut, {"Not compared:", "/tmp/a.txt", ""}, false},
        {9, {"Cannot open ", "/tmp/a.txt", "It may not exist or it may be locked by another program."}, false},
    };
    for (const Case& c : cases) {
        vdxFileErrorDialog dialog(nullptr, wxID_ANY, c.type);
        dialog.SetFileName("/tmp/a.txt");
        EXPECT_EQ(Texts(dialog), c.lines) << c.type;
        EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsShown());
        EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->IsShown(), c.cancelShown);
        EXPECT_EQ(dialog.GetTitle(), "Veldane Error!");
    }
    wxString message = "Remove the selected files?";
    vdxFileErrorDialog removal(nullptr, wxID_ANY, kFileErrorRemoveFiles, message);
    // The removal notice shows the caller's message and one empty line, with no line for a path.
    // It is also the only type tested here that offers Cancel.
    EXPECT_EQ(Texts(removal), (std::vector<wxString>{"Remove the selected files?", ""}));
    EXPECT_TRUE(removal.FindWindow(wxID_CANCEL)->IsShown());
}

TEST_F(FileErrorDialogTest, TheCheckBoxTurnsItsOwnSettingOff)
{
    vdConfig* config = vdConfig::Instance();
    // File and folder errors share one setting, while left-out inputs and removals each have their
    // own. A tick on the removal notice counts even when the answer is Cancel; without a tick no
    // setting changes.
    struct Case {
        int type;
        bool tick;
        int button;
        bool fileNotExist; // the settings after the answer, each starting true
        bool removeFiles;
        bool leftOut;
    } cases[] = {
        {kFileErrorFile, true, wxID_OK, false, true, true},
        {kFileErrorFile, false, wxID_OK, true, true, true},
        {kFileErrorFolder, true, wxID_OK, false, true, true},
        {kFileErrorLeftOut, true, wxID_OK, true, true, false},
        {kFileErrorLeftOut, false, wxID_OK, true, true, true},
        {kFileErrorRemoveFiles, true, wxID_OK, true, false, true},
        {kFileErrorRemoveFiles, true, wxID_CANCEL, true, false, true},
        {kFileErrorRemoveFiles, false, wxID_CANCEL, true, true, true},
    };
    for (const Case& c : cases) {
        // All cases work on the same configuration object, so each setting is put back to true
        // first. Any false afterwards was written by this case.
        config->SetAddressBarFileNotExist(true);
        config->SetShowFDRemoveFilesMsg(true);
        config->SetShowLeftOutInputMsg(true);
        wxString message = "m";
        vdxFileErrorDialog dialog(nullptr, wxID_ANY, c.type, message);
        // The modal result is the id of the pressed button.
        EXPECT_EQ(Answer(dialog, c.tick, c.button), c.button);
        EXPECT_EQ(config->AddressBarFileNotExist(), c.fileNotExist) << c.type << c.tick;
        EXPECT_EQ(config->ShowFDRemoveFilesMsg(), c.removeFiles) << c.type << c.tick;
        EXPECT_EQ(config->ShowLeftOutInputMsg(), c.leftOut) << c.type << c.tick;
    }
}

TEST_F(FileErrorDialogTest, WidensToThePathAndNarrowsAgain)
{
    vdxFileErrorDialog dialog(nullptr, wxID_ANY, kFileErrorFile);
    // A path of 1 + 80 + 9 = 90 characters.
    const wxString longPath = "/" + wxString('x', 80) + "/file.txt";
    dialog.SetFileName(longPath);
    const int longWidth = dialog.GetClientSize().x;
    // The width is measured against the text in the dialog's own font, so the check does not
    // depend on which font is in use. At least 100 pixels must remain beside the path.
    EXPECT_GE(longWidth, dialog.GetTextExtent(longPath).x + 100);
    dialog.SetFileName("/a");
    // The second, shorter name must shrink the same dialog, so the width is worked out anew at
    // each SetFileName and does not just grow.
    EXPECT_LT(dialog.GetClientSize().x, longWidth);
    EXPECT_LT(dialog.GetSize().x, 500); // shorter than the caller's size once fitted
}

} // namespace
