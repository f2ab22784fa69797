/*
 * Checks prefab and scene files from text to running objects. Lane has fields of many kinds plus a
 * callable method, so a single component exercises plain values, references and stored events. The
 * tests cover a round trip through text, resource lookups, loading as a packaged asset, faulty
 * input, and scenes built from text or from files. Tests that set the resource root set it back at
 * the end, since it is shared by the whole process.
 */
#include "engine/prefab/Prefab.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/TestSupport.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

class Lane : public Component {
    ENGINE_COMPONENT(Lane)
    int index = 0;
    float speed = 1.f;
    std::string label;
    Color tint = Color::white();
    Ref<GameObject> hitLine;
    Ref<Lane> next;
    // Typed as the base Object, so it can refer to an asset of whatever kind the lookup returns.
    Ref<Object> skin;
    SceneEvent<> onHit;
    int hits = 0;
    // Stays -1 until Awake runs, and then keeps the index seen at that moment. This tells a field
    // set before Awake from one set after it.
    int indexSeenInAwake = -1;
    void Hit(int n) { hits += n; }
    void Awake() override { indexSeenInAwake = index; }
    void Reflect(Reflector& r) override {
        r.Field("index", index);
        r.Field("speed", speed);
        r.Field("label", label);
        r.Field("tint", tint);
        r.Field("hitLine", hitLine);
        r.Field("next", next);
        r.Field("skin", skin);
        r.Field("onHit", onHit);
        // Makes Hit reachable by name, which is how a stored event call finds it.
        r.Method("Hit", &Lane::Hit, this);
    }
};

// Serves only as the target of a resource reference. It is attached directly and not created from
// a file, so the fixture does not register it.
class Skin : public Component {
    ENGINE_COMPONENT(Skin)
};

class PrefabTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentRegistry::Register<Lane>();
    }
};

