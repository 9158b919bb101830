/*
 * Registers the templates of the power-card popup: the icons, the star, the card and the popup
 * itself. They form a chain in which the popup holds the card's template and the card holds the
 * star's, each looked up by name in the resources while the holder is being built. Each builder
 * creates its visible parts first and adds the controlling component last, handing it pointers to
 * those parts.
 */
#include "Scene/PowerCardPopupLayout.h"

#include "Scene/Palette.h"
#include "Scene/PowerCardIcons.h"
#include "Scene/UiParts.h"
#include "Scripts/Common/UIEffect/UIShapeMask.h"
#include "Scripts/UI/Base/ButtonScaler.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"
#include "Scripts/UI/Popup/UIPowerCardItem.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "Scripts/UI/Popup/UIStar.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Widgets.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr glm::vec2 kPanelSize{960, 1300};
// Distance from one card's centre to the next: with cards 270 high it leaves a gap of 30.
constexpr float kCardSpacing = 300;
constexpr glm::vec2 kCardSize{860, 270};
constexpr float kCardRadius = 36;
constexpr float kIconTile = 210;
constexpr float kStarSize = 58;
constexpr float kDescriptionFont = 42;

const Color kCardLip = palette::StoneShadow;
const Color kIconTileColor = palette::Playground;
const Color kEmptyStar = palette::PlateRim;  // a slot that still reads on the dark card
const Color kTitleShadow = Color::Rgb(0x9A5A06);
const Color kBanner = palette::Power;

// Gives the object a shadow dropped straight down by the given distance, which reads as the
// thickness of its lower edge. The distance is passed as a positive number and negated here, as y
// runs upwards.
void AddLip(GameObject& object, Color color, float drop) {
    object.AddComponentWith<engine::Shadow>([&](engine::Shadow& shadow) {
        shadow.effectColor = color;
        shadow.effectDistance = {0, -drop};
    });
}

engine::Image& StarShape(GameObject& parent, const char* name, Color color) {
    engine::Image& image = MakeShape(parent, name, {0, 0}, glm::vec2(kStarSize), color, 0);
    // No shape is set, so the stars depend on the mask component's default shape.
    image.gameObject().AddComponent<UIShapeMask>();
    return image;
}

// Two stars of equal size lie on top of each other. The gold one is a vertically filled image, so
// a partial fill leaves part of the empty star visible; UIStar receives just the gold one.
void BuildStar(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(glm::vec2(kStarSize));
    StarShape(root, "Empty", kEmptyStar);
    engine::Image& fill = StarShape(root, "Fill", palette::Power);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Vertical);
    root.AddComponentWith<UIStar>([&](UIStar& star) { star.fill = &fill; });
    // Left inactive, so it stays hidden until something switches it on.
    root.SetActive(false);
}

