#pragma once
// The chat's part of the scene: on the game canvas the chat window with its
// general and fleet views, input, send, bubble, tab and scroll buttons, the
// resize handle and the menu a picked line opens; the death feed; the chat
// button with its dot; the announcement banner; the speech bubble, which is the
// networked floating text; the blacklist, profile, rankings and locator
// screens; and on the ship the chat's and those screens' requests and
// replies.
#include <string_view>

#include "engine/game_object.h"
#include "scene/builder.h"

namespace game {

class GameManager;

void AddChatToShip(engine::GameObject& ship);
// Makes GameManager's Chat; the moderation menu is built into it afterwards.
void BuildChatScene(SceneBuilder& b, GameManager& gm, engine::GameObject& game);

}  // namespace game
