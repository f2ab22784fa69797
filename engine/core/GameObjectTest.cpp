/*
 * Checks game objects through their public calls: lifecycle order, activation, destruction,
 * lookup, cloning of templates, messages by name, layers and freeing at shutdown. Several tests
 * build a small tree, run frames by hand and compare a shared call log, into which Recorder
 * components write lines such as "r:Awake". The order of the lines is what is asserted, so the log
 * is cleared wherever earlier lines would get in the way. Small components defined between the
 * tests record or trigger one behaviour each.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

using testing::CallLog;
using testing::Recorder;

class GameObjectTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is shared by the tests, so without this an exact list comparison could see lines
        // from the test before.
        CallLog().clear();
    }
};

// Sets a flag on its sibling while it wakes: a panel shown mid-function sees what its caller set.
class ShowsPanel : public Component {
    ENGINE_COMPONENT(ShowsPanel)
    Ref<GameObject> panel;
    void Show() {
        panel->SetActive(true);
        // Written as soon as SetActive returns, so its place in the log shows whether the panel
        // woke inside the call or later.
        CallLog().push_back("after SetActive");
    }
};

TEST_F(GameObjectTest, LifecycleRunsInOrder) {
    GameObject* g = GameObject::Create("a");
    auto* r = g->AddComponent<Recorder>();
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"r:Awake", "r:OnEnable"})) << "Awake and OnEnable run inside AddComponent";
    Engine::RunFrames(2);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                                   "r:Update", "r:LateUpdate"}));
    CallLog().clear();
    r->SetEnabled(false);
    Engine::RunFrame();
    r->SetEnabled(true);
    // Destroy is deferred: the log checked next holds only the disable and enable from SetEnabled,
    // and the final OnDisable and OnDestroy come with the next frame.
    Object::Destroy(g);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"r:OnDisable", "r:OnEnable"})) << "no Update while disabled";
    Engine::RunFrame();
    EXPECT_EQ(CallLog().back(), "r:OnDestroy");
    EXPECT_EQ(CallLog()[CallLog().size() - 2], "r:OnDisable");
}

TEST_F(GameObjectTest, InactiveObjectWakesOnFirstActivationSynchronously) {
    GameObject* panel = GameObject::Create("panel");
    panel->SetActive(false);
    // The label can still be set after AddComponent because Awake has not run; on an active object
    // Awake would already have logged under the default label "r".
    panel->AddComponent<Recorder>()->label = "p";
    EXPECT_TRUE(CallLog().empty()) << "no Awake while inactive";

    GameObject* caller = GameObject::Create("caller");
    auto* shows = caller->AddComponent<ShowsPanel>();
    shows->panel = panel;
    shows->Show();
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"p:Awake", "p:OnEnable", "after SetActive"}));

    CallLog().clear();
    Engine::RunFrame();
    EXPECT_EQ(CallLog().front(), "p:Start") << "Start before the first Update";
}

TEST_F(GameObjectTest, DisabledComponentStillAwakesButNeverStarts) {
    GameObject* g = GameObject::Create("g");
    g->SetActive(false);
    auto* r = g->AddComponent<Recorder>();
    // Awake needs only an active object, while OnEnable and Start also need the component enabled,
    // so a single Awake is the whole log.
    r->SetEnabled(false);
    g->SetActive(true);
    Engine::RunFrame();
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"r:Awake"}));
}

TEST_F(GameObjectTest, DeactivatingParentDisablesChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>()->label = "c";
    // Adding to an active child has already logged Awake and OnEnable; dropping them leaves only
    // the effect of switching the parent.
    CallLog().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // Only the derived state changes. The child's own flag stays true, which is why it is active
    // again as soon as the parent is.
    EXPECT_TRUE(child->activeSelf());
    Engine::RunFrame();
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"c:OnDisable"}));
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(GameObjectTest, DeferredAndImmediateDestroy) {
    GameObject* a = GameObject::Create("a");
    GameObject* child = GameObject::Create("child", a->transform());
    Ref<GameObject> aRef(a), childRef(child);
    Ref<Recorder> rec(child->AddComponent<Recorder>());

    Object::Destroy(a);
    EXPECT_TRUE(aRef) << "deferred destroy keeps the object until the frame ends";
    EXPECT_TRUE(rec);
    Engine::RunFrame();
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(childRef) << "children die with their parent";
    EXPECT_FALSE(rec) << "components die with their object";
    EXPECT_EQ(rec.get(), nullptr);

    GameObject* b = GameObject::Create("b");
    Ref<GameObject> bRef(b);
    Object::DestroyImmediate(b);
    EXPECT_FALSE(bRef) << "immediate destroy is done on return";
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(GameObjectTest, DestroyWithDelayUsesGameTime) {
    Ref<GameObject> g(GameObject::Create("g"));
    Object::Destroy(g.get(), 0.5f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; 6 more make 0.52 s. The margin on
    // both sides keeps rounding out of the result.
    Engine::RunFrames(20, 0.02);
    EXPECT_TRUE(g);
    Engine::RunFrames(6, 0.02);
    EXPECT_FALSE(g);
}

TEST_F(GameObjectTest, DestroyedComponentLeavesObject) {
    GameObject* g = GameObject::Create("g");
    Ref<Recorder> r(g->AddComponent<Recorder>());
    Object::Destroy(r.get());
    Engine::RunFrame();
    EXPECT_FALSE(r);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(g->IsAlive());
}

TEST_F(GameObjectTest, FindsByTypeNameAndPath) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    button->AddComponent<Recorder>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel/Button"), button);
    // With the slash only root names are compared, here Canvas and Hidden; without it the path may
    // start at any active object, as "Panel/Button" does below.
    EXPECT_EQ(GameObject::Find("/Panel"), nullptr) << "a leading slash names a root";
    EXPECT_EQ(GameObject::Find("Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());

    EXPECT_EQ(FindObjectOfType<Recorder>(), button->GetComponent<Recorder>());
    EXPECT_EQ(CountObjectsOfType<Recorder>(), 1);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), button->GetComponent<Recorder>());
    // The search upwards begins with the object itself, so it gives the button's own transform and
    // not the panel's.
    EXPECT_EQ(button->GetComponentInParent<Transform>(), button->transform());
}

// A component with references inside and outside its tree.
class Linker : public Component {
    ENGINE_COMPONENT(Linker)
    Ref<GameObject> inside;
    Ref<Recorder> insideComponent;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> list;
    int counter = 0;
    // Not named in Reflect, so a clone keeps the default 0 whatever the template holds.
    int notReflected = 0;
    void Reflect(Reflector& r) override {
        r.Field("inside", inside);
        r.Field("insideComponent", insideComponent);
        r.Field("outside", outside);
        r.Field("list", list);
        r.Field("counter", counter);
    }
};

TEST_F(GameObjectTest, CloneRemapsReferencesInsideTheClone) {
    auto tmpl = GameObject::CreateTemplate("Note");
    // A child created under a template becomes part of it, so the Recorder added below does not
    // wake.
    GameObject* child = GameObject::Create("Head", tmpl->transform());
    auto* rec = child->AddComponent<Recorder>();
    rec->label = "head";
    GameObject* outside = GameObject::Create("World");
    auto* link = tmpl->AddComponent<Linker>();
    link->inside = child;
    link->insideComponent = rec;
    link->outside = outside;
    // One entry points into the tree and one out of it, so the list has to be remapped entry by
    // entry: the first to the clone's head, the second unchanged.
    link->list = {child->transform(), outside->transform()};
    link->counter = 7;
    link->notReflected = 9;
    EXPECT_TRUE(CallLog().empty()) << "templates never wake";
    EXPECT_TRUE(tmpl->IsTemplate());

    GameObject* parent = GameObject::Create("Lane");
    GameObject* clone = Instantiate(*tmpl, parent->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "Note (Clone)");
    EXPECT_FALSE(clone->IsTemplate());
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    auto* l = clone->GetComponent<Linker>();
    GameObject* head = clone->transform()->Find("Head")->gameObject();
    EXPECT_EQ(l->inside.get(), head);
    EXPECT_EQ(l->insideComponent.get(), head->GetComponent<Recorder>());
    EXPECT_EQ(l->outside.get(), outside) << "references out of the tree stay";
    EXPECT_EQ(l->list[0].get(), head->transform());
    EXPECT_EQ(l->list[1].get(), outside->transform());
    EXPECT_EQ(l->counter, 7);
    EXPECT_EQ(l->notReflected, 0) << "only declared fields are copied";
    EXPECT_EQ(head->GetComponent<Recorder>()->label, "head");
    // The prefix shows the order: a Recorder woken before its fields were copied would have logged
    // "r:Awake".
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"head:Awake", "head:OnEnable"})) << "Awake sees the copied fields";
    EXPECT_EQ(link->inside.get(), child) << "the template is untouched";
}

// Notes where its object stands when it wakes and is enabled.
class PoseProbe : public Component {
    ENGINE_COMPONENT(PoseProbe)

public:
    Vector3 atAwake, atEnable;
    float angleAtAwake = 0;
    void Awake() override {
        // Stored during the call, since reading the transform after Instantiate would not reveal a
        // pose that was set too late.
        atAwake = transform()->position();
        angleAtAwake = transform()->eulerAngles().z;
    }
    void OnEnable() override { atEnable = transform()->position(); }
};

TEST_F(GameObjectTest, ClonePlacedAtAPositionSeesItWhenItWakes) {
    auto tmpl = GameObject::CreateTemplate("Effect");
    // Template, target and lane stand at different places, so each mistake has its own reading: a
    // pose kept from the template gives (9, 9, 0), one taken as local to the lane (2, 8, 0).
    tmpl->transform()->SetPosition({9, 9, 0});
    GameObject* child = GameObject::Create("Spark", tmpl->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    child->AddComponent<PoseProbe>();
    tmpl->AddComponent<PoseProbe>();
    GameObject* lane = GameObject::Create("Lane");
    lane->transform()->SetPosition({0, 5, 0});

    GameObject* clone = Instantiate(*tmpl, Vector3{2, 3, 0}, Quaternion::Euler(0, 0, 90), lane->transform());
    ASSERT_NE(clone, nullptr);
    auto* root = clone->GetComponent<PoseProbe>();
    EXPECT_EQ(root->atAwake, Vector3(2, 3, 0)) << "world position, not the template's";
    EXPECT_EQ(root->atEnable, Vector3(2, 3, 0));
    EXPECT_NEAR(root->angleAtAwake, 90.f, 1e-3f);
    // The child's local (1, 0, 0) turned 90 degrees about z becomes (0, 1, 0); added to the root's
    // (2, 3, 0) it gives (2, 4, 0).
    auto* spark = clone->transform()->Find("Spark")->GetComponent<PoseProbe>();
    EXPECT_NEAR(spark->atAwake.x, 2.f, 1e-4f) << "children are placed with their root";
    EXPECT_NEAR(spark->atAwake.y, 4.f, 1e-4f);
    EXPECT_EQ(clone->transform()->parent(), lane->transform());
}

TEST_F(GameObjectTest, ComponentThrowingIsLoggedAndOthersRun) {
    struct Thrower : Component {
        ENGINE_COMPONENT(Thrower)
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("r")->AddComponent<Recorder>();
    // Both components are due an Update in this one frame. An exception let through would end the
    // test here, before the checks.
    Engine::RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(CallLog().begin(), CallLog().end(), "r:Update"), CallLog().end());
}

TEST_F(GameObjectTest, SendMessageCallsMethodByName) {
    struct Receiver : Component {
        ENGINE_COMPONENT(Receiver)
        int got = 0;
        float gotFloat = 0;
        std::string text;
        void Hit(int n) { got += n; }
        void HitFloat(float f) { gotFloat += f; }
        void Say(std::string s) { text = s; }
        void Reflect(Reflector& r) override {
            r.Method("Hit", &Receiver::Hit, this);
            r.Method("Hit", &Receiver::HitFloat, this);  // overload by argument kind
            r.Method("Say", &Receiver::Say, this);
        }
    };
    LogCapture log;
    GameObject* g = GameObject::Create("g");
    auto* rcv = g->AddComponent<Receiver>();
    // The kind of the argument picks the overload: 3 is an int and reaches Hit, 0.5f is a float
    // and reaches HitFloat, though both are registered as "Hit".
    g->SendMessage("Hit", 3);
    g->SendMessage("Hit", 0.5f);
    g->SendMessage("Say", std::string("hi"));
    g->SendMessage("Missing");
    EXPECT_EQ(rcv->got, 3);
    EXPECT_FLOAT_EQ(rcv->gotFloat, 0.5f) << "a float argument reaches the float overload";
    EXPECT_EQ(rcv->text, "hi");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage Missing has no receiver"));

    SceneEvent<> onClick;
    // The braces fill target, method, argument, objectArgument, dynamic and enabled in that order.
    // This call adds 2 to the 3 from SendMessage, hence the 5 below.
    onClick.persistentCalls.push_back({Ref<Object>(rcv), "Hit", MethodArg(2), {}, false, true});
    // The target is the game object itself, which registers SetActive in its Reflect; the stored 0
    // arrives as false. SendMessage would not reach this method, as it asks only the components.
    onClick.persistentCalls.push_back({Ref<Object>(g), "SetActive", MethodArg(0), {}, false, true});
    int runtime = 0;
    onClick.AddListener([&] { ++runtime; });
    onClick.Invoke();
    EXPECT_EQ(rcv->got, 5);
    EXPECT_FALSE(g->activeSelf()) << "stored calls reach the object's own methods";
    EXPECT_EQ(runtime, 1);
}

TEST(Layers, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Map"), 8) << "the stage's layer is built in";
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    LayerMask::SetLayerName(9, "Notes");
    // A mask has one bit per layer: layers 0 and 9 give 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Notes"}), (1 << 0) | (1 << 9));
    EXPECT_TRUE(LayerMask::Contains(1 << 9, 9));
}

// Owns templates and destroys them when it goes, as a bundle does with what it loaded.
struct TemplateOwner : Component {
    ENGINE_COMPONENT(TemplateOwner)
    std::vector<std::unique_ptr<GameObject>> templates;
    ~TemplateOwner() override {
        // Runs while the vector still owns the templates; their memory is released afterwards,
        // when the member itself is destroyed.
        for (auto& t : templates) Object::DestroyImmediate(t.get());
    }
};

TEST_F(GameObjectTest, AnObjectThatDestroysOthersAsItIsFreedLeavesTheWorldWhole) {
    Ref<GameObject> kept;
    for (int i = 0; i < 3; ++i) {
        auto* owner = GameObject::Create("owner")->AddComponent<TemplateOwner>();
        owner->templates.push_back(GameObject::CreateTemplate("stage"));
        GameObject* child = GameObject::Create("child");
        child->transform()->SetParent(owner->transform());
        kept = GameObject::Create("kept");
        Object::Destroy(owner->gameObject());
        Engine::RunFrame();
        // Made last and outside the owner's tree, it must survive the frame in which the owner's
        // destructor destroys a template.
        EXPECT_TRUE(kept);
    }
    Engine::Shutdown();  // and once more while everything is freed together
    Engine::Init(std::make_shared<ManualClock>());
    auto* owner = GameObject::Create("owner")->AddComponent<TemplateOwner>();
    // No frame follows, so this owner and its template are still there when the test body ends.
    owner->templates.push_back(GameObject::CreateTemplate("stage"));
}

}  // namespace
}  // namespace engine
