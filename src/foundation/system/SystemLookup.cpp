// Finding things on the local system: `which`, programs and installed locales.
#include "foundation/system/SystemLookup.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>

#include "foundation/paths/NativePath.h"
#include "foundation/system/ProcessLaunch.h"

namespace korta {

namespace {

wxArrayString Candidates(const char* name)
{
    wxArrayString list;
    for (const char* folder : {"/bin/", "/usr/bin/", "/usr/local/bin/", "/opt/bin/"})
        list.Add(wxString(folder) + name);
    return list;
}

// Runs the program with its arguments, without a shell, and returns its standard output's lines.
wxArrayString RunForLines(const wxString& program, std::initializer_list<wxString> arguments)
{
    wxArrayString argv, output, error;
    argv.Add(program);
    for (const wxString& a : arguments)
        argv.Add(a);
    korta_util::RunAndCapture(argv, output, &error, nullptr);
    return output;
}

} // namespace

wxArrayString RunWhich(const wxString& sWhich, const wxString& file)
{
    // "--": a name starting with "-" would be read as an option, and the usage text printed on
    // standard output taken for a path.
    return RunForLines(sWhich, {"--", file});
}

wxString FindFileInArray(const wxArrayString& files)
{
    for (const wxString& f : files) {
        struct stat st {};
        if (::stat(korta_util::PathToNative(f).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            return f;
    }
    return wxString();
}

wxString GetWhich() { return FindFileInArray(Candidates("which")); }

wxString ProgramOnPath(const wxString& name)
{
    // The launch's own search of a missing PATH.
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/bin:/usr/bin";
    const std::string native = korta_util::PathToNative(name);
    std::size_t begin = 0;
    while (begin <= folders.size()) {
        std::size_t end = folders.find(':', begin);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(begin, end - begin);
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + native;
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return wxString::FromUTF8(candidate);
        begin = end + 1;
    }
    return wxString();
}

bool IsSameFile(const wxString& a, const wxString& b)
{
    struct stat sa {}, sb {};
    return !a.empty() && !b.empty() && ::stat(korta_util::PathToNative(a).c_str(), &sa) == 0 &&
           ::stat(korta_util::PathToNative(b).c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

wxString Which(const wxString& file)
{
    const wxString which = GetWhich();
    if (which.empty())
        return wxString();
    const wxArrayString lines = RunWhich(which, file);
    return lines.empty() ? wxString() : lines[0];
}

void GetInstalledLocales(wxArrayString& locales)
{
    locales.clear();
    wxString program = FindFileInArray(Candidates("locale"));
    if (program.empty())
        program = Which("locale");
    if (!program.empty())
        locales = RunForLines(program, {"-a"});
    if (locales.empty())
        locales.Add("C");
}

} // namespace korta
