// Decoding the embedded picture strips, on the caller's thread or ahead of time on a worker.
#include "foundation/ui/StripDecoding.h"

#include <future>
#include <map>
#include <mutex>

#include <wx/log.h>
#include <wx/mstream.h>

#include "foundation/system/HeapThresholds.h"

namespace vd {

namespace {

// The handler is the decoder's own: the toolkit's list of handlers is not to be read beside the main thread.
wxImage DecodePng(const IMAGELIST_DATA& data)
{
    wxImage image;
    if (!data)
        return image;
    wxMemoryInputStream stream(data.GetData(), data.GetLength());
    wxLogNull quiet; // a broken picture is reported by the invalid image, not by a log window
    wxPNGHandler png;
    if (!png.LoadFile(&image, stream, false))
        return wxImage();
    return image;
}

struct Prefetched {
    std::mutex lock;
    std::map<const unsigned char*, std::future<wxImage>> strips;
};

Prefetched& ThePrefetched()
{
    static Prefetched prefetched;
    return prefetched;
}

// Pictures loaded by type elsewhere in the program find the PNG handler once a strip has been decoded.
void RegisterPngHandler()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

} // namespace

wxImage DecodeStrip(const IMAGELIST_DATA& data)
{
    if (data)
        RegisterPngHandler();
    std::future<wxImage> pending;
    {
        Prefetched& prefetched = ThePrefetched();
        std::lock_guard<std::mutex> guard(prefetched.lock);
        if (const auto it = prefetched.strips.find(data.GetData()); it != prefetched.strips.end()) {
            pending = std::move(it->second);
            prefetched.strips.erase(it);
        }
    }
    return pending.valid() ? pending.get() : DecodePng(data);
}

void PrefetchStrip(const IMAGELIST_DATA& data)
{
    if (!data)
        return;
    RegisterPngHandler();
    Prefetched& prefetched = ThePrefetched();
    std::lock_guard<std::mutex> guard(prefetched.lock);
    if (prefetched.strips.count(data.GetData()) != 0)
        return;
    try {
        const IMAGELIST_DATA copy(data.GetData(), data.GetLength());
        prefetched.strips.emplace(data.GetData(), std::async(std::launch::async, [copy] {
                                     wxImage strip = DecodePng(copy);
                                     ReleaseEndingThreadHeap();
                                     return strip;
                                 }));
    } catch (const std::system_error&) {
        // No thread to be had: the strip is decoded when it is asked for.
    }
}

std::size_t PrefetchedStripCount()
{
    Prefetched& prefetched = ThePrefetched();
    std::lock_guard<std::mutex> guard(prefetched.lock);
    return prefetched.strips.size();
}

} // namespace vd
