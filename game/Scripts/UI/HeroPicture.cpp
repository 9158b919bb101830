/*
 * Reads skeleton data from a short-lived instance of the hero's template and puts it on an
 * interface picture. The instance is made and destroyed within one call, so callers have nothing
 * to clean up.
 */
#include "Scripts/UI/HeroPicture.h"

#include "Scripts/Character/Character.h"
#include "engine/core/Runtime.h"

engine::SkeletonDataPtr HeroTemplateSkeleton(const CharacterObjectSO& hero) {
    engine::Runtime& runtime = engine::Runtime::Current();
    // Asked first because the loaded template is dereferenced below.
    if (!runtime.resources().Contains(hero.character)) return nullptr;
    // A template is read through an instance; this one is gone before it ever updates or draws.
    engine::GameObject* instance = engine::Instantiate(*runtime.resources().Load(hero.character));
    engine::SkeletonDataPtr skeleton;
    if (auto* character = instance->GetComponent<Character>(); character && character->animationHandle)
        if (auto* animation = character->animationHandle->skeletonAnimation()) skeleton = animation->skeletonData;
    // Comes after the skeleton is taken, as the character and its animation are reached through
    // the instance.
    engine::Destroy(instance);
    return skeleton;
}

void ShowHeroPicture(engine::SkeletonGraphic& picture, const CharacterObjectSO& hero) {
    picture.skeletonData = HeroTemplateSkeleton(hero);
    picture.Initialize(true);
    // An animation state is only asked for once the picture reports itself valid, which covers a
    // hero without a skeleton.
    if (picture.valid()) picture.state().SetAnimation(0, "idle", true);
}
