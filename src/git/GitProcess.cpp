// Running git or a tool beside it through the program's one launcher, with the environment a git run is given.
#include "git/GitProcess.h"

#include "foundation/system/OwnEnvironment.h"

namespace vdgit {

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& folder, const EnvOverrides& env,
                         const std::vector<std::string>& removed)
{
    return korta_util::RunAndCaptureBytes(argv, folder, vd::ChildEnvironment(env, removed));
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace vdgit
