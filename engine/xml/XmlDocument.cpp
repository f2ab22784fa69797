/*
 * Wraps a pugixml tree in small handles, each pairing a raw node pointer with a shared owner of
 * the whole parsed document. Parse builds the tree and hands out the first two handles, for the
 * document node and the root element. Navigation and XPath calls make further handles by copying
 * the owner next to the new node pointer. A handle without a node goes through the same calls and
 * yields empty text, defaults or no elements, so lookups can be chained without checks in between.
 */
#include "engine/xml/XmlDocument.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole text as a number; false for anything else ("12px", "").
bool ParseNumber(std::string_view text, double& out) {
    // Surrounding spaces and one leading plus are removed first because from_chars accepts
    // neither. So " 7 " gives 7 and "+5" gives 5.
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end pointer must reach the end of the text, which rejects "12px" after its 12. The
    // finite check rejects "inf" and "nan", which from_chars reads as numbers. On false, callers
    // must not use out.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Compares names as string_view, so the name needs no terminating zero. The first match wins when
// an attribute is repeated, and a null node has no attributes, giving an empty result.
pugi::xml_attribute FindAttribute(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_attribute a : node.attributes()) {
        if (name == a.name()) return a;
    }
    return {};
}

}  // namespace

std::string XmlElement::Name() const { return pugi::xml_node(node).name(); }

std::string XmlElement::Text() const { return pugi::xml_node(node).text().get(); }

bool XmlElement::HasAttribute(std::string_view name) const { return bool(FindAttribute(pugi::xml_node(node), name)); }

std::string XmlElement::Attribute(std::string_view name, std::string_view defaultValue) const {
    pugi::xml_attribute a = FindAttribute(pugi::xml_node(node), name);
    return a ? std::string(a.value()) : std::string(defaultValue);
}

int XmlElement::AttributeInt(std::string_view name, int defaultValue) const {
    pugi::xml_attribute a = FindAttribute(pugi::xml_node(node), name);
    double d = 0;
    if (!a || !ParseNumber(a.value(), d)) return defaultValue;
    // Fractions are cut towards zero: "121.5" gives 121 and "-3.7" gives -3. The range test must
    // come before the cast, since converting a double that does not fit an int is undefined.
    d = std::trunc(d);
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(d);
}

float XmlElement::AttributeFloat(std::string_view name, float defaultValue) const {
    pugi::xml_attribute a = FindAttribute(pugi::xml_node(node), name);
    double d = 0;
    if (!a || !ParseNumber(a.value(), d)) return defaultValue;
    return static_cast<float>(d);
}

bool XmlElement::AttributeBool(std::string_view name, bool defaultValue) const {
    pugi::xml_attribute a = FindAttribute(pugi::xml_node(node), name);
    if (!a) return defaultValue;
    // Only the padding is forgiven here. Other spellings, such as "yes" or "tRUE", give the
    // default rather than false.
    std::string_view v = Trim(a.value());
    if (v == "true" || v == "True" || v == "TRUE" || v == "1") return true;
    if (v == "false" || v == "False" || v == "FALSE" || v == "0") return false;
    return defaultValue;
}

std::vector<std::pair<std::string, std::string>> XmlElement::Attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute a : pugi::xml_node(node).attributes()) out.emplace_back(a.name(), a.value());
    return out;
}

XmlElement XmlElement::Child(std::string_view name) const {
    for (pugi::xml_node c : pugi::xml_node(node).children()) {
        // Text nodes are children too and have an empty name, so the type test is what keeps an
        // empty filter from returning them.
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) return {doc, c.internal_object()};
    }
    return {};
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> out;
    for (pugi::xml_node c : pugi::xml_node(node).children()) {
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) out.push_back({doc, c.internal_object()});
    }
    return out;
}

XmlElement XmlElement::Parent() const {
    pugi::xml_node p = pugi::xml_node(node).parent();
    // The root's parent is the document node, which is not an element, so climbing ends here with
    // none.
    if (p.type() != pugi::node_element) return {};
    return {doc, p.internal_object()};
}

std::vector<XmlElement> XmlElement::Select(std::string_view xpath) const {
    std::vector<XmlElement> out;
    if (!node) return out;
    // pugixml wants a zero-terminated query, which a string_view does not promise. The copy sits
    // outside the try block so that the handler can still print it.
    std::string query(xpath);
    try {
        // A path starting with "/" or "//" searches from the top of the document even when called
        // on an inner element; "SubTexture" looks at direct children only. Expressions that yield
        // no node set, such as "count(//a)", throw as well.
        pugi::xpath_node_set found = pugi::xml_node(node).select_nodes(query.c_str());
        for (const pugi::xpath_node& match : found) {
            // Attribute and text matches are not elements.
            if (match.node().type() == pugi::node_element) out.push_back({doc, match.node().internal_object()});
        }
    } catch (const pugi::xpath_exception& e) {
        Log::Error("bad XPath \"" + query + "\": " + e.what());
        out.clear();
    }
    return out;
}

XmlElement XmlElement::SelectOne(std::string_view xpath) const {
    // Runs the full selection and keeps the first result, so it costs as much as Select.
    auto all = Select(xpath);
    return all.empty() ? XmlElement() : all.front();
}

XmlDocument XmlDocument::Parse(std::string_view text, std::string_view source) {
    auto parsed = std::make_shared<pugi::xml_document>();
    // load_buffer copies the text, so the caller's buffer may go away once Parse returns.
    pugi::xml_parse_result result = parsed->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    // After a syntax error pugixml can leave a partial tree; returning here drops it whole.
    if (!result || !parsed->document_element()) {
        std::string what = source.empty() ? std::string("XML text") : std::string(source);
        std::string why = result ? "no root element" : result.description();
        Log::Error("cannot parse " + what + ": " + why + " at byte " + std::to_string(result.offset));
        return {};
    }
    XmlDocument doc;
    // Both node pointers are taken before the move below, which leaves parsed null. They stay
    // valid because the move transfers ownership without moving the document itself.
    pugi::xml_node_struct* documentNode = parsed->internal_object();
    pugi::xml_node_struct* rootNode = parsed->document_element().internal_object();
    std::shared_ptr<const void> owner = std::move(parsed);
    doc.document = XmlElement(owner, documentNode);
    doc.root = XmlElement(owner, rootNode);
    return doc;
}

std::vector<XmlElement> XmlDocument::Select(std::string_view xpath) const {
    // An empty document returns before the path is looked at, so a malformed path is not logged in
    // that case.
    if (document.IsNone()) return {};
    return document.Select(xpath);
}

XmlElement XmlDocument::SelectOne(std::string_view xpath) const {
    auto all = Select(xpath);
    return all.empty() ? XmlElement() : all.front();
}

}  // namespace engine
