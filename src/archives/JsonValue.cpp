// A small reader of JSON documents.
#include "archives/JsonValue.h"

#include <cstdlib>

namespace vd_archive {

namespace {
// Deeper documents are refused: nothing the tools print comes near it.
constexpr int kMaxDepth = 64;
} // namespace

// Recursive descent over one text: Value looks at the next character and hands over to String or
// Number, or calls itself for the items of an object or array. All of them share m_pos, and a
// failure is final: the position is not put back, so each caller must pass the false on.
class JsonParser {
public:
    explicit JsonParser(const std::string& text) : m_s(text) {}

    bool Document(JsonValue& out)
    {
        if (!Value(out, 0))
            return false;
        // Only white space may follow the value; "{} x" is refused.
        Space();
        return m_pos == m_s.size();
    }

private:
    void Space()
    {
        while (m_pos < m_s.size() && (m_s[m_pos] == ' ' || m_s[m_pos] == '\t' || m_s[m_pos] == '\n' || m_s[m_pos] == '\r'))
            ++m_pos;
    }
    // Skips white space even when the character is not there, so callers need not do it before
    // punctuation.
    bool Eat(char c)
    {
        Space();
        if (m_pos < m_s.size() && m_s[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Matches a prefix without looking at what follows: in "truex" the word is taken, and the
    // leftover x then fails in the caller.
    bool Word(const char* w)
    {
        const std::string word(w);
        if (m_s.compare(m_pos, word.size(), word) != 0)
            return false;
        m_pos += word.size();
        return true;
    }

    // Expects a code point that is no surrogate, as String ensures. U+20AC takes the three-byte
    // branch and becomes E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    bool Hex4(std::uint32_t& v)
    {
        if (m_pos + 4 > m_s.size())
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_s[m_pos++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool String(std::string& out)
    {
        if (!Eat('"'))
            return false;
        while (m_pos < m_s.size()) {
            const char c = m_s[m_pos++];
            if (c == '"')
                return true;
            // Raw control characters must be escaped in JSON. The cast keeps UTF-8 bytes from 0x80
            // up from counting as negative where char is signed; they are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_s.size())
                return false;
            const char e = m_s[m_pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = 0;
                if (!Hex4(cp))
                    return false;
                if (cp >= 0xd800 && cp < 0xdc00) {
                    std::uint32_t low = 0;
                    if (!Word("\\u") || !Hex4(low) || low < 0xdc00 || low >= 0xe000)
                        return false;
                    cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
                } else if (cp >= 0xdc00 && cp < 0xe000) {
                    return false;
                }
                AppendUtf8(out, cp);
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    // Gathers every character a number may hold and lets strtod judge the order: "1-2" is refused
    // because strtod stops before the second sign. The text is kept rather than the double, so
    // that Count can read large integers exactly.
    bool Number(std::string& out)
    {
        const size_t start = m_pos;
        if (m_pos < m_s.size() && m_s[m_pos] == '-')
            ++m_pos;
        size_t digits = 0;
        while (m_pos < m_s.size() && ((m_s[m_pos] >= '0' && m_s[m_pos] <= '9') || m_s[m_pos] == '.' ||
                                      m_s[m_pos] == 'e' || m_s[m_pos] == 'E' || m_s[m_pos] == '+' ||
                                      m_s[m_pos] == '-')) {
            digits += (m_s[m_pos] >= '0' && m_s[m_pos] <= '9') ? 1 : 0;
            ++m_pos;
        }
        out = m_s.substr(start, m_pos - start);
        char* end = nullptr;
        std::strtod(out.c_str(), &end);
        // The digit count catches an empty span, which strtod would seem to have consumed whole.
        // That is how the missing item in "[1,]" is refused.
        return digits > 0 && end == out.c_str() + out.size();
    }

    bool Value(JsonValue& v, int depth)
    {
        // Bounds the recursion, so that deeply nested input cannot exhaust the stack. The
        // outermost value has depth 0.
        if (depth > kMaxDepth)
            return false;
        Space();
        if (m_pos >= m_s.size())
            return false;
        const char c = m_s[m_pos];
        if (c == '{') {
            ++m_pos;
            v.m_kind = JsonValue::Kind::Object;
            if (Eat('}'))
                return true;
            do {
                std::string key;
                JsonValue item;
                if (!String(key) || !Eat(':') || !Value(item, depth + 1))
                    return false;
                // A repeated key points to its latest item; the earlier one stays in m_items, but
                // Find no longer reaches it.
                v.m_keys[key] = v.m_items.size();
                v.m_items.push_back(std::move(item));
            } while (Eat(','));
            return Eat('}');
        }
        if (c == '[') {
            ++m_pos;
            v.m_kind = JsonValue::Kind::Array;
            if (Eat(']'))
                return true;
            do {
                JsonValue item;
                if (!Value(item, depth + 1))
                    return false;
                v.m_items.push_back(std::move(item));
            } while (Eat(','));
            return Eat(']');
        }
        if (c == '"') {
            v.m_kind = JsonValue::Kind::String;
            return String(v.m_text);
        }
        if (Word("true") || Word("false")) {
            v.m_kind = JsonValue::Kind::Bool;
            // Both words end in "e"; the letter before it tells "true" (u) from "false" (s).
            v.m_bool = m_s[m_pos - 1] == 'e' && m_s[m_pos - 2] == 'u';
            return true;
        }
        // Null sets no kind, leaving the value as it was constructed.
        if (Word("null"))
            return true;
        v.m_kind = JsonValue::Kind::Number;
        return Number(v.m_text);
    }

    const std::string& m_s;
    size_t m_pos = 0;
};

// All or nothing: what was read before an error is dropped with v.
std::optional<JsonValue> JsonValue::Parse(const std::string& text)
{
    JsonValue v;
    JsonParser parser(text);
    if (!parser.Document(v))
        return std::nullopt;
    return v;
}

// The pointer leads into this value's own items, so it must not be used after the value is gone.
// Null for a missing key or a value that is no object.
const JsonValue* JsonValue::Find(const std::string& key) const
{
    if (m_kind != Kind::Object)
        return nullptr;
    const auto it = m_keys.find(key);
    return it == m_keys.end() ? nullptr : &m_items[it->second];
}

// Takes plain digits only: "-1", "1.0" and "1e3" give none. The largest 64-bit value has 20
// digits, so longer texts are turned away first.
std::optional<std::uint64_t> JsonValue::Count() const
{
    if (m_kind != Kind::Number || m_text.empty() || m_text.size() > 20)
        return std::nullopt;
    std::uint64_t n = 0;
    for (char c : m_text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, as the sum would wrap unnoticed. With n at
        // 1844674407370955161 a further 5 just fits, giving UINT64_MAX, while a 6 lowers the limit
        // to 1844674407370955160 and is refused.
        if (n > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        n = n * 10 + digit;
    }
    return n;
}

// Judges a number by its text: "0.0" has no character outside the set and is false, "0.5" is true.
// Strings, objects and arrays are false whatever they hold.
bool JsonValue::Truthy() const
{
    if (m_kind == Kind::Bool)
        return m_bool;
    if (m_kind == Kind::Number)
        return m_text.find_first_not_of("0.-+eE") != std::string::npos;
    return false;
}

} // namespace vd_archive
