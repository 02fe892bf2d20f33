// The context hunks are the printout's (DiffInContextRows), streamed: the report writes them as lines of text.
#include "reports/DiffInContextReport.h"

#include <string>

#include <wx/filename.h>

#include "model/MainTextWrapper.h"
#include "reports/DiffInContext.h"
#include "reports/ReportDate.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeader.h"
#include "reports/ReportProgress.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace {

// Indexed by input number less one, so a sign stays with its input: with input 2 unnamed, input 3
// still gets "~~~ ".
constexpr const wchar_t* kFileSigns[] = {L"+++ ", L"--- ", L"~~~ "};
constexpr const char* kHeadRule = "-----------\n";

} // namespace

void WriteContextFileLines(const vdSessionDetails& d, vdReportFile* h_file)
{
    for (int n = 1; n <= 3; ++n) {
        const std::wstring path = ReportInputPath(d, n);
        if (path.empty())
            continue;
        wxString line = wxString(kFileSigns[n - 1]) + ReportName(path);
        const wxFileName name(path);
        // A path with no file behind it keeps its line, only without the date.
        if (name.FileExists())
            line += " " + ReportFileDate(name.GetModificationTime());
        WriteResFile(h_file, line + "\n");
    }
    WriteResFile(h_file, kHeadRule);
}

bool DifferencesInContext(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                          vdReportProgress* progress)
{
    const vdSessionDetails* d = session.Details();
    vdTextCompareTarget* text = session.GetTextMode();
    // Tested before the first write, so a false return leaves the report as it was.
    if (!d || !text || !text->GetMTW() || !text->GetMTW()->GetInited())
        return false;
    CMainTextWrapper& mtw = *text->GetMTW();
    WriteContextFileLines(*d, h_file);
    // Written as the walk reaches them: a long result's rows are never held all at once.
    std::string line;
    stDicInput in = TextDicInput(*d, static_cast<int>(nShowID));
    // The file is asked first: once a write has failed, the progress takes no further step.
    in.goesOn = [progress, h_file] { return !h_file->Failed() && vdReportProgress::Next(progress); };
    ForEachDiffInContextRow(mtw, in, [&](const stDicRow& row) {
        // When goesOn ends the walk, the open hunk is still closed and its rows arrive here; after
        // a failed write they are dropped.
        if (h_file->Failed())
            return;
        switch (row.kind) {
        // Writes nothing, not even an empty line.
        case stDicRow::Blank: break;
        case stDicRow::Caption:
        case stDicRow::Header: WriteResFile(h_file, row.text + "\n"); break;
        case stDicRow::Line:
            // The prefix goes out without a line end; text and '\n' follow, so "+ " and "int a;"
            // make one line, "+ int a;".
            WriteResFile(h_file, row.text);
            TextReportLineUtf8(mtw, static_cast<unsigned char>(row.table), row.line, d->m_nTabLength, line);
            line += '\n';
            WriteResFileUtf8(h_file, line);
            break;
        }
    });
    // Also reached after a stop or a failed write: true means only that there was compare data.
    return true;
}
