// Writes small RAR 4 archives with stored (uncompressed) members, from the published block layout, for tests of
// the RAR reader: no packer for the format is at hand, and readers need real archives, hostile names included.
// Locked archives use the format's AES-128-CBC, keyed from the password and a salt through SHA-1.
#pragma once

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vdtest {

struct StoredRarMember {
    std::string name;      // UTF-8, "/" between folders ("\\" is written for it)
    std::string data;      // ignored for a folder
    bool folder = false;
};

// How an archive is locked: with a password every member's data is encrypted; with the headers too, nothing
// past the main header (names included) can be read without it.
struct StoredRarLock {
    std::string password; // UTF-8; empty for an open archive
    bool headers = false;
};

class StoredRar {
public:
    // Every member's time: 2020-01-02 10:31:44 as MS-DOS date and time.
    static constexpr std::uint32_t kDosTime = (40u << 25) | (1u << 21) | (2u << 16) | (10u << 11) | (31u << 5) | 22u;

    // Writes the archive; false when the file cannot be written or the password is too long for this writer.
    static bool Write(const std::string& path, const std::vector<StoredRarMember>& members,
                      const StoredRarLock& lock = {})
    {
        const bool locked = !lock.password.empty();
        const std::string& password = lock.password;
        // The format's key derivation hashes with a SHA-1 that, for 64 bytes or more of password and salt,
        // differs from the standard one; short passwords keep the standard hash right.
        if (Utf16Le(password).size() + kSaltSize >= 64)
            return false;
        std::string out("Rar!\x1a\x07\x00", 7);
        // Main archive header: two reserved fields.
        std::string main;
        main += '\x73';
        Put16(main, locked && lock.headers ? kMainHeadersEncrypted : 0);
        Put16(main, 13);
        Put16(main, 0);
        Put32(main, 0);
        out += Block(main);
        std::uint8_t serial = 0;
        const auto header = [&](const std::string& body) {
            if (!locked || !lock.headers)
                return Block(body);
            // Each encrypted header follows a salt of its own and is padded to whole cipher blocks.
            const std::string salt = Salt(serial++);
            return salt + Encrypt(Block(body), password, salt);
        };
        for (const StoredRarMember& m : members) {
            const std::string salt = Salt(serial++);
            const std::string data = m.folder ? std::string() : m.data;
            const std::string stored = locked && !m.folder ? Encrypt(data, password, salt) : data;
            out += header(FileHeader(m, data, stored.size(), locked && !m.folder ? salt : std::string()));
            out += stored;
        }
        // End of archive.
        std::string end;
        end += '\x7b';
        Put16(end, 0x4000);
        Put16(end, 7);
        out += header(end);
        std::ofstream file(path, std::ios::binary);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

    // Key and initial vector from the password (UTF-8, hashed as UTF-16LE) and the 8-byte salt: SHA-1 over 2^18 rounds of password, salt
    // and the round's number in three bytes; the vector takes the last byte of the running digest at every
    // sixteenth of the rounds, the key the first four digest words, each byte-swapped.
    static void DeriveKey(const std::string& password, const std::string& salt, std::array<unsigned char, 16>& key,
                          std::array<unsigned char, 16>& iv)
    {
        const std::string raw = Utf16Le(password) + salt;
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> peek(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr);
        for (std::uint32_t round = 0; round < kHashRounds; ++round) {
            EVP_DigestUpdate(ctx.get(), raw.data(), raw.size());
            const unsigned char number[3] = {static_cast<unsigned char>(round), static_cast<unsigned char>(round >> 8),
                                             static_cast<unsigned char>(round >> 16)};
            EVP_DigestUpdate(ctx.get(), number, sizeof number);
            if (round % (kHashRounds / 16) == 0) {
                EVP_MD_CTX_copy_ex(peek.get(), ctx.get());
                EVP_DigestFinal_ex(peek.get(), digest, &length);
                iv[round / (kHashRounds / 16)] = digest[19];
            }
        }
        EVP_DigestFinal_ex(ctx.get(), digest, &length);
        for (size_t word = 0; word < 4; ++word) {
            for (size_t b = 0; b < 4; ++b)
                key[word * 4 + b] = digest[word * 4 + 3 - b];
        }
    }

private:
    static constexpr std::uint16_t kMainHeadersEncrypted = 0x0080;
    static constexpr std::uint16_t kFileEncrypted = 0x0004;
    static constexpr std::uint16_t kFileSalt = 0x0400;
    static constexpr std::uint8_t kVersion29 = 29; // the version that encrypts with AES
    static constexpr size_t kSaltSize = 8;
    static constexpr size_t kCipherBlock = 16;
    static constexpr std::uint32_t kHashRounds = 0x40000;
    static constexpr std::uint16_t kLongBlock = 0x8000;
    static constexpr std::uint16_t kUnicodeName = 0x0200;
    static constexpr std::uint16_t kFolderWindow = 0x00e0; // all window bits set marks a folder
    static constexpr std::uint8_t kHostUnix = 3;
    static constexpr std::uint8_t kVersion20 = 20;
    static constexpr std::uint8_t kMethodStore = 0x30;

    static void Put16(std::string& s, std::uint32_t v)
    {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>((v >> 8) & 0xff);
    }
    static void Put32(std::string& s, std::uint32_t v)
    {
        Put16(s, v & 0xffff);
        Put16(s, v >> 16);
    }

    static std::uint32_t Crc32(const std::string& s)
    {
        std::uint32_t crc = 0xffffffffu;
        for (unsigned char c : s) {
            crc ^= c;
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    // A header's own check is the low half of the CRC-32 of everything after the check field.
    static std::string Block(const std::string& body)
    {
        std::string b;
        Put16(b, Crc32(body) & 0xffff);
        return b + body;
    }

    static std::vector<std::uint32_t> CodePoints(const std::string& utf8)
    {
        std::vector<std::uint32_t> out;
        for (size_t i = 0; i < utf8.size();) {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            const int n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
            std::uint32_t cp = n == 1 ? c : c & (0x7f >> n);
            for (int k = 1; k < n && i + k < utf8.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
            out.push_back(cp);
            i += static_cast<size_t>(n);
        }
        return out;
    }

    // The name field: ASCII names as they are; others as a placeholder, a zero and the wide name, every
    // character written as two bytes (flag pairs 2), which keeps the encoder trivial.
    static std::string NameField(const std::string& name, bool& wide)
    {
        const std::vector<std::uint32_t> cps = CodePoints(name);
        wide = false;
        for (std::uint32_t cp : cps)
            wide = wide || cp >= 0x80;
        if (!wide)
            return name;
        std::string field;
        for (std::uint32_t cp : cps)
            field += cp < 0x80 ? static_cast<char>(cp) : '_';
        field += '\0';
        field += '\0'; // the high byte, unused with two-byte characters
        for (size_t i = 0; i < cps.size(); ++i) {
            if (i % 4 == 0)
                field += '\xaa';
            Put16(field, cps[i] & 0xffff);
        }
        return field;
    }

    // Distinct salts within an archive, the same from run to run.
    static std::string Salt(std::uint8_t serial)
    {
        std::string salt;
        for (size_t i = 0; i < kSaltSize; ++i)
            salt += static_cast<char>(0x5a ^ (serial * 31 + i * 7));
        return salt;
    }

    static std::string Utf16Le(const std::string& utf8)
    {
        std::string out;
        for (std::uint32_t cp : CodePoints(utf8)) {
            if (cp >= 0x10000) {
                cp -= 0x10000;
                Put16(out, 0xd800 | (cp >> 10));
                Put16(out, 0xdc00 | (cp & 0x3ff));
            } else {
                Put16(out, cp);
            }
        }
        return out;
    }

    // AES-128-CBC over the bytes zero-padded to whole blocks.
    static std::string Encrypt(std::string plain, const std::string& password, const std::string& salt)
    {
        plain.resize((plain.size() + kCipherBlock - 1) / kCipherBlock * kCipherBlock, '\0');
        std::array<unsigned char, 16> key{}, iv{};
        DeriveKey(password, salt, key, iv);
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data());
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
        std::string out(plain.size(), '\0');
        int written = 0;
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                          reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
        return out;
    }

    // A file header; a salt given means the data is encrypted and packSize counts it padded.
    static std::string FileHeader(const StoredRarMember& m, const std::string& data, size_t packSize,
                                  const std::string& salt)
    {
        // Stored names separate folders with backslashes whatever the host.
        std::string stored = m.name;
        for (char& c : stored)
            c = c == '/' ? '\\' : c;
        bool wide = false;
        const std::string name = NameField(stored, wide);
        const bool encrypted = !salt.empty();
        std::string h;
        h += '\x74';
        Put16(h, kLongBlock | (wide ? kUnicodeName : 0) | (m.folder ? kFolderWindow : 0) |
                     (encrypted ? kFileEncrypted | kFileSalt : 0));
        Put16(h, static_cast<std::uint32_t>(32 + name.size() + salt.size()));
        Put32(h, static_cast<std::uint32_t>(packSize));
        Put32(h, static_cast<std::uint32_t>(data.size()));
        h += static_cast<char>(kHostUnix);
        Put32(h, m.folder ? 0 : Crc32(data));
        Put32(h, kDosTime);
        h += static_cast<char>(encrypted ? kVersion29 : kVersion20);
        h += static_cast<char>(kMethodStore);
        Put16(h, static_cast<std::uint32_t>(name.size()));
        Put32(h, m.folder ? 040755u : 0100644u);
        h += name;
        h += salt;
        return h;
    }
};

} // namespace vdtest
