// A fixture that gives the store a fresh home and temporary folder, and reads INI files back as entries.
#pragma once

#include "config/Config.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace vdtest {

// Every entry of an INI text as "group/key" -> value, read the way the store reads it.
std::map<std::string, std::string> IniEntries(const std::string& bytes);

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
