/*
 * Keeps the canvas fitted to the screen and the view lists in step with the live views. Awake fits
 * the scalers early; Initialize adopts the scene's views, connects to the destroy events and sets
 * ready, which lets Update watch the size. Those events lead to ForgetPopup and ForgetScreen,
 * which unlist a view before destroying it. The template helpers serve CreateScreen and
 * CreatePopup.
 */
#include "Scripts/UI/Base/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

using engine::Tweens;
using engine::UiTweens;

namespace {

constexpr float kFoldMin = 0.8f;
constexpr float kFoldMax = 1.0f;

// The toast.
constexpr glm::vec2 kNotifyStart{0, -300};
constexpr float kNotifyRiseTo = 600;
constexpr float kNotifyFadeSeconds = 0.3f;
constexpr float kNotifyRiseSeconds = 0.5f;
constexpr float kNotifyHoldSeconds = 1.0f;

glm::vec2 ScreenSizeNow() { return glm::vec2(engine::Runtime::Current().ScreenSize()); }

// Both bounds are excluded: 1800 by 2000 gives 0.9 and counts, while a square window (1.0) and a 3
// by 4 one (0.75) do not.
bool IsFold(glm::vec2 size) {
    float ratio = size.x / size.y;
    return ratio > kFoldMin && ratio < kFoldMax;
}

template <class View>
std::vector<engine::Handle<View>> ViewsBelow(const engine::RectTransform* holder) {
    std::vector<engine::Handle<View>> views;
    if (holder)
        for (View* view : holder->gameObject().GetComponentsInChildren<View>(true)) views.emplace_back(view);
    return views;
}

// Also drops views that are gone by other ways.
template <class View>
void Forget(std::vector<engine::Handle<View>>& views, const View* view) {
    std::erase_if(views, [view](const engine::Handle<View>& listed) { return !listed || listed.Get() == view; });
}

}  // namespace

void UIManager::Awake() {
    Singleton<UIManager>::Awake();
    FitCanvasScalers();
}

void UIManager::Initialize() {
    // The views found are listed as kept whatever their isCache says; one with isCache off still
    // leaves both lists when it first closes.
    listPopupCached = ViewsBelow<PopupUI>(popupHolder.Get());
    listScreenCached = ViewsBelow<ScreenUI>(screenHolder.Get());
    isFoldScreen_ = false;
    FitCanvasScalers();
    SetScreenSize(ScreenSizeNow());
    for (const auto& screen : listScreenCached) screen->Initialize(this);
    for (const auto& popup : listPopupCached) popup->Initialize(this);
    listPopupExist = listPopupCached;
    listScreenExist = listScreenCached;
    popupDestroyed_ = PopupUI::OnDestroyPopup.Connect([this](PopupUI* popup) { ForgetPopup(popup); });
    screenDestroyed_ = ScreenUI::OnDestroyScreen.Connect([this](ScreenUI* screen) { ForgetScreen(screen); });
    ready = true;
}

// Any change of size counts: a desktop window can be made wider or taller alone.
void UIManager::Update() {
    if (!ready) return;
    glm::vec2 size = ScreenSizeNow();
    if (size == currentScreenSize) return;
    // Stored before the event is raised, so a listener that asks IsFoldScreen gets the answer for
    // the new size.
    SetScreenSize(size);
    FitCanvasScalers();
    OnChangeScreen.RaiseIfSubscribed(size);
}

void UIManager::SetScreenSize(glm::vec2 size) {
    currentScreenSize = size;
    isFoldScreen_ = IsFold(size);
}

// Portrait and landscape give the same answer: 1536 by 2048 gives 1.33 and is a tablet, 1080 by
// 1920 gives 1.78 and is not. A side of zero counts as no tablet and is never divided by.
bool UIManager::isiPad(glm::vec2 screenSize) {
    float shortSide = std::min(screenSize.x, screenSize.y);
    float longSide = std::max(screenSize.x, screenSize.y);
    return shortSide > 0 && longSide / shortSide < kTabletAspect;
}

