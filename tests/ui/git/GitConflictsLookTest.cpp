// The conflicts pane with every conflict resolved, in the dark and the light theme: the message naming a long
// repository is wrapped to a narrow pane, drawn in the theme's colours, with the Complete merge button below it,
// flat on the pane's background with the hand cursor over it.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessageSink.h"
#include "git/GitWrapper.h"
#include "git/ResolvedGitFile.h"
#include "git/ui/ConflictsPaneBtn.h"
#include "git/ui/GitListColours.h"
#include "git/ui/GitPanes.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/ThemableControl.h"
#include "widgets/ui/VDStatic.h"

namespace {

TEST(GitConflictsLook, TheAllResolvedMessageWrapsToANarrowPaneInBothThemes)
{
    vd::AppServices app;
    app.m_bHasMainWindow = true;
    vd::InstallAppServices(&app);
    vd::InstallMessageSink(&vd::TheWindowMessageSink());
    kortaThemes::ThemeLibrary::Done();
    kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
    kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "conflicts", wxPoint(0, 0), wxSize(260, 320));
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* pane = new CVD_WS_GitConflictsPane(frame, wxID_ANY);
    frame->GetSizer()->Add(pane, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    // A scan names the repository (there is none to find there); its one file is told resolved.
    CGitWrapper git;
    git.m_bGit = true;
    pane->SetGitCore(&git);
    pane->StartSearchConflictsThread(L"/work/a repository with a rather long name for its pane", 0);
    pane->AddConflictFile("/work/a repository with a rather long name for its pane/f.txt");
    auto* record = new stResolvedGitFile;
    record->sPath = "/work/a repository with a rather long name for its pane/f.txt";
    vd::PostToHandler(pane, vdxWM_GIT_CFILE_DELETE_FROM_LIST, 1, vd::PostedRecord::Data(record));
    ASSERT_TRUE(vdtest::PumpUntil([&] {
        return pane->GetState() == CVD_WS_GitConflictsPane::kStateAllResolved && !pane->IsScanningRunning();
    }));
    EXPECT_TRUE(pane->GetAllResolvedLabel()->GetLabelText().Contains("a rather long name"));
    CVDStatic* message = pane->GetAllResolvedLabel();
    // The message fills the room its sizer item gives it, its rows centred in it. The label's own size may
    // follow its rows, so the rows are measured against that room.
    const wxSizerItem* item = pane->GetSizer()->GetItem(message);
    ASSERT_NE(item, nullptr);
    const auto expectLaidOutInTheRoom = [&](const std::string& when) {
        const int room = pane->GetClientSize().x - 2 * item->GetBorder();
        ASSERT_GE(message->GetRowTexts().size(), 3u) << when << ": the message wraps in a narrow pane";
        for (const wxString& row : message->GetRowTexts())
            EXPECT_LE(message->GetTextExtent(row).x, room) << when << ": no character of the row \"" << row
                                                           << "\" is cut";
        EXPECT_EQ(message->GetRect(), wxRect(item->GetBorder(), message->GetPosition().y, room,
                                             message->GetSize().y))
            << when << ": the message is laid out across the pane, its rows centred in it";
        EXPECT_GE(message->GetClientSize().y,
                  static_cast<int>(message->GetRowTexts().size()) * message->GetSections().front().iItemHeight_)
            << when << ": the last row is not cut at its foot";
    };
    // The layout the pane posted for itself once the message was set.
    wxTheApp->ProcessPendingEvents();
    expectLaidOutInTheRoom("resolved");
    for (const char* name : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        ASSERT_TRUE(kortaThemes::ThemeLibrary::Get().SetCurrent(name));
        kortaThemes::ThemableControl::ApplyThemes();
        ASSERT_TRUE(vdtest::PumpUntil([&] { return pane->GetCommitButton()->IsShownOnScreen(); }));
        expectLaidOutInTheRoom(name);
        // The folder row's label is wide enough for its text in the font it is painted in.
        auto* folder = dynamic_cast<CVDStatic*>(pane->FindWindow(CVD_WS_GitConflictsPane::kFolderLabelId));
        ASSERT_NE(folder, nullptr);
        wxMemoryDC measure;
        measure.SetFont(folder->GetFont());
        EXPECT_GE(folder->GetSize().x, measure.GetTextExtent(folder->GetLabelText()).x) << name;
        EXPECT_LE(pane->GetOpenButton()->GetRect().GetRight(), pane->GetClientSize().x) << name;
        EXPECT_LE(message->GetRect().GetRight(), pane->GetClientSize().x) << name;
        EXPECT_GT(pane->GetCommitButton()->GetPosition().y, message->GetRect().GetBottom() - 1)
            << name << ": the button below the message";
        // The button's face is the pane's background, with its label on it.
        CVDConflictsPaneBtn* button = dynamic_cast<CVDConflictsPaneBtn*>(pane->GetCommitButton());
        ASSERT_NE(button, nullptr);
        const wxSize size = button->GetClientSize();
        wxBitmap face(size);
        {
            wxMemoryDC dc(face);
            button->ThemedPaint(dc);
        }
        const wxImage image = face.ConvertToImage();
        const wxColour panel = stGitListColours::Current().panel;
        EXPECT_EQ(wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)), panel) << name;
        bool label = false;
        for (int x = 0; x < size.x && !label; ++x)
            label = wxColour(image.GetRed(x, size.y / 2), image.GetGreen(x, size.y / 2),
                             image.GetBlue(x, size.y / 2)) != panel;
        EXPECT_TRUE(label) << name << ": the label is drawn";
        frame->Refresh();
        frame->Update();
        vdtest::TakeScreenshot(std::string("git-conflicts-resolved-") + (name[1] == 'i' ? "dark" : "light"));
    }
    // The hand while the mouse is over the button, the arrow once it left.
    wxWindow* button = pane->GetCommitButton();
    wxMouseEvent move(wxEVT_MOTION);
    move.SetEventObject(button);
    button->ProcessWindowEvent(move);
    EXPECT_TRUE(button->GetCursor().IsOk());
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(button);
    button->ProcessWindowEvent(leave);
    EXPECT_FALSE(button->GetCursor().IsOk());
    frame->Destroy();
    wxTheApp->ProcessIdle();
    kortaThemes::ThemeLibrary::Done();
    vd::InstallMessageSink(nullptr);
    vd::InstallAppServices(nullptr);
}

} // namespace
