// The parts of the session seam that work the same with or without a session window.
#include "foundation/services/SessionContext.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include <wx/filename.h>

namespace vd {

bool MakeEmptyTempFile(std::wstring& fileName)
{
    const wxString folder = wxFileName::GetTempDir();
    const wxCharBuffer pattern = (folder + "/VDX-XXXXXX").fn_str();
    std::string name(pattern.data());
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    ::close(fd);
    fileName = wxString(name.c_str(), wxConvFile).ToStdWstring();
    return true;
}

bool SessionContext::CreateEmptyTempFile(std::wstring& fileName, int bStoreName)
{
    if (!MakeEmptyTempFile(fileName))
        return false;
    if (bStoreName)
        RegisterTempFile(fileName);
    return true;
}

stLineCompareOptions LineCompareOptionsOf(const CompareSettings* settings)
{
    stLineCompareOptions o;
    if (!settings)
        return o;
    o.compareMode = settings->GetCompareMode();
    o.hasDetails = settings->HasSessionDetails();
    o.lite = settings->TextLite();
    if (const stTMSIgnoreOptions* ignore = settings->GetTMSIgnoreOptions())
        o.ignore = *ignore;
    for (int pane = 0; pane < 3; ++pane)
        o.aligned[pane] = settings->GetTextAligned(pane);
    o.columnRanges = settings->IsTextCompareIgnore() != 0;
    if (o.columnRanges)
        o.columns = settings->GetColumnsLeftOut();
    o.diffBlockSizeInFile = settings->GetDiffBlockSizeInFile();
    o.diffBlockSizeInLine = settings->GetDiffBlockSizeInLine();
    o.byteToByteForHighlighting = settings->UseByteToByteForHighlighting();
    return o;
}

} // namespace vd
