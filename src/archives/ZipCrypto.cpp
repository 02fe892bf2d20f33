// The zip format's traditional encryption.
#include "archives/ZipCrypto.h"

namespace vd_archive {

namespace {
// Starting keys and multiplier that the zip format fixes: change one and existing encrypted
// members no longer decrypt.
constexpr std::uint32_t kKey0 = 0x12345678, kKey1 = 0x23456789, kKey2 = 0x34567890;
constexpr std::uint32_t kKeyMultiplier = 134775813;
// Stored bytes taken from the member at a time.
constexpr size_t kRawChunk = 65536;

// One table step of CRC-32 on the bare register. zlib's crc32() also inverts the value before and
// after, so it can't stand in here.
std::uint32_t CrcByte(std::uint32_t crc, std::uint8_t b)
{
    static const z_crc_t* table = get_crc_table();
    return table[(crc ^ b) & 0xff] ^ (crc >> 8);
}
} // namespace

ZipCipher::ZipCipher(const std::string& password) : m_keys{kKey0, kKey1, kKey2}
{
    for (unsigned char c : password)
        Update(c);
}

void ZipCipher::Update(std::uint8_t plain)
{
    // The order matters: each key mixes in the new value of the key before it.
    m_keys[0] = CrcByte(m_keys[0], plain);
    m_keys[1] = (m_keys[1] + (m_keys[0] & 0xff)) * kKeyMultiplier + 1;
    m_keys[2] = CrcByte(m_keys[2], static_cast<std::uint8_t>(m_keys[1] >> 24));
}

std::uint8_t ZipCipher::Decrypt(std::uint8_t c)
{
    // Setting bit 1 keeps temp from being zero. With an empty password the first temp is 0x7892,
    // and 0x7892 * 0x7893 = 0x38C9ABD6 gives the key byte 0xAB.
    const std::uint32_t temp = (m_keys[2] | 2) & 0xffff;
    const std::uint8_t plain = c ^ static_cast<std::uint8_t>((temp * (temp ^ 1)) >> 8);
    Update(plain);
    return plain;
}

std::uint8_t ZipCipher::Encrypt(std::uint8_t plain)
{
    const std::uint32_t temp = (m_keys[2] | 2) & 0xffff;
    const std::uint8_t c = plain ^ static_cast<std::uint8_t>((temp * (temp ^ 1)) >> 8);
    // The keys advance on the plain byte, as in Decrypt, so both directions walk through the same
    // key states.
    Update(plain);
    return c;
}

EncryptedMemberStream::EncryptedMemberStream(wxInputStream& raw, const std::string& password, std::uint8_t check,
                                             bool deflated)
    : m_raw(raw), m_cipher(password), m_bDeflated(deflated), m_in(kRawChunk)
{
    std::uint8_t header[kZipCryptHeader];
    m_raw.Read(header, sizeof header);
    if (m_raw.LastRead() != sizeof header) {
        m_bDamaged = m_bEnded = true;
        return;
    }
    std::uint8_t last = 0;
    // The whole header must go through the cipher, though only its last byte is compared: the
    // member's data continue from the keys it leaves.
    for (std::uint8_t& b : header)
        last = m_cipher.Decrypt(b);
    m_bPasswordFits = last == check;
    // Negative window bits select raw deflate, since zip members carry no zlib header.
    if (m_bDeflated)
        m_bInflating = inflateInit2(&m_z, -MAX_WBITS) == Z_OK;
    if (!m_bPasswordFits || (m_bDeflated && !m_bInflating))
        m_bEnded = true;
}

EncryptedMemberStream::~EncryptedMemberStream()
{
    if (m_bInflating)
        inflateEnd(&m_z);
}

size_t EncryptedMemberStream::ReadPlain(char* out, size_t size)
{
    m_raw.Read(out, size);
    const size_t got = m_raw.LastRead();
    // Only the bytes that arrived are decrypted; one more would advance the keys and garble what
    // follows.
    for (size_t i = 0; i < got; ++i)
        out[i] = static_cast<char>(m_cipher.Decrypt(static_cast<std::uint8_t>(out[i])));
    return got;
}

size_t EncryptedMemberStream::OnSysRead(void* buffer, size_t size)
{
    size_t produced = 0;
    if (!m_bEnded && !m_bDeflated) {
        produced = ReadPlain(static_cast<char*>(buffer), size);
        if (produced == 0)
            m_bEnded = true;
    } else if (!m_bEnded) {
        m_z.next_out = static_cast<Bytef*>(buffer);
        m_z.avail_out = static_cast<uInt>(size);
        while (m_z.avail_out > 0 && !m_bEnded) {
            // Input left over from the last call is used up first, so stored bytes are decrypted
            // once and in order.
            if (m_z.avail_in == 0) {
                const size_t got = ReadPlain(m_in.data(), m_in.size());
                if (got == 0) {
                    m_bDamaged = m_bEnded = true; // the data stopped inside the compressed stream
                    break;
                }
                m_z.next_in = reinterpret_cast<Bytef*>(m_in.data());
                m_z.avail_in = static_cast<uInt>(got);
            }
            const int rc = inflate(&m_z, Z_NO_FLUSH);
            if (rc == Z_STREAM_END)
                m_bEnded = true;
            else if (rc != Z_OK) {
                m_bDamaged = m_bEnded = true;
            }
        }
        produced = size - m_z.avail_out;
    }
    m_crc = static_cast<std::uint32_t>(crc32(m_crc, static_cast<const Bytef*>(buffer), static_cast<uInt>(produced)));
    // Bytes produced before damage are still delivered; the error shows on the next, empty read.
    if (produced == 0)
        m_lasterror = m_bDamaged ? wxSTREAM_READ_ERROR : wxSTREAM_EOF;
    return produced;
}

} // namespace vd_archive
