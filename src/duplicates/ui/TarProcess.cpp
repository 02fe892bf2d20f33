// The editor of an archive member.
#include "duplicates/ui/TarProcess.h"

#include "duplicates/ui/FindDuplicatesDlg.h"

void TarProcess::OnTerminate(int, int)
{
    if (m_parent)
        m_parent->OnMemberEditorEnded(this);
    delete this;
}
