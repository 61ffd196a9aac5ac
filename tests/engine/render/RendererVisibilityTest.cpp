// A renderer counts as visible while an enabled camera has its position in view.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererVisibility.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::RendererVisibility;

TEST(RendererVisibility, APositionInsideACamerasViewIsVisible) {
  vostre::test::TestWorld t;
  auto eye = engine::SceneObject::Create("Eye");
  eye->transform()->SetPosition({0, 0, -10});
  auto camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = true;
  // Half the height of the view: 5 gives a height of 10, and at 9:16 a width of 5.625, so x
  // reaches 2.8125 to each side.
  camera->orthographicSize = 5;
  auto mesh = engine::SceneObject::Create("Mesh")->AddComponent<engine::MeshRenderer>();
  auto sprite = engine::SceneObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();

  struct Case {
    engine::Vector3 position;
    bool visible;
  };
  // A 9:16 view of height 10: x within +-2.8125, y within +-5, depth 0.3 to 1000.
  for (const Case& c : {Case{{0, 0, 0}, true}, Case{{2.8f, 4.9f, 0}, true}, Case{{3, 0, 0}, false},
                        Case{{0, -5.5f, 0}, false}, Case{{0, 0, -10.1f}, false}, Case{{0, 0, 995}, false}}) {
    // Depth counts from the camera at z -10: z -10.1 lies behind it, and z 995 is 1005 away, past
    // the far limit of 1000. Both renderer kinds get the same position, so they must agree.
    mesh->transform()->SetPosition(c.position);
    sprite->transform()->SetPosition(c.position);
    EXPECT_EQ(RendererVisibility::IsVisible(*mesh), c.visible) << c.position.x << " " << c.position.y;
    EXPECT_EQ(RendererVisibility::IsVisible(*sprite), c.visible);
  }

  // Back in the middle of the view, so position can no longer explain a false. Each switch is
  // restored before the next is tried, which leaves one cause at a time: renderer disabled, camera
  // disabled, object inactive.
  mesh->transform()->SetPosition({0, 0, 0});
  mesh->SetEnabled(false);
  EXPECT_FALSE(RendererVisibility::IsVisible(*mesh));
  mesh->SetEnabled(true);
  camera->SetEnabled(false);
  EXPECT_FALSE(RendererVisibility::IsVisible(*mesh));
  camera->SetEnabled(true);
  mesh->sceneObject()->SetActive(false);
  EXPECT_FALSE(RendererVisibility::IsVisible(*mesh));
}

}  // namespace
