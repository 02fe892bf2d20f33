// The remote file dialog's buttons and controls as a request sets them, in Open and in Save As mode.
#include <gtest/gtest.h>

#include "net/NetFileDialogParams.h"

namespace vdtest {
namespace {

using namespace korta;

// Turns request parameters into dialog setups through OpenDialogSetup and SaveAsDialogSetup and
// compares the result with expected values. Shape flattens the buttons of a setup into one string,
// so a table row can state visibility, enablement and label in a single literal. Both tests keep
// one parameter object and overwrite its button and style words between calls, so a case also
// depends on what earlier lines left there.
std::string Shape(const FileDialogSetup& setup)
{
    // Per button: hidden "-", shown "s", shown and enabled "e", then its label.
    std::string out;
    // Hidden is tested first, so a button that is enabled but not shown still gives "-". The label
    // is added even then: a bare "- " in an expected string also says that the hidden button has
    // no label.
    for (const FileDialogButton& b : setup.buttons)
        out += std::string(!b.shown ? "-" : b.enabled ? "e" : "s") + b.label.ToStdString() + " ";
    return out;
}

TEST(NetFileDialogParams, OpenModeShowsWhatTheCallerAsksFor)
{
    NET_SHOW_FILEDLG_PARAMS params;
    params.buttonText = "Open";
    params.altButton1Text = "Left";
    params.altButton2Text = "Right";
    params.altButton3Text = "Both";
    struct StyledRow {
        std::uint32_t buttons;
        std::uint32_t styles;
        const char* shape;
    };
    // Showing and enabling are separate bits here. SHOW_SECOND with ENABLE_THIRD gives "- - sRight
    // - ": the second appears disabled, and the third stays hidden because enabling alone shows
    // nothing.
    for (const StyledRow& row :
         {StyledRow{NET_BTN_STYLE_DEFAULT, 0, "eOpen - - - "},
          StyledRow{NET_BTN_STYLE_SHOW_BUTTON, 0, "sOpen - - - "},
          StyledRow{NET_BTN_STYLE_ENABLE_BUTTON, 0, "- - - - "},
          // Any alternate hides the main button.
          StyledRow{NET_BTN_STYLE_SHOW_BUTTON | NET_BTN_STYLE_ENABLE_BUTTON | NET_BTN_STYLE_ALL_ALT, 0,
                    "- eLeft eRight eBoth "},
          StyledRow{NET_BTN_STYLE_SHOW_FIRST_ALT_BUTTON | NET_BTN_STYLE_ENABLE_FIRST_ALT_BUTTON |
                        NET_BTN_STYLE_SHOW_BUTTON,
                    0, "- eLeft - - "},
          StyledRow{NET_BTN_STYLE_SHOW_SECOND_ALT_BUTTON | NET_BTN_STYLE_ENABLE_THIRD_ALT_BUTTON, 0,
                    "- - sRight - "},
          // Handing back file names only, the alternates wait for a file; with folders too they do not.
          StyledRow{NET_BTN_STYLE_ALL_ALT, NET_STYLE_RETURN_FILE_NAME, "- sLeft sRight sBoth "},
          StyledRow{NET_BTN_STYLE_ALL_ALT, NET_STYLE_RETURN_FILE_OR_FOLDER_NAME, "- eLeft eRight eBoth "}}) {
        params.buttonStyles = row.buttons;
        params.styles = row.styles;
        const FileDialogSetup setup = OpenDialogSetup(params);
        EXPECT_EQ(Shape(setup), row.shape) << row.buttons;
        EXPECT_EQ(setup.title, "FTP Open");
    }
    params.buttonStyles = NET_BTN_STYLE_DEFAULT;
    params.styles = NET_STYLE_HIDE_PROGRESS;
    EXPECT_FALSE(OpenDialogSetup(params).progressHidden) << "the lone Open button comes with its progress";
    params.buttonStyles = NET_BTN_STYLE_SHOW_BUTTON;
    // One of these bits is enough in Open mode. The same object goes to both functions, so the
    // difference in the result comes from the mode alone.
    for (const std::uint32_t style : {NET_STYLE_RETURN_FILE_NAME, NET_STYLE_RETURN_FOLDER_NAME,
                                      NET_STYLE_RETURN_FILE_OR_FOLDER_NAME}) {
        params.styles = style;
        EXPECT_TRUE(OpenDialogSetup(params).returnNameOnly) << style;
        EXPECT_FALSE(SaveAsDialogSetup(params).returnNameOnly) << "never in Save As mode";
    }
    // The button word is still NET_BTN_STYLE_SHOW_BUTTON from above; with the default one the
    // request to hide the progress would be ignored. Assigning the styles afresh also drops the
    // last name-only bit.
    params.styles = NET_STYLE_MODAL | NET_STYLE_SINGLE_SELECTION | NET_STYLE_HIDE_PROGRESS;
    const FileDialogSetup open = OpenDialogSetup(params);
    EXPECT_TRUE(open.closeAfterTransferForced);
    EXPECT_TRUE(open.singleSelection);
    EXPECT_TRUE(open.progressHidden);
    EXPECT_FALSE(open.returnNameOnly);
}

TEST(NetFileDialogParams, SaveAsModeUsesItsOwnLabels)
{
    NET_SHOW_FILEDLG_PARAMS params;
    params.buttonText = "ignored";
    params.styles = NET_STYLE_HIDE_PROGRESS | NET_STYLE_MODAL | NET_STYLE_SINGLE_SELECTION;
    struct Row {
        std::uint32_t buttons;
        const char* shape;
    };
    // Unlike in Open mode, an enable bit alone counts as asking for the alternates: ENABLE_SECOND
    // gives "- sSave First eSave Second sSave Third ", all three shown and only the second
    // enabled.
    for (const Row& row : {Row{NET_BTN_STYLE_DEFAULT, "eSave - - - "},
                           Row{NET_BTN_STYLE_SHOW_BUTTON | NET_BTN_STYLE_ENABLE_BUTTON, "eSave - - - "},
                           Row{NET_BTN_STYLE_SHOW_BUTTON | NET_BTN_STYLE_ALL_ALT, "- eSave First eSave Second eSave Third "},
                           // Any alternate shows all three, enabled where asked.
                           Row{NET_BTN_STYLE_SHOW_FIRST_ALT_BUTTON | NET_BTN_STYLE_SHOW_THIRD_ALT_BUTTON |
                                   NET_BTN_STYLE_ENABLE_THIRD_ALT_BUTTON,
                               "- sSave First sSave Second eSave Third "},
                           Row{NET_BTN_STYLE_ENABLE_SECOND_ALT_BUTTON, "- sSave First eSave Second sSave Third "}}) {
        params.buttonStyles = row.buttons;
        const FileDialogSetup setup = SaveAsDialogSetup(params);
        EXPECT_EQ(Shape(setup), row.shape) << row.buttons;
        EXPECT_EQ(setup.title, "FTP Save As");
        EXPECT_FALSE(setup.progressHidden) << "Save As always shows its progress";
        EXPECT_FALSE(setup.closeAfterTransferForced);
        EXPECT_TRUE(setup.singleSelection);
    }
}

} // namespace
} // namespace vdtest
