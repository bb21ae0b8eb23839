#pragma once
// What the blacklist, profile, rankings and locator tests start from: the
// chat's fixture (the real scene, the local ship signed in), the requests
// of those screens as the server hears them, and their replies sent.
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "social/chat_fixture.h"
#include "social/social_calls.h"

namespace game::testing {

class SocialFixture : public ChatFixture {
 protected:
  SocialFixture() {
    auto& s = game.server();
    s.Answer<&SocialCalls::KaraListeEkleCikarSql>([this](net::NetworkConnection&, SocialCalls&, int32_t id,
                                                        int32_t action) {
      heard.push_back("blacklist " + std::to_string(id) + " " + std::to_string(action));
    });
    s.Answer<&SocialCalls::ProfilGoster>([this](net::NetworkConnection&, SocialCalls&, int32_t id) {
      heard.push_back("profile " + std::to_string(id));
    });
    s.Answer<&SocialCalls::SiralamaGetirSql>([this](net::NetworkConnection&, SocialCalls&, int32_t kind) {
      heard.push_back("board " + std::to_string(kind));
    });
    s.Answer<&SocialCalls::SiralamaBaskaLigGetirSql>([this](net::NetworkConnection&, SocialCalls&, int32_t kind,
                                                           int32_t page) {
      heard.push_back("board " + std::to_string(kind) + " page " + std::to_string(page));
    });
    s.Answer<&SocialCalls::CasusNeredeBulSQL>([this](net::NetworkConnection&, SocialCalls&, int32_t id) {
      heard.push_back("locate " + std::to_string(id));
    });
  }

  template <auto M, class... A>
  void Reply(A&&... args) {
    game.server().Reply<M>(*game.OnServer(*gm().MyShip), std::forward<A>(args)...);
    game.RunFrames(3);
  }
  // What the server heard since the last call.
  std::vector<std::string> Heard() {
    game.RunFrames(3);
    return std::exchange(heard, {});
  }
  // An object of the game canvas, shown or hidden.
  engine::GameObject& Object(const std::string& path) {
    engine::Transform* object = gm().oyunicicanvas->transform().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object->gameObject();
  }
  // A button of the game canvas, as a press on it runs; the screens open
  // from their own buttons in the end-to-end test.
  void Press(const std::string& path) {
    engine::Button* button = Object(path).GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
    game.RunFrames(3);
  }
  void Type(const std::string& field, const std::string& text) {
    Object(field).GetComponent<engine::InputField>()->SetText(text);
  }

  std::vector<std::string> heard;
};

}  // namespace game::testing
