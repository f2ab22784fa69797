/*
 * Turns JSON documents into trees of game objects and back. Reading takes two passes: Reader
 * builds the entities and records their ids while references are only queued, and Resolve fills
 * them once everything exists, so a reference may point forward in the file. Writing mirrors this
 * by numbering the whole tree before any of it is written. Scenes and prefab assets split the work
 * into a parsing step, which touches no game objects, and a building step. DefaultLookup and
 * DefaultPaths hold process-wide settings used where the caller passes none.
 */
#include "engine/prefab/Prefab.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonArchive.h"
#include "engine/prefab/FileReferences.h"
#include "engine/storage/AssetLoaders.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Object* FromPackagedResources(const std::string& path, const std::type_info& type) {
    return Resources::LoadObject(path, std::type_index(type));
}

// Returned by reference so that SetDefaultResourceLookup can assign through it. Being a local
// static, it is built on first use and does not depend on the order in which other statics start
// up.
Prefab::ResourceLookup& DefaultLookup() {
    static Prefab::ResourceLookup lookup = FromPackagedResources;
    return lookup;
}

// Starts empty, in which case objects outside the tree have no path and are written as none.
Prefab::ResourcePath& DefaultPaths() {
    static Prefab::ResourcePath paths;
    return paths;
}

// Ids for every entity and component of the tree being written.
class WriteResolver final : public JsonReferenceResolver {
public:
    // Keeps a reference to the path function and a view of the name, so both must outlive the
    // resolver.
    WriteResolver(const Prefab::ResourcePath& p, std::string_view what) : paths(p), source(what) {}
    std::unordered_map<const Object*, int> ids;

    // An object of the tree is written by id even if the path function could name it; the path is
    // asked for only outside the tree. With neither, the field becomes null and a warning is
    // logged.
    Json WriteReference(Object& object) override {
        if (auto it = ids.find(&object); it != ids.end()) return Json{{"ref", it->second}};
        std::string path = paths ? paths(object) : std::string();
        if (!path.empty()) return Json{{"resource", path}};
        Log::Warning("prefab " + std::string(source) + ": reference to " + object.ToString() +
                     " outside the tree and not a resource; written as none");
        return nullptr;
    }
    void ReadReference(const Json&, const RefSlot&) override {}

private:
    const Prefab::ResourcePath& paths;
    std::string_view source;
};

// Numbers objects depth first, from 1, with the map's size giving the next id. A root with just a
// transform gets 1 and its transform 2; its first child then gets 3. The numbers depend only on
// the order of the tree, so writing an unchanged tree again gives the same ids.
void AssignIds(const GameObject& g, WriteResolver& r) {
    r.ids.emplace(&g, static_cast<int>(r.ids.size()) + 1);
    for (auto& c : g.components()) {
        if (c->IsAlive()) r.ids.emplace(c.get(), static_cast<int>(r.ids.size()) + 1);
    }
    Transform* t = g.transform();
    for (int i = 0; i < t->childCount(); ++i) AssignIds(*t->GetChild(i)->gameObject(), r);
}

