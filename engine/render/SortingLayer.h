#pragma once
// Named sorting layers of the world, drawn in the order they were defined ("Default" first).
// A renderer's sorting layer comes before its sorting order when drawing order is decided.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Replaces the layers after "Default" (kept first unless listed elsewhere) with `names`.
    static void SetLayers(std::initializer_list<std::string_view> namesInDrawOrder);
    static int Add(std::string_view name);          // appended last; returns its id (existing: its id)
    static int NameToID(std::string_view name);     // "Default" is 0; unknown: 0 and a warning
    static std::string IDToName(int id);
    static int GetLayerValueFromID(int id);         // position in drawing order
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
    static std::vector<std::string> layers();       // names in drawing order
};

}  // namespace engine
