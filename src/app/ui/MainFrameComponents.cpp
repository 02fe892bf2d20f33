// VeldaneXFrame: the components it is built from, and each event offered to them ahead of its own rows.
#include "app/ui/VeldaneXFrame.h"

#include "app/ui/MainFrameClosing.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFramePrint.h"
#include "app/ui/MainFrameRemote.h"
#include "app/ui/MainFrameSessionCommands.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/MainFrameWorkerRequests.h"

void VeldaneXFrame::MakeComponents()
{
    m_print = std::make_unique<MainFramePrint>(*this);
    m_gitPanes = std::make_unique<MainFrameGitPanes>(*this);
    m_remote = std::make_unique<MainFrameRemote>(*this);
    m_toolCommands = std::make_unique<MainFrameToolCommands>(*this);
    m_folderCommands = std::make_unique<MainFrameFolderCommands>(*this);
    m_editCommands = std::make_unique<MainFrameEditCommands>(*this);
    m_viewCommands = std::make_unique<MainFrameViewCommands>(*this);
    m_menus = std::make_unique<MainFrameMenus>(*this);
    m_sessionNotebook = std::make_unique<MainFrameSessionNotebook>(*this);
    m_statusBar = std::make_unique<MainFrameStatusBar>(*this);
    m_sessionCommands = std::make_unique<MainFrameSessionCommands>(*this);
    m_workerRequests = std::make_unique<MainFrameWorkerRequests>(*this);
    m_settings = std::make_unique<MainFrameSettings>(*this);
    m_startPage = std::make_unique<MainFrameStartPage>(*this);
    m_fileLoads = std::make_unique<MainFrameFileLoads>(*this);
    m_dockedPanes = std::make_unique<MainFrameDockedPanes>(*this);
    m_closing = std::make_unique<MainFrameClosing>(*this);
    m_components = {m_statusBar.get(),      m_sessionNotebook.get(), m_menus.get(),
                    m_viewCommands.get(),   m_editCommands.get(),    m_folderCommands.get(),
                    m_print.get(),          m_gitPanes.get(),        m_remote.get(),
                    m_toolCommands.get(),   m_sessionCommands.get(), m_workerRequests.get(),
                    m_settings.get(),       m_fileLoads.get(),       m_dockedPanes.get(),
                    m_closing.get()};
}

void VeldaneXFrame::OfferToComponents(wxEvent& event)
{
    for (wxEvtHandler* component : m_components)
        if (component->ProcessEventLocally(event))
            return;
    event.Skip();
}