// AssignIds must have run over the same tree, since looking up an object it did not number would
// insert id 0. Values equal to the defaults (tag "Untagged", layer 0, active, enabled) are left
// out, and the reader keeps a new object's own values for absent keys.
Json WriteEntity(const GameObject& g, WriteResolver& r) {
    Json e;
    e["name"] = g.name;
    e["id"] = r.ids[&g];
    if (g.tag != "Untagged") e["tag"] = g.tag;
    if (g.layer != 0) e["layer"] = g.layer;
    if (!g.activeSelf()) e["active"] = false;
    Transform* t = g.transform();
    e["transform"] = ToJsonValue<Object>(*t, &r);
    // Reader needs this flag before it creates the entity, because the kind of transform is chosen
    // at creation.
    if (g.rectTransform()) e["transform"]["rect"] = true;
    e["transform"]["id"] = r.ids[t];
    Json components = Json::array();
    // Starts at 1 because component 0 is the transform, already written under its own key.
    for (size_t i = 1; i < g.components().size(); ++i) {
        Component* c = g.components()[i].get();
        // AssignIds skips components that are no longer alive too, so they have no id to write.
        if (!c->IsAlive()) continue;
        Json jc;
        jc["type"] = c->TypeName();
        jc["id"] = r.ids[c];
        if (!c->enabled()) jc["enabled"] = false;
        jc["fields"] = ToJsonValue<Object>(*c, &r);
        components.push_back(std::move(jc));
    }
    if (!components.empty()) e["components"] = std::move(components);
    Json children = Json::array();
    for (int i = 0; i < t->childCount(); ++i) children.push_back(WriteEntity(*t->GetChild(i)->gameObject(), r));
    if (!children.empty()) e["children"] = std::move(children);
    return e;
}

// Builds the entities of one document. Fail marks the document as bad but does not stop the
// reading, so several problems can be logged in one go; FromDocument gives none once ok is false.
struct Reader {
    detail::FileReferenceReader& resolver;
    std::string_view source;
    bool live = false;  // roots go straight into the active scene
    bool ok = true;

    void Fail(const std::string& what) {
        Log::Error("prefab " + std::string(source) + ": " + what);
        ok = false;
    }

    // An entity, transform or component without an integer id is still built but cannot be the
    // target of a reference. If an id occurs twice, the later object takes it.
    void Register(const Json& e, Object* object) {
        if (e.is_object() && e.contains("id") && e["id"].is_number_integer()) resolver.objects[e["id"].get<int64_t>()] = object;
    }

    // Builds the entity under `parent` (none: a template root).
    std::unique_ptr<GameObject> Entity(const Json& e, Transform* parent, int depth) {
        // Bounds the recursion by the file's own nesting: the root is at depth 0, so depth 64 is
        // still read and depth 65 fails the document.
        if (depth > 64) {
            Fail("entities nested too deeply");
            return nullptr;
        }
        if (!e.is_object()) {
            Fail("an entity is not an object");
            return nullptr;
        }
        std::string name = e.value("name", std::string("GameObject"));
        bool rect = e.contains("transform") && e["transform"].is_object() && e["transform"].value("rect", false);
        TransformKind kind = rect ? TransformKind::Rect : TransformKind::Plain;
        // Filled only for the root of a template, which the caller then owns. Children and live
        // roots belong to the tree or the scene, so for them a null result is normal and does not
        // mean failure.
        std::unique_ptr<GameObject> owned;
        GameObject* g;
        if (parent || live) {
            g = GameObject::Create(name, parent, kind);
        } else {
            owned = GameObject::CreateTemplate(name, kind);
            g = owned.get();
        }
        Fill(*g, e, depth);
        return owned;
    }

    void Fill(GameObject& g, const Json& e, int depth) {
        Register(e, &g);
        if (e.contains("tag") && e["tag"].is_string()) g.tag = e["tag"].get<std::string>();
        if (e.contains("layer") && e["layer"].is_number_integer()) g.layer = e["layer"].get<int>();
        if (e.contains("transform") && e["transform"].is_object()) {
            // The transform has an id of its own, so a reference can name it apart from its
            // entity.
            Register(e["transform"], g.transform());
            // Passing the resolver queues the references among the fields; they stay unset until
            // Resolve.
            FromJsonValue<Object>(e["transform"], *g.transform(), &resolver);
        }
        if (e.contains("components")) {
            if (!e["components"].is_array()) {
                Fail("components of " + g.name + " are not a list");
            } else {
                for (const Json& jc : e["components"]) Component(g, jc);
            }
        }
        if (e.contains("children")) {
            if (!e["children"].is_array()) {
                Fail("children of " + g.name + " are not a list");
            } else {
                for (const Json& child : e["children"]) Entity(child, g.transform(), depth + 1);
            }
        }
        if (e.contains("active") && e["active"].is_boolean()) g.SetActive(e["active"].get<bool>());
    }

