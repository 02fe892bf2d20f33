// Fuzzes reading a stored session (its settings string) into a session record: any text reads into some
// session, and what the record writes back settles at once (a second read and write gives the same string),
// or a saved session would change each time it is opened and saved.
#include "FuzzSupport.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"
#include "session/SessionSettings.h"

#include <wx/log.h>

#include <array>
#include <string>

namespace {

// The frame side of a stored session: what the reader hands to the frame, handed back to the writer.
class KeptFrame : public vdSessionFrameLink {
public:
    vdSessionDetails* GetSessionDetails() override { return details; }
    void SetObjectFile(int slot, const std::wstring& text) override
    {
        if (slot >= 1 && slot <= 3)
            objectFiles[static_cast<std::size_t>(slot - 1)] = text;
    }
    void SetColumnsData(int slot, const std::wstring& text) override
    {
        if (slot >= 1 && slot <= 3)
            columnsData[static_cast<std::size_t>(slot - 1)] = text;
    }
    bool IsInProgress() const override { return false; }

    vdSessionDetails* details = nullptr;
    std::array<std::wstring, 3> objectFiles;
    std::array<std::wstring, 3> columnsData;
};

// Reads the string into a new record of its own type and writes the record as its frame would.
std::wstring ReadAndWrite(const std::wstring& stored)
{
    const int type = vdSessionDetails::GetSessionType(stored, nullptr);
    KeptFrame frame;
    vdSessionDetails details(korta_util::IsCompareMode(type) ? type : VD_MODE_TEXT, &frame);
    frame.details = &details;
    details.StringToSession(stored, -1);
    std::wstring uuid = details.GetSessionUUID();
    stSessionSettingsSource source;
    source.pFrameUUID = &uuid;
    source.paneFiles = {details.GetFirstObject(), details.GetSecondObject(), details.GetThirdObject()};
    source.columnsData = frame.columnsData;
    source.iShowMode = details.GetTextShowMode();
    return GetSessionSettings(&details, source);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    vdfuzz::InitSettingsStore("session-string");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring stored = vdfuzz::TextOf(std::string(reinterpret_cast<const char*>(data), size)).ToStdWstring();
    const wxLogNull quiet;
    const std::wstring written = ReadAndWrite(stored);
    if (written.empty())
        return 0;
    VDFUZZ_CHECK(ReadAndWrite(written) == written);
    return 0;
}
