// The HTML page is built from the same body lines as the plain-text report: each line's marker tells its kind.
#include "reports/HtmlReport.h"

#include <memory>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "reports/HtmlEscape.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeader.h"
#include "reports/ResultLines.h"
#include "session/CompareSession.h"
#include "session/DiffInfo.h"
#include "session/SessionDetails.h"
#include "textview/RowSegments.h"

namespace {

// The row class and the marker shown for each kind of line.
const char* RowClass(ResultLineKind kind)
{
    switch (kind) {
    case ResultLineKind::Same: return "same";
    case ResultLineKind::Changed: return "changed";
    case ResultLineKind::LeftOnly: return "left";
    case ResultLineKind::RightOnly: return "right";
    case ResultLineKind::Related: return "related";
    default: return "plain";
    }
}

const char* Shown(ResultLineKind kind)
{
    switch (kind) {
    case ResultLineKind::Changed: return "*";
    case ResultLineKind::LeftOnly: return "&lt;!";
    case ResultLineKind::RightOnly: return "!&gt;";
    case ResultLineKind::Related: return "!!";
    default: return "";
    }
}

constexpr const char* kStyle =
    "body{font-family:monospace;font-size:10pt}"
    "p.head{margin:0;white-space:pre}"
    "table.result{border-collapse:collapse}"
    "td{white-space:pre;padding:0 6px;vertical-align:top}"
    "td.num{text-align:right;color:#707070}"
    "tr.changed td.text{background:#fff2c8}"
    "tr.left td.text{background:#dcecff}"
    "tr.right td.text{background:#dcffdc}"
    "tr.related td.text{background:#eeeeee}"
    "span.chg{background:#ffb080}"
    "tr.sep td{border-top:1px solid #a0a0a0;height:2px;padding:0}"
    "pre.summary{border-top:1px solid #a0a0a0;padding-top:4px}";

bool HasTextResult(const vdCompareSession& s)
{
    const vdSessionDetails* d = s.Details();
    const vdTextCompareTarget* text = s.GetTextMode();
    if (!d || !text || !text->GetMTW() || !text->GetMTW()->GetInited())
        return false;
    const int mode = d->GetCompareMode();
    return mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_GIT;
}

// text is the line's text made safe (marked or not).
wxString Row(const stResultLineParts& parts, const wxString& text)
{
    if (parts.kind == ResultLineKind::Separator)
        return "<tr class=\"sep\"><td colspan=\"3\"></td></tr>\n";
    return wxString::Format("<tr class=\"%s\"><td class=\"num\">", RowClass(parts.kind)) + HtmlEscape(parts.number) +
           "</td><td class=\"mark\">" + Shown(parts.kind) + "</td><td class=\"text\">" + text + "</td></tr>\n";
}

// The list frame that shows a line table: pane 2 shows file 2 of both pairs.
int FrameOfTable(int table) { return table == 0 ? 0 : table == 3 ? 2 : 1; }

wxString HeadLines(const vdSessionDetails& d, int selector)
{
    auto records = std::make_unique<ReportHeaderRecords>();
    GetStrHeaderOrFooter(d, selector, -1, -1, *records, true);
    wxString out;
    for (const stHeaderFooter& r : *records) {
        if (!r.bDataSet)
            continue;
        wxString text = wxString(r.wcszStringLeft) + " " + r.wcszStringCenter + " " + r.wcszStringRight;
        text.Trim(true).Trim(false);
        if (!text.empty())
            out += "<p class=\"head\">" + HtmlEscape(text) + "</p>\n";
    }
    return out;
}

} // namespace

wxString HtmlEscape(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.ToUTF8();
    return wxString::FromUTF8(HtmlEscapeUtf8(std::string_view(utf8.data(), utf8.length())));
}

