// The text session seam's answers that need no session of their own: the backup copy before a save, and the
// request a compare in the session takes.
#include "model/TextSessionContext.h"

#include "model/TextCompareRequest.h"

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

stTextCompareRequest TextCompareRequestOf(const SessionContext* session)
{
    stTextCompareRequest request;
    request.options = LineCompareOptionsOf(session);
    request.pLines = TextResultWrapperOf(session);
    return request;
}

} // namespace vd
