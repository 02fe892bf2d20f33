// Fuzzes bringing paths from the command line, address fields and drops into one form: the fixed buffer
// is never overrun and stays terminated, normalising twice changes nothing, and dropped text gives paths
// without zero characters.
#include "FuzzSupport.h"

#include "foundation/paths/InputPaths.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

// The size the fixed-buffer callers use.
constexpr int kBuffer = 4096;

struct Normalised {
    int result = 0;
    int empty = 0, web = 0, remote = 0;
    std::wstring path;
};

Normalised Normalise(const std::wstring& text, int fromSession)
{
    // Exactly the buffer's size on the heap, so a write past it is caught.
    std::unique_ptr<wxChar[]> buffer(new wxChar[kBuffer]);
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kBuffer - 1));
    std::wmemcpy(buffer.get(), text.data(), n);
    buffer[n] = 0;
    Normalised out;
    out.result = korta_util::TestForFullPathW(buffer.get(), out.empty, out.web, out.remote, kBuffer, fromSession);
    VDFUZZ_CHECK(std::wmemchr(buffer.get(), 0, kBuffer) != nullptr);
    out.path = buffer.get();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int fromSession = in.ConsumeBool() ? 1 : 0;
    const wxString text = vdfuzz::TextOf(in.ConsumeRemainingBytesAsString());
    const std::wstring wide = text.ToStdWstring();

    const Normalised once = Normalise(wide, fromSession);
    if (once.result == 0 && !once.empty) {
        const Normalised twice = Normalise(once.path, fromSession);
        VDFUZZ_CHECK(twice.path == once.path);
    }
    const wxString full = korta_util::TestForFullPath(text);
    VDFUZZ_CHECK(korta_util::TestForFullPath(full) == full);

    const wxArrayString paths = korta_util::DroppedPaths(text);
    // A name may hold an escaped line break, never a zero: the system would read a shorter path.
    for (const wxString& path : paths)
        VDFUZZ_CHECK(path.Find(wxUniChar(0)) == wxNOT_FOUND);
    wxString dropped = text;
    korta_util::NormalizeDroppedPath(dropped);
    VDFUZZ_CHECK(dropped == (paths.empty() ? wxString() : paths[0]));
    return 0;
}
