/*
 * Fills an equipment cell in steps that wait for sprites, and tracks its selection. Init outdates
 * any running fill, gives back the held sprites and starts Fill, which passes each loaded sprite
 * through Keep before showing it. The button has one listener at a time, set by SetNormalStatus or
 * SetDecompositionStatus. Taps and the automatic calls both end in Select or Deselect, which
 * change mask and flag and send the message.
 */
#include "game/widgets/EquipItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/abframe/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/tasks/AliveAfter.h"
#include "framework/MsgDispatcher.h"
#include "game/ResourcesTool.h"
#include "support/lang/Box.h"
#include "support/lang/ToText.h"

namespace Vostrelin {

using engine::Ref;
using support::lang::Box;

namespace {

void SetActive(const Ref<engine::SceneObject>& object, bool value) {
  if (object) object->SetActive(value);
}

// The first datum of the selection messages: the equipment's ID, then its quality.
Box SelectionDatum(const EquipmentModel& model) {
  support::lang::BoxList values;
  // A missing ID is sent as an empty box, so the quality stays in second place.
  values.push_back(model.ID ? Box(*model.ID) : Box());
  values.push_back(Box(model.quality));
  return Box(std::move(values));
}

// The button may outlive the cell: its listener tests the cell first.
engine::ListenerList<>::Listener Guarded(EquipItem* cell, void (EquipItem::*method)()) {
  return engine::ListenerList<>::Listener(static_cast<const void*>(cell), [self = Ref<EquipItem>(cell), method] {
    if (EquipItem* alive = self.Get()) (alive->*method)();
  });
}

void ReleaseSprite(const Ref<engine::Sprite>& sprite) {
  if (sprite) BrimelFrame::ABFrame::ResourceManager::Instance()->ReleaseResource(Ref<engine::Object>(sprite));
}

}  // namespace

void EquipItem::Init(Model model, bool bind) {
  // Raised before the null test, so emptying the cell also outdates a fill that is still loading.
  ++fillGeneration_;
  if (!model) {
    SetActive(equipRoot, false);
    SetActive(starContent, false);
    if (btnSelf) btnSelf->onClick.RemoveAllListeners();
    return;
  }
  SetActive(equipRoot, true);
  info_ = model;
  // Has to come before Fill, which adds the new sprites to the same list; afterwards it would give
  // those back as well.
  ReleaseHeld();
  Fill(std::move(model), fillGeneration_).Forget();
  // Without bind, the button's listeners, the mask and the selection stay as they were.
  if (bind) SetNormalStatus();
}

engine::tasks::Task<void> EquipItem::Fill(Model model, uint64_t generation) {
  auto self = Ref<EquipItem>(this);
  auto background = co_await engine::tasks::AliveAfter(self, ResourcesTool::GetEquipmentBg(model->quality));
  // An empty result means the cell is gone, and the fill ends without touching a member. An empty
  // sprite is a different case, which Keep tests.
  if (!background) co_return;
  // Checked after each wait, because Init may have run again in the meantime.
  if (!Keep(*background, generation)) co_return;
  if (bg) bg->SetSprite(*background);
  auto picture = co_await engine::tasks::AliveAfter(self, ResourcesTool::GetEquipmentIcon(model->Icon.value_or("")));
  if (!picture) co_return;
  if (!Keep(*picture, generation)) co_return;
  if (icon) icon->SetSprite(*picture);
  SetActive(lockIcon, model->locked);
  if (model->star == 0) {
    SetActive(starContent, false);
    co_return;
  }
  SetActive(starContent, true);
  // A reused cell may show more stars than the new equipment has, so all go dark until the star
  // sprite arrives.
  for (const auto& image : stars) SetActive(image ? image->sceneObject() : nullptr, false);
  auto star = co_await engine::tasks::AliveAfter(self, ResourcesTool::GetEquipStars(model->quality));
  if (!star) co_return;
  if (!Keep(*star, generation)) co_return;
  const auto available = static_cast<int32_t>(stars.size());
  int32_t count = std::max(model->star, 0);
  // With 7 stars and 5 images, this logs a warning and lights 5. A negative star value was raised
  // to 0 above and lights none.
  if (count > available) {
    engine::Log::Warning("EquipItem: " + support::lang::ToText(model->star) + " stars but " +
                             support::lang::ToText(available) + " star images",
                         this);
    count = available;
  }
  for (int32_t i = 0; i < count; ++i) {
    const Ref<engine::Image>& image = stars[static_cast<size_t>(i)];
    if (!image) continue;
    image->sceneObject()->SetActive(true);
    image->SetSprite(*star);
  }
}

// If Init starts fill 2 while fill 1 is waiting, fill 1 arrives here with generation 1 against 2:
// its sprite is given back, and false tells it to stop.
bool EquipItem::Keep(const Ref<engine::Sprite>& sprite, uint64_t generation) {
  if (generation != fillGeneration_) {
    ReleaseSprite(sprite);
    return false;
  }
  if (sprite) held_.push_back(sprite);
  return true;
}

void EquipItem::ReleaseHeld() {
  for (const auto& sprite : held_) ReleaseSprite(sprite);
  // Emptied so that the next release does not give the same references back twice.
  held_.clear();
}

// Old listeners are removed first, so repeated calls do not stack up. The selection is cleared
// without a deselect message.
void EquipItem::SetNormalStatus() {
  if (btnSelf) {
    btnSelf->onClick.RemoveAllListeners();
    btnSelf->onClick.AddListener(Guarded(this, &EquipItem::OnBtnClickShowInfo));
  }
  SetActive(selectMask, false);
  isSelected_ = false;
}

void EquipItem::SetDecompositionStatus() {
  if (!btnSelf) return;
  btnSelf->onClick.RemoveAllListeners();
  btnSelf->onClick.AddListener(Guarded(this, &EquipItem::DecompositionSelect));
}

// Does nothing for locked equipment or before the first fill.
void EquipItem::DecompositionSelect() {
  if (!info_ || info_->locked) return;
  if (isSelected_) {
    Deselect();
  } else {
    Select();
  }
}

void EquipItem::DecompositionSelectAuto() {
  // Unlike a tap this does not toggle: a selected cell is skipped, so no second message goes out.
  if (!info_ || isSelected_ || info_->locked) return;
  Select();
}

void EquipItem::DecompositionDeselectAuto() {
  if (!isSelected_) return;
  Deselect();
}

void EquipItem::Select() {
  SetActive(selectMask, true);
  // Set before the message is sent, so a receiver that asks isSelected() sees the new state.
  isSelected_ = true;
  BrimelFrame::MsgDispatcher::Send(BrimelFrame::MsgType::OnSelectDecompositionEquipment, SelectionDatum(*info_));
}

// Only a cell with equipment is ever selected, and an empty fill keeps info.
void EquipItem::Deselect() {
  SetActive(selectMask, false);
  isSelected_ = false;
  BrimelFrame::MsgDispatcher::Send(BrimelFrame::MsgType::OnDeselectDecompositionEquipment, SelectionDatum(*info_));
}

}  // namespace Vostrelin
