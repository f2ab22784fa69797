/*
 * Tests the name matching and the tree search on a plain struct without an engine, then the forms
 * that work on real scene objects. The generic search gets children through a function, so the
 * same algorithm runs over both kinds of tree. The scene tests need the engine fixture because
 * they create objects and components.
 */
#include "foundation/SceneObjectUtil.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestSupport.h"

namespace starcue {
namespace {

// The child pointers do not own anything; each test keeps its nodes in locals or a deque while the
// tree is searched.
struct Node {
    std::string name;
    std::vector<Node*> children;
};

// Returns a reference, so the search iterates the node's own vector without copying it. The node
// must not be null, which the search checks before it asks for children.
const std::vector<Node*>& ChildrenOf(Node* node) { return node->children; }

Node* FindByName(Node* root, std::string_view name) {
    return SceneObjectUtil::FindChild(root, ChildrenOf,
                                      [&](Node* n) { return SceneObjectUtil::IsNameMatch(n->name, name); });
}

TEST(SceneObjectUtil, NamesMatchTrimmedAndIgnoringCase) {
    EXPECT_TRUE(SceneObjectUtil::IsNameMatch("  Target\t", "target"));
    EXPECT_TRUE(SceneObjectUtil::IsNameMatch("HEAD", " head "));
    // Whole names are compared, so a longer name with the same beginning is no match.
    EXPECT_FALSE(SceneObjectUtil::IsNameMatch("Target 2", "target"));
    EXPECT_FALSE(SceneObjectUtil::IsNameMatch("", "x"));
}

TEST(SceneObjectUtil, FindChildSearchesDepthFirstInChildOrder) {
    //  root("target") -> a -> a1("  Target ")
    //                 -> b("target")
    Node a1{"  Target ", {}}, a{"a", {&a1}}, b{"target", {}};
    Node root{"target", {&a, &b}};

    EXPECT_EQ(FindByName(&root, "TARGET"), &a1);  // the earlier branch wins over a later sibling
    EXPECT_EQ(FindByName(&a, "target"), &a1);
    EXPECT_EQ(FindByName(&a1, "target"), nullptr);  // the root itself is never a result
    EXPECT_EQ(FindByName(&root, "missing"), nullptr);
    EXPECT_EQ(FindByName(nullptr, "target"), nullptr);
    // An exact comparison passes over a1, whose name has blanks around it, and so goes on to b.
    EXPECT_EQ(SceneObjectUtil::FindChild(&root, ChildrenOf, [](Node* n) { return n->name == "target"; }), &b);
}

TEST(SceneObjectUtil, FindChildCopesWithDeepHierarchies) {
    std::deque<Node> chain(200000);
    // Each node but the last gets one child, which makes a chain 200000 deep. A recursive search
    // would need about as many nested calls.
    for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i].children.push_back(&chain[i + 1]);
    // Only the last node is given a name, so the search has to walk the whole chain.
    chain.back().name = "leaf";
    EXPECT_EQ(FindByName(&chain.front(), "leaf"), &chain.back());
}

// --- the scene forms ---------------------------------------------------------------------------

class Marker final : public engine::Component {
    ENGINE_COMPONENT(Marker)
};

class SceneObjectUtilScene : public engine::testing::EngineTest {};

TEST_F(SceneObjectUtilScene, GetOrAddComponentAddsOnlyWhenMissing) {
    engine::GameObject* object = engine::GameObject::Create("chart");
    Marker* added = SceneObjectUtil::GetOrAddComponent<Marker>(object);
    ASSERT_NE(added, nullptr);
    // The same pointer must come back, and the count of 1 shows that no second component was
    // added.
    EXPECT_EQ(SceneObjectUtil::GetOrAddComponent<Marker>(object), added);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(SceneObjectUtil::GetOrAddComponent<Marker>(nullptr), nullptr);
}

TEST_F(SceneObjectUtilScene, FindOrCreateFindsUnderTheGivenParentOnly) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    engine::GameObject* existing = engine::GameObject::Create("Score", canvas->transform());

    // Score exists under the canvas only, so the same name gives the existing object here and a
    // new one under hud below.
    EXPECT_EQ(SceneObjectUtil::FindOrCreate("Score", canvas->transform()), existing);
    EXPECT_EQ(SceneObjectUtil::FindOrCreate("Canvas"), canvas);

    engine::GameObject* made = SceneObjectUtil::FindOrCreate("Score", hud->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, existing);
    EXPECT_EQ(made->name, "Score");
    EXPECT_EQ(made->transform()->parent(), hud->transform());

    // Not a root: a nested object of that name is no match without a parent.
    engine::GameObject* root = SceneObjectUtil::FindOrCreate("Score");
    // Two nested objects are called Score by now, one under each parent, and a new root object is
    // still made.
    EXPECT_NE(root, existing);
    EXPECT_EQ(root->transform()->parent(), nullptr);
}

TEST_F(SceneObjectUtilScene, FindOrCreateClonesTheTemplateUnderTheName) {
    auto templateObject = engine::GameObject::CreateTemplate("countdown prefab");
    templateObject->AddComponent<Marker>();
    engine::GameObject* hud = engine::GameObject::Create("Hud");

    engine::GameObject* made = SceneObjectUtil::FindOrCreate("Countdown", hud->transform(), templateObject.get());
    ASSERT_NE(made, nullptr);
    // The clone no longer carries the template's name "countdown prefab". That is what lets the
    // last call of this test find it instead of cloning again.
    EXPECT_EQ(made->name, "Countdown");
    EXPECT_FALSE(made->IsTemplate());
    EXPECT_NE(made->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(made->transform()->parent(), hud->transform());
    EXPECT_EQ(SceneObjectUtil::FindOrCreate("Countdown", hud->transform(), templateObject.get()), made);
}

TEST_F(SceneObjectUtilScene, FindChildOnTransforms) {
    //  root -> a -> a1 (inactive) -> " HEAD " ; root -> head
    engine::GameObject* root = engine::GameObject::Create("root");
    engine::GameObject* a = engine::GameObject::Create("a", root->transform());
    engine::GameObject* a1 = engine::GameObject::Create("a1", a->transform());
    engine::GameObject* deep = engine::GameObject::Create(" HEAD ", a1->transform());
    engine::GameObject* sibling = engine::GameObject::Create("head", root->transform());
    // Deactivating a1 also takes its child out of the active hierarchy, so the first check below
    // shows that inactive branches are searched.
    a1->SetActive(false);

    // The match lies three levels down and still comes before the direct child "head", which is
    // later in child order.
    EXPECT_EQ(SceneObjectUtil::FindChild(root->transform(), "Head"), deep->transform());
    EXPECT_EQ(SceneObjectUtil::FindChild(root->transform(), "root"), nullptr);
    // This predicate compares exactly, so " HEAD " is passed over and the search reaches the
    // sibling.
    EXPECT_EQ(SceneObjectUtil::FindChild(root->transform(),
                                         [&](engine::Transform* t) { return t->gameObject()->name == "head"; }),
              sibling->transform());
    // A string literal is no predicate, so the constraint on the template leaves the by-name
    // overload for this call.
    EXPECT_EQ(SceneObjectUtil::FindChild(nullptr, "head"), nullptr);
}

}  // namespace
}  // namespace starcue
