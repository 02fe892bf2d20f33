// The fake frame's construction and the compare worker body of the controller's tests.
#include "TextFrameFixture.h"

#include "foundation/files/TextFile.h"
#include "foundation/threads/Thread.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"

namespace vdtest {

// Only the mode and the session record are always set up; which fake windows exist depends on both
// arguments.
FakeTextFrame::FakeTextFrame(int mode, bool withWindows) : m_mode(mode), record(mode, this)
{
    // Without windows the maps stay empty: GetList, GetScrollBar and the other lookups return
    // null, while L() and Bar() throw, as they use at().
    if (!withWindows)
        return;
    for (vd::TextList l : {vd::TextList::Pane1, vd::TextList::Pane2, vd::TextList::BottomTop,
                           vd::TextList::BottomBottom, vd::TextList::MapLeft})
        lists[l] = std::make_unique<FakeList>();
    if (mode == VD_MODE_TEXT_3WAY)
        for (vd::TextList l : {vd::TextList::Pane3, vd::TextList::MapRight})
            lists[l] = std::make_unique<FakeList>();
    for (int b = 1; b <= (mode == VD_MODE_TEXT_3WAY ? 4 : 4); ++b)
        bars[b] = std::make_unique<FakeBar>();
    // A two-way frame keeps bars 1, 2 and 4, so GetScrollBar(3) returns null there.
    if (mode != VD_MODE_TEXT_3WAY)
        bars.erase(3);
    scaleLeft = std::make_unique<FakeScaleMap>();
    if (mode == VD_MODE_TEXT_3WAY)
        scaleRight = std::make_unique<FakeScaleMap>();
    for (int p = 1; p <= 3; ++p)
        paneFrames[p] = std::make_unique<FakePaneFrame>();
    relPanes[1] = std::make_unique<FakeRelPane>();
    relPanes[2] = std::make_unique<FakeRelPane>();
}

FakeTextFrame::~FakeTextFrame() = default;

namespace {

int CompareBody(void* p)
{
    // Takes ownership of the parameters, so they are freed on every way out.
    std::unique_ptr<stCompareParams> params(static_cast<stCompareParams*>(p));
    // The session has to be a FakeTextFrame with its controller already set, since both are used
    // unchecked from here on.
    auto* frame = dynamic_cast<FakeTextFrame*>(params->pSession);
    CTextModes& tm = *frame->controller;
    int ok = tm.PrepareCompareData(false);
    CMainTextWrapper& mtw = *tm.GetMTW();
    CTextFile* files[3] = {params->pF1, params->pF2, params->pF3};
    const bool threeWay = tm.Is3Way();
    // Tables 0 and 1 form the first pair, 2 and 3 the second. The third file (i = 2) therefore
    // goes to table 3, and table 2 is left for the middle file's second copy.
    const unsigned char tables[3] = {0, 1, 3};
    for (int i = 0; i < (threeWay ? 3 : 2) && ok; ++i) {
        CTextFile* file = files[i];
        if (!file)
            continue;
        unsigned char table = tables[i];
        file->m_btFileNum = table;
        auto* w = static_cast<CText3ModeResultWrapper*>(mtw.GetTextData(table, false, false));
        // A table already holding its file (merged or edited since) is compared as it stands.
        auto convert = [&](unsigned char t) {
            return mtw.GetConvertToUTF8(t, false) == 0 ||
                   w->UTF8_Convertor(t, file, false, false, false, false, false, nullptr, false) == 0;
        };
        ok = w && convert(tables[i]);
        if (ok && threeWay && i == 1) // the middle file serves both pairs
            ok = convert(2);
    }
    int error = 0;
    if (ok) {
        // As the compare job does: a pair without a line on either side has no blocks, whatever it had before.
        auto compare = [&](unsigned char left, unsigned char right, CResult* result) {
            // A result other than 1 empties this pair's blocks but leaves ok alone, so the view
            // set-up below still runs.
            if (mtw.Compare(left, right, result, &error, 0, nullptr, false, 0) != 1)
                result->Clear(true, false);
        };
        compare(0, 1, tm.GetResult12());
        if (threeWay)
            compare(2, 3, tm.GetResult23());
        mtw.Init(tm.GetResult12(), tm.GetResult23(), files[0], files[1], files[2], false, false);
        // Comes last because the set-up shows the results filled above. The test's thread has to
        // be in RunUntilCompared to carry out its part.
        tm.InitAll(true, params->bNoCompareOnLoad != 0, nullptr, false, params->iCompareMode, false, false, false);
    }
    return ok ? 1 : 0;
}

// Only reads the pointer; CompareBody frees the parameters, so this must be called before that.
vd::SessionContext* SessionOf(void* p) { return static_cast<stCompareParams*>(p)->pSession; }

} // namespace

void InstallTestCompareBody() { vd::SetThreadBody(1, CompareBody, SessionOf); }

} // namespace vdtest
