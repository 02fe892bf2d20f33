// A background and a foreground colour chosen together, read and written as a "ColorPair" element.
#pragma once

#include <string>
#include <utility>

#include "themes/Color.h"

namespace kortaThemes {

class ColorBgFg {
public:
    static constexpr const char* TAG = "ColorPair";
    static constexpr const char* ATTRIBUTE_CATEGORY = "Category";
    static constexpr const char* ATTRIBUTE_FOREGROUND_COLOR = "Foreground";
    static constexpr const char* ATTRIBUTE_BACKGROUND_COLOR = "Background";

    ColorBgFg() = default;
    ColorBgFg(Color bg, Color fg) : bg_(bg), fg_(fg) {}
    ColorBgFg(const ColorBgFg&) = default;
    ColorBgFg& operator=(const ColorBgFg&) = default;
    virtual ~ColorBgFg() = default;

    // Appends a "ColorPair" with Category, Foreground and Background to parent; returns it.
    virtual xmlNode* ParseToXML(xmlNode* parent, const std::string& category) const;
    // The category and pair of a "ColorPair" element; empty and black on black for any other element.
    static std::pair<std::string, ColorBgFg> ParseFromXML(xmlNode* node);

    friend bool operator==(const ColorBgFg& a, const ColorBgFg& b) { return a.bg_ == b.bg_ && a.fg_ == b.fg_; }

    Color bg_;
    Color fg_;
};

class ColorBgFgAuto : public ColorBgFg {
public:
    static constexpr const char* ATTRIBUTE_AUTO = "Auto";

    ColorBgFgAuto() = default;
    ColorBgFgAuto(const Color& bg, const Color& fg, bool isAuto) : ColorBgFg(bg, fg), isAuto_(isAuto) {}

    xmlNode* ParseToXML(xmlNode* parent, const std::string& category) const override;
    // As the plain pair, starting automatic; "Auto" is true exactly for the text "true".
    static std::pair<std::string, ColorBgFgAuto> ParseFromXML(xmlNode* node);

    friend bool operator==(const ColorBgFgAuto& a, const ColorBgFgAuto& b)
    {
        return static_cast<const ColorBgFg&>(a) == static_cast<const ColorBgFg&>(b) && a.isAuto_ == b.isAuto_;
    }

    bool isAuto_ = true;
};

} // namespace kortaThemes