wxString CHTMLSaver::MarkedText(const stReportLineOrigin& origin)
{
    CMainTextWrapper& mtw = *m_session.GetTextMode()->GetMTW();
    const vdSessionDetails& d = *m_session.Details();
    const auto table = static_cast<unsigned char>(origin.table);
    const wxString raw = TextReportRawLine(mtw, table, origin.row);
    std::vector<std::size_t> starts;
    const wxString text = ExpandReportTabs(raw, d.m_nTabLength, &starts);
    const int real = mtw.GetRealLineNum(table, origin.row, false, false);
    CHighlightResult result(d.GetCompareMode(), 0);
    int skip12 = 0, skip23 = 0, blocks = 0;
    const int chars = static_cast<int>(raw.length());
    std::vector<vd::stRowSegment> segments;
    if (real > 0 && !d.GetDisableHL() &&
        GetCharHighlightingStart(origin.row - 1, FrameOfTable(origin.table), 0, chars, 0, 0, table,
                                 static_cast<unsigned>(real), result, skip12, skip23, blocks))
        vd::CutRowSegments(result.GetList(), table == 0 || table == 2, chars, false, segments);
    result.ForgetList(); // the chain stays the highlight table's
    wxString out;
    for (const vd::stRowSegment& seg : segments) {
        const wxString part = text.substr(starts[static_cast<std::size_t>(seg.from)],
                                          starts[static_cast<std::size_t>(seg.to)] - starts[static_cast<std::size_t>(seg.from)]);
        out += seg.kind == vd::SEGMENT_DIFF ? "<span class=\"chg\">" + HtmlEscape(part) + "</span>" : HtmlEscape(part);
    }
    return segments.empty() ? HtmlEscape(text) : out;
}

bool CHTMLSaver::WritePage(vdReportFile& out, bool bHeader, int nShowID)
{
    const vdSessionDetails* d = m_session.Details();
    if (!d || !HasTextResult(m_session))
        return false;
    const int show = nShowID < 0 ? d->GetTextShowMode() : nShowID;
    WriteResFile(&out, "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                           HtmlEscape(_("Compare result")) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n");
    if (bHeader)
        WriteResFile(&out, HeadLines(*d, kReportHeader));
    WriteResFile(&out, "<table class=\"result\">\n");
    // The body lines are turned into rows as they come, so the page never holds the whole result.
    std::vector<stReportLineOrigin> origins;
    std::size_t taken = 0;
    std::string pending;
    vdReportFile body(pending, [&](std::string& bytes, bool all) {
        std::size_t start = 0;
        for (std::size_t end = bytes.find('\n'); end != std::string::npos && !out.Failed();
             end = bytes.find('\n', start)) {
            // A separator's origin follows its bytes: that line waits for the next turn.
            if (taken >= origins.size() && !all)
                break;
            const stReportLineOrigin origin = taken < origins.size() ? origins[taken] : stReportLineOrigin{};
            ++taken;
            const stResultLineParts parts = SplitResultLine(wxString::FromUTF8(bytes.data() + start, end - start));
            const bool marks = parts.kind == ResultLineKind::Changed && origin.table >= 0;
            WriteResFile(&out, Row(parts, marks ? MarkedText(origin) : HtmlEscape(parts.text)));
            start = end + 1;
        }
        bytes.erase(0, start);
        if (taken == origins.size()) {
            origins.clear();
            taken = 0;
        }
    });
    SaveResToFile_Old(m_session, &body, static_cast<unsigned int>(show), &origins);
    body.Commit();
    WriteResFile(&out, "</table>\n");
    if (bHeader)
        WriteResFile(&out, HeadLines(*d, kReportFooter));
    const wxString summary = GetDiffInfoString(m_session, false);
    if (!summary.empty())
        WriteResFile(&out, "<pre class=\"summary\">" + HtmlEscape(summary) + "</pre>\n");
    WriteResFile(&out, "</body>\n</html>\n");
    return true;
}

wxString CHTMLSaver::BuildPage(bool bHeader, int nShowID)
{
    std::string bytes;
    vdReportFile memory(bytes);
    WritePage(memory, bHeader, nShowID);
    return wxString::FromUTF8(bytes);
}

bool CHTMLSaver::SaveResToFile(const wxString& sResName, bool bHeader, int nShowID, std::wstring* psError)
{
    const auto fail = [psError](const wxString& why) {
        if (psError)
            *psError = why.ToStdWstring();
        return false;
    };
    if (!HasTextResult(m_session))
        return fail(_("Nothing to compare"));
    vdReportFile file;
    if (!file.Open(sResName, false))
        return fail(_("Cannot open temp file") + " (" + file.Error() + ")");
    if (!WritePage(file, bHeader, nShowID) || !file.Commit())
        return fail(_("Cannot close temp file") + " (" + file.Error() + ")");
    return true;
}
