/*
 * Builds the developer overlay and the rows of its config list as two templates, and creates the
 * overlay on a canvas. The dialogs share BuildDialog, which returns the panel; the panel's parent,
 * the holder, carries the dialog's component and is switched off at the end, so the backdrop goes
 * with it. Parts are built in the order they refer to each other: the config window, the console
 * panel that points to it, then the open button that points to the panel. Both templates must be
 * registered before CreateDeveloperTools runs.
 */
#include "Scene/DeveloperToolsLayout.h"

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "Scripts/Common/DebugSystem/FpsCounter.h"
#include "Scripts/Common/DebugSystem/UIConfigElement.h"
#include "Scripts/Common/DebugSystem/UIConfigWindow.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsolePanel.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsoleRequest.h"
#include "Scripts/Common/DebugSystem/UIDeveloperOpenButton.h"
#include "Scripts/UI/Base/ButtonScaler.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"

using engine::GameObject;
namespace style = engine::widgets::style;

namespace {

constexpr float kSmallFont = 36;
constexpr float kRowFont = 40;

// Expects a control that already has a RectTransform, as the result is dereferenced at once.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.gameObject().GetComponent<engine::RectTransform>();
}

// Sets position and size but leaves anchors and pivot as the control's maker chose them, so the
// position counts from those anchors.
void Place(engine::Component& control, glm::vec2 position, glm::vec2 size) {
    RectOf(control).SetAnchoredPosition(position);
    RectOf(control).SetSizeDelta(size);
}

// A stretched holder with the dimmed backdrop and a white panel with a ribbon; returns the panel.
GameObject& BuildDialog(GameObject& parent, const char* name, glm::vec2 panelSize, const char* title,
                        engine::Color ribbon) {
    // Callers get back to this holder as the panel's parent, so the panel must remain its direct
    // child.
    GameObject& holder = MakeStretched(parent, name).gameObject();
    GameObject& panel = popup_layout::BuildFrame(holder, panelSize).panel.gameObject();
    popup_layout::AddRibbon(panel, title, ribbon);
    return panel;
}

engine::InputField& BuildField(GameObject& panel, const char* name, const char* hint, glm::vec2 position,
                               glm::vec2 size, float fontSize = style::kFontSize) {
    engine::InputField& field = engine::widgets::MakeInputField(panel, name, hint);
    Place(field, position, size);
    field.textComponent->SetFontSize(fontSize);
    // The placeholder is held as a more general type, so the cast picks out a text one; with none,
    // or one of another kind, only the field's own text is resized.
    if (auto* placeholder = dynamic_cast<engine::Text*>(field.placeholder.Get())) placeholder->SetFontSize(fontSize);
    return field;
}

engine::Button& BuildButton(GameObject& panel, const char* name, const char* caption, glm::vec2 position,
                            glm::vec2 size, engine::Color face) {
    // AddButton takes just a y on the panel; Place then sets the x and the size wanted here, so it
    // has to follow.
    engine::Button& button = popup_layout::AddButton(panel, name, caption, position.y, face);
    Place(button, position, size);
    return button;
}

// The password request, outside the overlay's group: it must be usable while the group is
// transparent and lets presses through.
UIDeveloperConsoleRequest& BuildRequest(GameObject& root) {
    GameObject& panel = BuildDialog(root, "DeveloperConsoleRequest", {900, 760}, "Developer", style::kSecondary);
    engine::Text& message = popup_layout::AddRow(panel, "Text", 170, style::kFontSize);
    RectOf(message).SetSizeDelta({780, 130});
    engine::InputField& field = BuildField(panel, "PasswordField", "Password", {0, 0}, {760, 130});
    field.contentType = engine::ContentType::Password;
    engine::Button& apply = BuildButton(panel, "ApplyButton", "Apply", {185, -220}, {340, 140}, style::kPrimary);
    engine::Button& close = BuildButton(panel, "CloseButton", "Close", {-185, -220}, {340, 140}, style::kSecondary);
    GameObject& holder = panel.transform().parent()->gameObject();
    auto* request = holder.AddComponentWith<UIDeveloperConsoleRequest>([&](UIDeveloperConsoleRequest& r) {
        r.applyButton = &apply;
        r.closeButton = &close;
        r.inputField = &field;
        r.text = &message;
    });
    holder.SetActive(false);
    return *request;
}

// The top-left corner, below the top strip: the frame rate on a dark pill and the green log badge beside it.
void BuildCorner(GameObject& overlay, GameObject*& fps, GameObject*& logBadge) {
    // x and y count from the overlay's top-left corner once the anchors are set: the frame rate
    // covers 30 to 230 and the badge 240 to 360, 10 apart, both from 78 to 142 below the top.
    auto pill = [&](const char* name, float x, float width, engine::Color color) -> engine::Image& {
        engine::Image& shape = MakeShape(overlay, name, {x, -110}, {width, 64}, color, 32);
        shape.rectTransform().SetAnchors({0, 1}, {0, 1});
        return shape;
    };
    engine::Image& fpsPill = pill("FpsCounter", 130, 200, {0, 0, 0, 0.55f});
    engine::Text& fpsText = MakeTitle(fpsPill.gameObject(), "Text", "FPS", {0, 0}, kSmallFont, palette::Light);
    fpsPill.gameObject().AddComponentWith<FpsCounter>([&](FpsCounter& counter) { counter.label = &fpsText; });
    engine::Image& badge = pill("ButtonLog", 300, 120, style::kPrimary);
    MakeTitle(badge.gameObject(), "Text", "LOG", {0, 0}, kSmallFont, engine::colors::White);
    fps = &fpsPill.gameObject();
    logBadge = &badge.gameObject();
}

