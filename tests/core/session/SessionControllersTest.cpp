// The session record's mode controllers: made once on the frame's side, selected by mode, freed with the record.
#include <gtest/gtest.h>

#include <set>

#include "FakeFrameLink.h"
#include "InertTextController.h"
#include "foundation/compare/CompareMode.h"
#include "support/ConfigHome.h"
#include "table/TableMode.h"

namespace {

// Text controllers that keep count of themselves and say which kind they were made as.
class CountedText : public InertTextController {
public:
    CountedText(std::set<const CountedText*>& alive, int threeWay) : m_alive(alive), threeWay(threeWay)
    {
        m_alive.insert(this);
    }
    ~CountedText() override { m_alive.erase(this); }

    std::set<const CountedText*>& m_alive;
    const int threeWay;
};

class ControllerFrame : public FakeFrameLink {
public:
    std::unique_ptr<vdTextCompareTarget> CreateTextModes(int bThreeWay) override
    {
        ++made;
        return std::make_unique<CountedText>(alive, bThreeWay);
    }
    std::set<const CountedText*> alive;
    int made = 0;
};

int KindOf(const vdTextCompareTarget* p) { return static_cast<const CountedText*>(p)->threeWay; }

using SessionControllers = vdtest::ConfigHome;

TEST_F(SessionControllers, TextControllersAreMadeOnceAndSelectedByMode)
{
    ControllerFrame frame;
    vdSessionDetails d(VD_MODE_TEXT_3WAY, &frame);
    EXPECT_EQ(d.GetTMSGitMode(), nullptr) << "no controller before the frame asks for one";

    d.InitTextModes();
    d.InitTextModes();
    ASSERT_EQ(frame.made, 2);
    ASSERT_NE(d.GetTextMode(), nullptr);
    ASSERT_NE(d.GetText3Mode(), nullptr);
    EXPECT_EQ(KindOf(d.GetTextMode()), 0);
    EXPECT_EQ(KindOf(d.GetText3Mode()), 1);
    EXPECT_EQ(d.GetTMSGitMode(), d.GetTextMode()) << "the current text controller starts as the two-way one";

    d.SetCurrentTextMode(d.GetText3Mode());
    EXPECT_EQ(d.GetTMSGitMode(), d.GetText3Mode());
    CountedText stranger(frame.alive, 0);
    d.SetCurrentTextMode(&stranger);
    EXPECT_EQ(d.GetCurrentTextMode(), d.GetText3Mode()) << "a controller the record does not own is refused";

    // Git sessions have a controller of their own; other modes have no text controller at all.
    d.SetCompareMode(VD_MODE_GIT);
    EXPECT_EQ(d.GetTMSGitMode(), nullptr);
    d.InitGitMode();
    ASSERT_NE(d.GetGitMode(), nullptr);
    EXPECT_EQ(d.GetTMSGitMode(), d.GetGitMode());
    for (int mode : {VD_MODE_FOLDER, VD_MODE_BINARY_FAST, VD_MODE_TABLE, VD_MODE_FOLDER_SYNC}) {
        d.SetCompareMode(mode);
        EXPECT_EQ(d.GetTMSGitMode(), nullptr) << mode;
    }
}

TEST_F(SessionControllers, FolderSelectorAnswersOnlyForFolderModes)
{
    ControllerFrame frame;
    const vdSessionDetails d(VD_MODE_FOLDER_SYNC, &frame);
    auto* const untouched = reinterpret_cast<CDirResultNew*>(&frame);
    struct Case {
        int mode;
        bool fillsResult;
    };
    for (const Case c : {Case{VD_MODE_FOLDER, true}, Case{VD_MODE_FOLDER_3WAY, true}, Case{VD_MODE_FOLDER_SYNC, true},
                         Case{VD_MODE_TEXT, false}, Case{VD_MODE_BINARY_FAST, false}, Case{VD_MODE_GIT, false},
                         Case{-1, true}}) {
        CDirResultNew* res = untouched;
        EXPECT_EQ(d.GetDSModes(c.mode, &res), nullptr) << "this frame makes no folder controller";
        EXPECT_EQ(res == untouched, !c.fillsResult) << c.mode;
    }
    EXPECT_EQ(d.GetDSModes(-1), nullptr);
}

TEST_F(SessionControllers, RecordFreesEveryControllerItMade)
{
    ControllerFrame frame;
    {
        vdSessionDetails d(VD_MODE_TEXT, &frame);
        d.InitTextModes();
        d.InitGitMode();
        d.InitTableMode();
        ASSERT_NE(d.GetTableMode(), nullptr);
        EXPECT_EQ(frame.alive.size(), 3u);
    }
    EXPECT_TRUE(frame.alive.empty());

    // Freed ahead of the record, the controllers go while the record still answers; the record then
    // frees nothing twice.
    vdSessionDetails d(VD_MODE_GIT, &frame);
    d.InitGitMode();
    d.InitTextModes();
    d.DeleteControllers();
    EXPECT_TRUE(frame.alive.empty());
    EXPECT_EQ(d.GetTMSGitMode(), nullptr);
    EXPECT_EQ(d.GetCurrentTextMode(), nullptr);
}

TEST_F(SessionControllers, WithoutAFrameNoControllerIsMade)
{
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    d.InitTextModes();
    d.InitGitMode();
    d.InitBinModes();
    d.InitDirModes();
    d.InitSyncModes();
    EXPECT_EQ(d.GetTMSGitMode(), nullptr);
    EXPECT_EQ(d.GetBinModes(), nullptr);
    EXPECT_EQ(d.GetDirModes(), nullptr);
    EXPECT_EQ(d.GetSyncModes(), nullptr);
}

} // namespace
