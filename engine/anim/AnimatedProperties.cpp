#include "engine/anim/AnimatedProperties.h"

#include <map>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

using Table = std::map<std::string, AnimatedProperties::Setter, std::less<>>;

// Sets one component of a vector read from and written back to the transform.
template <class Get, class Set>
void AddVector3(Table& table, const std::string& name, Get get, Set set) {
    const char* axes[] = {".x", ".y", ".z"};
    for (int axis = 0; axis < 3; ++axis) {
        table[name + axes[axis]] = [get, set, axis](GameObject& g, float v) {
            Transform* t = g.transform();
            Vector3 value = get(*t);
            (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = v;
            set(*t, value);
        };
    }
}

void AddRectVector2(Table& table, const std::string& name, Vector2 RectTransform::*field) {
    table[name + ".x"] = [field](GameObject& g, float v) {
        if (RectTransform* r = g.rectTransform()) (r->*field).x = v;
    };
    table[name + ".y"] = [field](GameObject& g, float v) {
        if (RectTransform* r = g.rectTransform()) (r->*field).y = v;
    };
}

Table& Properties() {
    static Table table = [] {
        Table t;
        AddVector3(t, "localPosition", [](Transform& tr) { return tr.localPosition(); },
                   [](Transform& tr, Vector3 v) { tr.SetLocalPosition(v); });
        AddVector3(t, "localScale", [](Transform& tr) { return tr.localScale(); },
                   [](Transform& tr, Vector3 v) { tr.SetLocalScale(v); });
        AddVector3(t, "localEulerAngles", [](Transform& tr) { return tr.localEulerAngles(); },
                   [](Transform& tr, Vector3 v) { tr.SetLocalEulerAngles(v); });
        AddRectVector2(t, "anchoredPosition", &RectTransform::anchoredPosition);
        AddRectVector2(t, "sizeDelta", &RectTransform::sizeDelta);
        t["active"] = [](GameObject& g, float v) {
            if (g.activeSelf() != (v >= 0.5f)) g.SetActive(v >= 0.5f);
        };
        return t;
    }();
    return table;
}

}  // namespace

void AnimatedProperties::Register(std::string name, Setter setter) { Properties()[std::move(name)] = std::move(setter); }

const AnimatedProperties::Setter* AnimatedProperties::Find(std::string_view name) {
    auto& table = Properties();
    auto it = table.find(name);
    if (it != table.end()) return &it->second;
    constexpr std::string_view kEnabled = ".enabled";
    if (name.size() <= kEnabled.size() || !name.ends_with(kEnabled)) return nullptr;
    // Any component type's switch, made the first time a clip asks for it.
    std::string type(name.substr(0, name.size() - kEnabled.size()));
    Setter enabled = [type](GameObject& g, float v) {
        for (const auto& c : g.components()) {
            if (c->IsAlive() && type == c->TypeName()) {
                if (c->enabled() != (v >= 0.5f)) c->SetEnabled(v >= 0.5f);
                return;
            }
        }
    };
    return &table.emplace(std::string(name), std::move(enabled)).first->second;
}

}  // namespace engine
