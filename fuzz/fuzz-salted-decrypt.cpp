// Fuzzes reading password-protected containers: any bytes and password either decrypt or are refused,
// and a refusal leaves the caller's text untouched.
#include "FuzzSupport.h"

#include "foundation/security/SaltedDecrypt.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string password = in.ConsumeRandomLengthString(32);
    const std::vector<unsigned char> message = in.ConsumeRemainingBytes<unsigned char>();
    // Exactly the message's bytes on the heap, so a read past them is caught.
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[message.size()]);
    std::copy(message.begin(), message.end(), bytes.get());

    const wxString untouched = "untouched";
    wxString plain = untouched;
    const bool ok = korta::DecryptMessage(bytes.get(), static_cast<std::uint32_t>(message.size()), password.c_str(),
                                          plain);
    if (!ok)
        VDFUZZ_CHECK(plain == untouched);
    // Only the container form can decrypt: the marker, a salt and whole cipher blocks.
    if (ok)
        VDFUZZ_CHECK(message.size() >= 32 && message.size() % 16 == 0);
    return 0;
}
