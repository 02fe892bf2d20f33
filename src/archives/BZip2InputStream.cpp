// A toolkit input stream that decompresses a bzip2 stream read from another stream.
#include "archives/BZip2InputStream.h"

namespace {
// Compressed bytes taken from the source at a time.
constexpr size_t kInputBlock = 64 * 1024;
} // namespace

BZip2InputStream::BZip2InputStream(wxInputStream& source) : wxFilterInputStream(source), m_in(kInputBlock)
{
    m_bOpen = BZ2_bzDecompressInit(&m_bz, 0, 0) == BZ_OK;
    if (!m_bOpen)
        m_lasterror = wxSTREAM_READ_ERROR;
}

BZip2InputStream::~BZip2InputStream()
{
    if (m_bOpen)
        BZ2_bzDecompressEnd(&m_bz);
}

size_t BZip2InputStream::OnSysRead(void* buffer, size_t size)
{
    if (!m_bOpen || m_bEnded) {
        m_lasterror = m_bDamaged ? wxSTREAM_READ_ERROR : wxSTREAM_EOF;
        return 0;
    }
    m_bz.next_out = static_cast<char*>(buffer);
    m_bz.avail_out = static_cast<unsigned>(size);
    while (m_bz.avail_out > 0) {
        if (m_bz.avail_in == 0) {
            m_parent_i_stream->Read(m_in.data(), m_in.size());
            m_bz.next_in = m_in.data();
            m_bz.avail_in = static_cast<unsigned>(m_parent_i_stream->LastRead());
            if (m_bz.avail_in == 0) {
                // The data stopped inside the stream: a cut archive.
                m_bEnded = m_bDamaged = true;
                break;
            }
        }
        const int rc = BZ2_bzDecompress(&m_bz);
        if (rc == BZ_STREAM_END) {
            m_bEnded = true;
            break;
        }
        if (rc != BZ_OK) {
            m_bEnded = m_bDamaged = true;
            break;
        }
    }
    const size_t got = size - m_bz.avail_out;
    if (got == 0)
        m_lasterror = m_bDamaged ? wxSTREAM_READ_ERROR : wxSTREAM_EOF;
    return got;
}
