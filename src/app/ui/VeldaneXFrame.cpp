// The main frame's construction and its single instance.
#include "app/ui/VeldaneXFrame.h"

#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessageSink.h"

VeldaneXFrame* VeldaneXFrame::s_instance = nullptr;

VeldaneXFrame* VeldaneXFrame::GetInstance()
{
    if (!s_instance)
        s_instance = new VeldaneXFrame();
    return s_instance;
}

VeldaneXFrame* VeldaneXFrame::Existing() { return s_instance; }

VeldaneXFrame::VeldaneXFrame() : wxFrame(nullptr, wxID_ANY, "Veldane", wxDefaultPosition, wxSize(1000, 700))
{
    CreateStatusBar(2);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_WM_STATUS_BAR_WRITE), &VeldaneXFrame::OnWriteToStatusBar, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_SYNC_PRGRS_UPDATE), &VeldaneXFrame::OnDMSSFProgressUpdate, this);
    vd::TheWindowMessageSink().SetMainHandler(GetEventHandler());
}

VeldaneXFrame::~VeldaneXFrame()
{
    // Posts from now on are freed; those already queued go with the frame's event queue.
    vd::TheWindowMessageSink().SetMainHandler(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}
