// Decoding the embedded picture strips, with strips asked for ahead decoded on worker threads meanwhile.
#pragma once

#include <wx/image.h>

#include "foundation/ui/ResImgLists.h"

namespace vd {

// The picture of the PNG bytes; an invalid image for empty or undecodable data. A strip handed to PrefetchStrip
// is waited for and taken from its worker instead of being decoded again.
wxImage DecodeStrip(const IMAGELIST_DATA& data);
// Starts decoding the strip on a worker thread, for a DecodeStrip to come. Start-up knows which strips its menus
// and tool bars will ask for well before it builds them.
void PrefetchStrip(const IMAGELIST_DATA& data);
// Strips prefetched and not taken yet.
std::size_t PrefetchedStripCount();

} // namespace vd