TEST_F(PrefabTest, RoundTripKeepsFieldsReferencesAndEvents) {
    auto tmpl = GameObject::CreateTemplate("Board");
    tmpl->layer = 3;
    tmpl->tag = "Player";
    GameObject* line = GameObject::Create("HitLine", tmpl->transform());
    line->transform()->SetLocalPosition({0, -4, 0});
    GameObject* a = GameObject::Create("LaneA", tmpl->transform());
    GameObject* b = GameObject::Create("LaneB", tmpl->transform());
    // Covers the active flag, which is written only when it is false.
    b->SetActive(false);
    auto* la = a->AddComponent<Lane>();
    auto* lb = b->AddComponent<Lane>();
    la->index = 2;
    la->speed = 1.5f;
    // The quotes inside the label have to be escaped in the file and restored on reading.
    la->label = "left \"quoted\"";
    la->tint = {1, 0, 0, 0.5f};
    la->hitLine = line;
    // A forward reference: LaneB is read after LaneA. Ids run Board 1, HitLine 3, LaneA 5 with its
    // Lane 7, and LaneB 8 with its Lane 10, each transform taking the number after its entity, so
    // this field is written as ref 10.
    la->next = lb;
    // The listener is on the other lane and carries the argument 3, which is why B shows 3 hits
    // after A's event is invoked.
    la->onHit.persistentCalls.push_back({Ref<Object>(lb), "Hit", MethodArg(3), {}, false, true});

    std::string text = Prefab::ToJson(*tmpl);
    auto loaded = Prefab::FromJson(text, "board");
    ASSERT_TRUE(loaded);
    // Comparing whole texts covers every written value at once, including ids, which come out
    // equal only if the order of children and components is kept.
    EXPECT_EQ(Prefab::ToJson(*loaded), text) << "writing what was read gives the same file";
    EXPECT_TRUE(loaded->IsTemplate());
    EXPECT_EQ(loaded->layer, 3);
    EXPECT_EQ(loaded->tag, "Player");

    // Cloning has to redirect references inside the tree, so the checks below compare with objects
    // found under the clone and not under the template.
    GameObject* live = Instantiate(*loaded);
    auto* A = live->transform()->Find("LaneA")->gameObject()->GetComponent<Lane>();
    auto* B = live->transform()->Find("LaneB")->gameObject()->GetComponent<Lane>();
    ASSERT_NE(A, nullptr);
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(A->index, 2);
    EXPECT_EQ(A->indexSeenInAwake, 2) << "fields are in place before Awake";
    EXPECT_FLOAT_EQ(A->speed, 1.5f);
    EXPECT_EQ(A->label, "left \"quoted\"");
    EXPECT_EQ(A->tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(A->hitLine.get(), live->transform()->Find("HitLine")->gameObject());
    EXPECT_FLOAT_EQ(A->hitLine->transform()->localPosition().y, -4.f);
    EXPECT_EQ(A->next.get(), B);
    EXPECT_FALSE(B->gameObject()->activeSelf());
    A->onHit.Invoke();
    EXPECT_EQ(B->hits, 3) << "the stored listener calls the method by name on the clone";
}

TEST_F(PrefabTest, ResourceReferencesGoThroughTheLookup) {
    // Lives outside the prefab under test, so the field can reach it only through a resource path.
    auto asset = GameObject::CreateTemplate("NoteSkin");
    auto* skin = asset->AddComponent<Skin>();
    std::string text = R"({"root": {"name": "n", "components": [
        {"type": "Lane", "fields": {"skin": {"resource": "notes/default"}, "index": 4}}]}})";
    auto loaded = Prefab::FromJson(text, "n", [&](const std::string& path, const std::type_info&) -> Object* {
        return path == "notes/default" ? skin : nullptr;
    });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetComponent<Lane>()->skin.get(), skin);

    // The reverse function gives the asset its path again; without it the skin would be written as
    // null. Compact output is asked for so that the text searched for below matches without
    // spaces.
    std::string written = Prefab::ToJson(*loaded, false, [&](const Object& o) {
        return &o == skin ? std::string("notes/default") : std::string();
    });
    EXPECT_NE(written.find(R"({"resource":"notes/default"})"), std::string::npos) << written;
}

TEST_F(PrefabTest, LoadsAsAPackagedResource) {
    TemporaryFolder folder;
    File::WriteText(folder.path() / "maps" / "stage.json",
                    R"({"root": {"name": "Stage", "components": [{"type": "Lane", "fields": {"index": 3}}]}})");
    // The root points into a folder that is removed when the test ends, hence the reset at the
    // bottom.
    Resources::SetRoot(folder.path());
    Prefab::RegisterAssetKind();
    Ref<GameObject> stage = Resources::Load<GameObject>("maps/stage");
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->IsTemplate());
    EXPECT_EQ(Instantiate(*stage)->GetComponent<Lane>()->index, 3);
    Resources::UnloadAll();
    Resources::SetRoot({});
}

