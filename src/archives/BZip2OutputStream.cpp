// bzip2 compression as an output stream.
#include "archives/BZip2OutputStream.h"

namespace {
// 700,000-byte blocks, as the program's bzip2 files always had.
constexpr int kBlockSize100k = 7;
constexpr size_t kOutBlock = 64 * 1024;
} // namespace

BZip2OutputStream::BZip2OutputStream(wxOutputStream& target) : wxFilterOutputStream(target), m_out(kOutBlock)
{
    m_bOpen = BZ2_bzCompressInit(&m_bz, kBlockSize100k, 0, 0) == BZ_OK;
    if (!m_bOpen)
        m_lasterror = wxSTREAM_WRITE_ERROR;
}

// Only frees the compressor. A stream destroyed without Close lacks the data bzip2 still holds
// back and its end record, so Close must come first.
BZip2OutputStream::~BZip2OutputStream()
{
    if (m_bOpen)
        BZ2_bzCompressEnd(&m_bz);
}

// BZ_RUN goes on until the input is used up, BZ_FINISH until the stream's end is written. A finish
// that yields 150 KiB takes three turns of 64, 64 and 22 KiB, the first two answering
// BZ_FINISH_OK.
bool BZip2OutputStream::Pump(int action)
{
    for (;;) {
        m_bz.next_out = m_out.data();
        m_bz.avail_out = static_cast<unsigned>(m_out.size());
        const int rc = BZ2_bzCompress(&m_bz, action);
        const size_t made = m_out.size() - m_bz.avail_out;
        // Often nothing comes out of a run, as bzip2 gathers input until a block is full.
        if (made && GetFilterOutputStream()->Write(m_out.data(), made).LastWrite() != made)
            return false;
        if (action == BZ_RUN) {
            if (rc != BZ_RUN_OK)
                return false;
            if (m_bz.avail_in == 0)
                return true;
        } else {
            if (rc == BZ_STREAM_END)
                return true;
            if (rc != BZ_FINISH_OK)
                return false;
        }
    }
}

size_t BZip2OutputStream::OnSysWrite(const void* buffer, size_t size)
{
    if (!m_bOpen)
        return 0;
    m_bz.next_in = const_cast<char*>(static_cast<const char*>(buffer));
    m_bz.avail_in = static_cast<unsigned>(size);
    if (!Pump(BZ_RUN)) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    return size;
}

bool BZip2OutputStream::Close()
{
    if (!m_bOpen)
        return false;
    const bool ok = Pump(BZ_FINISH);
    BZ2_bzCompressEnd(&m_bz);
    // Keeps the destructor from ending the compressor twice; later writes and a second Close fail.
    m_bOpen = false;
    if (!ok)
        m_lasterror = wxSTREAM_WRITE_ERROR;
    return ok && wxFilterOutputStream::Close();
}
