#pragma once
// The sold-item popup: the item image is launched upwards, falls with the physics gravity and
// bounces on the sibling "Ground" maxBounces times, each jump weaker; then the label "+count" rises
// for ShowTime, label, image and outline fade over colorTime, and after hideTime more the popup
// hides and calls back. Each activation starts a launch; Show on an active popup only changes label, colours and
// callback.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/UIOutline.h"

class SellBoxLikeRewardItem : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  // The item that shows the experience colours.
  static constexpr int32_t kExperienceItemId = 10007;

  engine::Ref<engine::Transform> imageTransform;
  float launchForce = 80;
  float bounceMultiplier = 0.5f;
  int32_t maxBounces = 3;
  float minSpeed = 5;
  float maxSpeed = 6;
  float angle = 20;
  engine::Vector3 startSize{0.8f, 0.8f, 0.8f};
  engine::Ref<engine::Text> mtext;
  engine::Ref<engine::Image> PrototypeItem_Img;
  engine::Ref<BrimelFrame::UIOutline> uIOutline;
  engine::Color color_exp = engine::Color::White();
  engine::Color color_coin = engine::Color::White();
  engine::Color colorOutline_exp = engine::Color::White();
  engine::Color colorOutline_coin = engine::Color::White();
  float ShowTime = 1;
  float colorTime = 0.2f;
  float hideTime = 0.2f;

  void Show(int32_t num, int32_t itemID, engine::Ref<engine::Sprite> sprite, Callback completeCallback);

  int32_t bounceCount() const { return bounceCount_; }
  float speed() const { return speed_; }
  float score() const { return score_; }

 protected:
  // Takes its own image and the text of its child "Text".
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Launch();
  void Bounce();
  void ShowLabel();
  void FadeAway();
  void Finish();
  float GroundHeight() const;
  void SetAlpha(const engine::Ref<engine::Graphic>& graphic, float alpha) const;

  float speed_ = 1;
  float mlaunchForce = 0;
  engine::Vector3 launchPosition;
  engine::Vector3 launchDirection;
  engine::Vector3 velocity;
  int32_t bounceCount_ = 0;
  bool isCanFanTan = false;
  bool isCanUpDate = false;
  Callback completeCallback_;
  bool isHideText = false;
  float score_ = 1;
  engine::Color outlineColor = engine::Color::White();
};
