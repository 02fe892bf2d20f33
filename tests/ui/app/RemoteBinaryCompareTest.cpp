// Binary sessions of a file on real FTP and SFTP servers against a local file: fast and smart compares give what
// the same compare of the local file against a local copy of the server's bytes gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RemoteSessionPageFixture.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "engines/BinaryResultWrapper.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "support/PumpUntil.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

class RemoteBinaryCompare : public RemoteSessionPageTest {
protected:
    RemoteBinaryCompare() : RemoteSessionPageTest("binary") {}
    vdMDIChildFrame* Frame() const
    {
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        return page ? page->GetSessionFrame() : nullptr;
    }
    vdBinaryView* View() const { return Frame() ? Frame()->GetView<vdBinaryView>() : nullptr; }
    // The session of the two names by the command line's switch, once its compare ended and both views have rows.
    bool Open(const std::string& sw, const std::string& left, const std::string& right)
    {
        StartFrame();
        return RunCommandLine({sw, left, right}) && PumpUntil([this] {
                   return View() && !View()->IsRunning() && View()->Pane(1)->m_lItemCount > 0 &&
                          View()->Pane(2)->m_lItemCount > 0;
               });
    }
    // What the compare found: same or not, the counts it told, the first difference it went to, and every row
    // of both views as the result lays them out (gaps where one side has bytes the other lacks).
    std::string Result() const
    {
        const vdSessionDetails* d = Frame()->GetSessionDetails();
        std::string out = d->m_bSame ? "same" : "differ";
        out += " | " + wxString(Frame()->TextState().m_sStatistics).utf8_string();
        long long pos = -1, end = -1;
        View()->GetNavigatedBlock(0, pos, end);
        out += " | first " + std::to_string(pos) + "-" + std::to_string(end);
        vdxBinaryResultWrapper* rows = d->GetBinaryResultWrapper();
        for (unsigned char side = 0; side < 2 && rows; ++side)
            for (std::int64_t row = 0; row < View()->Pane(side + 1)->m_lItemCount; ++row)
                out += "\n" + wxString(rows->GetHexString(row, side)).utf8_string();
        return out;
    }

};

TEST_P(RemoteBinaryCompare, ARemoteFileComparesWithALocalFileAsItsLocalCopyWould)
{
    static const char kBytes[] = "\x00\x01\xff\xfe\r\n\x7f\x80 abc\x00\x00\xe9\xe9"
                                 "0123456789abcdef-tail";
    const std::string local(kBytes, sizeof kBytes - 1);
    std::string other = local;
    other[5] = '\x42';
    other.insert(20, "\x10\x11\x12");
    const std::pair<const char*, std::string> files[] = {{"same.bin", local}, {"other.bin", other}};
    for (const char* sw : {"-p", "-x"}) {
        for (const auto& [name, bytes] : files) {
            SCOPED_TRACE(std::string(sw) + " " + name);
            remote_->Write(name, bytes);
            const std::string mine = Write(std::string("local-") + name, local);
            ASSERT_TRUE(Open(sw, mine, Write(std::string("copy-") + name, bytes)));
            const std::string locally = Result();
            EXPECT_EQ(locally.rfind("same", 0) == 0, bytes == local) << locally;
            DestroyFrame();

            ASSERT_TRUE(Open(sw, mine, remote_->Url(name)));
            const vdSessionDetails* d = Frame()->GetSessionDetails();
            EXPECT_TRUE(fs::exists(d->m_stFTPData[1]._sLocalFTPDir)) << "compared through a local copy";
            EXPECT_EQ(Result(), locally);
            DestroyFrame();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteBinaryCompare, LoopbackServerCases(), ServerCaseName);

} // namespace
} // namespace vdtest
