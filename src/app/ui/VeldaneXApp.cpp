// Start-up and shut-down of the application object.
#include "app/ui/VeldaneXApp.h"

#include "app/ui/VeldaneXFrame.h"
#include "foundation/ui/MessageEvent.h"
#include "foundation/ui/WindowMessageSink.h"

bool VeldaneXApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    SetAppName("Veldane");
    vd::InstallAppServices(m_services.get());
    vd::InstallMessageSink(&vd::TheWindowMessageSink());
    vd::InstallPrompt(&m_prompt);
    m_main = VeldaneXFrame::GetInstance();
    m_main->Show();
    m_services->m_bHasMainWindow = true;
    return true;
}

int VeldaneXApp::OnExit()
{
    // Workers still waiting for an answer from a window get none now; they must not wait for ever.
    vd::CancelOutstandingSends(true);
    vd::InstallMessageSink(nullptr);
    vd::InstallPrompt(nullptr);
    m_services->m_bHasMainWindow = false;
    vd::InstallAppServices(nullptr);
    m_main = nullptr;
    return wxApp::OnExit();
}
