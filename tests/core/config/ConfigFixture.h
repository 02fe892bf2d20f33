// A fixture that gives the store a fresh home and temporary folder, and reads INI files back as entries.
#pragma once

#include "config/Config.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

#include <map>
#include <optional>
#include <string>

// Reaches the store's private single-entry access.
class vdConfigTestPeer {
public:
    static wxString Get(vdConfig& c, const char* section, const char* key, bool vol)
    {
        return c.GetString(section, key, "absent", vol);
    }
    static bool Write(vdConfig& c, const char* section, const char* key, const wxString& value, bool vol)
    {
        return c.WriteString(section, key, value, vol);
    }
    static bool Delete(vdConfig& c, const char* section, const char* key, bool vol)
    {
        return c.DeleteString(section, key, vol);
    }
    static void Keys(vdConfig& c, const char* section, vdxStringList& keys, bool vol)
    {
        c.GetGroupKeys(section, keys, vol);
    }
};

namespace vdtest {

// Every entry of an INI text as "group/key" -> value, read the way the store reads it.
std::map<std::string, std::string> IniEntries(const std::string& bytes);

// Counts the toolkit's failed assertions while it lives, in place of the handler installed before.
class ToolkitAssertionCount {
public:
    ToolkitAssertionCount();
    ~ToolkitAssertionCount();
    ToolkitAssertionCount(const ToolkitAssertionCount&) = delete;
    ToolkitAssertionCount& operator=(const ToolkitAssertionCount&) = delete;
    int count() const;

private:
    wxAssertHandler_t previous_;
};

// HOME and TMPDIR point into fresh folders, VDXROOT is unset, and the paths are set up; the store is
// destroyed (writing its files) at the end of each test.
class ConfigStoreTest : public testing::Test {
protected:
    ConfigStoreTest();
    ~ConfigStoreTest() override;

    std::filesystem::path UserFolder() const { return home_.path() / ".korta" / "vdx"; }
    std::filesystem::path MainFile() const { return UserFolder() / "vdx.conf"; }
    std::filesystem::path VolatileFile() const { return UserFolder() / "vdx.conf_vol"; }
    std::map<std::string, std::string> MainEntries() const { return IniEntries(readBytes(MainFile())); }
    std::map<std::string, std::string> VolatileEntries() const { return IniEntries(readBytes(VolatileFile())); }
    // Destroys the store (writing both files) and creates it again from them.
    vdConfig* Restart();

    TempHome place_;
    const TempDir& home_ = place_.home();
    const TempDir& tmp_ = place_.tmp();
};

} // namespace vdtest
