/*
 * Connects the blacklist buttons to requests on the local ship and puts the server's replies on
 * screen. A press checks the player id and sends a call; nothing here edits the list ahead of the
 * answer. A list reply then rewrites the shown text and GameManager's copy together, and an add or
 * remove reply asks for the list again.
 */
#include "social/blacklist.h"

#include <string>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "social/social_calls.h"

namespace game {

// Text that does not parse and numbers below 1 both come back as nullopt, so callers test one
// optional: "12" gives 12, "0" and "-5" give none.
std::optional<int32_t> PlayerIdOf(std::string_view text) {
  const std::optional<int32_t> id = engine::ParseInt(text);
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

BlacklistScreen* BlacklistScreen::Of(const GameManager& gm) { return gm.GetComponent<BlacklistScreen>(); }

void BlacklistScreen::KaraListeGoster() {
  GameManager* gm = GetComponent<GameManager>();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (auto* requests = ship ? ship->GetComponent<SignInRequests>() : nullptr) requests->KaraListeGosterSql();
}

// The parameter is the action code, not a player; the player's id comes from the input field.
void BlacklistScreen::KaraListeEkleCikar(int32_t id) {
  if (!karaListeOyuncuIDInputField) return;
  const std::optional<int32_t> typed = PlayerIdOf(karaListeOyuncuIDInputField->text());
  SocialCalls* calls = LocalSocialCalls();
  if (typed && calls) calls->KaraListeEkleCikarSql(*typed, id);
}

void BlacklistScreen::KaraListeyeEkleOyuncu() {
  const GameManager* gm = GetComponent<GameManager>();
  // Nothing is picked until a name in a chat line is clicked ("0").
  const std::optional<int32_t> picked = gm ? PlayerIdOf(gm->Profilid) : std::nullopt;
  SocialCalls* calls = LocalSocialCalls();
  if (picked && calls) calls->KaraListeEkleCikarSql(*picked, kAdd);
}

void BlacklistScreen::KaraListeGosterDonus(std::vector<int32_t> gelenKaraListeID) {
  std::string shown;
  for (int32_t id : gelenKaraListeID) shown.append("[").append(engine::ToText(id)).append("] ");
  if (karaListeEklenenOyuncularText) karaListeEklenenOyuncularText->text = shown;
  // The move comes last because it empties the parameter that the loop above reads.
  if (GameManager* gm = GetComponent<GameManager>()) gm->karaListediOyuncular = std::move(gelenKaraListeID);
}

void BlacklistScreen::KaraListeEkleDonus() {
  KaraListeGoster();
  if (karaListeOyuncuIDInputField) karaListeOyuncuIDInputField->SetText("");
}

}  // namespace game
