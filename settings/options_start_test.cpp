// The start on the whole client scene: the login form is filled from the
// saved login chosen last.
#include <gtest/gtest.h>

#include "account/saved_logins.h"
#include "engine/ui_input_field.h"
#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

class LoginFormAtStart : public ConnectionTest {
 protected:
  void SetUp() override {
    SavedLogins logins(ClientPrefs(), SavedLoginSeal());
    logins.Save("ayla", "pw-ayla");
    logins.Save("burak", "pw-burak");
    ConnectionTest::SetUp();
    client.Step();
  }
};

TEST_F(LoginFormAtStart, TheChosenSavedLoginFillsTheForm) {
  SignInScreen* screen = SignInScreen::Of(client.scene());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ClientPrefs().GetInt("oyuncununsectigikayit"), 1);
  EXPECT_EQ(screen->kullaniciaditext->text(), "burak");
  EXPECT_EQ(screen->sifretext->text(), "pw-burak");
}

}  // namespace
}  // namespace game::testing
