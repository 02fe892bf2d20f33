// Reading a compared file's bytes block by block, and the encoding its working copy is made from and saved to.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

// The encoding of a file as the working copy needs it.
struct stSourceEncoding {
    int iConversionType = 2;  // 1 code page, 2 UTF-8, 3 UTF-16LE, 4 UTF-16BE, 5 OEM code page, 6 EBCDIC
    unsigned codePage = 0;    // the encoding id of a code page in the encoding table (types 1, 5, 6)
    int iLTType = 0;          // the file's terminator type: 1 CR LF, 2 CR, 3 LF, 0 not set
};

// Bytes of a file, handed out block by block.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next block; false at the end or on a read error (Failed() tells which).
    virtual bool Next(const unsigned char*& data, std::size_t& length) = 0;
    virtual bool Failed() const { return false; }
};

// A file read in fixed blocks into one reused buffer.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(const std::string& path);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;
    bool IsOpen() const { return m_fd >= 0; }
    bool Next(const unsigned char*& data, std::size_t& length) override;
    bool Failed() const override { return m_failed; }

private:
    // Large enough to keep read calls rare, small enough to stay in cache-friendly memory.
    static constexpr std::size_t kBlockSize = 1 << 20;
    int m_fd = -1;
    bool m_failed = false;
    std::unique_ptr<unsigned char[]> m_buffer;
};

// Bytes already in memory, handed out as one block (or in blocks of a given size, for tests of block edges).
class MemoryByteSource : public ByteSource {
public:
    MemoryByteSource(const void* data, std::size_t length, std::size_t blockSize = 0)
        : m_data(static_cast<const unsigned char*>(data)), m_length(length), m_block(blockSize ? blockSize : length)
    {
    }
    bool Next(const unsigned char*& data, std::size_t& length) override
    {
        if (m_pos >= m_length)
            return false;
        data = m_data + m_pos;
        length = std::min(m_block, m_length - m_pos);
        m_pos += length;
        return true;
    }

private:
    const unsigned char* m_data;
    std::size_t m_length;
    std::size_t m_block;
    std::size_t m_pos = 0;
};
