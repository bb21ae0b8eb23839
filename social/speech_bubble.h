#pragma once
// The speech bubble over a ship: its floating text shows the line and the
// bubble goes after its time.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

inline constexpr float kSpeechBubbleSeconds = 3;

void ShowSpeechBubble(engine::GameObject& bubble, const std::string& text);

}  // namespace game
