// The application's copies of stored settings at start-up: each copy follows what the last run stored, both
// ways, and the last run's "do not show again" mark does not survive the start.
#include <gtest/gtest.h>

#include <functional>

#include "app/StartupSettings.h"
#include "foundation/services/AppServices.h"
#include "support/ConfigHome.h"

namespace vdtest {
namespace {

class StartupSettings : public ConfigHome {};

TEST_F(StartupSettings, EveryCopyFollowsTheStoredSettingEitherWay)
{
    const struct {
        const char* name;
        std::function<void(vdConfig&, bool)> store;
        std::function<bool(const vd::AppServices&)> copy;
    } rows[] = {
        {"backup copy", [](vdConfig& c, bool v) { c.SetCreateBackupCopy(v); },
         [](const vd::AppServices& a) { return a.m_bBackupCopy != 0; }},
        {"result in Unicode", [](vdConfig& c, bool v) { c.SetBackupSaveResultInUnicode(v); },
         [](const vd::AppServices& a) { return a.m_bSaveResInUnicode != 0; }},
        {"progress gauge", [](vdConfig& c, bool v) { c.SetShowProgress(v); },
         [](const vd::AppServices& a) { return a.ShowProgressCtrl() != 0; }},
        {"manual file compare", [](vdConfig& c, bool v) { c.SetManualFileCompare(v); },
         [](const vd::AppServices& a) { return a.m_textView.m_bManualFileCompare; }},
        {"avoid download", [](vdConfig& c, bool v) { c.SetAvoidDownload(v); },
         [](const vd::AppServices& a) { return a.m_bAvoidDownload; }},
        {"active-line lists", [](vdConfig& c, bool v) { c.SetShowActiveLineWindow(v); },
         [](const vd::AppServices& a) { return a.m_textView.m_bShowAdditionalFrame; }},
        {"vertical scroll sync", [](vdConfig& c, bool v) { c.SetVerticalScrollSync(v); },
         [](const vd::AppServices& a) { return a.m_textView.m_bUseVSyncScroll; }},
        {"horizontal scroll sync", [](vdConfig& c, bool v) { c.SetHorizontalScrollSync(v); },
         [](const vd::AppServices& a) { return a.m_textView.m_bUseHSyncScroll; }},
        {"bottom scroll sync", [](vdConfig& c, bool v) { c.SetBottomScrollSync(v); },
         [](const vd::AppServices& a) { return a.m_textView.m_bUseBSyncScroll; }},
    };
    for (const bool value : {false, true}) {
        for (const auto& row : rows)
            row.store(Config(), value);
        Config().SetDoNotShowAgain(true);
        // What the last run stored, read by a new store as at start-up.
        vdConfig& stored = Restart();
        vd::AppServices app;
        // Start from the opposite, so a copy left alone shows.
        app.m_bBackupCopy = app.m_bSaveResInUnicode = value ? 0 : 1;
        app.SetShowProgressCtrl(value ? 0 : 1);
        app.m_textView.m_bManualFileCompare = app.m_bAvoidDownload = !value;
        app.m_textView.m_bShowAdditionalFrame = app.m_textView.m_bUseVSyncScroll = !value;
        app.m_textView.m_bUseHSyncScroll = app.m_textView.m_bUseBSyncScroll = !value;
        vd::InitGlobalSettings(stored, app);
        vd::InitViewSettings(stored, app);
        for (const auto& row : rows)
            EXPECT_EQ(row.copy(app), value) << row.name << (value ? " on" : " off");
        EXPECT_FALSE(stored.DoNotShowAgain());
    }
}

} // namespace
} // namespace vdtest
