#include "foundation/SceneObjectUtil.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace starcue {
namespace {

struct Node {
    std::string name;
    std::vector<Node*> children;
};

const std::vector<Node*>& ChildrenOf(Node* node) { return node->children; }

Node* FindByName(Node* root, std::string_view name) {
    return SceneObjectUtil::FindChild(root, ChildrenOf,
                                      [&](Node* n) { return SceneObjectUtil::IsNameMatch(n->name, name); });
}

TEST(SceneObjectUtil, NamesMatchTrimmedAndIgnoringCase) {
    EXPECT_TRUE(SceneObjectUtil::IsNameMatch("  Target\t", "target"));
    EXPECT_TRUE(SceneObjectUtil::IsNameMatch("HEAD", " head "));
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
    EXPECT_EQ(SceneObjectUtil::FindChild(&root, ChildrenOf, [](Node* n) { return n->name == "target"; }), &b);
}

TEST(SceneObjectUtil, FindChildCopesWithDeepHierarchies) {
    std::deque<Node> chain(200000);
    for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i].children.push_back(&chain[i + 1]);
    chain.back().name = "leaf";
    EXPECT_EQ(FindByName(&chain.front(), "leaf"), &chain.back());
}

}  // namespace
}  // namespace starcue
