// The content fingerprint of a found file: a digest of its first block and one of its whole content, each read
// once and kept, so that a file is read in full at most once however many files of its size it meets.
#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

class ContentDigest {
public:
    using Digest = std::array<std::uint8_t, 32>;

    // Bytes read for the first-block digest: files of equal size mostly differ in their first page, so this
    // rules them out with one small read.
    static constexpr std::uint64_t kHeadBytes = 4096;

    // True when both files hold the same bytes (sizes already known equal); false when either cannot be read.
    static bool Identical(ContentDigest& a, const wxString& sPathA, ContentDigest& b, const wxString& sPathB,
                          std::uint64_t ullSize);

    // The digest of the file's first block, or of all of it; null once reading it has failed.
    const Digest* Head(const wxString& sPath, std::uint64_t ullSize)
    {
        return EnsureHead(sPath, ullSize) ? &m_head : nullptr;
    }
    const Digest* Full(const wxString& sPath, std::uint64_t ullSize)
    {
        return EnsureFull(sPath, ullSize) ? &m_full : nullptr;
    }

    // True once reading this file has failed.
    bool Unreadable() const { return m_state == State::Unreadable; }

private:
    enum class State : std::uint8_t { Empty, Head, Full, Unreadable };

    bool EnsureHead(const wxString& sPath, std::uint64_t ullSize);
    bool EnsureFull(const wxString& sPath, std::uint64_t ullSize);
    bool Read(const wxString& sPath, std::uint64_t ullBytes, Digest& out);

    State m_state = State::Empty;
    Digest m_head{};
    Digest m_full{};
};
