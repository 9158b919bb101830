/*
 * Checks that each shipped hero definition leads to a complete template, and that registration
 * refuses data it cannot build from. The fixture registers board, projectile and hero templates
 * from the shipped data into one runtime. The main test then loads each hero by the path in its
 * definition, builds it, inspects its parts, initialises it and draws a frame. The two rejection
 * tests call the hero registration again with something missing or unknown and look for the
 * culprit's name in the error.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scene/HeroTemplates.h"
#include "Scene/ProjectileTemplates.h"
#include "Scripts/Character/CharacterKinds.h"
#include "Scripts/Common/PieceTemplateData.h"
#include "Scripts/Manager/GameManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Camera.h"
#include "support/BareGameManager.h"
#include "support/GameSceneRun.h"
#include "support/TestRuntime.h"

using testing_support::TestRuntime;

namespace {
class HeroTemplatesTest : public ::testing::Test {
protected:
    const GameData* data = &testing_support::ShippedData();

    TestRuntime t;

    HeroTemplatesTest() {
        t.scene().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        testing_support::AddBareGameManager(t.scene());
        RegisterBoardTemplates(t.runtime.resources(), *data);
        RegisterProjectileTemplates(t.runtime.resources(), *data);
        // Heroes come after projectiles because registering an attacking hero throws DataError
        // when its projectile template is not there yet.
        RegisterHeroTemplates(t.runtime.resources(), *data);
    }
};

// Whether the hero is of the kind that its definition's ID names.
bool IsKind(Character* hero, int id) {
    // The order is the mapping: the entry for an ID sits at index ID - 1, so ID 3 tests for
    // Character3. A new kind needs an entry here and a higher upper limit below.
    const std::function<bool(Character*)> kinds[] = {
        [](Character* c) { return dynamic_cast<Character1*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character2*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character3*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character4*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character5*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character6*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character7*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character8*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character9*>(c) != nullptr; },
        [](Character* c) { return dynamic_cast<Character10*>(c) != nullptr; },
    };
    // The range test comes first and short-circuits, so IDs such as 0 or 11 give false without
    // indexing the array.
    return id >= 1 && id <= 10 && kinds[id - 1](hero);
}
}  // namespace

TEST_F(HeroTemplatesTest, EveryShippedHeroHasATemplateOfItsKindWithItsSkeletonAndParts) {
    auto heroes = data->itemObjectContainer.GetItemObjects<CharacterObjectSO>(ItemType::Character);
    // Without a fixed count, an empty list would skip the loop and let the test pass.
    ASSERT_EQ(heroes.size(), 10u);
    for (const CharacterObjectSO* definition : heroes) {
        // One name ties the assets together: ID 3 gives Character3, the path
        // Characters/Character3, a skeleton of that name and the sound Shot_Character3.
        const std::string name = "Character" + std::to_string(definition->ID);
        SCOPED_TRACE(name);
        EXPECT_EQ(definition->character, "Characters/" + name);
        const engine::Template* source = t.runtime.resources().Load(definition->character);
        ASSERT_NE(source, nullptr);
        engine::GameObject* object = engine::Instantiate(*source);
        auto* hero = object->GetComponent<Character>();
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(IsKind(hero, definition->ID));
        // ASSERT is used for pointers that the following lines dereference, so a missing part ends
        // the test instead of crashing it.
        ASSERT_TRUE(hero->animationHandle);
        ASSERT_NE(hero->animationHandle->skeletonAnimation(), nullptr);
        EXPECT_EQ(hero->animationHandle->skeletonAnimation()->skeletonData->name, name);
        EXPECT_EQ(piece_template::SkeletonOf(*source), name);  // read without building, for pictures
        EXPECT_EQ(hero->root->transform().parent(), &object->transform());
        // The animation sits on the root child and not on the hero object itself, while the spawn
        // point is a direct child of the hero beside that root.
        EXPECT_EQ(&hero->animationHandle->gameObject(), hero->root.Get());
        EXPECT_EQ(hero->spawnPoint->transform().parent(), &object->transform());
        ASSERT_NE(hero->shootSFX, nullptr);
        EXPECT_EQ(hero->shootSFX->name(), "Shot_" + name);
        EXPECT_TRUE(hero->shockFX);
        EXPECT_FALSE(hero->shockFX->isPlaying());
        // Not every hero need attack; for others the cast gives null and the projectile check is
        // skipped.
        if (auto* attacker = dynamic_cast<AttackingCharacter*>(hero)) {
            // Comparing pointers shows that the hero refers to the registered template itself, not
            // to an equal one.
            EXPECT_EQ(attacker->projectile, t.runtime.resources().Load(ProjectileTemplatePath(definition->ID)));
        }

        hero->Initialize(*definition);
        EXPECT_EQ(hero->animationHandle->skeletonAnimation()->state().GetCurrent(0)->animation().name, "idle");
        for (const char* animation : {"idle", "attack", "shock"})
            EXPECT_NE(hero->animationHandle->GetAnimation(animation), nullptr) << animation;
        t.Step();
        EXPECT_FALSE(t.backend.LastFrame().Items().empty());
        // The hero is removed before the next pass, so that its drawing cannot satisfy the next
        // hero's check for a non-empty frame.
        engine::Destroy(object);
        t.Step();
    }
}

TEST_F(HeroTemplatesTest, AnAttackingHeroWithoutItsProjectileTemplateIsRejectedByName) {
    // A fresh set of resources stands in for the fixture's, which already holds the projectiles.
    engine::Resources withoutProjectiles;
    try {
        RegisterHeroTemplates(withoutProjectiles, *data);
        FAIL() << "no error";
    } catch (const DataError& error) {
        // Only the common start of the projectile paths is looked for, so the test does not depend
        // on which hero is registered first.
        EXPECT_NE(std::string(error.what()).find("Projectiles/Bullet"), std::string::npos) << error.what();
    }
}

TEST_F(HeroTemplatesTest, AHeroWhoseIdNamesNoKindIsRejectedByName) {
    GameData odd;
    auto hero = std::make_unique<CharacterObjectSO>();
    // 11 is the first ID past the ten kinds. The data holds this hero alone, so no other
    // definition can cause the error.
    hero->ID = 11;
    hero->character = "Characters/Character11";
    odd.itemObjectContainer.container.push_back(std::move(hero));
    try {
        RegisterHeroTemplates(t.runtime.resources(), odd);
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("Characters/Character11"), std::string::npos) << error.what();
    }
}
