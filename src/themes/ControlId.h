// Colours and gradients keyed by a control identifier ("ID_MENU_TEXT"), as the Window section holds them.
#pragma once

#include <string>

#include <libxml/tree.h>

#include "themes/Gradient.h"

namespace kortaThemes {

class ControlId {
public:
    static constexpr const char* ATTRIBUTE_ID = "ID";

    ControlId() = default;
    explicit ControlId(std::string id) : xmlId_(std::move(id)) {}

    // Appends an element named tag with the "ID" attribute; returns it.
    xmlNode* ToXML(xmlNode* parent, const char* tag) const;
    // Takes the identifier from an "ID" attribute; other attributes are left alone.
    void ParseFromXML(xmlAttr* attribute);

    std::string xmlId_;
    bool loadedFlag_ = false;

protected:
    // Values are copied between keyed members; identifiers and loaded flags stay with their member.
    ControlId(const ControlId&) = default;
    ControlId& operator=(const ControlId&) { return *this; }
};

class ControlIdColor : public ControlId {
public:
    static constexpr const char* TAG = "Color";
    static constexpr const char* ATTRIBUTE_COLOR_VALUE = "Value";

    ControlIdColor() = default;
    explicit ControlIdColor(std::string id) : ControlId(std::move(id)) {}
    ControlIdColor(const ControlIdColor&) = default;
    ControlIdColor& operator=(const ControlIdColor& other)
    {
        color_ = other.color_;
        return *this;
    }

    Color& GetColor() { return color_; }
    const Color& GetColor() const { return color_; }
    void ParseToXML(xmlNode* parent) const;
    // Reads a "Color" element; a missing "Value" keeps the colour.
    void ParseFromXML(xmlNode* node);

    friend bool operator==(const ControlIdColor& a, const ControlIdColor& b) { return a.color_ == b.color_; }

    Color color_{255, 255, 255};
};

class ControlIdGradient : public ControlId {
public:
    static constexpr const char* TAG = "Gradient";
    static constexpr const char* ATTRIBUTE_COLOR_VALUE_FROM = "Start";
    static constexpr const char* ATTRIBUTE_COLOR_VALUE_TO = "Finish";

    ControlIdGradient() = default;
    explicit ControlIdGradient(std::string id) : ControlId(std::move(id)) {}
    ControlIdGradient(const ControlIdGradient&) = default;
    ControlIdGradient& operator=(const ControlIdGradient& other)
    {
        gradient_ = other.gradient_;
        return *this;
    }

    Gradient& GetGradient() { return gradient_; }
    const Gradient& GetGradient() const { return gradient_; }
    void ParseToXML(xmlNode* parent) const;
    // Reads a "Gradient" element; a missing end keeps its colour.
    void ParseFromXML(xmlNode* node);

    friend bool operator==(const ControlIdGradient& a, const ControlIdGradient& b)
    {
        return a.gradient_ == b.gradient_;
    }

    Gradient gradient_{Color(128, 128, 128), Color(192, 192, 192)};
};

} // namespace kortaThemes