TEST_F(PrefabTest, BadFilesGiveNoneOrSkipTheBadPart) {
    struct Case { const char* text; bool loads; const char* logged; };
    // The middle value says whether a tree is still returned. Broken structure, such as children
    // that are not a list, rejects the file, while an unknown component, a dangling id or a
    // mistyped field loses only that part.
    const Case cases[] = {
        {"not json", false, "is not valid JSON"},
        {"[1, 2]", false, "is not a JSON object"},
        {R"({"other": {}})", false, "no \"root\""},
        {R"({"root": {"name": "x", "children": 5}})", false, "are not a list"},
        {R"({"root": {"name": "x", "components": [{"type": "NoSuchThing"}]}})", true, "unknown component type NoSuchThing"},
        {R"({"root": {"name": "x", "components": [{"type": "Lane", "fields": {"next": {"ref": 99}}}]}})", true, "unknown id 99"},
        {R"({"root": {"name": "x", "components": [{"type": "Lane", "fields": {"index": "two"}}]}})", true, "field Lane.index"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto loaded = Prefab::FromJson(c.text, "case");
        EXPECT_EQ(static_cast<bool>(loaded), c.loads) << c.text;
        EXPECT_TRUE(log.Contains(c.logged)) << c.text;
    }
}

TEST_F(PrefabTest, SceneFileBuildsLiveObjectsWithCrossReferences) {
    // The id and the reference to it sit under different roots, which works only because the whole
    // scene file shares one set of ids.
    Prefab::RegisterSceneFromJson("Stage", R"({"roots": [
        {"name": "Line", "id": 1},
        {"name": "Lane", "components": [{"type": "Lane", "fields": {"index": 1, "hitLine": {"ref": 1}}}]}
    ]})");
    SceneManager::LoadScene("Stage");
    Engine::RunFrame();
    auto* lane = FindObjectOfType<Lane>();
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->hitLine.get(), GameObject::Find("Line"));
    // Awake saw 1 and not the default 0, so waking waited until the fields were read.
    EXPECT_EQ(lane->indexSeenInAwake, 1);
}

TEST_F(PrefabTest, SceneFilesLoadOnTheWorkerWhileTheOldSceneRuns) {
    TemporaryFolder folder;
    File::WriteText(folder.path() / "scenes" / "stage.json", R"({"roots": [
        {"name": "Line", "id": 1},
        {"name": "Lane", "components": [{"type": "Lane", "fields": {"index": 2, "hitLine": {"ref": 1}}}]}]})");
    // The list is never closed, so this file is found and read but fails to parse, whereas "Gone"
    // below has no file at all. Registering either one succeeds; the failure shows at load.
    File::WriteText(folder.path() / "scenes" / "broken.json", R"({"roots": [)");
    Resources::SetRoot(folder.path());
    Prefab::RegisterSceneFile("Stage", "scenes/stage");
    Prefab::RegisterSceneFile("Broken", "scenes/broken");
    Prefab::RegisterSceneFile("Gone", "scenes/gone");
    // Marks the old scene, so finding it later proves that the scene has not been replaced yet.
    GameObject::Create("Menu");

    AsyncOperation load = SceneManager::LoadSceneAsync("Stage");
    // Holding activation back stops the load at 0.9, after the file is parsed and before any of
    // its objects exist.
    load.SetAllowSceneActivation(false);
    // The bound lets the check below fail instead of looping for ever if the load gets stuck.
    for (int i = 0; i < 1'000'000 && load.progress() < 0.9f; ++i) Engine::RunFrame();
    EXPECT_FLOAT_EQ(load.progress(), 0.9f) << "read and parsed; waiting to be let in";
    EXPECT_NE(GameObject::Find("Menu"), nullptr) << "the old scene runs on meanwhile";
    load.AllowActivation();
    Engine::RunFrame();
    EXPECT_TRUE(load.isDone());
    auto* lane = FindObjectOfType<Lane>();
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->hitLine.get(), GameObject::Find("Line"));
    EXPECT_EQ(lane->indexSeenInAwake, 2);

    // Stage is the current scene by now, so finding its Lane after each failed load shows that
    // nothing was torn down.
    for (const char* bad : {"Broken", "Gone"}) {
        LogCapture log;
        AsyncOperation failed = SceneManager::LoadSceneAsync(bad);
        for (int i = 0; i < 1'000'000 && !failed.isDone(); ++i) Engine::RunFrame();
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("cannot load scene ") + bad)) << bad;
        EXPECT_NE(FindObjectOfType<Lane>(), nullptr) << bad << ": the current scene stays";
    }
    SceneManager::LoadScene("Stage");  // the synchronous form reads the file at once
    Engine::RunFrame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Stage");
    EXPECT_NE(FindObjectOfType<Lane>(), nullptr);
    Resources::SetRoot({});
}

}  // namespace
}  // namespace engine
