// The text session seam's answers that need no session of their own: the backup copy before a save.
#include "model/TextSessionContext.h"

#include "foundation/files/BackupCopy.h"
#include "foundation/services/AppServices.h"

namespace vd {

int TextSessionContext::CreateBackUp(const wchar_t* path)
{
    // Without an application there are no backup settings, and so no backup is wanted.
    const AppServices* app = GetAppServices();
    if (!app || !path)
        return 1;
    return korta_util::MakeBackupCopy(path, app->m_bBackupCopy != 0, app->m_sBackupPath);
}

} // namespace vd
