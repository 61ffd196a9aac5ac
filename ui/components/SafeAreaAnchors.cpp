/*
 * Converts the safe area from pixels to anchor fractions and leaves the rect's offsets alone. On a
 * screen 2400 high, an area from y 120 to 2280 gives vertical anchors 0.05 and 0.95.
 */
#include "ui/components/SafeAreaAnchors.h"

#include "engine/app/Screen.h"

void AnchorToSafeArea(const engine::Ref<engine::RectTransform>& rect) {
  const engine::Rect area = engine::Screen::safeArea();
  const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height()));
  const engine::Vector2 min(area.x / screen.x, area.y / screen.y);
  const engine::Vector2 max((area.x + area.width) / screen.x, (area.y + area.height) / screen.y);
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
}
