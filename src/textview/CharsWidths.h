// The glyph width cache: drawn widths of code points, kept apart per font and per tab length.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

// One UTF-8 character as the views hand it over.
struct utf8char {
    unsigned char cBuffer[8] = {};
    unsigned char cSize = 0;
};

// Widths are looked up by two index operations and never hashed: a font's table is split in pages of
// code points, allocated the first time a code point of the page is measured. Each font (its description
// as the toolkit writes it) has its own table, so panes and table lists with different fonts never read
// each other's widths; the tab, whose drawn width depends on the tab length, is kept per font and length.
class CCharsWidths {
public:
    static constexpr unsigned kMaxCodePoint = 1114110; // U+10FFFE: higher code points are stored here
    static constexpr unsigned kTab = 9;

    CCharsWidths() = default;
    virtual ~CCharsWidths() = default;
    CCharsWidths(const CCharsWidths&) = delete;
    CCharsWidths& operator=(const CCharsWidths&) = delete;

    // The stored width of the character in that font (0 when not measured) and its code point. A tab
    // answers the width stored for the tab length.
    void GetCharWidth(const std::string& fontKey, int tabLength, const utf8char& cUTF8Char, double& dbWidth,
                      unsigned& iUincode) const;
    // The same lookup by code point, for characters already decoded (no UTF-8 round trip while painting).
    double GetCodePointWidth(const std::string& fontKey, int tabLength, unsigned code) const;
    // Stores a width; a code point above U+10FFFE is stored under it and handed back limited.
    void SetCharWidth(const std::string& fontKey, int tabLength, const double& dbWidth, unsigned& iUincode);
    // Forgets every width of every font.
    void ClearData();
    // Forgets the widths of one font (the font of a list changed).
    void ClearFont(const std::string& fontKey);

    static unsigned utf8_to_unicode(const utf8char& cUTF8Char);
    static void NormalizeUnicode(unsigned& iUincode);
    // The character that starts at p (at most 4 bytes, never past the end).
    static utf8char FromUtf8(const char* p, std::size_t available);

private:
    static constexpr unsigned kPageBits = 8;
    static constexpr unsigned kPageSize = 1u << kPageBits;
    static constexpr unsigned kPageCount = (kMaxCodePoint >> kPageBits) + 1;
    using Page = std::array<double, kPageSize>;
    struct FontTable {
        std::array<std::unique_ptr<Page>, kPageCount> pages;
        std::map<int, double> tabWidths; // by tab length
    };

    const FontTable* Find(const std::string& fontKey) const;

    mutable std::recursive_mutex m_lock;
    std::map<std::string, std::unique_ptr<FontTable>> m_fonts;
    // The last font asked for: a paint asks for one font many times in a row.
    mutable std::pair<std::string, FontTable*> m_last;
};

// The program-wide cache the text and table views share.
CCharsWidths& TextCharsWidths();
