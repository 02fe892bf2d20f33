// A toolkit output stream that compresses what is written to it with bzip2 into another stream.
#pragma once

#include <bzlib.h>

#include <vector>

#include <wx/stream.h>

class BZip2OutputStream : public wxFilterOutputStream {
public:
    explicit BZip2OutputStream(wxOutputStream& target);
    ~BZip2OutputStream() override;
    // Ends the bzip2 stream; false when it could not be written whole.
    bool Close() override;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    bool Pump(int action);
    bz_stream m_bz{};
    std::vector<char> m_out;
    bool m_bOpen = false;
};
