#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "social/chat_screen.h"
#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

// A chat kick belongs to the account that got it: the next sign-in in the
// same run starts unkicked.
TEST_F(ConnectionTest, ASignInClearsTheChatKickOfTheAccountBefore) {
  Join();
  ChatScreen* screen = ChatScreen::Of(*GameManager::gm);
  ASSERT_NE(screen, nullptr);
  screen->oyuncuChatenKicklendimi = true;
  server.answer = [&](ShipSignIn& ship) { server.Refuse(ship, "1"); };
  SignIn();
  ASSERT_TRUE(RunUntil([&] { return server.heard.size() == 1; }));
  RunFor(0.5);
  EXPECT_TRUE(screen->oyuncuChatenKicklendimi) << "a refused sign-in changes nothing";
  server.answer = [&](ShipSignIn& ship) { server.Accept(ship); };
  SignIn("other", "parola");
  ASSERT_TRUE(RunUntil([&] { return LocalShip()->GirisYapildi; }));
  EXPECT_FALSE(screen->oyuncuChatenKicklendimi);
}

}  // namespace
}  // namespace game::testing
