// The file a git child writes its zero-separated output into, read once.
#include "foundation/files/GitOutputFile.h"

#include <fstream>
#include <iterator>
#include <string>

#include <wx/string.h>

#include "foundation/files/FileOps.h"

namespace korta_util {

void ReadLinesFromGitFile(const wchar_t* pwcszFilePath, CStringListW& awsOutput, bool bResetList)
{
    if (bResetList)
        awsOutput.clear();
    if (!pwcszFilePath || !*pwcszFilePath)
        return;
    const wxString path(pwcszFilePath);
    const wxCharBuffer fsPath = path.fn_str();
    if (!fsPath.data())
        return;
    std::string content;
    {
        std::ifstream in(fsPath.data(), std::ios::binary);
        if (!in)
            return;
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    VD_RemoveFile(pwcszFilePath); // the output file is used once, whether or not it was usable
    Utf8ListToListW(content.data(), content.size(), '\0', awsOutput);
}

} // namespace korta_util