    void Component(GameObject& g, const Json& jc) {
        if (!jc.is_object() || !jc.contains("type") || !jc["type"].is_string()) {
            Fail("a component of " + g.name + " has no type");
            return;
        }
        std::string type = jc["type"].get<std::string>();
        // An unknown type is logged without setting ok. Its id is not registered either, so a
        // reference to it is later reported as an unknown id.
        auto c = ComponentRegistry::Create(type);
        if (!c) {
            // The rest of the prefab still loads; this part is simply missing.
            Log::Error("prefab " + std::string(source) + ": unknown component type " + type + " on " + g.name);
            return;
        }
        if (jc.contains("fields")) {
            // Fields are read before the component is attached, so AddComponent receives it with
            // its plain values in place. Values of the wrong kind come back as a list and only
            // cause warnings.
            auto mismatches = FromJsonValue<Object>(jc["fields"], *c, &resolver);
            for (auto& m : mismatches) Log::Warning("prefab " + std::string(source) + ": field " + type + "." + m);
        }
        if (jc.contains("enabled") && jc["enabled"].is_boolean()) c->SetEnabled(jc["enabled"].get<bool>());
        // The type is qualified because inside Reader the plain name Component means the method.
        // The raw pointer is needed for Register, as ownership has moved to the game object.
        engine::Component* raw = g.AddComponent(std::move(c));
        Register(jc, raw);
    }
};

bool Parse(std::string_view text, std::string_view source, Json& out) {
    std::string error;
    if (!ParseJson(text, out, &error)) {
        Log::Error("prefab " + std::string(source) + " is not valid JSON: " + error);
        return false;
    }
    if (!out.is_object()) {
        Log::Error("prefab " + std::string(source) + " is not a JSON object");
        return false;
    }
    return true;
}

}  // namespace

namespace {

std::unique_ptr<GameObject> FromDocument(const Json& doc, std::string_view source, const Prefab::ResourceLookup& lookup) {
    if (!doc.contains("root")) {
        Log::Error("prefab " + std::string(source) + " has no \"root\" entity");
        return nullptr;
    }
    // A lookup given by the caller replaces the default for this document; the two are not
    // combined.
    detail::FileReferenceReader resolver(lookup ? lookup : DefaultLookup(), "prefab " + std::string(source));
    Reader reader{resolver, source};
    auto root = reader.Entity(doc["root"], nullptr, 0);
    // Checked before Resolve, so a tree that is about to be dropped does not cause assets to be
    // looked up.
    if (!reader.ok || !root) return nullptr;
    resolver.Resolve();
    return root;
}

// Scene files: parsed first (on a worker when the load is asynchronous), built into the new
// scene on the main thread. Wakes are held while a scene builds, so every field and reference
// is in place before Awake.
SceneManager::Builder SceneBuilder(std::shared_ptr<const Json> doc, std::string name) {
    // A null document means that parsing failed and was already logged; the empty builder passes
    // the failure on.
    if (!doc) return {};
    if (!doc->contains("roots") || !(*doc)["roots"].is_array()) {
        Log::Error("scene file " + name + " has no \"roots\" list");
        return {};
    }
    // The builder holds its own share of the document, which keeps the parsed JSON alive until the
    // scene is built.
    return [doc, name] {
        detail::FileReferenceReader resolver(DefaultLookup(), "prefab " + name);
        Reader reader{resolver, name, true};
        // All roots share one resolver, so an object under one root can refer to an object under
        // another, and ids have to be unique across the whole file.
        for (const Json& e : (*doc)["roots"]) reader.Entity(e, nullptr, 0);
        resolver.Resolve();
    };
}

std::shared_ptr<const Json> ParseScene(std::string_view text, const std::string& name) {
    auto doc = std::make_shared<Json>();
    if (!Parse(text, name, *doc)) return nullptr;
    return doc;
}

}  // namespace

