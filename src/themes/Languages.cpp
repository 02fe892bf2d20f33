// Copying, reading and writing the Languages section and its lookup table.
#include "themes/Languages.h"

#include <map>

#include "themes/ThemeAssert.h"
#include "themes/ThemeLibrary.h"
#include "themes/XmlHelpers.h"

namespace kortaThemes {

namespace {

// The names the library's host highlights; none before the library exists.
const std::vector<std::string>& LanguageNames()
{
    // Holds a theme's languages in order, with the default one apart, and finds them by position
    // in the library's name list. The lookup table keeps bare pointers to languages owned
    // elsewhere in the object, so it must never outlive them: copying and reading end by
    // rebuilding it, and clearing empties it too. Without a library the rebuilt table has no
    // slots.
    static const std::vector<std::string> none;
    const ThemeLibrary* library = ThemeLibrary::GetPtr();
    return library ? library->wordFileLanguages_ : none;
}

} // namespace

Languages& Languages::operator=(const Languages& other)
{
    // Clearing first would destroy the source when a section is assigned to itself.
    if (this != &other) {
        Clear();
        DeepCopyFrom(other);
    }
    return *this;
}

void Languages::DeepCopyFrom(const Languages& other)
{
    // Appends, so the target must have no languages yet: it is either new or just cleared.
    for (const auto& language : other.languages_)
        languages_.push_back(std::make_unique<Language>(*language));
    defaultLanguage_ = other.defaultLanguage_ ? std::make_unique<Language>(*other.defaultLanguage_) : nullptr;
    // The other section's table points at its own languages; the copies are found again by name.
    BuildLookupTable();
}

void Languages::Clear()
{
    defaultLanguage_.reset();
    languages_.clear();
    lookup_.clear();
}

Language* Languages::GetOrCreateLanguage(int languageIndex, const std::string& createWithThisName)
{
    if (languageIndex < 0) {
        if (!defaultLanguage_) {
            defaultLanguage_ = std::make_unique<Language>();
            defaultLanguage_->name_ = DEFAULT_LANGUAGE_NAME;
        }
        return defaultLanguage_.get();
    }
    const auto slot = static_cast<std::size_t>(languageIndex);
    if (lookup_.size() <= slot)
        lookup_.resize(slot + 1, nullptr);
    if (!lookup_[slot]) {
        // The list owns the new language and the slot only refers to it. Later growth of the list
        // moves the owning pointers, not the languages, so slots stay valid.
        languages_.push_back(std::make_unique<Language>());
        languages_.back()->name_ = createWithThisName;
        lookup_[slot] = languages_.back().get();
    }
    return lookup_[slot];
}

Language* Languages::LookUp(std::size_t languageIndex) const
{
    return languageIndex < lookup_.size() ? lookup_[languageIndex] : nullptr;
}

void Languages::BuildLookupTable()
{
    std::map<std::string, Language*> byName;
    // The first of two languages with the same name takes the slot; the later one is still kept
    // and written.
    for (const auto& language : languages_)
        byName.emplace(language->name_, language.get());
    const std::vector<std::string>& names = LanguageNames();
    lookup_.assign(names.size(), nullptr);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (auto it = byName.find(names[i]); it != byName.end())
            lookup_[i] = it->second;
}

void Languages::ParseToXML(xmlNode* parent) const
{
    xmlNode* section = AppendElement(parent, TAG);
    for (const auto& language : languages_)
        language->ParseToXML(section);
    if (defaultLanguage_)
        defaultLanguage_->ParseToXML(section);
}

bool Languages::ParseFromXML(xmlNode* node)
{
    // Theme::ParseFromXML checks the tag before it calls this.
    THEME_ASSERT(IsNamed(node, TAG));
    Clear();
    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || !IsNamed(child, Language::TAG))
            continue;
        auto language = std::make_unique<Language>();
        language->ParseFromXML(child);
        // A second "Default" replaces the earlier one.
        if (language->name_ == DEFAULT_LANGUAGE_NAME)
            defaultLanguage_ = std::move(language);
        else
            languages_.push_back(std::move(language));
    }
    BuildLookupTable();
    return true;
}

bool operator==(const Languages& a, const Languages& b)
{
    // Order counts here. The lookup table is left out because it is derived from the names.
    if (a.languages_.size() != b.languages_.size())
        return false;
    for (std::size_t i = 0; i < a.languages_.size(); ++i)
        if (!(*a.languages_[i] == *b.languages_[i]))
            return false;
    // With either default missing, the sections are equal only if both are; past this point both
    // can be dereferenced.
    if (!a.defaultLanguage_ || !b.defaultLanguage_)
        return !a.defaultLanguage_ && !b.defaultLanguage_;
    return *a.defaultLanguage_ == *b.defaultLanguage_;
}

} // namespace kortaThemes
