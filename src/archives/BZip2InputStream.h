// A toolkit input stream that decompresses a bzip2 stream read from another stream.
#pragma once

#include <bzlib.h>

#include <vector>

#include <wx/stream.h>

class BZip2InputStream : public wxFilterInputStream {
public:
    explicit BZip2InputStream(wxInputStream& source);
    ~BZip2InputStream() override;

    // True when the data ended before the bzip2 stream did, or the data is not bzip2.
    bool Damaged() const { return m_bDamaged; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override;

private:
    bz_stream m_bz{};
    std::vector<char> m_in;
    bool m_bOpen = false;
    bool m_bEnded = false;
    bool m_bDamaged = false;
};
