// A fixture giving the configuration store a fresh home and temporary folder for each test.
#pragma once

#include <gtest/gtest.h>

#include "config/Config.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {

class ConfigHome : public testing::Test {
protected:
    ConfigHome()
        : homeEnv_("HOME", home_.path().string()), tmpEnv_("TMPDIR", tmp_.path().string()), rootEnv_("VDXROOT", {})
    {
        vdConfig::SetupPaths("", "");
    }
    ~ConfigHome() override { vdConfig::Cleanup(); }

    vdConfig& Config() { return *vdConfig::Instance(); }
    // Writes the store's files and reads them back into a new store.
    vdConfig& Restart()
    {
        vdConfig::Cleanup();
        return *vdConfig::Instance();
    }

    TempDir home_;
    TempDir tmp_;
    ScopedEnv homeEnv_;
    ScopedEnv tmpEnv_;
    ScopedEnv rootEnv_;
};

} // namespace vdtest
