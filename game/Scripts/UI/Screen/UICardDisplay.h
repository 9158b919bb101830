#pragma once
// One card of the card row: a hero with its animated picture, or a connector part with its open
// arms, and the price, green when the level's gold pays for it and red when not. Pressing an
// affordable card takes a new piece out of it and hands it to the level's placement; the price is
// paid only when the piece is dropped on the board (placed or merged), and a failed drop destroys
// the piece and gives the card back. A press while another piece is being dragged does nothing,
// so no drag is ever dropped halfway.
#include <array>
#include <string>

#include "Scripts/Common/Data/SkeletonFiles.h"
#include "Scripts/ItemData/ItemIngameSO.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"

class UICardPanel;

class UICardDisplay : public engine::Component, public engine::PointerDownHandler {
public:
    // What the price label shows it in.
    static constexpr engine::Color kAffordable{0, 1, 0, 1};
    static constexpr engine::Color kTooDear{1, 0, 0, 1};
    static constexpr const char* kIdleAnimation = "idle";

    const ItemIngameSO* itemObject = nullptr;
    // Set in the card template.
    engine::Handle<engine::GameObject> holder;           // the face; hidden while its piece is dragged
    engine::Handle<engine::GameObject> characterHolder;  // the hero picture
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::GameObject> connectorHolder;  // the connector picture
    std::array<engine::Handle<engine::GameObject>, 4> dirObjs;  // its arms, by EDirection
    engine::Handle<engine::Text> priceText;
    // Where the hero picture finds the skeleton its template names.
    const SkeletonCatalogue* skeletons = nullptr;

    engine::Handle<UICardPanel> cardPanel;
    bool IsEmpty = false;  // bought since the last deal
    int price = 0;

    // Shows the piece afresh: face up, unbought.
    void Setup(UICardPanel* panel, const ItemIngameSO* item);
    // The price and its colour for the level's gold now.
    void UpdatePrice();
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    void ShowHero(const std::string& heroTemplate);
    void ShowConnector(const std::string& connectorTemplate);
    // How the drop of the piece taken out of this card as definition went.
    void OnPlaced(bool placed, engine::Handle<engine::Component> piece, const ItemIngameSO& definition);
};
