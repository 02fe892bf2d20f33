// Web pages fetched as files: over HTTP or HTTPS only, redirects followed a few times, bounded in time and size,
// an error status a failure. Display-free; runs the request on the calling thread.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/string.h>

namespace vd {

struct WebPageLimits {
    long redirects = 5;
    std::int64_t maxBytes = std::int64_t(256) << 20;
    long connectSeconds = 30;
    long stallSeconds = 30; // without a byte
    long totalSeconds = 600;
    wxString trustedCAFile; // empty: the system's store
};

// The address as it is fetched: one typed without a scheme is an HTTP address.
wxString WebPageUrl(const wxString& typed);

// Downloads the page at address into localFile, made or emptied. aborted, asked while the request runs, stops it
// when true. False when the page could not be had whole: then error says why and nothing is left at localFile.
bool FetchWebPage(const wxString& address, const wxString& localFile, const WebPageLimits& limits,
                  const std::function<bool()>& aborted, wxString& error);

} // namespace vd
