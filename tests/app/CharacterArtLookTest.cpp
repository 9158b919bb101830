// Every character of the shipped data drawn by the SDL painter on the night ground, in every
// animation it has: each stays inside its frame (the tile a hero stands on, the box of a popup's
// picture), shows clearly, and no two kinds look alike. With GRIDCHARGE_SHOTS_DIR set, the sheets
// are also written there as PNGs to look at.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Common/Data/SkeletonFiles.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/LookPainter.h"
#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/Screenshot.h"
#include "support/DrawExtent.h"
#include "support/KeptShot.h"
#include "support/Pixels.h"

using testing_support::PixelAt;
using testing_support::Rgba;

namespace {

constexpr float kPictureFrameOfLook = 1.25f;  // the box of an interface picture, in look sizes
constexpr float kTile = 1;                     // world units a hero stands on

bool IsHero(const engine::SkeletonData& skeleton) { return skeleton.name.starts_with("Character"); }

// The frame's side in look sizes: a hero's tile, a picture's box.
float FrameOfLook(const engine::SkeletonData& skeleton) {
    return IsHero(skeleton) ? kTile / skeleton.look.size : kPictureFrameOfLook;
}
constexpr int kColumns = 6;

struct Pose {
    std::string animation;  // empty: the setup pose
    float phase = 0;
    int level = 1;
};

struct Cell {
    glm::ivec2 min, max;  // the character's frame in pixels
};

class CharacterArt : public ::testing::TestWithParam<glm::ivec2> {
protected:
    glm::ivec2 screen = GetParam();
    SkeletonCatalogue catalogue = LoadSkeletons(GRIDCHARGE_DATA_DIR);
    Rgba ground = Rgb(engine::sdl::FrameClearColor());

    static Rgba Rgb(engine::Color c) {
        auto channel = [](float v) { return static_cast<int>(std::lround(v * 255)); };
        return {channel(c.r), channel(c.g), channel(c.b), 255};
    }
    // Pixels of one frame edge for the largest look on a row of kColumns.
    float PixelsPerFrame() const { return static_cast<float>(screen.x) / kColumns; }

    Cell CellOf(int index) const {
        int side = static_cast<int>(PixelsPerFrame());
        glm::ivec2 min{(index % kColumns) * side, screen.y - (index / kColumns + 1) * side};
        return {min, min + glm::ivec2(side)};
    }

    // Every skeleton in its cell, each in the pose `poseOf` gives it (none: left out).
    engine::sdl::SurfacePtr DrawSheet(const std::function<std::optional<Pose>(const engine::SkeletonData&)>& poseOf) {
        engine::DrawList list;
        int index = 0;
        for (const auto& [name, skeleton] : catalogue.skeletons) {
            Cell cell = CellOf(index++);
            std::optional<Pose> pose = poseOf(*skeleton);
            if (!pose) continue;
            engine::SkeletonPose posed;
            const engine::Animation* animation = skeleton->FindAnimation(pose->animation);
            if (animation)
                posed = engine::PoseOf(animation->motion, pose->phase, animation->StrikePhase());
            float side = PixelsPerFrame() / FrameOfLook(*skeleton);
            engine::LookPlacement placement{.centre = glm::vec2(cell.min + cell.max) / 2.0f, .size = glm::vec2(side)};
            engine::DrawLook(list, skeleton->look, posed, placement, engine::colors::White,
                             {.level = pose->level, .animation = pose->animation});
        }
        auto font = engine::sdl::FindFontFile();
        return testing_support::AsRgba32(
            engine::sdl::RenderToSurface(list, screen, engine::sdl::FrameClearColor(), font.value_or("")).get());
    }

    void Keep(SDL_Surface* sheet, const std::string& name) const { testing_support::KeepShot(sheet, name, screen); }

    // The pixels of a cell that are not the ground, as a mask, in cell-relative order.
    std::vector<bool> Drawn(const SDL_Surface* sheet, const Cell& cell) const {
        std::vector<bool> mask;
        for (int y = cell.min.y; y < cell.max.y; ++y)
            for (int x = cell.min.x; x < cell.max.x; ++x) mask.push_back(!(PixelAt(sheet, x, y) == ground));
        return mask;
    }
};

}  // namespace

namespace {

// The moments worth a look: the start, the strike, the middle, near the end.
std::vector<float> PhasesOf(const engine::Animation& animation) {
    return {0, 0.25f, animation.StrikePhase(), 0.5f, 0.75f, 0.95f};
}

// How many pixels of cell a of one sheet differ from cell b of another by more than `tolerance`
// (the sum of the channel differences).
int Differing(const SDL_Surface* one, const Cell& a, const SDL_Surface* other, const Cell& b, int tolerance = 60) {
    int differing = 0;
    for (int y = 0; y < a.max.y - a.min.y; ++y)
        for (int x = 0; x < a.max.x - a.min.x; ++x) {
            Rgba p = PixelAt(one, a.min.x + x, a.min.y + y), q = PixelAt(other, b.min.x + x, b.min.y + y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > tolerance) ++differing;
        }
    return differing;
}

int Area(const Cell& cell) { return (cell.max.x - cell.min.x) * (cell.max.y - cell.min.y); }
}  // namespace