std::unique_ptr<GameObject> Prefab::FromJson(std::string_view text, std::string_view source, const ResourceLookup& lookup) {
    Json doc;
    if (!Parse(text, source, doc)) return nullptr;
    return FromDocument(doc, source, lookup);
}

std::string Prefab::ToJson(const GameObject& root, bool prettyPrint, const ResourcePath& paths) {
    WriteResolver resolver(paths ? paths : DefaultPaths(), root.name);
    // Has to come before WriteEntity, as a field may refer to an object that is written later.
    AssignIds(root, resolver);
    Json doc;
    doc["root"] = WriteEntity(root, resolver);
    return DumpJson(doc, prettyPrint);
}

void Prefab::RegisterSceneFromJson(std::string sceneName, std::string text) {
    // Copied first, because sceneName is moved into the registration below while the lambdas still
    // need the name.
    std::string name = sceneName;
    // Shared so that the nested lambdas, and repeated loads of the scene, copy a pointer and not
    // the whole text.
    auto shared = std::make_shared<const std::string>(std::move(text));
    SceneManager::RegisterPrepared(std::move(sceneName), [name, shared]() -> SceneManager::DecodeStep {
        return [name, shared](const SceneManager::Progress& progress) {
            auto doc = ParseScene(*shared, name);
            progress(1.f);
            return SceneBuilder(std::move(doc), name);
        };
    });
}

void Prefab::RegisterSceneFile(std::string sceneName, std::string resourcePath) {
    std::string name = sceneName;
    // The steps run in turn: this one finds the file, the one it returns reads and parses, and the
    // builder from that creates the objects. The file is looked up at load time, so registering a
    // scene does not require it to exist yet.
    SceneManager::RegisterPrepared(std::move(sceneName), [name, resourcePath]() -> SceneManager::DecodeStep {
        auto file = Resources::Find(resourcePath, {".json"});
        if (!file) {
            Log::Error("scene " + name + ": no scene file \"" + resourcePath + "\" in " + Resources::Root().string());
            return {};
        }
        return [name, path = *file](const SceneManager::Progress& progress) -> SceneManager::Builder {
            auto text = File::ReadText(path);
            if (!text) return {};
            progress(0.5f);
            auto doc = ParseScene(*text, name);
            progress(1.f);
            return SceneBuilder(std::move(doc), name);
        };
    });
}

void Prefab::SetDefaultResourceLookup(ResourceLookup lookup) {
    // An empty function is never stored, so users of DefaultLookup can call it without a check.
    DefaultLookup() = lookup ? std::move(lookup) : ResourceLookup(FromPackagedResources);
}

void Prefab::RegisterAssetKind() {
    // Parsed on a worker for asynchronous loads; what the prefab names comes from where it came from.
    AssetLoaders::Register<GameObject, std::shared_ptr<const Json>>(
        {".json"},
        [](const AssetData& data) {
            auto doc = std::make_shared<Json>();
            std::string error;
            // Reports bad text by throwing, where Parse logs and returns false.
            if (!ParseJson(data.text(), *doc, &error)) throw std::runtime_error("not valid JSON: " + error);
            if (!doc->is_object()) throw std::runtime_error("not a JSON object");
            return std::shared_ptr<const Json>(std::move(doc));
        },
        [](const AssetData& data, std::shared_ptr<const Json>& doc) -> std::shared_ptr<GameObject> {
            AssetOrigin origin = data.origin;
            // Prefabs loaded as assets look up their resources through their own origin, so a
            // lookup set with SetDefaultResourceLookup does not affect them.
            return FromDocument(*doc, data.source, [origin](const std::string& path, const std::type_info& type) {
                return origin.Load(path, std::type_index(type));
            });
        },
        kMaxTextAssetBytes);
}
void Prefab::SetDefaultResourcePath(ResourcePath paths) { DefaultPaths() = std::move(paths); }

}  // namespace engine
