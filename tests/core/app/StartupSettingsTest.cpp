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

// Both values are tried because a single pass could be met by a copy that merely starts out with
// the expected value.
TEST_F(StartupSettings, EveryCopyFollowsTheStoredSettingEitherWay)
{
    // Each row pairs the setter of one stored setting with a reader of its copy. The readers
    // compare number-like copies with 0, so any non-zero value counts as on. A new row also needs
    // its copy set to the opposite value further down, or a copy that is never made could go
    // unnoticed.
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
        {"list folders on load", [](vdConfig& c, bool v) { c.SetLoadFileBeforeCompare(v); },
         [](const vd::AppServices& a) { return a.m_bFMSNoCompareOnLoad; }},
        {"first difference after compare", [](vdConfig& c, bool v) { c.SetMoveToFirstDiffAfterCompare(v); },
         [](const vd::AppServices& a) { return a.m_bNavigateAfterStart != 0; }},
        {"next difference after merge", [](vdConfig& c, bool v) { c.SetMoveToNextDiffAfterMerge(v); },
         [](const vd::AppServices& a) { return a.m_bNavigateAfterMerge != 0; }},
        {"merge buttons", [](vdConfig& c, bool v) { c.SetMergeButtonsOnSplitter(v); },
         [](const vd::AppServices& a) { return a.m_textView.m_bShowSplitButtons; }},
        {"merged block marks", [](vdConfig& c, bool v) { c.SetMarkMergedBlocks(v); },
         [](const vd::AppServices& a) { return a.m_bMarkMergedBlocks; }},
        {"change detection", [](vdConfig& c, bool v) { c.SetFileChangeDetection(v); },
         [](const vd::AppServices& a) { return a.m_bDetectFileOnChange != 0; }},
        {"manual folder compare", [](vdConfig& c, bool v) { c.SetManualFolderCompare(v); },
         [](const vd::AppServices& a) { return a.m_bManualFolderCompare; }},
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
        // All the rows are stored before the one restart, so a single start-up has to bring every
        // copy over together.
        for (const auto& row : rows)
            row.store(Config(), value);
        // The mark is set on both passes, whatever the value, because the start has to clear it
        // either way.
        Config().SetDoNotShowAgain(true);
        // What the last run stored, read by a new store as at start-up.
        vdConfig& stored = Restart();
        // A new object for each pass keeps the copies made for false out of the pass for true.
        vd::AppServices app;
        // Start from the opposite, so a copy left alone shows.
        app.m_bBackupCopy = app.m_bSaveResInUnicode = value ? 0 : 1;
        // This copy goes through a setter and a getter, where the others are plain fields. On the
        // pass for true it starts at 0, and only the start-up calls can turn it on.
        app.SetShowProgressCtrl(value ? 0 : 1);
        app.m_textView.m_bManualFileCompare = app.m_bAvoidDownload = !value;
        app.m_textView.m_bShowAdditionalFrame = app.m_textView.m_bUseVSyncScroll = !value;
        app.m_textView.m_bUseHSyncScroll = app.m_textView.m_bUseBSyncScroll = !value;
        app.m_bFMSNoCompareOnLoad = app.m_bMarkMergedBlocks = app.m_bManualFolderCompare = !value;
        app.m_bNavigateAfterStart = app.m_bNavigateAfterMerge = value ? 0 : 1;
        app.m_textView.m_bShowSplitButtons = !value;
        app.m_bDetectFileOnChange = value ? 0 : 1;
        // Both calls come before any check, since the rows mix fields of the application object
        // with fields of its text view. They get the restarted store, not the one the setters
        // wrote to.
        vd::InitGlobalSettings(stored, app);
        vd::InitViewSettings(stored, app);
        for (const auto& row : rows)
            EXPECT_EQ(row.copy(app), value) << row.name << (value ? " on" : " off");
        // The mark is read from the store itself and not from the application object, so clearing
        // a copy would not be enough.
        EXPECT_FALSE(stored.DoNotShowAgain());
    }
}

// These settings are numbers and texts, not switches, so the copy must keep the exact value.
TEST_F(StartupSettings, ValuesAreCopiedAsStored)
{
    Config().SetBackupPath("/backups/here");
    // The five numbers 6, 9, 2, 1 and 4 all differ, so a copy taken from a neighbouring setting
    // shows. Most lie above 1 as well: a 6 passed through a bool would arrive as 1.
    Config().SetShowCRCNSMsg(6);
    Config().SetShowPromptBeforeEncrypt(9);
    Config().SetFTPExplorer(2);
    Config().SetShowFTPLog(1);
    Config().SetUseCRC(4);
    // The bar is part of the value, and the whole text must arrive as one string.
    Config().SetFindHistory("alpha|beta");
    vdConfig& stored = Restart();
    vd::AppServices app;
    // The view settings are not loaded here, so each value checked below has to come from this
    // call alone.
    vd::InitGlobalSettings(stored, app);
    EXPECT_EQ(app.m_sBackupPath, L"/backups/here");
    EXPECT_EQ(app.m_uiShowCRCNSMsg, 6u);
    EXPECT_EQ(app.m_uiShowPromptBeforeEncrypt, 9u);
    EXPECT_EQ(app.m_iFTPExplorer, 2);
    EXPECT_EQ(app.m_iShowFTPLog, 1);
    EXPECT_EQ(app.m_iUseCRC, 4);
    EXPECT_EQ(app.m_strFindHistory, L"alpha|beta");
}

// Formats 0, 1 and 2 each leave one flag on. Format 3 is known as well but leaves none, unlike an
// unknown format, which touches nothing.
TEST_F(StartupSettings, TheOutputFormatChoosesOneReportLayout)
{
    const struct {
        int format;
        int sbs, dic, ofo;
    } rows[] = {
        {0, 1, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1}, {3, 0, 0, 0},
        // An unknown format leaves the flags as they were.
        {7, 1, 1, 1},
    };
    for (const auto& row : rows) {
        // The flags must not carry over from the row before, because the result for format 7 is
        // simply what they were at the start.
        vd::AppServices app;
        // All three flags start on, so choosing a layout must also clear the others: format 1 has
        // to turn 1, 1, 1 into 0, 1, 0.
        app.m_bSBSResult = app.m_bDICResult = app.m_bOFOResult = 1;
        Config().SetOutputFormat(row.format);
        // There is no restart here: the format is read back from the same store it was just set
        // in.
        vd::InitGlobalSettings(Config(), app);
        EXPECT_EQ(app.m_bSBSResult, row.sbs) << "format " << row.format;
        EXPECT_EQ(app.m_bDICResult, row.dic) << "format " << row.format;
        EXPECT_EQ(app.m_bOFOResult, row.ofo) << "format " << row.format;
    }
}

} // namespace
} // namespace vdtest
