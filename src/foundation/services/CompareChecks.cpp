// Guards of compare code, rule-id and sync tests, file-to-frame mapping, silent trace hooks and test logs.
#include "foundation/services/CompareChecks.h"

#include <cstdio>

#include <wx/file.h>
#include <wx/time.h>

#include "foundation/services/AppServices.h"

namespace korta_util {
namespace {

constexpr unsigned char kLastFileNum = 3;
constexpr unsigned char kLastDefaultRulesId = 5;
constexpr unsigned char kSyncSides = 0x01 | 0x02;
// These bits veto: one of them is enough to refuse a sync, whichever side bits are set.
constexpr unsigned char kSyncBlockers = 0x04 | 0x10;
constexpr const wchar_t* kTestLogFile = L"VDX_Test.txt";
constexpr const wchar_t* kTimingLogFile = L"VDX_TimeTest.txt";

} // namespace

bool IsValidFileNum(unsigned char ucFileNum)
{
    return ucFileNum <= kLastFileNum;
}

bool IsValidFrameNum(unsigned char ucFrameNum, bool bZeroBased)
{
    return bZeroBased ? ucFrameNum <= 2 : (ucFrameNum >= 1 && ucFrameNum <= 3);
}

bool IsValidTableNum(unsigned char ucTableNum)
{
    return ucTableNum <= 1;
}

bool IsValidPWCSZ(const wchar_t* pwcszPath)
{
    return pwcszPath && *pwcszPath;
}

bool IsValidPCSZ(const char* pcszPath)
{
    return pcszPath && *pcszPath;
}

bool IsValidGUI(bool bTestFrame)
{
    // The services are checked first because the frame mark lives in them; the mark is only read,
    // so no window is touched here.
    const vd::AppServices* services = vd::GetAppServices();
    if (!services)
        return false;
    return !bTestFrame || services->m_bHasMainWindow.load();
}

bool IsValidFlag(const unsigned long long& ullFlags, const unsigned long long& ullFlagToTest)
{
    // Comparing with the mask, not with zero, demands all its bits: flags 0x05 with mask 0x06
    // leave 0x04, so the answer is false.
    return (ullFlags & ullFlagToTest) == ullFlagToTest;
}

int IsDefaultRulesID(unsigned char btRulesID)
{
    return btRulesID >= 1 && btRulesID <= kLastDefaultRulesId;
}

int IsSyncAvailable(unsigned char btAuxFlags)
{
    // One side bit suffices: 0x01 and 0x03 pass, while 0x05 fails on its 0x04 bit.
    return (btAuxFlags & kSyncSides) != 0 && (btAuxFlags & kSyncBlockers) == 0;
}

unsigned char GetFrameFromFile(int iFileNum)
{
    if (iFileNum == 1 || iFileNum == 2)
        return 2;
    if (iFileNum == 3)
        return 3;
    // File 0, negative numbers and those above 3 end here too, so the result is always a valid
    // one-based frame number.
    return 1;
}

void TRACE(wxString, wxString, bool)
{
}

void TRACE(wxString, long long, int, bool)
{
}

void KORTA_WriteLog(wxFile**, const wchar_t*, bool, const wchar_t*, bool, bool)
{
}

void KORTA_WriteTestLog(const wxString& pcvData, const wchar_t* pwcsFileName)
{
    const wxString name(pwcsFileName ? pwcsFileName : kTestLogFile);
    const wxCharBuffer path = name.fn_str();
    const wxCharBuffer text = pcvData.mb_str(wxConvLibc);
    if (!path.data() || !text.data())
        return;
    // Opened and closed on each call, so no handle is kept between entries; when the open fails
    // the text is dropped silently. No line end is added.
    if (std::FILE* f = std::fopen(path.data(), "a")) {
        std::fputs(text.data(), f);
        std::fclose(f);
    }
}

void KORTA_WriteTestLogTiming(const wchar_t* pwstext, long long& dwStartTime)
{
    const long long now = wxGetLocalTimeMillis().GetValue();
    // A null text writes nothing but still sets the start time, which is how a first call can
    // begin a measurement.
    if (pwstext)
        KORTA_WriteTestLog(wxString::Format(wxS("%s - %lld\n"), pwstext, now - dwStartTime),
                           kTimingLogFile);
    // The time taken before the write is stored, so the next interval includes the cost of this
    // log entry.
    dwStartTime = now;
}

} // namespace korta_util
