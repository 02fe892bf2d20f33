// Finding things on the local system: `which`, programs and installed locales.
#include "foundation/system/SystemLookup.h"

#include <initializer_list>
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
