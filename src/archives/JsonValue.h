// A small reader of JSON documents, for what outside tools print in that form: objects, arrays, strings,
// numbers, booleans and null, nesting bounded so that hostile output cannot exhaust the stack.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vd_archive {

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // The document, or nothing when the text is not one JSON value (trailing white space allowed).
    static std::optional<JsonValue> Parse(const std::string& text);

    Kind kind() const { return m_kind; }
    bool IsObject() const { return m_kind == Kind::Object; }
    bool IsArray() const { return m_kind == Kind::Array; }
    // The member of an object, or null when absent or this is no object.
    const JsonValue* Find(const std::string& key) const;
    const std::vector<JsonValue>& Items() const { return m_items; }
    // UTF-8 text of a string value; empty for other kinds.
    const std::string& Text() const { return m_text; }
    // A number as a whole, non-negative count when it is one (digits only, fits 64 bits).
    std::optional<std::uint64_t> Count() const;
    // Booleans, and numbers other than 0, are true.
    bool Truthy() const;

private:
    friend class JsonParser;
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    std::string m_text; // string value, or the number as written
    std::vector<JsonValue> m_items;
    std::map<std::string, size_t> m_keys; // object member name to its index in m_items
};

} // namespace vd_archive
