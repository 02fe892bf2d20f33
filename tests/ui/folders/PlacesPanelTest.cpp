// The places tree is made after start-up, when its owner says; the folder set before it exists must be the one it
// shows, and the one stored when the program closes before it was ever made.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "folders/ui/PlacesPanel.h"
#include "support/TempDir.h"

namespace {

TEST(PlacesPanel, ThePathSetBeforeTheTreeIsKeptAndShownOnceItIsMade)
{
    vdtest::TempDir dir;
    const wxString folder = wxString::FromUTF8((dir.path() / "projects").string());
    ASSERT_TRUE(wxFileName::Mkdir(folder));

    auto* frame = new wxFrame(nullptr, wxID_ANY, "places");
    auto* panel = new vdPlacesPanel(frame, wxID_ANY);
    EXPECT_FALSE(panel->HasTree());
    panel->SetPath("/no/such/folder");
    EXPECT_EQ(panel->GetPath(), wxFileName::GetHomeDir());
    panel->SetPath(folder);
    EXPECT_EQ(panel->GetPath(), folder); // a close before the tree exists stores this
    EXPECT_EQ(panel->GetFilter(), wxString());
    EXPECT_EQ(panel->GetFilterIndex(), 0);

    frame->Show();
    panel->EnsureTree();
    ASSERT_TRUE(panel->HasTree());
    EXPECT_EQ(panel->GetPath(), folder);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace
