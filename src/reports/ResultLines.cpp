// The report body rendered into memory and split into lines; a pane's lines read from its line table.
#include "reports/ResultLines.h"

#include <string>


#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "reports/ReportFile.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace {

std::vector<wxString> SplitLines(const std::string& utf8)
{
    std::vector<wxString> lines;
    std::size_t from = 0;
    while (from < utf8.size()) {
        std::size_t end = utf8.find('\n', from);
        if (end == std::string::npos)
            end = utf8.size();
        lines.push_back(wxString::FromUTF8(utf8.data() + from, end - from));
        from = end + 1;
    }
    return lines;
}

struct Marker {
    const wchar_t* text;
    ResultLineKind kind;
};

constexpr Marker kMarkers[] = {
    {L"\t  \t", ResultLineKind::Same},     {L"\t* \t", ResultLineKind::Changed},
    {L"\t<!\t", ResultLineKind::LeftOnly}, {L"\t!>\t", ResultLineKind::RightOnly},
    {L"\t!!\t", ResultLineKind::Related},
};

} // namespace

stResultLineParts SplitResultLine(const wxString& line)
{
    stResultLineParts parts;
    if (line == "=======") {
        parts.kind = ResultLineKind::Separator;
        return parts;
    }
    // The marker is the first tab that is not a pair label's ("\t[ 1 - 2 ]") and ends three characters on.
    for (std::size_t p = line.find('\t'); p != wxString::npos && p + 3 < line.length(); p = line.find('\t', p + 1))
        for (const Marker& m : kMarkers)
            if (line.compare(p, 4, m.text) == 0) {
                parts.kind = m.kind;
                parts.number = line.substr(0, p);
                parts.number.Replace("\t", " ");
                parts.number.Trim(true).Trim(false);
                parts.text = line.substr(p + 4);
                return parts;
            }
    parts.text = line;
    return parts;
}

std::vector<wxString> TextResultLines(const vdCompareSession& session, unsigned int nShowID,
                                      std::vector<stReportLineOrigin>* origins)
{
    if (origins)
        origins->clear();
    std::string bytes;
    vdReportFile memory(bytes);
    SaveResToFile_Old(session, &memory, nShowID, origins);
    std::vector<wxString> lines = SplitLines(bytes);
    if (origins)
        origins->resize(lines.size()); // a short write leaves the lines and their origins in step
    return lines;
}

std::vector<wxString> TextPaneLines(const vdCompareSession& session, int pane)
{
    const vdSessionDetails* d = session.Details();
    vdTextCompareTarget* text = session.GetTextMode();
    if (!d || !text || !text->GetMTW() || !text->GetMTW()->GetInited() || pane < 1 || pane > 3 ||
        !d->IsFileNameSet(pane))
        return {};
    const int mode = d->GetCompareMode();
    if (pane == 3 && mode != VD_MODE_TEXT_3WAY && mode != VD_MODE_GIT)
        return {};
    // Pane 1 and 2 are the sides of pair 1-2, pane 3 the right side of pair 2-3.
    const unsigned char table = pane == 1 ? 0 : pane == 2 ? 1 : 3;
    CMainTextWrapper& mtw = *text->GetMTW();
    const bool numbers = d->m_bShowLineNumTXT != 0;
    std::vector<wxString> lines;
    const int rows = static_cast<int>(mtw.GetVirtCount(table));
    for (int row = 1; row <= rows; ++row) {
        const int number = mtw.GetRealLineNum(table, row, false, false);
        if (number <= 0)
            continue; // a filler opposite the other side's lines
        unsigned length = 0;
        // The empty row after a file's last line terminator is no line of the file.
        if (row == rows && mtw.GetLine(table, row, 0, &length) && length == 0)
            break;
        const wxString line = TextReportLineText(mtw, table, row, d->m_nTabLength);
        lines.push_back(numbers ? wxString::Format("%d\t", number) + line : line);
    }
    return lines;
}
