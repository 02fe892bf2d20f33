// The date texts of folder rows: the user's format, shared with the threads that make rows, and a small cache of
// the times made in it.
#include "app/FolderDateText.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "app/DateSizeOutput.h"

namespace vd {

namespace {

// What the options preview renders for an empty format field.
const char* const kEmptyFormatStandsFor = "M/d/yyyy h:mm:ss tt";
// Times kept per thread: a repaint asks for the same page of times again.
constexpr std::size_t kKeptTimes = 512;

struct SharedFormat {
    std::mutex lock;
    CDateSizeOutput dates;
    // Bumped at every change, so that each thread drops the times it made in the old format.
    std::atomic<std::uint64_t> generation{1};
};

SharedFormat& Shared()
{
    static SharedFormat shared;
    return shared;
}

} // namespace

void SetFolderDateFormat(const wxString& format)
{
    SharedFormat& s = Shared();
    const wxString wanted = format.empty() ? wxString(kEmptyFormatStandsFor) : format;
    std::lock_guard<std::mutex> hold(s.lock);
    if (s.dates.m_sFMS_DateTimeFormatString == wanted)
        return;
    s.dates.m_sFMS_DateTimeFormatString = wanted;
    s.generation.fetch_add(1, std::memory_order_release);
}

wxString FolderDateFormat()
{
    SharedFormat& s = Shared();
    std::lock_guard<std::mutex> hold(s.lock);
    return s.dates.m_sFMS_DateTimeFormatString;
}

wxString FolderDateText(const wxDateTime& modified, bool bMilliseconds)
{
    SharedFormat& s = Shared();
    struct Kept {
        wxLongLong_t at = 0;
        bool milliseconds = false;
        std::uint64_t generation = 0;
        wxString text;
    };
    // Formatting one time cost more than the rest of its cell; each thread keeps its own (reports make rows on
    // workers), so the lock is taken only for a time not made yet. The times are made at a thread's first call:
    // in the thread's own storage they would be 32 KB that every thread of the process clears as it starts (the
    // toolkit's, the compare's), though few of them ever show a date.
    thread_local std::unique_ptr<std::array<Kept, kKeptTimes>> kept;
    if (!kept)
        kept = std::make_unique<std::array<Kept, kKeptTimes>>();
    thread_local CDateSizeOutput dates;
    thread_local std::uint64_t datesGeneration = 0;
    const std::uint64_t now = s.generation.load(std::memory_order_acquire);
    const wxLongLong_t at = modified.GetValue().GetValue();
    Kept& slot = (*kept)[static_cast<std::size_t>(static_cast<std::uint64_t>(at) * 0x9E3779B97F4A7C15ull >> 55)];
    if (slot.generation != now || slot.at != at || slot.milliseconds != bMilliseconds) {
        if (datesGeneration != now) {
            std::lock_guard<std::mutex> hold(s.lock);
            // A copy per thread: the shared text is never read while the main thread changes it.
            dates.m_sFMS_DateTimeFormatString = wxString(s.dates.m_sFMS_DateTimeFormatString.wc_str());
            datesGeneration = s.generation.load(std::memory_order_relaxed);
        }
        slot.text = dates.TimeText(modified, bMilliseconds);
        slot.at = at;
        slot.milliseconds = bMilliseconds;
        slot.generation = datesGeneration;
    }
    return slot.text;
}

} // namespace vd
