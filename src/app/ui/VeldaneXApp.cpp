// Start-up and shut-down of the application object.
#include "app/ui/VeldaneXApp.h"

#include "app/ui/VeldaneXFrame.h"

bool VeldaneXApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    SetAppName("Veldane");
    vd::InstallAppServices(m_services.get());
    m_main = VeldaneXFrame::GetInstance();
    m_main->Show();
    return true;
}

int VeldaneXApp::OnExit()
{
    vd::InstallAppServices(nullptr);
    m_main = nullptr;
    return wxApp::OnExit();
}
