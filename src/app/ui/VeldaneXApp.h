// The application object: start-up, the application-wide services, the main frame's owner.
#pragma once

#include <wx/app.h>

#include <memory>

#include "foundation/ui/MessageBox.h"
#include "app/ui/StatusBarProgress.h"

class VeldaneXFrame;

class VeldaneXApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    // The main frame, null while it does not exist.
    VeldaneXFrame* GetMainWindow() const { return m_main; }
    vd::AppServices& Services() { return *m_services; }

private:
    std::unique_ptr<vd::AppServices> m_services = std::make_unique<MainFrameServices>();
    vd::WindowPrompt m_prompt;
    VeldaneXFrame* m_main = nullptr;
};

wxDECLARE_APP(VeldaneXApp);
