// A folder report's pair reports: each pair compared by a windowless text session on the report's thread, its
// report appended to the folder report's file.
#include "app/FolderPairReportWriter.h"

#include "app/WindowlessSession.h"
#include "foundation/compare/CompareMode.h"
#include "model/IgnoreRulesBetween.h"
#include "reports/FolderPairReports.h"
#include "session/CompareJob.h"
#include "session/SessionDetails.h"

namespace {

bool AppendPairReport(const vdSessionDetails& folder, const std::vector<std::wstring>& files, const wxString& report)
{
    if (files.size() < 2 || files.size() > 3)
        return false;
    // A fresh session per pair, two- or three-way as the pair needs: a row present on two sides of a three-way
    // compare is a two-way pair, and nothing of one pair's load lingers into the next. Each side keeps its own
    // name, as the rows may name their sides' files differently.
    vdWindowlessSession pair(files.size() == 3 ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT);
    pair.m_bHiddenSession = true;
    vdSessionDetails& d = *pair.GetSessionDetails();
    // The pair is compared as the folder compare compared it.
    korta_util::CopyIgnoreOptions(d.m_stTMSIgnoreOptions, folder.m_stTMSIgnoreOptions);
    for (std::size_t i = 0; i < files.size(); ++i)
        d.SetFileName(static_cast<int>(i + 1), files[i]);
    d.m_sOutputFile = report.ToStdWstring();
    d.m_iOutput = 1;
    d.m_bOutResultAppendMode = true;
    d.m_nOutPutShowModes = d.m_nOutPutAppendShowModes = 0;
    pair.m_bForbidAnyProgresses = true;
    pair.CompareHere(kNoUserInterface, 0);
    return pair.Written();
}

} // namespace

void InstallFolderPairReportWriter() { vd::SetFolderPairReportWriter(AppendPairReport); }
