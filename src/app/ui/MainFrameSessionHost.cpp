// The main frame as the sessions' host.
#include "app/ui/MainFrameSessionHost.h"

#include <wx/thread.h>

#include "app/ui/OutputPane.h"
#include "app/ui/VeldaneXFrame.h"

MainFrameSessionHost::MainFrameSessionHost(VeldaneXFrame* frame) : m_frame(frame) { InstallSessionHost(this); }

MainFrameSessionHost::~MainFrameSessionHost()
{
    if (GetSessionHost() == this)
        InstallSessionHost(nullptr);
}

void MainFrameSessionHost::WriteToOutput(const std::wstring& text)
{
    if (!wxThread::IsMain()) {
        VeldaneXFrame* frame = m_frame;
        frame->CallAfter([frame, text] {
            if (vdxOutputPane* pane = frame->GetOutputPane())
                pane->WriteToOutput(text);
        });
        return;
    }
    if (vdxOutputPane* pane = m_frame->GetOutputPane())
        pane->WriteToOutput(text);
}

bool MainFrameSessionHost::IsVDxClosed() const { return VeldaneXFrame::IsVDxClosed(); }
