/*
 * Draws one shop card and carries its purchase from press to drop. Setup shows a definition, and a
 * press makes a world piece from the same definition and gives it to the level controller with a
 * callback. That callback ends in OnPlaced, which either restores the card or initialises the
 * piece, takes the gold and tells the panel. Until then the piece has only its level and ID, and
 * no gold has been spent.
 */
#include "Scripts/UI/Screen/UICardDisplay.h"

#include "Scripts/Character/Character.h"
#include "Scripts/Common/PieceTemplateData.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Screen/UICardPanel.h"
#include "engine/core/Runtime.h"

namespace {

const engine::Template* LoadTemplate(const std::string& path) {
    return engine::Runtime::Current().resources().Load(path);
}

// A new piece of the definition in the world, at level 1 and not yet initialised; nullptr when
// the definition's template makes none.
engine::Component* NewPiece(const ItemIngameSO& definition) {
    const engine::Template* source = nullptr;
    if (auto* hero = dynamic_cast<const CharacterObjectSO*>(&definition)) source = LoadTemplate(hero->character);
    if (auto* part = dynamic_cast<const ConnectorObjectSO*>(&definition)) source = LoadTemplate(part->connector);
    engine::GameObject* object = source ? engine::Instantiate(*source) : nullptr;
    if (!object) return nullptr;
    // The component found on the new object decides what the piece is, whichever kind of
    // definition named the template.
    if (auto* hero = object->GetComponent<Character>()) {
        hero->level = 1;
        hero->characterID = definition.ID;
        return hero;
    }
    if (auto* part = object->GetComponent<ConnectorPart>()) {
        part->level = 1;
        part->ID = definition.ID;
        return part;
    }
    // An object with neither component cannot be placed, so it is removed instead of staying in
    // the world.
    engine::Destroy(object);
    return nullptr;
}

// Piece and definition must be of the same kind, hero with hero or part with part; a mixed pair is
// left as it is.
void InitializePiece(engine::Component& piece, const ItemIngameSO& definition) {
    auto* hero = dynamic_cast<Character*>(&piece);
    auto* heroDefinition = dynamic_cast<const CharacterObjectSO*>(&definition);
    if (hero && heroDefinition) hero->Initialize(*heroDefinition);
    auto* part = dynamic_cast<ConnectorPart*>(&piece);
    auto* partDefinition = dynamic_cast<const ConnectorObjectSO*>(&definition);
    if (part && partDefinition) part->Initialize(*partDefinition);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UICardDisplay::Setup(UICardPanel* panel, const ItemIngameSO* item) {
    cardPanel = panel;
    gameObject().SetActive(true);
    itemObject = item;
    price = item ? item->price : 0;
    // Cards are reused from hand to hand, so both pictures are hidden first; otherwise a card that
    // showed a hero would keep it beside its new connector.
    Show(connectorHolder, false);
    Show(characterHolder, false);
    Show(holder, true);
    IsEmpty = false;
    if (auto* hero = dynamic_cast<const CharacterObjectSO*>(item)) ShowHero(hero->character);
    if (auto* part = dynamic_cast<const ConnectorObjectSO*>(item)) ShowConnector(part->connector);
    UpdatePrice();
}

void UICardDisplay::ShowHero(const std::string& heroTemplate) {
    Show(characterHolder, true);
    if (!skeletonGraphic) return;
    const engine::Template* hero = LoadTemplate(heroTemplate);
    // A missing template or catalogue gives null data, which clears the previous hero's skeleton;
    // valid() is asked before the state is used.
    skeletonGraphic->skeletonData = hero && skeletons ? skeletons->Find(piece_template::SkeletonOf(*hero)) : nullptr;
    skeletonGraphic->Initialize(true);
    if (skeletonGraphic->valid()) skeletonGraphic->state().SetAnimation(0, kIdleAnimation, true);
}

void UICardDisplay::ShowConnector(const std::string& connectorTemplate) {
    // Arms left from an earlier connector are switched off before those of this one are switched
    // on.
    for (const auto& arm : dirObjs) Show(arm, false);
    Show(connectorHolder, true);
    const engine::Template* part = LoadTemplate(connectorTemplate);
    if (!part) return;
    for (EDirection direction : piece_template::DirectionsOf(*part)) {
        auto index = static_cast<size_t>(direction);
        if (index < dirObjs.size()) Show(dirObjs[index], true);
    }
}

void UICardDisplay::UpdatePrice() {
    if (!priceText) return;
    LevelController* level = LevelController::Instance();
    priceText->SetText(std::to_string(price));
    // Gold equal to the price counts as affordable, matching the test in OnPointerDown: 50 gold
    // buys a card at 50. Without a level the price shows as affordable.
    priceText->SetColor(level && level->gold() < price ? kTooDear : kAffordable);
}

void UICardDisplay::OnPointerDown(engine::PointerEventData&) {
    LevelController* level = LevelController::Instance();
    if (!level || !itemObject || level->gold() < price) return;
    // Pieces are placed only between waves: a press while the row slides away after the fight
    // button would hang its piece over the whole wave.
    if (LevelController::levelState() != ELevelState::Prepare) return;
    // A second finger on a card must not take over a drag under way: the piece already lifted
    // would be left hanging, lost to its tile or its card.
    if (level->currentObject) return;
    engine::Component* piece = NewPiece(*itemObject);
    if (!piece) return;
    Show(holder, false);
    // The drop comes later, when the card or the piece may be gone, so both are held by handles.
    // The definition is captured on its own because Setup can give the card another item during
    // the drag, and the drop must be settled for the piece that was lifted.
    level->SelectPlacementObject(
        dynamic_cast<ISelectableObject*>(piece),
        [card = engine::Handle<UICardDisplay>(this), piece = engine::Handle<engine::Component>(piece),
         definition = itemObject](bool placed) {
            if (card) card->OnPlaced(placed, piece, *definition);
        });
}

void UICardDisplay::OnPlaced(bool placed, engine::Handle<engine::Component> piece, const ItemIngameSO& definition) {
    if (!placed) {
        Show(holder, true);
        if (piece) engine::Destroy(&piece->gameObject());
        return;
    }
    // Set before the panel is told, because OnCardSelected looks for cards that are not yet empty.
    IsEmpty = true;
    // A piece merged into the one on its tile is gone already; the board's piece levelled up.
    if (piece) InitializePiece(*piece, definition);
    // Hiding comes before OnCardSelected too: if this was the last unbought card, the refill may
    // run Setup on this same card and show it again, and hiding it afterwards would undo that.
    gameObject().SetActive(false);
    // Paid before OnCardSelected, so the other cards are recoloured for the gold that is left.
    if (LevelController* level = LevelController::Instance()) level->AddGold(-definition.price);
    if (!cardPanel) return;
    cardPanel->OnCardBought.Raise(*this);
    cardPanel->OnCardSelected();
}
