// The judgement pop-up: its digits, the settings that hide its parts, and that it goes back to
// its pool after every play, so a run of hits never grows the pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/ObjectCache.h"
#include "foundation/PlayerSettings.h"
#include "songs/TextScoreBonusEffect.h"

namespace starcue {
namespace {

// Fixture that builds pop-up designs in code and reads the displayed combo back from the slots'
// sprites.
class TextScoreBonusEffectTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // The ten sprites look alike but are separate objects. Their place in the list is the
        // digit they stand for, which lets Shown recognise them by pointer.
        for (int d = 0; d < 10; ++d) digits.push_back(engine::Sprite::FromTexture(engine::Texture::Create(2, 2, engine::Color::white())));
    }

    // A pop-up template in no scene: the four words, `slots` digit places (a fourth child of the
    // combo group when `fourthChild`), a timing text; without `full`, the short form.
    std::unique_ptr<engine::GameObject> Design(bool full = true, int slots = 3, bool fourthChild = false) {
        // The effect's references are filled in by hand here. In the full form the words hang
        // under the rating group and the digits under the combo group, so each group can be hidden
        // by its own setting.
        auto root = engine::GameObject::CreateTemplate("TextScoreBonus");
        auto* effect = root->AddComponent<TextScoreBonusEffect>();
        engine::Transform* parent = root->transform();
        if (full) {
            auto* container = engine::GameObject::Create("container", root->transform());
            effect->container = container;
            parent = container->transform();
            auto* rating = engine::GameObject::Create("rating", parent);
            auto* combo = engine::GameObject::Create("combo", parent);
            effect->ratingContainer = rating;
            effect->comboContainer = combo;
            // With `fourthChild` one more child is made but not entered in `numSprites`. That
            // gives three slots under a parent with four children, the very case in which the
            // effect adopts the fourth.
            for (int i = 0; i < slots + (fourthChild ? 1 : 0); ++i) {
                auto* slot = engine::GameObject::Create("digit", combo->transform())->AddComponent<engine::SpriteRenderer>();
                if (i < slots) effect->numSprites.emplace_back(slot);
            }
            parent = rating->transform();
        }
        engine::GameObject* words[4];
        for (auto*& word : words) {
            word = engine::GameObject::Create("word", parent);
            word->AddComponent<engine::SpriteRenderer>();
            // The words start hidden, so a word found active later was switched on by a play.
            word->SetActive(false);
        }
        effect->gTextPerfect = words[0];
        effect->gTextGood = words[1];
        effect->gTextCool = words[2];
        effect->gTextBad = words[3];
        auto* canvas = engine::GameObject::Create("canvas", root->transform(), engine::TransformKind::Rect);
        canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
        effect->mainText = engine::GameObject::Create("text", canvas->transform(), engine::TransformKind::Rect)->AddComponent<engine::Text>();
        effect->numSpritesSource = digits;
        return root;
    }

    // The digits the slots show, "-" for a hidden slot.
    std::string Shown(const TextScoreBonusEffect& effect) const {
        // Goes through the slots from left to right. An active slot whose sprite is none of the
        // ten adds nothing, so the result comes out shorter than the slot count and the comparison
        // fails.
        std::string text;
        for (const auto& slot : effect.numSprites) {
            if (!slot->gameObject()->activeSelf()) {
                text += "-";
                continue;
            }
            for (int d = 0; d < 10; ++d) {
                if (slot->sprite == digits[static_cast<size_t>(d)]) text += static_cast<char>('0' + d);
            }
        }
        return text;
    }

    std::vector<std::shared_ptr<engine::Sprite>> digits;
};