// Enemies walk the open ground and have no frame to keep to.
TEST_P(CharacterArt, EveryHeroStaysOnItsTileAndEveryPictureInItsFrame) {
    for (const auto& [name, skeleton] : catalogue.skeletons) {
        if (name.starts_with("Enemy_")) continue;
        float frame = PixelsPerFrame();
        engine::LookPlacement placement{.centre = glm::vec2(frame / 2),
                                        .size = glm::vec2(frame / FrameOfLook(*skeleton))};
        std::vector<std::pair<const engine::Animation*, float>> moments{{nullptr, 0}};
        for (const auto& animation : skeleton->animations)
            for (float phase : PhasesOf(animation)) moments.emplace_back(&animation, phase);
        for (int level = 1; level <= (IsHero(*skeleton) ? 3 : 1); ++level)
            for (const auto& [animation, phase] : moments) {
                for (float mirror : {1.0f, -1.0f}) {
                    engine::DrawList list;
                    engine::SkeletonPose pose;
                    if (animation) pose = engine::PoseOf(animation->motion, phase, animation->StrikePhase());
                    engine::LookPlacement placed = placement;
                    placed.size.x *= mirror;
                    engine::DrawLook(list, skeleton->look, pose, placed, engine::colors::White,
                                     {.level = level, .animation = animation ? animation->name : ""});
                    if (list.Items().empty()) continue;  // faded out
                    testing_support::Extent drawn = testing_support::ExtentOf(list, list.Items()[0]);
                    SCOPED_TRACE(name + " " + (animation ? animation->name : "setup") + " at " +
                                 std::to_string(phase) + ", level " + std::to_string(level));
                    EXPECT_GE(drawn.min.x, 0);
                    EXPECT_GE(drawn.min.y, 0);
                    EXPECT_LE(drawn.max.x, frame);
                    EXPECT_LE(drawn.max.y, frame);
                }
            }
    }
}

TEST_P(CharacterArt, EveryKindShowsClearlyAndNoTwoLookAlike) {
    auto setup = DrawSheet([](const engine::SkeletonData&) { return Pose{}; });
    Keep(setup.get(), "characters");
    std::vector<std::string> names;
    for (const auto& [name, skeleton] : catalogue.skeletons) names.push_back(name);
    // The mascot is one character in two moods; every other pair must differ.
    auto sameCharacter = [](const std::string& a, const std::string& b) {
        return a == "LosePopup" && b == "LoadingMascot";
    };
    std::vector<long> covered;
    for (size_t i = 0; i < names.size(); ++i) {
        Cell cell = CellOf(static_cast<int>(i));
        std::vector<bool> drawn = Drawn(setup.get(), cell);
        covered.push_back(std::count(drawn.begin(), drawn.end(), true));
        EXPECT_GT(covered[i], Area(cell) * 0.15f) << names[i] << " is too small or too dark to read on the ground";
        // A quarter of the smaller of the two differs in colour.
        for (size_t j = 0; j < i; ++j)
            if (!sameCharacter(names[i], names[j]))
                EXPECT_GT(Differing(setup.get(), cell, setup.get(), CellOf(static_cast<int>(j))),
                          std::min(covered[i], covered[j]) / 4)
                    << names[i] << " looks like " << names[j];
    }
}

TEST_P(CharacterArt, AMergedHeroLooksStrongerAtEachLevel) {
    std::map<int, engine::sdl::SurfacePtr> sheets;
    for (int level = 1; level <= 3; ++level) {
        sheets[level] = DrawSheet([level](const engine::SkeletonData& s) -> std::optional<Pose> {
            if (!IsHero(s)) return std::nullopt;
            return Pose{.level = level};
        });
        Keep(sheets[level].get(), "heroes-level" + std::to_string(level));
    }
    int index = 0;
    for (const auto& [name, skeleton] : catalogue.skeletons) {
        Cell cell = CellOf(index++);
        if (!IsHero(*skeleton)) continue;
        auto coverage = [&](int level) {
            std::vector<bool> drawn = Drawn(sheets[level].get(), cell);
            return std::count(drawn.begin(), drawn.end(), true);
        };
        EXPECT_GT(coverage(2), coverage(1)) << name << " does not grow at level 2";
        EXPECT_GT(coverage(3), coverage(2)) << name << " does not grow at level 3";
        // Beyond growing, the new level adds something of its own.
        auto differs = [&](int a, int b) { return Differing(sheets[a].get(), cell, sheets[b].get(), cell); };
        int area = Area(cell);
        EXPECT_GT(differs(1, 2), area / 20) << name;
        EXPECT_GT(differs(2, 3), area / 20) << name;
    }
}

TEST_P(CharacterArt, EveryAnimationMovesItsCharacter) {
    auto setup = DrawSheet([](const engine::SkeletonData&) { return Pose{}; });
    std::map<std::string, int> playedBy;
    for (const auto& [name, skeleton] : catalogue.skeletons)
        for (const auto& animation : skeleton->animations) ++playedBy[animation.name];
    for (const auto& [animationName, count] : playedBy) {
        auto moved = DrawSheet([&](const engine::SkeletonData& s) -> std::optional<Pose> {
            const engine::Animation* animation = s.FindAnimation(animationName);
            if (!animation) return std::nullopt;
            float phase = animation->motion == engine::Motion::Lunge ? animation->StrikePhase() : 0.3f;
            return Pose{.animation = animationName, .phase = phase};
        });
        Keep(moved.get(), "animation-" + animationName);
        int index = 0;
        for (const auto& [name, skeleton] : catalogue.skeletons) {
            Cell cell = CellOf(index++);
            if (!skeleton->FindAnimation(animationName)) continue;
            // Compared with itself standing: the same cell of the setup sheet.
            int differing = Differing(setup.get(), cell, moved.get(), cell, 0);
            EXPECT_GT(differing, 20) << name << " stands still in \"" << animationName << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CharacterArt, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(768, 1024)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });
