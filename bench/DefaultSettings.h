// A configuration store of default settings in a private folder, for benchmark tools that read settings.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "config/Config.h"

// A configuration store made in a private folder, as on a first run: every setting the detection reads
// is the store's default, never the settings of whoever runs the tool. The folder goes at the end.
class DefaultSettings {
public:
    DefaultSettings()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vd-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return;
        folder_ = pattern;
        ::setenv("HOME", folder_.c_str(), 1);
        ::setenv("TMPDIR", folder_.c_str(), 1);
        ::unsetenv("VDXROOT");
        vdConfig::SetupPaths("", "");
        vdConfig::Instance();
    }
    ~DefaultSettings()
    {
        if (folder_.empty())
            return;
        vdConfig::Cleanup();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    DefaultSettings(const DefaultSettings&) = delete;
    DefaultSettings& operator=(const DefaultSettings&) = delete;

    bool Ready() const { return !folder_.empty(); }

private:
    std::string folder_;
};

