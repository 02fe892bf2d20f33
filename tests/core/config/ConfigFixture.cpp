// A fixture that gives the store a fresh home and temporary folder, and reads INI files back as entries.
#include "ConfigFixture.h"

#include "IniDifferential.h"

#include <wx/fileconf.h>

#include <cstdlib>

namespace vdtest {

namespace {

// Calls itself for each subgroup, with group as the path from the root without a leading slash.
// Entries at the root get their bare name as key, others "group/name".
void Walk(wxFileConfig& config, const wxString& group, std::map<std::string, std::string>& out)
{
    config.SetPath(group.empty() ? wxString("/") : "/" + group);
    wxString name;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(name, cookie); more; more = config.GetNextEntry(name, cookie)) {
        wxString value;
        config.Read(name, &value);
        out[(group.empty() ? name : group + "/" + name).utf8_string()] = value.utf8_string();
    }
    // The names are gathered before going down, because the nested call moves the config's current
    // path, on which the listing of groups depends.
    wxArrayString groups;
    for (bool more = config.GetFirstGroup(name, cookie); more; more = config.GetNextGroup(name, cookie))
        groups.Add(name);
    for (const wxString& sub : groups)
        Walk(config, group.empty() ? sub : group + "/" + sub, out);
}

// The toolkit calls a plain function with no object attached, so the count has to be global. All
// counters share it, and creating another one sets it back to 0.
int g_assertions = 0;

void CountAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++g_assertions;
}

} // namespace

ToolkitAssertionCount::ToolkitAssertionCount() : previous_(wxSetAssertHandler(CountAssertion))
{
    g_assertions = 0;
}

ToolkitAssertionCount::~ToolkitAssertionCount()
{
    wxSetAssertHandler(previous_);
}

int ToolkitAssertionCount::count() const
{
    return g_assertions;
}

std::map<std::string, std::string> IniEntries(const std::string& bytes)
{
    std::map<std::string, std::string> out;
    if (const std::unique_ptr<wxFileConfig> config = ToolkitIni(bytes))
        Walk(*config, "", out);
    return out;
}

// The members are built before this body runs, so the fresh folders exist when the paths are set
// up.
ConfigStoreTest::ConfigStoreTest()
{
    vdConfig::SetupPaths("", "");
}

// Runs before the members are destroyed, so the store still has its folders when it writes its
// files.
ConfigStoreTest::~ConfigStoreTest()
{
    vdConfig::Cleanup();
}

// Pointers to the store taken earlier are dead after this call; go on with the one returned.
vdConfig* ConfigStoreTest::Restart()
{
    vdConfig::Cleanup();
    return vdConfig::Instance();
}

} // namespace vdtest