// Takes each combo through a fresh pool and design, so that no slot keeps a sprite or an active
// state from the case before.
TEST_F(TextScoreBonusEffectTest, TheComboShowsInThreeDigitsOrFourWhereTheDesignHasAFourthPlace) {
    struct Case {
        const char* combo;
        bool fourthPlace;
        const char* shown;
    };
    // "5" is padded to three digits, and "1234" loses its last digit where there is no fourth
    // place. "0" and the empty combo hide all slots, which gives three dashes, or four once the
    // fourth place has been adopted.
    const Case cases[] = {
        {"5", false, "005"}, {"123", false, "123"}, {"1234", false, "123"}, {"1234", true, "1234"}, {"0", false, "---"}, {"", true, "----"},
    };
    for (const Case& c : cases) {
        auto design = Design(true, 3, c.fourthPlace);
        ObjectCache pool;
        pool.CreateInstance(design.get(), nullptr);
        engine::GameObject* object = pool.Get(false);
        ASSERT_NE(object, nullptr);
        engine::Engine::RunFrames(1);  // it starts, and takes its fourth place
        auto* effect = object->GetComponent<TextScoreBonusEffect>();
        effect->PlayEffectByState(JudgementState::GOOD, c.combo, "12.5ms", 121);
        EXPECT_EQ(Shown(*effect), c.shown) << "combo \"" << c.combo << "\"";
        // One word on and another off shows that the judgement picked its own picture.
        EXPECT_TRUE(effect->gTextGood->activeSelf());
        EXPECT_FALSE(effect->gTextPerfect->activeSelf());
        EXPECT_EQ(effect->mainText->text, "12.5ms");
    }
}

// No frame is run after the play: what is checked is the state PlayEffectByState sets up before
// its animation moves. The object comes from Instantiate, not from a pool.
TEST_F(TextScoreBonusEffectTest, WithTheHudOffTheTimingHidesButTheJudgementAndComboPlay) {
    PlayerSettings::Set(PlayerSettings::kShowHUD, false);
    auto design = Design();
    engine::GameObject* object = engine::Instantiate(*design);
    auto* effect = object->GetComponent<TextScoreBonusEffect>();
    effect->PlayEffectByState(JudgementState::PERFECT, "7", "3ms", 121);
    // The text's own object is switched off, while the picture and digits hang in other groups and
    // keep showing.
    EXPECT_FALSE(effect->mainText->gameObject()->activeSelf());
    EXPECT_TRUE(effect->gTextPerfect->activeSelf());
    EXPECT_EQ(Shown(*effect), "007");
}

// Runs the same series of hits through both forms, since each has its own sequence and its own
// closing callback that must release the object.
TEST_F(TextScoreBonusEffectTest, BothFormsGoBackToTheirPoolSoARunOfHitsNeverGrowsIt) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full form" : "short form");
        auto design = Design(full);
        auto* parent = engine::GameObject::Create("stage");
        ObjectCache pool;
        pool.CreateInstance(design.get(), parent->transform());
        // A hit every 0.25 s for five seconds; each pop-up lasts about a second.
        for (int hit = 0; hit < 20; ++hit) {
            engine::GameObject* object = pool.Get(true);
            ASSERT_NE(object, nullptr);
            // The combo starts at 1 because "0" would hide the digits. The order grows with each
            // hit, so a newer pop-up is drawn above the older ones.
            object->GetComponent<TextScoreBonusEffect>()->PlayEffectByState(JudgementState::PERFECT, std::to_string(hit + 1), "", 121 + hit);
            // Fifteen frames make up the 0.25 s between hits, so a second is 60 frames.
            engine::Engine::RunFrames(15);
        }
        // At four hits a second and about one second each, four or five pop-ups are in use at a
        // time. Six leaves a little room, while a pool that got nothing back would reach 20.
        EXPECT_LE(pool.AllObjects().size(), 6u) << "the pool grew with every hit";
        // Ninety frames are 1.5 s, longer than one pop-up lasts, so even the last hit has finished
        // by then.
        engine::Engine::RunFrames(90);
        EXPECT_TRUE(pool.usedObjects().empty()) << "every pop-up came back";
    }
}

}  // namespace
}  // namespace starcue
