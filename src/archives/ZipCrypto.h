// The zip format's traditional encryption: the zip library here is built without it, so encrypted members are
// taken raw from it and decrypted, inflated and checked here, and files added to an archive that has a password
// are encrypted here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include <wx/stream.h>

namespace vd_archive {

// The three keys of the cipher, set up from a password.
class ZipCipher {
public:
    explicit ZipCipher(const std::string& password);
    std::uint8_t Decrypt(std::uint8_t c);
    std::uint8_t Encrypt(std::uint8_t plain);

private:
    void Update(std::uint8_t plain);
    std::uint32_t m_keys[3];
};

// Bytes of the encryption header in front of a member's data.
inline constexpr std::size_t kZipCryptHeader = 12;

// The plain bytes of an encrypted member read raw from `raw` (its stored bytes, header included).
class EncryptedMemberStream : public wxInputStream {
public:
    // `check` is the byte the header must end with for the password to be right: the checksum's top byte, or
    // the time's second byte when the member's sizes follow its data. `deflated` for method 8, else stored.
    EncryptedMemberStream(wxInputStream& raw, const std::string& password, std::uint8_t check, bool deflated);
    ~EncryptedMemberStream() override;

    // False when the header shows the password is wrong (read before any data).
    bool PasswordFits() const { return m_bPasswordFits; }
    bool Damaged() const { return m_bDamaged; }
    // The decrypted data has come to its end (of the stored bytes, or of the compressed stream).
    bool Ended() const { return m_bEnded; }
    std::uint32_t Crc() const { return m_crc; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override;

private:
    size_t ReadPlain(char* out, size_t size);

    wxInputStream& m_raw;
    ZipCipher m_cipher;
    bool m_bDeflated;
    bool m_bPasswordFits = false;
    bool m_bDamaged = false;
    bool m_bEnded = false;
    z_stream m_z{};
    bool m_bInflating = false;
    std::vector<char> m_in;
    std::uint32_t m_crc = 0;
};

} // namespace vd_archive
