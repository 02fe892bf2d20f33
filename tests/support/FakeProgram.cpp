// Stand-in programs for launch tests: a script that records the arguments it was given.
#include "support/FakeProgram.h"

#include <fstream>
#include <sys/stat.h>

#include "support/TempDir.h"

namespace vdtest {

std::filesystem::path WriteFakeProgram(const std::filesystem::path& folder, const std::string& name, int exitCode,
                                       const std::string& extraShell)
{
    const std::filesystem::path script = folder / name;
    const std::string record = (folder / (name + ".argv")).string();
    std::ofstream out(script, std::ios::binary | std::ios::trunc);
    // Written under a temporary name and renamed, so a reader never sees half a record.
    out << "#!/bin/sh\n"
        << "rec='" << record << "'\n"
        << ": > \"$rec.part\"\n"
        << "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$rec.part\"; done\n"
        << "mv \"$rec.part\" \"$rec\"\n"
        << "for a in \"$@\"; do printf 'out:%s\\n' \"$a\"; done\n"
        << "echo err >&2\n"
        << extraShell << "\n"
        << "exit " << exitCode << "\n";
    out.close();
    ::chmod(script.c_str(), 0755);
    return script;
}

std::optional<std::vector<std::string>> RecordedArgs(const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path record = folder / (name + ".argv");
    if (!std::filesystem::exists(record))
        return std::nullopt;
    const std::string bytes = readBytes(record);
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t zero = bytes.find('\0'); zero != std::string::npos; zero = bytes.find('\0', start)) {
        args.push_back(bytes.substr(start, zero - start));
        start = zero + 1;
    }
    return args;
}

} // namespace vdtest
