// The glyph width cache: per-font page tables of code-point widths and per-tab-length tab widths.
#include "textview/CharsWidths.h"

#include <algorithm>

unsigned CCharsWidths::utf8_to_unicode(const utf8char& c)
{
    if (c.cSize == 0)
        return 0;
    unsigned char lead = c.cBuffer[0];
    if (lead < 0x80)
        return lead;
    // A continuation byte on its own, or a lead with nothing after it, gives its low six bits;
    // that is at most 63, so no limiting is needed.
    if ((lead & 0xC0) != 0xC0 || c.cSize == 1)
        return lead & 0x3F;
    unsigned code = 0;
    unsigned used = 1;
    unsigned char shifted = lead;
    // Each one bit after the lead's first stands for a continuation byte, so shifting the lead
    // counts them. E2 82 AC runs twice and leaves 0xAC in code; the lead's payload 2, moved up by
    // 12 bits, then makes 0x20AC.
    while ((shifted & 0xC0) == 0xC0 && used < c.cSize && used < sizeof c.cBuffer) {
        code = (code << 6) | (c.cBuffer[used] & 0x3F);
        shifted = static_cast<unsigned char>(shifted << 1);
        ++used;
    }
    unsigned continuation = used - 1;
    if (continuation > 0) {
        // The lead keeps 6 - continuation payload bits (5 for two bytes, 4 for three...).
        unsigned payloadBits = continuation < 6 ? 6 - continuation : 0;
        unsigned payload = lead & ((1u << payloadBits) - 1);
        code |= payload << (6 * continuation);
    } else {
        code = lead & 0x3F;
    }
    NormalizeUnicode(code);
    return code;
}

// Keeps the page index inside FontTable::pages: the limit shifted by kPageBits is 4351, the last
// of 4352 pages.
void CCharsWidths::NormalizeUnicode(unsigned& iUincode) { iUincode = std::min(iUincode, kMaxCodePoint); }

utf8char CCharsWidths::FromUtf8(const char* p, std::size_t available)
{
    utf8char c;
    if (!p || available == 0)
        return c;
    unsigned char lead = static_cast<unsigned char>(p[0]);
    std::size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is copied short, and cSize tells how many bytes
    // are there.
    size = std::min(size, available);
    for (std::size_t i = 0; i < size; ++i)
        c.cBuffer[i] = static_cast<unsigned char>(p[i]);
    c.cSize = static_cast<unsigned char>(size);
    return c;
}

const CCharsWidths::FontTable* CCharsWidths::Find(const std::string& fontKey) const
{
    // Callers hold m_lock, since even this const lookup rewrites m_last. A font that is not found
    // leaves m_last as it was.
    if (m_last.second && m_last.first == fontKey)
        return m_last.second;
    auto it = m_fonts.find(fontKey);
    if (it == m_fonts.end())
        return nullptr;
    m_last = {fontKey, it->second.get()};
    return m_last.second;
}

double CCharsWidths::GetCodePointWidth(const std::string& fontKey, int tabLength, unsigned code) const
{
    NormalizeUnicode(code);
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const FontTable* table = Find(fontKey);
    if (!table)
        return 0;
    if (code == kTab) {
        auto it = table->tabWidths.find(tabLength);
        return it == table->tabWidths.end() ? 0 : it->second;
    }
    // The high bits pick the page and the low eight the slot: 0x20AC reads slot 0xAC of page 0x20.
    // A page never allocated answers 0, like a width not yet stored.
    const Page* page = table->pages[code >> kPageBits].get();
    return page ? (*page)[code & (kPageSize - 1)] : 0;
}

void CCharsWidths::GetCharWidth(const std::string& fontKey, int tabLength, const utf8char& cUTF8Char,
                                double& dbWidth, unsigned& iUincode) const
{
    dbWidth = 0;
    // GetCodePointWidth takes the same lock again on this thread, which is why the mutex has to be
    // recursive.
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    iUincode = utf8_to_unicode(cUTF8Char);
    dbWidth = GetCodePointWidth(fontKey, tabLength, iUincode);
}

void CCharsWidths::SetCharWidth(const std::string& fontKey, int tabLength, const double& dbWidth, unsigned& iUincode)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    NormalizeUnicode(iUincode);
    auto& slot = m_fonts[fontKey];
    if (!slot)
        slot = std::make_unique<FontTable>();
    m_last = {fontKey, slot.get()};
    if (iUincode == kTab) {
        slot->tabWidths[tabLength] = dbWidth;
        return;
    }
    auto& page = slot->pages[iUincode >> kPageBits];
    if (!page)
        page = std::make_unique<Page>(Page{});
    (*page)[iUincode & (kPageSize - 1)] = dbWidth;
}

void CCharsWidths::ClearData()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // m_last points into a table that m_fonts owns, so it is reset before the tables are
    // destroyed; otherwise the next Find could return a dangling pointer.
    m_last = {};
    m_fonts.clear();
}

void CCharsWidths::ClearFont(const std::string& fontKey)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_last = {};
    m_fonts.erase(fontKey);
}

CCharsWidths& TextCharsWidths()
{
    static CCharsWidths cache;
    return cache;
}