void UIManager::FitCanvasScalers() {
    // Reads the live size, because currentScreenSize is not yet set when Awake calls this.
    float match = isiPad(ScreenSizeNow()) ? 1.0f : 0.0f;
    for (const auto& scaler : canvasScaler)
        if (scaler) scaler->matchWidthOrHeight = match;
    // Laid out anew in this frame, not the next.
    if (canvas) canvas->Refresh();
}

void UIManager::ForgetPopup(PopupUI* popup) {
    Forget(listPopupCached, popup);
    Forget(listPopupExist, popup);
    engine::Destroy(&popup->gameObject());
}

// Runs inside ScreenUI::Deactive, which ShowScreen calls before it searches the kept screens, so a
// screen on its way out is not picked for reuse.
void UIManager::ForgetScreen(ScreenUI* screen) {
    Forget(listScreenCached, screen);
    Forget(listScreenExist, screen);
    engine::Destroy(&screen->gameObject());
}

engine::GameObject* UIManager::InstantiateTemplate(const std::string& path, engine::RectTransform* holder) {
    engine::Resources& resources = engine::Runtime::Current().resources();
    if (!resources.Contains(path)) {
        engine::Log::Error("The interface template \"" + path + "\" is missing; a bare view stands in");
        return nullptr;
    }
    return engine::Instantiate(*resources.Load(path), holder ? &holder->gameObject() : nullptr);
}

// The instance was already made under the holder; left there, it would stay beside the bare view
// that replaces it.
void UIManager::DiscardTemplate(engine::GameObject& root, const std::string& path) {
    engine::Log::Error("The interface template \"" + path + "\" holds no view of its class");
    engine::Destroy(&root);
}

engine::GameObject& UIManager::MakeViewObject(const std::string& name, engine::RectTransform* holder) {
    engine::GameObject* object =
        engine::Runtime::Current().scene().CreateGameObject(name, holder ? &holder->gameObject() : nullptr);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    return *object;
}

void UIManager::Loading(float, std::function<void()> callBack, std::function<void()> complete) {
    loadingUI->Loading(std::move(callBack), std::move(complete));
}

bool UIManager::IsLoading() const { return loadingUI && loadingUI->IsLoading(); }

void UIManager::CloseAllPopup() {
    // Hide only starts the closing, so the lists stay as they are while this runs.
    for (const auto& popup : std::vector(listPopupCached))
        if (popup) popup->Hide();
    for (const auto& popup : std::vector(listPopupExist))
        if (popup) popup->Hide();
}

bool UIManager::HasPopupShowing() const {
    return std::any_of(listPopupExist.begin(), listPopupExist.end(),
                       [](const engine::Handle<PopupUI>& popup) { return popup && popup->isShowing(); });
}

void UIManager::NotifyContent(const std::string& content) {
    engine::Text& label = *notifyText;
    engine::RectTransform& rect = label.rectTransform();
    // Drops what is left of an earlier toast, above all its waiting fade-out, which would
    // otherwise cut this one short.
    Tweens::Kill(&label);
    label.gameObject().SetActive(true);
    label.SetColor({1, 1, 1, 0});
    UiTweens::Fade(label, 1, kNotifyFadeSeconds).SetTag(&label);
    rect.SetAnchoredPosition(kNotifyStart);
    UiTweens::AnchorPosY(rect, kNotifyRiseTo, kNotifyRiseSeconds).SetTag(&label);
    label.SetText(content);
    engine::Handle<engine::Text> target = &label;
    // The hold counts from the call, not from the end of the rise: at normal speed the fade-in
    // ends at 0.3 s, the rise at 0.5 s, and the fade-out runs from 1.0 to 1.3 s. The label then
    // stays active at alpha 0.
    Tweens::DelayedCall(kNotifyHoldSeconds,
                        [target] {
                            if (target) UiTweens::Fade(*target, 0, kNotifyFadeSeconds).SetTag(target.Get());
                        })
        .SetRealTime()
        .SetTag(&label)
        .SetLink(&label);
}

glm::vec2 UIManager::GetCanvasSize() const {
    // Without a canvas, or a RectTransform on it, the size is zero, so check it before dividing by
    // it.
    auto* rect = canvas ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->size() : glm::vec2(0);
}
