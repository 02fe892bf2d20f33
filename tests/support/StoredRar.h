// Writes small RAR 4 archives with stored (uncompressed) members, from the published block layout, for tests of
// the RAR reader: no packer for the format is at hand, and readers need real archives, hostile names included.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vdtest {

struct StoredRarMember {
    std::string name;      // UTF-8, "/" between folders ("\\" is written for it)
    std::string data;      // ignored for a folder
    bool folder = false;
};

class StoredRar {
public:
    // Every member's time: 2020-01-02 10:31:44 as MS-DOS date and time.
    static constexpr std::uint32_t kDosTime = (40u << 25) | (1u << 21) | (2u << 16) | (10u << 11) | (31u << 5) | 22u;

    // Writes the archive; false when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<StoredRarMember>& members)
    {
        std::string out("Rar!\x1a\x07\x00", 7);
        // Main archive header: no flags, two reserved fields.
        std::string main;
        main += '\x73';
        Put16(main, 0);
        Put16(main, 13);
        Put16(main, 0);
        Put32(main, 0);
        out += Block(main);
        for (const StoredRarMember& m : members)
            out += FileBlock(m);
        // End of archive.
        std::string end;
        end += '\x7b';
        Put16(end, 0x4000);
        Put16(end, 7);
        out += Block(end);
        std::ofstream file(path, std::ios::binary);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

private:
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

    static std::string FileBlock(const StoredRarMember& m)
    {
        const std::string data = m.folder ? std::string() : m.data;
        // Stored names separate folders with backslashes whatever the host.
        std::string stored = m.name;
        for (char& c : stored)
            c = c == '/' ? '\\' : c;
        bool wide = false;
        const std::string name = NameField(stored, wide);
        std::string h;
        h += '\x74';
        Put16(h, kLongBlock | (wide ? kUnicodeName : 0) | (m.folder ? kFolderWindow : 0));
        Put16(h, static_cast<std::uint32_t>(32 + name.size()));
        Put32(h, static_cast<std::uint32_t>(data.size()));
        Put32(h, static_cast<std::uint32_t>(data.size()));
        h += static_cast<char>(kHostUnix);
        Put32(h, m.folder ? 0 : Crc32(data));
        Put32(h, kDosTime);
        h += static_cast<char>(kVersion20);
        h += static_cast<char>(kMethodStore);
        Put16(h, static_cast<std::uint32_t>(name.size()));
        Put32(h, m.folder ? 040755u : 0100644u);
        h += name;
        return Block(h) + data;
    }
};

} // namespace vdtest
