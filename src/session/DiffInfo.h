// The result information text of a session: the compared names, the report type and the summary of the last
// compare, and the ignore options the HTML report states.
#pragma once

#include <string>
#include <vector>

class vdCompareSession;

// The folder hide filters that show only the differing rows and only the matching ones.
inline constexpr int kFolderJustDifferences = 33, kFolderJustMatching = 342;

// With bAddNames the names section comes first ("First file name: ..."); then the summary, or
// "Cannot Open File(s)" when an input could not be opened.
std::wstring GetDiffInfoString(const vdCompareSession& session, bool bAddNames);
// A binary session's summary: each line ends with sNewLine; with sValue (a page's value-cell opener) it is
// headed "Summary:" and each count opens its own cell. False for other sessions.
bool GetBinarySummarySection(const vdCompareSession& session, std::wstring& sOut, const std::wstring& sNewLine,
                             const std::wstring& sValue);
// A compared table session's summary, one entry for each value cell of a page (the plain summary is their
// concatenation); false when the session says something else instead (not a table, not compared, stopped).
bool GetTableSummaryCells(const vdCompareSession& session, std::vector<std::wstring>& cells);
// The show filter the result is seen through, as items joined by sNewLine ("All (Matching and Differences)",
// a folder filter's hidden kinds one by one); false when it gives none.
bool GetDiffInfoReportTypeSection(const vdCompareSession& session, std::wstring& sOut, int iDiffShowMode,
                                  const std::wstring& sNewLine);
// The session's show filter of its mode: text, table, folder hide or binary filter; the output's while the
// session writes its requested output file.
int ReportShowMode(const vdCompareSession& session);
// The ignore options in force, one entry each joined by sNewLine; the texts the user entered pass through
// escape (the HTML page's escaping) when given. False only without a session record.
bool GetDiffInfoFiltersSection(const vdCompareSession& session, std::wstring& sOut, const std::wstring& sNewLine,
                               std::wstring (*escape)(const std::wstring&) = nullptr);
