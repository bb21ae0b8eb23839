#pragma once
// Parts that many screens are made of: a button that runs a screen's
// action, one that hides its panel, a yes/no question, a notice with OK, and
// a hidden screen with its opener on the game screen.
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "scene/builder.h"

namespace game {

template <class Screen>
engine::Button& ButtonTo(SceneBuilder& b, std::string_view path, engine::GameObject& parent, Screen& screen,
                         std::type_identity_t<std::function<void(Screen&)>> run) {
  engine::Button& button = b.Ui<engine::Button>(path, parent);
  button.onClick.AddPersistentListener([ref = engine::Ref(&screen), run = std::move(run)] {
    if (ref) run(*ref);
  });
  return button;
}

// The same with its picture, placed at `at` with `size`.
template <class Screen>
engine::Button& Clickable(SceneBuilder& b, std::string_view path, engine::GameObject& parent, engine::Vector2 at,
                          engine::Vector2 size, Screen& screen,
                          std::type_identity_t<std::function<void(Screen&)>> run) {
  engine::Button& button = b.Placed(ButtonTo(b, path, parent, screen, std::move(run)), at, size);
  b.Add<engine::Image>(button.gameObject());
  return button;
}

// A button that hides a panel, as No, OK and Close do.
inline void Closes(SceneBuilder& b, std::string_view path, engine::GameObject& panel) {
  b.Ui<engine::Button>(path, panel).onClick.AddPersistentListener([ref = engine::Ref(&panel)] {
    engine::SetActive(ref, false);
  });
}

// A confirmation: its question, Yes (which closes it and runs `yes`) and No.
template <class Screen>
engine::GameObject& Confirmation(SceneBuilder& b, std::string_view path, engine::GameObject& parent, Screen& screen,
                                 engine::Ref<engine::Text>& question, std::function<void(Screen&)> yes) {
  engine::GameObject& panel = b.Inactive(b.Ui<engine::RectTransform>(path, parent).gameObject());
  question = &b.Ui<engine::Text>("Soru", panel);
  ButtonTo<Screen>(b, "Evet", panel, screen, [yes = std::move(yes), ref = engine::Ref(&panel)](Screen& s) {
    engine::SetActive(ref, false);
    yes(s);
  });
  Closes(b, "Hayir", panel);
  return panel;
}

inline engine::GameObject& NoticePanel(SceneBuilder& b, std::string_view path, engine::GameObject& parent,
                                       engine::Ref<engine::Text>& text) {
  engine::GameObject& panel = b.Inactive(b.Ui<engine::RectTransform>(path, parent).gameObject());
  text = &b.Ui<engine::Text>("Text", panel);
  Closes(b, "Tamam", panel);
  return panel;
}

// A screen of the game canvas, hidden until its button on the game screen
// shows it and runs `open`.
template <class Screen>
engine::GameObject& ScreenWithOpener(SceneBuilder& b, engine::GameObject& canvas, std::string_view path,
                                     std::string_view opener, Screen& screen, std::function<void(Screen&)> open) {
  engine::GameObject& panel = b.Inactive(b.Ui<engine::RectTransform>(path, canvas).gameObject());
  ButtonTo<Screen>(b, opener, canvas, screen, [open = std::move(open), ref = engine::Ref(&panel)](Screen& s) {
    engine::SetActive(ref, true);
    if (open) open(s);
  });
  Closes(b, "Kapat", panel);
  return panel;
}

}  // namespace game
