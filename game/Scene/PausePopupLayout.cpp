/*
 * Lays out the pause popup in code and registers that builder as a template under the popup folder
 * plus the view's name. A build stretches the root over its parent, makes the shared popup frame,
 * and fills its panel with a ribbon, three round option buttons and a resume button. The
 * UIPausePopup component is added last because its fields point at those finished parts.
 */
#include "Scene/PausePopupLayout.h"

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/UI/Base/ButtonScaler.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIPausePopup.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"
#include "engine/ui/Shadow.h"

using engine::GameObject;
namespace style = engine::widgets::style;

namespace {

constexpr glm::vec2 kPanelSize{860, 900};
constexpr float kOptionSize = 190;
// Centre to centre distance: buttons at x = -250, 0 and 250, each 190 wide, leave 60 between
// neighbours and 85 between the outer ones and the edges of the 860 wide panel.
constexpr float kOptionStep = 250;
constexpr float kOptionY = 110;
const engine::Color kOffFace = engine::Color::Rgb(0xB4BCCC);

struct Option {
    const char* name;
    const char* glyph;
    const char* caption;
};

// A round button: its off mark first (a grey face with an "OFF" tag), then the glyph over it.
engine::Button& BuildOption(GameObject& panel, const Option& option, float x) {
    engine::Image& face =
        MakeShape(panel, option.name, {x, kOptionY}, glm::vec2(kOptionSize), style::kSecondary, kOptionSize / 2);
    face.raycastTarget = true;
    GameObject& object = face.gameObject();
    object.AddComponentWith<engine::Shadow>([](engine::Shadow& lip) {
        lip.effectColor = style::LipOf(style::kSecondary);
        lip.effectDistance = {0, -style::kLip};
    });
    auto* button = object.AddComponent<engine::Button>();
    object.AddComponent<ButtonScaler>();

    // Same size and place as the face, so while it is active it hides the blue completely; hiding
    // this one object brings the blue face back.
    engine::Image& off = MakeShape(object, "Off", {0, 0}, glm::vec2(kOptionSize), kOffFace, kOptionSize / 2);
    off.gameObject().AddComponentWith<engine::Shadow>([](engine::Shadow& lip) {
        lip.effectColor = style::LipOf(kOffFace);
        lip.effectDistance = {0, -style::kLip};
    });
    // A child of the off mark, so it appears and disappears with it. Its centre is at y = -95 + 8
    // = -87, which makes the tag straddle the button's lower rim.
    engine::Image& tag = MakeShape(off.gameObject(), "Tag", {0, -kOptionSize / 2 + 8}, {110, 52}, palette::Danger, 26);
    MakeTitle(tag.gameObject(), "Text", "OFF", {0, 0}, 34, engine::colors::White);
    MakeTitle(object, "Glyph", option.glyph, {0, 6}, 96, engine::colors::White);
    // Hangs on the panel rather than on the button, so moving or scaling the button leaves the
    // caption still.
    MakeTitle(panel, "Caption", option.caption, {x, kOptionY - kOptionSize / 2 - 60}, 46, style::kText);
    return *button;
}

void BuildPausePopup(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    popup_layout::Frame frame = popup_layout::BuildFrame(root, kPanelSize);
    GameObject& panel = frame.panel.gameObject();
    popup_layout::AddRibbon(panel, "Paused", style::kSecondary);
    engine::Button& music = BuildOption(panel, {"MusicSetting", "\xE2\x99\xAB", "Music"}, -kOptionStep);
    engine::Button& sound = BuildOption(panel, {"SoundSetting", "\xE2\x97\x80)", "Sound"}, 0);
    engine::Button& vibrate = BuildOption(panel, {"VibrateSetting", "\xE2\x89\x8B", "Vibrate"}, kOptionStep);
    engine::Button& close = popup_layout::AddButton(panel, "CloseButton", "Resume", -300);

    root.AddComponentWith<UIPausePopup>([&](UIPausePopup& popup) {
        popup.isCache = true;
        popup.animType = AnimShowPopUp::ScalePunch;
        popup.mainPopUp = &frame.panel.rectTransform();
        popup.fadeBG = &frame.backdrop;
        popup.musicSetting = &music;
        popup.soundSetting = &sound;
        popup.vibrateSetting = &vibrate;
        popup.closeButton = &close;
    });
}

}  // namespace

void RegisterPausePopupTemplate(engine::Resources& resources) {
    resources.Register(UIManager::kPopupFolder + ViewName<UIPausePopup>(), BuildPausePopup);
}
