#pragma once
// Read-only XML (sprite-sheet atlases, dialogue scripts) with XPath selection:
//   for (auto& frame : XmlDocument::Parse(text).Select("//SubTexture"))
//       frame.AttributeInt("x");
// Elements share the parsed document, so they stay valid after the document handle is gone.
// Nothing throws: bad text gives an empty document, a bad path an empty selection (both logged).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

class XmlElement {
public:
    XmlElement() = default;  // none

    bool IsNone() const { return node == nullptr; }
    explicit operator bool() const { return node != nullptr; }

    std::string Name() const;
    // Text inside the element (its first text or CDATA child); empty when none.
    std::string Text() const;

    bool HasAttribute(std::string_view name) const;
    // The default when the attribute is missing or, for numbers, not a number.
    std::string Attribute(std::string_view name, std::string_view defaultValue = "") const;
    int AttributeInt(std::string_view name, int defaultValue = 0) const;
    float AttributeFloat(std::string_view name, float defaultValue = 0.f) const;
    bool AttributeBool(std::string_view name, bool defaultValue = false) const;  // true/false/1/0
    std::vector<std::pair<std::string, std::string>> Attributes() const;

    // First child element with the name (any element when the name is empty); none if missing.
    XmlElement Child(std::string_view name = {}) const;
    std::vector<XmlElement> Children(std::string_view name = {}) const;
    XmlElement Parent() const;  // none for the root element

    // Elements matched by an XPath expression relative to this element.
    std::vector<XmlElement> Select(std::string_view xpath) const;
    XmlElement SelectOne(std::string_view xpath) const;

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const void> d, pugi::xml_node_struct* n) : doc(std::move(d)), node(n) {}
    std::shared_ptr<const void> doc;  // keeps the parsed document alive
    pugi::xml_node_struct* node = nullptr;
};

class XmlDocument {
public:
    XmlDocument() = default;  // empty

    // Bad text gives an empty document and a logged error naming `source` (when given).
    static XmlDocument Parse(std::string_view text, std::string_view source = {});

    bool IsEmpty() const { return root.IsNone(); }
    // The document element; none when empty.
    XmlElement Root() const { return root; }
    // XPath over the whole document ("//SubTexture", "/TextureAtlas/SubTexture[@name='a']").
    std::vector<XmlElement> Select(std::string_view xpath) const;
    XmlElement SelectOne(std::string_view xpath) const;

private:
    XmlElement document;  // the document node, parent of the root element
    XmlElement root;
};

}  // namespace engine
