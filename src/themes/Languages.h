// The Languages section of a theme: the "Default" language, the others in file order, and a lookup table
// by the position of a language name in the library's list of names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "themes/Language.h"

namespace kortaThemes {

class Languages {
public:
    static constexpr const char* TAG = "Languages";
    static constexpr const char* DEFAULT_LANGUAGE_NAME = "Default";

    Languages() = default;
    Languages(const Languages& other) { DeepCopyFrom(other); }
    Languages& operator=(const Languages& other);

    void DeepCopyFrom(const Languages& other);
    void Clear();
    std::size_t size() const { return languages_.size(); }
    // Throws std::out_of_range past the end.
    Language* at(std::size_t i) const { return languages_.at(i).get(); }
    Language* GetDefaultLanguage() const { return defaultLanguage_.get(); }
    // The "Default" language for a negative index; otherwise the lookup slot, filled with a new language
    // of the given name when empty.
    Language* GetOrCreateLanguage(int languageIndex, const std::string& createWithThisName);
    // The language at a lookup slot, null when the slot is empty or past the end.
    Language* LookUp(std::size_t languageIndex) const;
    void BuildLookupTable();

    void ParseToXML(xmlNode* parent) const;
    // Reads a "Languages" element, replacing every language. Always true.
    bool ParseFromXML(xmlNode* node);

    friend bool operator==(const Languages& a, const Languages& b);

private:
    std::unique_ptr<Language> defaultLanguage_;
    std::vector<std::unique_ptr<Language>> languages_;
    std::vector<Language*> lookup_;
};

} // namespace kortaThemes
