// What the Git panes' window tests share: the program's services, pictures, themes and the Git integration on
// while a test runs, the queued events handled, a window painted now, the mouse sent to it, and each theme
// (dark, then light) applied in turn for a check and a screenshot.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/frame.h>

#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"
#include "widgets/ui/BmpProvider.h"

namespace vdtest {

// Made in a fixture's SetUp and gone in its TearDown, after the windows: mainHandler (may be null) receives what
// the panes post to the main frame.
class GitPaneEnvironment {
public:
    explicit GitPaneEnvironment(wxEvtHandler* mainHandler = nullptr) : m_mainHandler(mainHandler)
    {
        app.m_bHasMainWindow = true;
        vd::InstallAppServices(&app);
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        if (m_mainHandler)
            vd::TheWindowMessageSink().SetMainHandler(m_mainHandler);
        vdBmpProvider::Init(100);
        kortaThemes::ThemeLibrary::Done();
        kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(nullptr);
        m_gitWas = vdConfig::Instance()->Git();
        vdConfig::Instance()->SetGit(true);
    }
    ~GitPaneEnvironment()
    {
        vdConfig::Instance()->SetGit(m_gitWas);
        kortaThemes::ThemeLibrary::Done();
        vdBmpProvider::DeInit();
        if (m_mainHandler)
            vd::TheWindowMessageSink().SetMainHandler(nullptr);
        vd::InstallMessageSink(nullptr);
        vd::InstallAppServices(nullptr);
    }
    GitPaneEnvironment(const GitPaneEnvironment&) = delete;
    GitPaneEnvironment& operator=(const GitPaneEnvironment&) = delete;

    vd::AppServices app;

private:
    wxEvtHandler* m_mainHandler;
    bool m_gitWas = false;
};

// Handles what is queued, and what that queues in turn.
inline void PumpQueued()
{
    PumpUntil(
        [] {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
            return !wxTheApp->HasPendingEvents() && !wxTheApp->Pending();
        },
        std::chrono::seconds(5));
}

// Paints the window now, so what its paint records (the places a click is tested against) is there.
inline void PaintNow(wxWindow* window)
{
    window->Refresh();
    window->Update();
    PumpQueued();
}

inline void SendMouse(wxWindow* window, wxEventType type, const wxPoint& at)
{
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
}

// The dark and then the light theme on the frame's windows: `check` runs in each (given the theme's name), then a
// screenshot named shot + "-dark" or "-light" is taken.
inline void InDarkAndLight(wxFrame* frame, const std::string& shot, const std::function<void(const char*)>& check)
{
    for (const char* name : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        const bool dark = std::string(name) == kortaThemes::ThemeLibrary::MIDNIGHT;
        if (!kortaThemes::ThemeLibrary::Get().SetCurrent(name)) {
            ADD_FAILURE() << name;
            return;
        }
        kortaThemes::ThemableControl::ApplyThemes();
        frame->Layout();
        check(name);
        frame->Refresh();
        frame->Update();
        TakeScreenshot(shot + (dark ? "-dark" : "-light"));
    }
}

} // namespace vdtest