UIDeveloperOpenButton& BuildOpenButton(GameObject& overlay, UIDeveloperConsolePanel& panel) {
    constexpr float kSize = 130;
    engine::Image& face = MakeShape(overlay, "DeveloperOpenButton", {0, 0}, glm::vec2(kSize), palette::Plate, kSize / 2);
    face.rectTransform().SetAnchors({0, 0}, {0, 0});
    // There is no engine::Button here, so the face itself must take the presses for the component
    // added below.
    face.raycastTarget = true;
    face.gameObject().AddComponentWith<engine::Shadow>([](engine::Shadow& lip) {
        lip.effectColor = palette::PlateRim;
        lip.effectDistance = {0, -8};
    });
    MakeTitle(face.gameObject(), "Text", "DEV", {0, 0}, kSmallFont, palette::Power);
    auto* button = face.gameObject().AddComponentWith<UIDeveloperOpenButton>(
        [&](UIDeveloperOpenButton& b) { b.developerConsolePanel = &panel; });
    face.gameObject().SetActive(false);
    return *button;
}

UIConfigWindow& BuildConfigWindow(GameObject& overlay, const engine::Template* rowTemplate) {
    GameObject& panel = BuildDialog(overlay, "ConfigWindow", {1000, 1600}, "Config", style::kSecondary);
    engine::InputField& key = BuildField(panel, "KeyInputField", "Key", {0, 610}, {880, 120});
    // The value covers -440 to 100 and the type 120 to 440, so together they line up with the key
    // field's 880 above.
    engine::InputField& value = BuildField(panel, "ValueInputField", "Value", {-170, 470}, {540, 120});
    value.contentType = engine::ContentType::IntegerNumber;  // the type starts as Int
    // Int stays first to match the integer-only value field: another starting type would need
    // another content type there.
    engine::Dropdown& type = engine::widgets::MakeDropdown(panel, "TypeDropdown", {"Int", "String", "Float"});
    Place(type, {280, 470}, {320, 120});
    engine::Button& add = BuildButton(panel, "AddButton", "Add", {0, 325}, {880, 130}, style::kPrimary);

    // The list's header carries the message: pure red and green read well only on a dark ground.
    engine::Image& header = MakeShape(panel, "ListHeader", {0, 195}, {880, 80}, palette::Plate, 24);
    engine::Text& title = engine::widgets::MakeLabel(header.gameObject(), "Title", "Overrides", kSmallFont, palette::Light);
    title.SetAlignment(engine::TextAnchor::MiddleLeft);
    Place(title, {-260, 0}, {300, 80});
    engine::Text& notify = engine::widgets::MakeLabel(header.gameObject(), "NotifyText", "", kSmallFont);
    notify.SetAlignment(engine::TextAnchor::MiddleRight);
    notify.SetWrap(false);
    // This box, -250 to 410, overlaps the title's, -410 to -110; the opposite alignments keep a
    // short message off the title.
    Place(notify, {80, 0}, {660, 80});

    engine::Image& listGround = MakeShape(panel, "ListGround", {0, -190}, {900, 660}, style::kField, 24);
    engine::ScrollRect& scroll = engine::widgets::MakeScrollView(listGround.gameObject(), "List", {880, 640}, 0);
    engine::Button& close = BuildButton(panel, "CloseButton", "Close", {0, -660}, {480, 130}, style::kSecondary);

    GameObject& holder = panel.transform().parent()->gameObject();
    auto* window = holder.AddComponentWith<UIConfigWindow>([&](UIConfigWindow& w) {
        w.configElementPrefab = rowTemplate;
        w.content = scroll.content;
        // BuildConfigElement makes its rows 96 tall, so 110 leaves 14 to spare; keep it above that
        // height if the row grows.
        w.rowHeight = 110;
        w.keyInputField = &key;
        w.valueInputField = &value;
        w.typeDropdown = &type;
        w.addButton = &add;
        w.closeButton = &close;
        w.notifyText = &notify;
    });
    holder.SetActive(false);
    return *window;
}

