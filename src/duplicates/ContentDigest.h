// The content fingerprint of a found file: a digest of its first block and one of its whole content, each read
// once and kept, so that a file is read in full at most once however many files of its size it meets. Readers
// ahead of the matching may fill it on other threads: whoever asks first reads, the others wait for that read.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include <wx/string.h>

class ContentDigest {
public:
    using Digest = std::array<std::uint8_t, 32>;

    // Bytes read for the first-block digest: files of equal size mostly differ in their first page, so this
    // rules them out with one small read.
    static constexpr std::uint64_t kHeadBytes = 4096;

    // The digest of the file's first block, or of all of it; null once reading it has failed.
    const Digest* Head(const wxString& sPath, std::uint64_t ullSize)
    {
        return EnsureHead(sPath, ullSize) ? &m_head : nullptr;
    }
    const Digest* Full(const wxString& sPath, std::uint64_t ullSize)
    {
        return EnsureFull(sPath, ullSize) ? &m_full : nullptr;
    }

    // The same for a file outside any archive, named in the system's bytes: what readers on other threads use.
    bool HeadOfNative(const std::string& sNativePath, std::uint64_t ullSize);
    bool FullOfNative(const std::string& sNativePath, std::uint64_t ullSize);

    // Settles the whole-content fingerprints of two files of one size whose first blocks are alike and that are
    // compared with no other file, by reading them side by side instead of hashing: each is still read once, and
    // whole, so a file that cannot be read is told as before. Their fingerprints then only tell whether the two
    // are equal. When another reader took one of them first, the other is hashed as usual.
    static void SettlePair(ContentDigest& a, const std::string& sPathA, ContentDigest& b, const std::string& sPathB,
                           std::uint64_t ullSize);

    // The first block's digest once read, without reading; null before or when it failed.
    const Digest* KnownHead() const
    {
        const State state = m_state.load(std::memory_order_acquire);
        return state == State::Head || state == State::ReadingFull || state == State::Full ? &m_head : nullptr;
    }

    // The first block's digest of a file whose head has been read, also after a later whole read failed; no
    // meaning before Head answered it.
    const Digest& HeadAsRead() const { return m_head; }

    // True once reading this file has failed.
    bool Unreadable() const { return m_state.load(std::memory_order_acquire) == State::Unreadable; }

private:
    enum class State : std::uint8_t { Empty, ReadingHead, Head, ReadingFull, Full, Unreadable };

    // Moves from the state to the reading one when nobody else is reading; waits while another thread reads.
    // Returns the state to act on: the reading one when this thread must read, otherwise what the read left.
    State Claim(State from, State reading);
    void Settle(State to);

    // Reads the first bytes of the file into a digest; false when they cannot be read.
    using Reader = std::function<bool(std::uint64_t bytes, Digest& out)>;
    bool EnsureHead(const Reader& read, std::uint64_t ullSize);
    bool EnsureFull(const Reader& read, std::uint64_t ullSize);
    bool EnsureHead(const wxString& sPath, std::uint64_t ullSize);
    bool EnsureFull(const wxString& sPath, std::uint64_t ullSize);
    static bool Read(const wxString& sPath, std::uint64_t ullBytes, Digest& out);
    static bool ReadNative(const std::string& sNativePath, std::uint64_t ullBytes, Digest& out);

    std::atomic<State> m_state{State::Empty};
    Digest m_head{};
    Digest m_full{};
};
