// A test with the default theme library loaded ("Midnight" current) and a top-level frame for its windows.
#pragma once

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "config/Config.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "support/DefaultThemes.h"

namespace vdtest {

class ThemedFrameTest : public testing::Test {
protected:
    ThemedFrameTest(const char* title, wxSize size, bool show = false) : title_(title), size_(size), show_(show) {}
    void SetUp() override
    {
        vdConfig::SetupPaths("", "");
        vdtest::StartDefaultThemes();
        frame_ = new wxFrame(nullptr, wxID_ANY, title_, wxDefaultPosition, size_);
        if (show_)
            frame_->Show();
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        kortaThemes::ThemeLibrary::Done();
    }
    // The colours of the current theme.
    static const kortaThemes::Compare& Colours()
    {
        return kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false));
    }

    wxFrame* frame_ = nullptr;

private:
    const char* title_;
    wxSize size_;
    bool show_;
};

} // namespace vdtest
