// VeldaneXFrame: a rule-set change saved by one folder synchronisation session reaches the others.
#include "app/ui/VeldaneXFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/folder/FolderView.h"

void VeldaneXFrame::UpdateSessionsWithGlobalRules(int iSessionIDToIgnore)
{
    for (int i = 0; i < GetSessionsCount(); ++i) {
        auto* page = dynamic_cast<vdSessionPage*>(GetSessionAt(i));
        vdMDIChildFrame* f = page ? page->GetSessionFrame() : nullptr;
        if (!f || f->m_bSessionClosed || f->GetCompareMode() != VD_MODE_FOLDER_SYNC || !f->GetSessionDetails() ||
            !f->GetSessionDetails()->GetDirModes() || f->GetSessionDetails()->GetSessionID() == iSessionIDToIgnore)
            continue;
        f->View<vdFolderView>().UpdateSFRulesWithGlobalRules();
    }
}
