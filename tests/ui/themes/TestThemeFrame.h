// A window test with a theme library holding one default theme, "Test", current and editable, and a frame
// for the test's windows.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "themes/ThemeLibrary.h"

namespace vdtest {

class TestThemeFrame : public testing::Test {
protected:
    explicit TestThemeFrame(bool show = false) : show_(show) {}
    void SetUp() override
    {
        kortaThemes::ThemeLibrary::Done();
        kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
        theme_ = (*kortaThemes::ThemeLibrary::Get().Add("Test", true))->GetTheme();
        frame_ = new wxFrame(nullptr, wxID_ANY, "themed", wxPoint(0, 0), wxSize(400, 300));
        if (show_)
            frame_->Show();
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        kortaThemes::ThemeLibrary::Done();
    }
    kortaThemes::Theme* theme_ = nullptr;
    wxFrame* frame_ = nullptr;

private:
    bool show_;
};

} // namespace vdtest
