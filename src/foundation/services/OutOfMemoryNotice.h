// The notice a compare gives when memory runs out, shown once at a time whichever worker reports it.
#pragma once

namespace vd {

// Has the main thread show `text` (the compare's "Out of virtual memory!" notice when null) in the product's
// message box and waits until the user closed it; then true. False at once, showing nothing, while another
// notice of this kind is up (its worker reports the same shortage) or when there is no application object.
bool ShowOutOfVirtualMemoryMessage(const wchar_t* text = nullptr);

} // namespace vd
