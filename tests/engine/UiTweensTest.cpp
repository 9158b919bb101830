/*
 * Runs one tween of each kind side by side and reads the values halfway and after the end. Several
 * tweens share one rectangle, which shows that each writes only its own part. Finally the object
 * is destroyed in mid-tween, and its tweens have to go with it.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

TEST(UiTweens, MoveResizeFillAndFadeInterfaceValues) {
    UiScene ui;
    Image& bar = ui.Box("Bar", ui.root(), {270, 480}, {100, 20});
    auto& rect = bar.rectTransform();
    rect.SetAnchoredPosition({10, 20});
    auto* group = bar.gameObject().AddComponent<CanvasGroup>();
    auto* label = ui.Place("Label", ui.root(), {0, 0}, {10, 10}).AddComponent<Text>();

    // Linear easing makes the value at half time the plain midpoint: 10 to 110 gives 60, a width
    // of 100 to 300 gives 200, a fill of 1 to 0.5 gives 0.75, and a group alpha of 1 to 0.2 gives
    // 0.6.
    UiTweens::AnchorPosX(rect, 110, 1).SetEase(Ease::Linear);
    UiTweens::Size(rect, {300, 40}, 1).SetEase(Ease::Linear);
    UiTweens::Fill(bar, 0.5f, 1).SetEase(Ease::Linear);
    UiTweens::Fade(*label, 0, 1).SetEase(Ease::Linear);
    UiTweens::Fade(*group, 0.2f, 1).SetEase(Ease::Linear);
    ui.StepSeconds(0.5f);
    EXPECT_NEAR(rect.anchoredPosition().x, 60, 1e-3);
    EXPECT_NEAR(rect.anchoredPosition().y, 20, 1e-3) << "x alone moves";
    EXPECT_NEAR(rect.sizeDelta().x, 200, 1e-3);
    EXPECT_NEAR(bar.fillAmount(), 0.75f, 1e-3);
    EXPECT_NEAR(label->color().a, 0.5f, 1e-3);
    EXPECT_NEAR(label->color().r, 1, 1e-6) << "a fade keeps the colour";
    EXPECT_NEAR(group->alpha, 0.6f, 1e-3);
    // This makes 1.1 s in all, past the one second length, so the end value must be hit exactly
    // and not overshot.
    ui.StepSeconds(0.6f);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(110, 20));

    UiTweens::AnchorPos(rect, {0, 0}, 1);
    UiTweens::AnchorPosY(rect, 5, 1);
    ui.scene().Destroy(&bar.gameObject());
    ui.Step();
    // Zero also means that the label's fade has finished, since the label itself is still alive.
    EXPECT_EQ(Tweens::ActiveCount(), 0) << "tweens die with what they move";
}
