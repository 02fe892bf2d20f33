// The find-duplicates worker: a search whose scan throws ends, cancelled, with what it threw for the window.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "duplicates/ui/FDScanThread.h"
#include "support/PumpUntil.h"

namespace vdtest {
namespace {

// A server whose listing breaks off with a throw, as a parser fed bytes it cannot read would.
class ThrowingRemote : public RemoteFolderSource {
public:
    bool List(const wxString&, std::vector<Entry>&) override { throw std::out_of_range("listing line 3"); }
    bool Download(const wxString&, bool, wxString&) override { return false; }
    bool FetchFile(const wxString&, wxString&) override { return false; }
};

TEST(FDScanThread, ASearchWhoseScanThrowsEndsCancelledNamingWhy)
{
    wxEvtHandler window;
    vdxDuplicateCriteria criteria;
    criteria.m_sSearchFolderPaths.Add("ftp://127.0.0.1:1/shared/");
    vdxFDScanThread search(&window, criteria, std::make_unique<ThrowingRemote>());
    FDScanBatch last;
    window.Bind(vdxEVTFD_SET_DATA_PTR, [&](wxThreadEvent&) {
        FDScanBatch batch = search.TakeBatch();
        if (batch.bFinished)
            last = std::move(batch);
    });
    search.RunIt();
    ASSERT_TRUE(PumpUntil([&] { return last.bFinished; })) << "the window never heard the search end";
    EXPECT_TRUE(search.Finished());
    EXPECT_TRUE(last.bCancelled);
    EXPECT_EQ(last.sFailure, "std::out_of_range: listing line 3");
}

} // namespace
} // namespace vdtest
