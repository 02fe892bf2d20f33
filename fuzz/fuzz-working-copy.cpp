// Fuzzes the working-copy loader: any bytes, read as UTF-8, UTF-16 or any code page of the encoding
// table and handed out in blocks of any size, become a line table of well-formed UTF-8 lines; UTF-8
// input comes back byte for byte.
#include "FuzzSupport.h"

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/Utf8Codec.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"
#include "model/Utf8WorkingCopy.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// A two-way text session without a window.
class FuzzSession : public vd::TextSessionContext {
public:
    FuzzSession() : m_wrapper(this, 0) { m_wrapper.SetFST(1, 1, 0); }
    int GetCompareMode() const override { return 3; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}
    CTextResultWrapper* GetTextResultWrapper() const override
    {
        return const_cast<CText3ModeResultWrapper*>(&m_wrapper);
    }
    CText3ModeResultWrapper& Wrapper() { return m_wrapper; }

private:
    CText3ModeResultWrapper m_wrapper;
};

constexpr int kUtf8 = 2; // the loader's conversion type for UTF-8

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    stSourceEncoding enc;
    enc.iConversionType = in.ConsumeIntegralInRange(1, 6);
    enc.codePage = in.ConsumeIntegralInRange<unsigned>(0, kEncodingIdCount);
    enc.iLTType = in.ConsumeIntegralInRange(0, 3);
    const bool removeFormFeeds = in.ConsumeBool();
    const std::size_t block = in.ConsumeIntegralInRange<std::size_t>(0, 64);
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    FuzzSession session;
    MemoryByteSource source(bytes.data(), bytes.size(), block);
    stLineEndCounts counts;
    const int result = session.Wrapper().LoadWorkingCopy(0, source, enc, removeFormFeeds, &counts);
    VDFUZZ_CHECK(result == 0 || result == -1);
    if (result != 0 || bytes.empty())
        return 0;

    std::string joined;
    std::size_t lines = 0;
    LineTableItem* head = session.Wrapper().GetLineTableNew(0, 0);
    for (LineTableItem* p = head ? head->pNext : nullptr; p; p = p->pNext) {
        const std::string line(p->psLine, p->dwLineLength);
        VDFUZZ_CHECK(p->psLine[p->dwLineLength] == '\0');
        joined += line;
        ++lines;
    }
    VDFUZZ_CHECK(lines == session.Wrapper().GetRealCount(0));
    VDFUZZ_CHECK(counts.crlf + counts.cr + counts.lf < lines);

    if (enc.iConversionType == kUtf8) {
        if (!removeFormFeeds) {
            const bool marked = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
            VDFUZZ_CHECK(joined == (marked ? bytes.substr(3) : bytes));
        }
        return 0;
    }
    // Decoded text (UTF-16, code pages) is always well-formed UTF-8.
    std::wstring decoded;
    VDFUZZ_CHECK(vd::DecodeUtf8Strict(joined, decoded));
    return 0;
}
