/*
 * Starts a worker thread in two steps, create then run, and turns a failure of either into one
 * message box and a false result.
 */
#include "app/ui/ReportedThread.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/services/Prompt.h"
#include "foundation/threads/Thread.h"

bool StartReportedThread(void* pParams, int iThreadType, const wchar_t* pwcszCreateFailure,
                         const wchar_t* pwcszRunFailure)
{
    auto* thread = new vdxThread(pParams, iThreadType);
    const wchar_t* failure = nullptr;
    if (thread->Create() != wxTHREAD_NO_ERROR)
        failure = pwcszCreateFailure;
    else if (thread->Run() != wxTHREAD_NO_ERROR)
        failure = pwcszRunFailure;
    if (!failure)
        return true;
    // A wxThread whose Run did not succeed stays its creator's to delete; pParams is left alone.
    delete thread;
    vd::GetPrompt().MessageBox(wxGetTranslation(failure).ToStdWstring(), wxGetTranslation(L"Veldane").ToStdWstring(),
                               wxOK | wxCENTRE);
    return false;
}