// Takes the finished config window because the panel keeps a pointer to it. The three buttons, 140
// tall and 180 apart, leave gaps of 40.
UIDeveloperConsolePanel& BuildConsolePanel(GameObject& overlay, UIConfigWindow& window) {
    GameObject& panel = BuildDialog(overlay, "DeveloperConsolePanel", {860, 900}, "Developer", palette::Plate);
    popup_layout::AddRow(panel, "Hint", 250, kSmallFont, style::kMutedText).SetText("Developer mode is on");
    engine::Button& mode =
        BuildButton(panel, "EnableLogButton", "Developer Mode Off", {0, 110}, {640, 140}, palette::Danger);
    engine::Button& config =
        BuildButton(panel, "OpenConfigWindowButton", "Config Window", {0, -70}, {640, 140}, style::kSecondary);
    engine::Button& close = BuildButton(panel, "CloseButton", "Close", {0, -250}, {640, 140}, style::kPrimary);
    GameObject& holder = panel.transform().parent()->gameObject();
    auto* console = holder.AddComponentWith<UIDeveloperConsolePanel>([&](UIDeveloperConsolePanel& p) {
        p.enableLogButton = &mode;
        p.openConfigWindowButton = &config;
        p.closeButton = &close;
        p.configWindow = &window;
    });
    holder.SetActive(false);
    return *console;
}

void BuildConfigElement(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Pinned to the parent's top edge and stretched across its width: with these anchors a size
    // delta of 0 means as wide as the parent, while 96 is the plain height.
    rect->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, the row's y is where its top lies, so rows can be stacked
    // without reckoning in half heights.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 96});
    auto* ground = root.AddComponent<engine::Image>();
    ground->SetColor(style::kPanel);
    ground->SetCornerRadius(20);
    ground->raycastTarget = false;  // drags between the controls scroll the list

    engine::Text& type = engine::widgets::MakeLabel(root, "ParamTypeText", "", kSmallFont, style::kSecondary);
    // The controls are placed from the row's middle for a width of 880: type -435 to -295, key
    // -285 to 5, value 20 to 330, button 350 to 430. They do not stretch with the row, so a
    // narrower list needs new numbers.
    Place(type, {-365, 0}, {140, 80});
    engine::Text& key = engine::widgets::MakeLabel(root, "KeyNameText", "", kRowFont);
    key.SetAlignment(engine::TextAnchor::MiddleLeft);
    // Kept to one line: two at size 40 would already take the box's full 80.
    key.SetWrap(false);
    Place(key, {-140, 0}, {290, 80});
    engine::InputField& value = BuildField(root, "ValueField", "Value", {175, 0}, {310, 80}, kRowFont);
    engine::Button& remove = engine::widgets::MakeButton(root, "DeleteButton", "\xE2\x9C\x95", palette::Danger);
    remove.gameObject().AddComponent<ButtonScaler>();
    Place(remove, {390, 4}, {80, 72});

    root.AddComponentWith<UIConfigElement>([&](UIConfigElement& row) {
        row.paramTypeText = &type;
        row.keyNameText = &key;
        row.valueField = &value;
        row.deleteButton = &remove;
    });
}

void BuildDebugSystem(GameObject& root, const engine::Resources& resources, const DeveloperPassword& password) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    GameObject& overlay = MakeStretched(root, "Overlay").gameObject();
    auto* group = overlay.AddComponent<engine::CanvasGroup>();
    // BuildCorner fills both of these through its reference parameters, for the DebugSystem at the
    // end.
    GameObject* fps = nullptr;
    GameObject* logBadge = nullptr;
    BuildCorner(overlay, fps, logBadge);
    // The row template is looked up when the overlay is built, not when the overlay's template is
    // registered, so it must be in the resources by then.
    UIConfigWindow& window = BuildConfigWindow(overlay, resources.Load(kConfigElementTemplate));
    UIDeveloperConsolePanel& panel = BuildConsolePanel(overlay, window);
    UIDeveloperOpenButton& openButton = BuildOpenButton(overlay, panel);
    // The config window above the panel and the open button, which it covers.
    window.transform().SetAsLastSibling();
    // Made after the overlay and beside it, so it is drawn over the overlay's parts.
    UIDeveloperConsoleRequest& request = BuildRequest(root);

    root.AddComponentWith<DebugSystem>([&](DebugSystem& debug) {
        debug.developerConsoleRequest = &request;
        debug.developerConsolePanel = &panel;
        debug.developerOpenButton = &openButton;
        debug.fpsCounter = fps;
        debug.canvasGroup = group;
        debug.buttonLog = logBadge;
        debug.password = password;
    });
}

}  // namespace

void RegisterDeveloperToolsTemplates(engine::Resources& resources, const DeveloperPassword& password) {
    resources.Register(kConfigElementTemplate, BuildConfigElement);
    // The builder keeps its own copy of the password but only a reference to the resources, which
    // must therefore outlive its use.
    resources.Register(kDebugSystemTemplate,
                       [&resources, password](GameObject& root) { BuildDebugSystem(root, resources, password); });
}

DebugSystem& CreateDeveloperTools(engine::Resources& resources, engine::GameObject& canvas) {
    // Load's result is used directly, so RegisterDeveloperToolsTemplates has to run first.
    GameObject* tools = resources.Load(kDebugSystemTemplate)->Instantiate(canvas.scene(), &canvas);
    // BuildDebugSystem puts the component on the template's root, which is the object returned
    // here, so the children need no search.
    return *tools->GetComponent<DebugSystem>();
}
