/*
 * Builds the whole popup under its root: the shared frame first, then the panel's parts from the
 * ribbon down to the close button, and last the popup component, which is given pointers to them.
 * The texts that depend on the hero are created empty and the skeleton graphic gets only its
 * scale, so the popup has to be filled before it can show a hero. Positions count from the panel's
 * middle with y growing upwards.
 */
#include "Scene/CharacterInfoPopupLayout.h"

#include <string>
#include <vector>

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/Common/SequenceSkeletonGraphic.h"
#include "Scripts/Common/UIEffect/UIGradient_1.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UICharacterInfoPopup.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"

using engine::Color;
using engine::GameObject;
namespace style = engine::widgets::style;

namespace {

constexpr glm::vec2 kPanelSize{940, 1480};
constexpr float kNameFont = 68;

constexpr float kStageY = 470;
constexpr float kStageSize = 360;
// Heroes' looks are 0.8 units across: 240 layout units on the stage.
constexpr float kPicturePixelsPerUnit = 300;
constexpr glm::vec2 kTagSize{280, 76};

constexpr float kStatY = 120;
// Tiles 270 wide at -290, 0 and 290 leave gaps of 20 and reach 425 to either side, inside the
// panel's 470.
constexpr float kStatStep = 290;
constexpr glm::vec2 kStatSize{270, 170};

constexpr float kSkillsTitleY = -30;
constexpr float kFirstSkillY = -135;
// Rows 128 tall leave 12 between them; the third, centred at -415, ends at -479, above the close
// button's middle at -600.
constexpr float kSkillStep = 140;
constexpr glm::vec2 kSkillSize{860, 128};
constexpr float kBadgeSize = 72;
constexpr float kSkillFont = 36;
constexpr int kSkillRows = 3;
// A larger kSkillRows needs another colour here, as entries left out would just be default
// colours.
constexpr Color kSkillBadges[kSkillRows] = {palette::Level1, palette::Level2, palette::Level3};

constexpr float kCloseY = -600;

// Deeper at the bottom, lighter at the top.
constexpr Color kRibbonBottom = Color::Rgb(0x2A7BD1);
constexpr Color kRibbonTop = Color::Rgb(0x8DD0FF);
constexpr Color kStageBottom = palette::PowerPale;
constexpr Color kStageMid = Color::Rgb(0xFFF6DC);
constexpr Color kStageTop = style::kHighlight;
constexpr float kStageAngle = -20;

// The picture strikes 2.5 s into its idling, then idles on.
const std::vector<SequenceInfo> kPictureSequence = {{"attack", 2.5f}, {"idle", 0}};

// The gradient's first colour is the bottom one and its second the top, so the arguments run from
// the bottom up.
UIGradient_1& AddGradient(engine::Image& image, Color bottom, Color mid, Color top, float angle) {
    return *image.gameObject().AddComponentWith<UIGradient_1>([&](UIGradient_1& gradient) {
        gradient.m_color1 = bottom;
        gradient.m_colorMid = mid;
        gradient.m_color2 = top;
        gradient.m_angle = angle;
    });
}

engine::Text& BuildName(GameObject& panel) {
    // A white ribbon, so the gradient gives it its colours.
    engine::Text& name = popup_layout::AddRibbon(panel, "", engine::colors::White);
    name.SetFontSize(kNameFont);
    // AddRibbon returns the label, but the gradient belongs on the ribbon's image, which sits on
    // the label's parent; the label must stay a direct child of that object.
    auto* ribbon = name.transform().parent()->gameObject().GetComponent<engine::Image>();
    AddGradient(*ribbon, kRibbonBottom, style::kSecondary, kRibbonTop, 0);
    return name;
}

// The round stage with the hero's picture on it and the kind's tag across its foot.
engine::SkeletonGraphic& BuildStage(GameObject& panel, engine::Text*& kind) {
    engine::Image& stage =
        MakeShape(panel, "Stage", {0, kStageY}, glm::vec2(kStageSize), engine::colors::White, kStageSize / 2);
    AddGradient(stage, kStageBottom, kStageMid, kStageTop, kStageAngle);
    GameObject& picture = MakeRect(panel, "Picture", {0, kStageY}, glm::vec2(kStageSize)).gameObject();
    auto* graphic = picture.AddComponentWith<engine::SkeletonGraphic>(
        [](engine::SkeletonGraphic& g) { g.pixelsPerUnit = kPicturePixelsPerUnit; });
    picture.AddComponentWith<SequenceSkeletonGraphic>(
        [](SequenceSkeletonGraphic& sequence) { sequence.sequenceInfos = kPictureSequence; });

    // 470 - 180 = 290 is the stage's lowest point; the tag, 76 tall, lies half on the stage and
    // ends at 252, above the tiles' top at 205.
    float tagY = kStageY - kStageSize / 2;
    engine::Image& tag = MakeShape(panel, "Kind", {0, tagY}, kTagSize, style::kSecondary, kTagSize.y / 2);
    kind = &MakeTitle(tag.gameObject(), "Text", "", {0, 0}, 40, engine::colors::White);
    return *graphic;
}

// A tile with a caption over an icon and the value beside it; returns the value.
engine::Text& BuildStat(GameObject& panel, const char* name, const char* caption, float x, GameObject*& iconSlot) {
    // The icon slot is handed back empty for the caller to fill, as one tile takes a coin and the
    // others a glyph.
    GameObject& tile = MakeShape(panel, name, {x, kStatY}, kStatSize, style::kField, 30).gameObject();
    MakeTitle(tile, "Caption", caption, {0, 44}, 34, style::kMutedText);
    iconSlot = &MakeRect(tile, "Icon", {-58, -28}, {64, 64}).gameObject();
    engine::Text& value = engine::widgets::MakeLabel(tile, "Value", "", 60, style::kText);
    value.rectTransform().SetSizeDelta({150, 80});
    value.rectTransform().SetAnchoredPosition({43, -28});
    value.SetAlignment(engine::TextAnchor::MiddleLeft);
    value.SetWrap(false);
    return value;
}

void AddGlyph(GameObject& slot, const char* glyph, Color color) { MakeTitle(slot, "Glyph", glyph, {0, 0}, 60, color); }

UISkillDesc& BuildSkillRow(GameObject& panel, int row) {
    // Rows count from 0 here and from 1 on the badge: row 2 lands at -135 - 280 = -415 and shows
    // the number 3.
    float y = kFirstSkillY - kSkillStep * static_cast<float>(row);
    GameObject& box = MakeShape(panel, "SkillDesc", {0, y}, kSkillSize, style::kField, 28).gameObject();
    float badgeX = -kSkillSize.x / 2 + 24 + kBadgeSize / 2;
    engine::Image& badge =
        MakeShape(box, "Badge", {badgeX, 0}, glm::vec2(kBadgeSize), kSkillBadges[row], kBadgeSize / 2);
    MakeTitle(badge.gameObject(), "Number", std::to_string(row + 1), {0, 0}, 40, engine::colors::White);

    // In a row 860 wide the badge is centred at -370, the text starts at -310 and is 716 wide,
    // ending at 406, which leaves 24 of padding at both ends of the row.
    float textLeft = badgeX + kBadgeSize / 2 + 24;
    float textWidth = kSkillSize.x / 2 - 24 - textLeft;
    engine::Text& desc = engine::widgets::MakeLabel(box, "Text", "", kSkillFont, style::kText);
    desc.rectTransform().SetSizeDelta({textWidth, kSkillSize.y - 12});
    desc.rectTransform().SetAnchoredPosition({textLeft + textWidth / 2, 0});
    desc.SetAlignment(engine::TextAnchor::MiddleLeft);
    desc.SetWrap(true);
    return *box.AddComponentWith<UISkillDesc>([&](UISkillDesc& line) { line.descText = &desc; });
}

void BuildCharacterInfoPopup(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    popup_layout::Frame frame = popup_layout::BuildFrame(root, kPanelSize);
    GameObject& panel = frame.panel.gameObject();

    engine::Text& name = BuildName(panel);
    engine::Text* kind = nullptr;
    engine::SkeletonGraphic& picture = BuildStage(panel, kind);

    // One variable serves the three tiles: each BuildStat call points it at a new slot, so a
    // tile's icon must be added before the next tile is built.
    GameObject* icon = nullptr;
    engine::Text& power = BuildStat(panel, "Power", "Power", -kStatStep, icon);
    AddGlyph(*icon, "\xE2\x9C\xB9", palette::Danger);  // a burst
    engine::Text& cost = BuildStat(panel, "Cost", "Sell price", 0, icon);
    MakeCoin(*icon, "Coin", {0, 0}, 50);
    engine::Text& trigger = BuildStat(panel, "Trigger", "Charges", kStatStep, icon);
    AddGlyph(*icon, "\xE2\x9A\xA1", palette::PowerDeep);  // lightning

    MakeTitle(panel, "SkillsTitle", "Skills", {0, kSkillsTitleY}, 46, style::kText);
    // Kept from top to bottom, so entry 0 is the row numbered 1.
    std::vector<engine::Handle<UISkillDesc>> rows;
    for (int row = 0; row < kSkillRows; ++row) rows.emplace_back(&BuildSkillRow(panel, row));

    engine::Button& close = popup_layout::AddButton(panel, "CloseButton", "Close", kCloseY);

    root.AddComponentWith<UICharacterInfoPopup>([&](UICharacterInfoPopup& popup) {
        popup.animType = AnimShowPopUp::ScalePunch;
        popup.mainPopUp = &frame.panel.rectTransform();
        popup.fadeBG = &frame.backdrop;
        popup.closeButton = &close;
        popup.skillDesc = rows;
        popup.nameText = &name;
        popup.powerText = &power;
        popup.costText = &cost;
        popup.typeText = kind;
        popup.triggerText = &trigger;
        popup.skeletonGraphic = &picture;
    });
}

}  // namespace

void RegisterCharacterInfoPopupTemplate(engine::Resources& resources) {
    // The path is derived from the popup's type rather than written out, so it agrees with a
    // lookup that uses ViewName in the same way.
    resources.Register(UIManager::kPopupFolder + ViewName<UICharacterInfoPopup>(), BuildCharacterInfoPopup);
}
