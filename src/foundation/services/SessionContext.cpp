// The parts of the session seam that work the same with or without a session window.
#include "foundation/services/SessionContext.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include <wx/filename.h>

namespace vd {

bool SessionContext::CreateEmptyTempFile(std::wstring& fileName, int bStoreName)
{
    const wxString folder = wxFileName::GetTempDir();
    const wxCharBuffer pattern = (folder + "/VDX-XXXXXX").fn_str();
    std::string name(pattern.data());
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    ::close(fd);
    fileName = wxString(name.c_str(), wxConvFile).ToStdWstring();
    if (bStoreName)
        RegisterTempFile(fileName);
    return true;
}

stLineCompareOptions LineCompareOptionsOf(const SessionContext* session)
{
    stLineCompareOptions o;
    if (!session)
        return o;
    o.compareMode = session->GetCompareMode();
    o.hasDetails = session->HasSessionDetails();
    o.lite = session->TextLite();
    if (const stTMSIgnoreOptions* ignore = session->GetTMSIgnoreOptions())
        o.ignore = *ignore;
    for (int pane = 0; pane < 3; ++pane)
        o.aligned[pane] = session->GetTextAligned(pane);
    o.columnRanges = session->IsTextCompareIgnore() != 0;
    if (o.columnRanges)
        o.columns = session->GetColumnsLeftOut();
    o.diffBlockSizeInFile = session->GetDiffBlockSizeInFile();
    o.diffBlockSizeInLine = session->GetDiffBlockSizeInLine();
    o.byteToByteForHighlighting = session->UseByteToByteForHighlighting();
    return o;
}

} // namespace vd
