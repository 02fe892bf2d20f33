// The places tree is made after start-up; the folder set before it exists must be the one it shows, and the one
// stored when the program closes before it was ever made.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!panel->HasTree() && std::chrono::steady_clock::now() < deadline) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(panel->HasTree());
    EXPECT_EQ(panel->GetPath(), folder);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace
