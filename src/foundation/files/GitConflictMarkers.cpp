#include "foundation/files/GitConflictMarkers.h"

#include <fstream>

#include <wx/string.h>

namespace vd {

bool HoldsGitConflictMarkers(const std::wstring& path)
{
    std::ifstream in(std::string(wxString(path).fn_str()), std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 8, "<<<<<<< ") == 0)
            return true;
    return false;
}

} // namespace vd
