// A frame to hold folder panes made outside a session, under the default themes the panes draw with.
#pragma once

#include <wx/frame.h>

#include "config/Config.h"
#include "themes/ThemeLibrary.h"
#include "support/DefaultThemes.h"

inline wxFrame* FolderPaneFrame(const char* title)
{
    vdConfig::SetupPaths("", "");
    vdtest::StartDefaultThemes();
    return new wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxSize(600, 300));
}
