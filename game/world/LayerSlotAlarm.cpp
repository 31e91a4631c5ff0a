/*
 * Runs a looping tween on a bubble while it is shown, starting from a rest pose that is captured
 * once. ShowAlarm rebuilds the sequence from that pose, and both HideAlarm and OnDisable kill it.
 */
#include "game/world/LayerSlotAlarm.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void LayerSlotAlarm::Awake() { TakeRestPose(); }

void LayerSlotAlarm::TakeRestPose() {
    // Either Awake or ShowAlarm may get here first. A second capture could read a pose already
    // moved by the tween, and the bubble would drift.
    if (isInit) return;
    initPos = transform()->localPosition();
    initScale = transform()->localScale();
    isInit = true;
}

bool LayerSlotAlarm::IsShown() const { return gameObject()->activeSelf(); }

void LayerSlotAlarm::ShowAlarm() {
    TakeRestPose();
    auto* t = transform();
    t->SetLocalPosition(initPos);
    t->SetLocalScale(initScale);
    sequence.Kill();
    sequence = engine::Sequence::Create();
    sequence.Append(engine::Tweens::MoveLocalY(t, initPos.y + addPosY, 0.5f).SetEase(engine::Ease::OutQuad));
    sequence.Append(engine::Tweens::MoveLocalY(t, initPos.y, 0.5f).SetEase(engine::Ease::InQuad));
    sequence.Append(
        engine::Tweens::Scale(t, engine::Vec3{initScale.x + addScale.x, initScale.y + addScale.y, 1}, 0.15f)
            .SetEase(engine::Ease::OutQuad));
    sequence.Append(engine::Tweens::Scale(t, initScale, 0.15f).SetEase(engine::Ease::InQuad));
    // One loop lasts 0.5 + 0.5 + 0.15 + 0.15 = 1.3 seconds and ends at the rest pose, so the
    // restart shows no jump.
    sequence.SetTarget(gameObject()).SetLoops(-1, engine::LoopType::Restart).Play();
    gameObject()->SetActive(true);
}

void LayerSlotAlarm::HideAlarm() {
    sequence.Kill();
    gameObject()->SetActive(false);
}

void LayerSlotAlarm::OnDisable() { sequence.Kill(); }

}  // namespace game
