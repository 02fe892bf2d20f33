// The main frame's construction and its single instance.
#include "app/ui/VeldaneXFrame.h"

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
}

VeldaneXFrame::~VeldaneXFrame()
{
    if (s_instance == this)
        s_instance = nullptr;
}
