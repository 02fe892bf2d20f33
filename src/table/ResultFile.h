// The text file a document or sheet reader fills: opened at its first write, buffered, and bounded in size.
#pragma once

#include <cstdint>
#include <string>

#include <wx/string.h>

namespace vd::doc {

// No document's text comes near this; a crafted one (cells repeated by the million) stops here.
inline constexpr std::uint64_t kMaxResultBytes = 1ull << 30;

class ResultFile {
public:
    ResultFile() = default;
    ~ResultFile();
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    // Created with mode 0666 before the umask; truncated, or appended to when asked.
    bool Open(const wxString& path, bool append);
    bool IsOpen() const { return fd_ >= 0; }
    // False once the file failed or the limit was passed; every later write fails too.
    bool Write(const char* bytes, std::size_t size);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
    bool Repeat(char c, std::size_t count);
    // Flushes and closes; false when anything written was lost.
    bool Close();

private:
    bool Flush();

    int fd_ = -1;
    bool failed_ = false;
    std::uint64_t written_ = 0;
    std::string buffer_;
};

} // namespace vd::doc
