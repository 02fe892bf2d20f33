// The content fingerprint of a found file: a digest of its first block and one of its whole content, each read
// once and kept, so that a file is read in full at most once however many files of its size it meets.
#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

class ContentDigest {
public:
    using Digest = std::array<std::uint8_t, 32>;

    // Bytes read for the first-block digest: most files of equal size differ early, so this rules them out
    // without reading them whole.
    static constexpr std::uint64_t kHeadBytes = 64 * 1024;

    // True when both files hold the same bytes (sizes already known equal); false when either cannot be read.
    static bool Identical(ContentDigest& a, const wxString& sPathA, ContentDigest& b, const wxString& sPathB,
                          std::uint64_t ullSize);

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
