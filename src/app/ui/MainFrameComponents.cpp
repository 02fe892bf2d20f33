// VeldaneXFrame: the components it is built from, and each event offered to them ahead of its own rows.
#include "app/ui/VeldaneXFrame.h"

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFramePrint.h"
#include "app/ui/MainFrameRemote.h"
#include "app/ui/MainFrameToolCommands.h"

void VeldaneXFrame::MakeComponents()
{
    m_print = std::make_unique<MainFramePrint>(*this);
    m_gitPanes = std::make_unique<MainFrameGitPanes>(*this);
    m_remote = std::make_unique<MainFrameRemote>(*this);
    m_toolCommands = std::make_unique<MainFrameToolCommands>(*this);
    m_components = {m_print.get(), m_gitPanes.get(), m_remote.get(), m_toolCommands.get()};
}

bool VeldaneXFrame::TryBefore(wxEvent& event)
{
    if (vdDefaultLookCache<wxAuiMDIParentFrame>::TryBefore(event))
        return true;
    // The components' rows were the frame's own, none of them shared with its run-time bindings: offered here,
    // each command still finds the one handler it had.
    for (wxEvtHandler* component : m_components)
        if (component->ProcessEventLocally(event))
            return true;
    return false;
}
