#pragma once
// One cell of the board: holds at most one piece, passes the power of the balls that cross it on
// to that piece during a wave, carries a power bonus for 12 s of unpaused time, and can be tinted
// to show where a dragged piece would land.
#include "Scripts/Level/ISelectableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

class TileObject : public engine::Component {
public:
    static constexpr float kPowerBonusSeconds = 12;

    engine::Handle<engine::SpriteRenderer> sprite;  // its tint shows the highlight
    engine::Handle<engine::ParticleEffect> fx;      // shown while a power bonus is active
    SelectableHandle selectableObject;
    bool isOccupied = false;  // a power tower's cell: never takes a piece, stops power lines
    int powerBonus = 0;       // added to every ball that reaches the tile; 0 = none
    float timePowerBonus = kPowerBonusSeconds;

    // Stores the piece (nullptr empties the tile) and moves a given piece onto the tile.
    void SetObject(ISelectableObject* piece);
    // The piece standing here, or nullptr (also once it has been destroyed).
    ISelectableObject* GetSelectable() const { return selectableObject.Get(); }
    bool IsEmpty() const { return !GetSelectable() && !isOccupied; }
    // Blue while a dragged piece would land here, white otherwise.
    void EnableHighlight(bool status);
    // Does not restart the countdown.
    void SetPowerBonus(int power);
    // Shows and plays, or stops and hides, an effect; a missing effect is ignored.
    void PlayVFX(engine::ParticleEffect* vfx, bool isPlay);
    // Only during a wave: the piece gets the ball's power plus the bonus.
    void Trigger(float power);
    void OnStartWave();
    void OnPrepareWave();
    // Destroys the piece standing here; the tile itself is destroyed by the caller.
    void Dispose();

protected:
    void Update() override;
};