// The root carries the components and the fixed card size, while everything visible hangs under
// the face. This split lets the body be scaled without touching the root's rectangle.
void BuildCard(GameObject& root, const engine::Resources& resources) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kCardSize);
    engine::Image& face = MakeShape(root, "Face", {0, 0}, kCardSize, palette::Plate, kCardRadius);
    face.raycastTarget = true;  // the card's tap target
    AddLip(face.gameObject(), kCardLip, 12);
    GameObject& body = face.gameObject();

    float left = -kCardSize.x / 2;
    engine::Image& icon =
        MakeShape(body, "Icon", {left + 30 + kIconTile / 2, 0}, glm::vec2(kIconTile), kIconTileColor, 44);
    // Worked through: left is -430, the icon is centred at -295 and ends at -190, the text starts
    // at -150 and is 430 - 30 + 150 = 550 wide, so its centre lies at 125. The stars below reuse
    // the same column.
    float textLeft = left + 30 + kIconTile + 40, textWidth = kCardSize.x / 2 - 30 - textLeft;
    engine::Text& description =
        engine::widgets::MakeLabel(body, "Description", "", kDescriptionFont, palette::Light);
    description.SetAlignment(engine::TextAnchor::MiddleLeft);
    description.rectTransform().SetSizeDelta({textWidth, 150});
    description.rectTransform().SetAnchoredPosition({textLeft + textWidth / 2, 34});
    // Keeps the label from catching taps meant for the face behind it.
    description.raycastTarget = false;
    // The row spans y -111 to -53 and the description -41 to 109, so the two stay 12 apart inside
    // a card that reaches from -135 to 135.
    engine::RectTransform& stars =
        MakeRect(body, "Stars", {textLeft + textWidth / 2, -82}, {textWidth, kStarSize});

    auto* button = root.AddComponentWith<engine::Button>([&](engine::Button& b) { b.targetGraphic = &face; });
    // Scales the body instead of the root, so the card's place and size in the popup's list stay
    // as they were.
    root.AddComponentWith<ButtonScaler>([&](ButtonScaler& scaler) { scaler.target = &body; });
    root.AddComponentWith<UIPowerCardItem>([&](UIPowerCardItem& card) {
        card.selectButton = button;
        card.starImage = resources.Load(kPowerCardStarTemplate);
        card.contentStar = &stars;
        card.iconImage = &icon;
        card.descriptionText = &description;
    });
    root.SetActive(false);
}

void BuildPopup(GameObject& root, const engine::Resources& resources) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    popup_layout::Frame frame = popup_layout::BuildFrame(root, kPanelSize);
    GameObject& panel = frame.panel.gameObject();
    // Sits on the backdrop, not on the root or the panel, so that the dimmed area is what listens
    // for presses.
    auto* trigger = frame.backdrop.gameObject().AddComponent<engine::EventTrigger>();

    // Centred on the panel's top edge at y = 650, so half of its 128 height sticks out above.
    engine::Image& banner = MakeShape(panel, "Banner", {0, kPanelSize.y / 2}, {640, 128}, kBanner, 64);
    AddLip(banner.gameObject(), palette::PowerDeep, 12);
    MakeTitle(banner.gameObject(), "Title", "LEVEL UP!", {0, 4}, 76, palette::Light, kTitleShadow, 6);
    MakeTitle(panel, "Subtitle", "Choose a power", {0, 500}, 50, engine::widgets::style::kText);
    // Room for three cards, 3 * 300 = 900 high. Centred at -60 it spans y -510 to 390, between the
    // subtitle at 500 and the hint at -576; a larger spacing or a fourth card would run into them.
    engine::RectTransform& content = MakeRect(panel, "Content", {0, -60}, {kCardSize.x, 3 * kCardSpacing});
    engine::Text& hint = MakeTitle(panel, "Hint", "Hold outside the panel to see the board", {0, -576}, 38,
                                   engine::widgets::style::kMutedText);
    hint.raycastTarget = false;

    root.AddComponentWith<UIPowerCardPopup>([&](UIPowerCardPopup& popup) {
        popup.animType = AnimShowPopUp::ScalePunch;
        popup.mainPopUp = &frame.panel.rectTransform();
        popup.fadeBG = &frame.backdrop;
        popup.cardTemplate = resources.Load(kPowerCardTemplate);
        popup.contentTransform = &content;
        popup.cardSpacing = kCardSpacing;
        popup.eventTrigger = trigger;
        popup.canvasGroup = group;
    });
}

}  // namespace

void RegisterPowerCardPopupTemplate(engine::Resources& resources) {
    RegisterPowerCardIcons(resources);
    // Star, card and popup are registered in order of need, so each name is known before the
    // builder that loads it is added.
    resources.Register(kPowerCardStarTemplate, BuildStar);
    // The builder keeps a reference to the resources, not a copy, so the resources object must
    // outlive any build.
    resources.Register(kPowerCardTemplate, [&resources](GameObject& root) { BuildCard(root, resources); });
    resources.Register(UIManager::kPopupFolder + ViewName<UIPowerCardPopup>(),
                       [&resources](GameObject& root) { BuildPopup(root, resources); });
}
