// Splitting git's NUL-separated status output into its entries.
#include "git/GitStatusOutput.h"

#include "git/GitText.h"

namespace vdgit {

CStringListW ParseStatusOutput(const std::string& bytes)
{
    CStringListW lines;
    std::size_t start = 0;
    bool originFollows = false;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string entry = bytes.substr(start, end - start);
        start = end + 1;
        if (originFollows) {
            originFollows = false;
            continue;
        }
        // Renamed or copied in the index or the work tree: the origin's path comes next.
        if (entry.size() >= 3 && entry[2] == ' ' &&
            (entry[0] == 'R' || entry[0] == 'C' || entry[1] == 'R' || entry[1] == 'C'))
            originFollows = true;
        lines.push_back(FromBytes(entry));
    }
    return lines;
}

} // namespace vdgit
