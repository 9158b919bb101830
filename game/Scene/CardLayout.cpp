/*
 * Lays out one card under the root it is given and registers that builder under the card's path.
 * BuildCard makes the face first and puts the spotlight, both pictures at the same spot and the
 * price pill on it; the helpers hand back the objects the card's component needs. UICardDisplay is
 * attached last, since it takes pointers to parts that must exist by then. The price text is
 * empty, no skeleton is chosen here and neither picture is hidden.
 */
#include "Scene/CardLayout.h"

#include <array>

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/Level/EDirection.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Widgets.h"

using engine::Color;
using engine::GameObject;

namespace {

const Color kFace = engine::widgets::style::kPanel;
const Color kFaceLip = Color::Rgb(0xAFBBD3);
const Color kSpotlightColor = Color::Rgb(0xE3EEFF);
const Color kPricePill = Color::Rgb(0x1E2942);

constexpr float kCardRadius = 28;
// The picture stands above the price, on a spotlight.
constexpr glm::vec2 kPictureCentre{0, 30};
constexpr float kSpotlightSize = 170;
// The hero's look (0.8 units) comes out about 130 layout units tall.
constexpr float kHeroPixelsPerUnit = 160;
// The connector drawn as on the board, 160 layout units to the board's unit.
constexpr float kConnectorUnit = 160;
constexpr glm::vec2 kPriceSize{150, 56};
// The pill covers -118 to -62, so it clears the card's bottom edge at -125 and the spotlight's at
// 30 - 85 = -55 by 7 units each.
constexpr float kPriceY = -90;
constexpr float kPriceFontSize = 40;

GameObject& BuildHeroPicture(GameObject& face, engine::SkeletonGraphic*& graphic) {
    GameObject& hero = MakeRect(face, "Hero", kPictureCentre, glm::vec2(kSpotlightSize)).gameObject();
    graphic = hero.AddComponentWith<engine::SkeletonGraphic>(
        [](engine::SkeletonGraphic& skeleton) { skeleton.pixelsPerUnit = kHeroPixelsPerUnit; });
    return hero;
}

// The plate, the arms by EDirection (each with its darker edge) and the hub over them.
GameObject& BuildConnectorPicture(GameObject& face, std::array<engine::Handle<GameObject>, 4>& arms) {
    // At 160 to the board's unit the edge is 4 layout units: the plate's rim is 128 wide and the
    // plate on it 120.
    const float u = kConnectorUnit, edge = 0.025f * u;
    GameObject& picture = MakeRect(face, "Connector", kPictureCentre, glm::vec2(u)).gameObject();
    MakeShape(picture, "Plate Rim", {0, 0}, glm::vec2(0.8f * u), palette::PlateRim, 0.16f * u);
    MakeShape(picture, "Plate", {0, 0}, glm::vec2(0.8f * u - 2 * edge), palette::Plate, 0.15f * u);
    struct Arm {
        EDirection direction;
        const char* name;
        glm::vec2 step;
    };
    for (const Arm& arm : {Arm{EDirection::UP, "Arm Up", {0, 1}}, Arm{EDirection::DOWN, "Arm Down", {0, -1}},
                           Arm{EDirection::LEFT, "Arm Left", {-1, 0}}, Arm{EDirection::RIGHT, "Arm Right", {1, 0}}}) {
        // An upright arm is 32 by 80 with its middle 40 from the centre, so it runs from the
        // centre to 80, past the plate's edge at 64.
        glm::vec2 size = arm.step.x == 0 ? glm::vec2(0.2f, 0.5f) * u : glm::vec2(0.5f, 0.2f) * u;
        engine::Image& rim = MakeShape(picture, arm.name, arm.step * 0.25f * u, size, palette::PowerDeep, 6);
        // A child of the rim, so hiding an arm by its rim hides the conduit too.
        MakeShape(rim.gameObject(), "Conduit", {0, 0}, size - glm::vec2(2 * edge), palette::Power, 4);
        // Indexed by the enum's value, whatever the order of the list above, so the four
        // directions must stay within 0 to 3.
        arms[static_cast<size_t>(arm.direction)] = &rim.gameObject();
    }
    const float hub = 0.38f * u, socket = 0.14f * u;
    MakeShape(picture, "Hub Rim", {0, 0}, glm::vec2(hub), palette::PowerDeep, hub / 2);
    MakeShape(picture, "Hub", {0, 0}, glm::vec2(hub - 2 * edge), palette::Power, hub / 2 - edge);
    MakeShape(picture, "Socket", {0, 0}, glm::vec2(socket), palette::PowerHot, socket / 2);
    return picture;
}

engine::Text& BuildPrice(GameObject& face) {
    engine::Image& pill = MakeShape(face, "Price", {0, kPriceY}, kPriceSize, kPricePill, kPriceSize.y / 2);
    // The coin spans -62 to -24 from the pill's middle; the text box, 90 wide around 22, starts at
    // -23, just clear of it.
    MakeCoin(pill.gameObject(), "Coin", {-kPriceSize.x / 2 + 32, 0}, 38);
    engine::Text& price = engine::widgets::MakeLabel(pill.gameObject(), "Text", "", kPriceFontSize);
    price.rectTransform().SetSizeDelta({kPriceSize.x - 60, kPriceSize.y});
    price.rectTransform().SetAnchoredPosition({22, 0});
    price.SetWrap(false);
    return price;
}

void BuildCard(GameObject& root, const SkeletonCatalogue& skeletons) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({kCardWidth, kCardHeight});
    // The face takes the presses; with it hidden, a card whose piece is in the air takes none. It
    // stands on a lip, like the buttons below it.
    engine::Image& card = MakeShape(root, "Face", {0, 0}, {kCardWidth, kCardHeight}, kFace, kCardRadius);
    card.raycastTarget = true;
    // Replaces the fixed size given above, so the face follows the root if the root is resized.
    card.rectTransform().StretchToParent();
    card.gameObject().AddComponentWith<engine::Shadow>([](engine::Shadow& lip) {
        lip.effectColor = kFaceLip;
        lip.effectDistance = {0, -engine::widgets::style::kLip};
    });
    GameObject& face = card.gameObject();
    MakeShape(face, "Spotlight", kPictureCentre, glm::vec2(kSpotlightSize), kSpotlightColor, kSpotlightSize / 2);
    engine::SkeletonGraphic* graphic = nullptr;
    GameObject& hero = BuildHeroPicture(face, graphic);
    std::array<engine::Handle<GameObject>, 4> arms;
    GameObject& connector = BuildConnectorPicture(face, arms);
    engine::Text& price = BuildPrice(face);

    // Inside the callback card is the component and hides the image of the same name, so the face
    // comes in through its own reference.
    root.AddComponentWith<UICardDisplay>([&](UICardDisplay& card) {
        card.holder = &face;
        card.characterHolder = &hero;
        card.skeletonGraphic = graphic;
        card.connectorHolder = &connector;
        card.dirObjs = arms;
        card.priceText = &price;
        card.skeletons = &skeletons;
    });
}

}  // namespace

void RegisterCardTemplate(engine::Resources& resources, const SkeletonCatalogue& skeletons) {
    resources.Register(kCardTemplate, [&skeletons](GameObject& root) { BuildCard(root, skeletons); });
}
