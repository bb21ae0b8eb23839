#pragma once
// Filling the keyboard hotbar by dragging: DragDrop on every draggable icon
// (the materials menu's and the ten hotbar slots'), ItemSlot on every hotbar
// slot as the drop target. While an icon is dragged one shared floating icon
// follows the pointer and the slot highlights are lit. The menu lock of the
// computer layout, as it stood when a drag began, freezes that drag.
#include <string>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/ui_handlers.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DragDrop : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  // Converts pointer pixels into the floating icon's units; set by the screen.
  engine::Ref<engine::Canvas> canvas;
  // Of the floating icon.
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // Where the floating icon rests between drags.
  engine::Vector2 firstRectTransformPositon;
  // The MaterialId this icon stands for.
  int itemID = 0;
  engine::Ref<engine::GameObject> klon;
  // Written by the materials menu; the dragging does not use them.
  engine::Ref<engine::Text> TopAdi, TopHasar, TopMikatar;
  engine::Ref<engine::Image> GulleIcon;
  // The hotbar slot this icon shows, -1 for an icon in no slot.
  int hotbarIDyerlesti = -1;
  bool dragging = false;
  bool menuKilitlimi = false;

  void Start() override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnDisable() override;

 private:
  float Scale() const;
  // Puts the floating icon back and hides it and the highlights.
  void PutBack();
};

class ItemSlot : public engine::Component, public engine::IDropHandler {
 public:
  // The hotbar slot, 0 to 9.
  int hangiSlot = 0;

  void OnDrop(engine::PointerEventData& data) override;
};

}  // namespace game
