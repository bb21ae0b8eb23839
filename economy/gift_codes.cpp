/*
 * Sends a typed code to the server as a gift or an event code and shows the answer. The panel
 * takes the text, CodeOf picks the request and cleans the code, and the calls component on the
 * player's ship sends it. Both replies come back to that component and end in the same result
 * line; an event reply also refreshes wallet and hotbar.
 */
#include "economy/gift_codes.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "economy/wallet.h"
#include "sailing/hotbar.h"

namespace game {
namespace {

constexpr int kCongratulations = 133;
constexpr int kCodeRewardReceived = 585;
// Counted in characters as typed, spaces included.
constexpr size_t kShortestCode = 3;

GiftCodes* PanelOf(GameManager* gm) { return gm ? gm->GetComponent<GiftCodes>() : nullptr; }

// Characters as the game counts them, in UTF-16 units: a UTF-8 sequence is
// one, or two for a character beyond the first 65,536.
size_t Characters(std::string_view text) {
  size_t count = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of the form 10xxxxxx continue a character and add nothing. A lead byte from 0xF0 up
    // starts a four-byte sequence and counts as two, so an emoji and one letter already reach 3.
    if ((byte & 0xC0) != 0x80) count += byte >= 0xF0 ? 2 : 1;
  }
  return count;
}

}  // namespace

void ShipCodes::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipCodes::KodYolla>("Player", "KodYolla");
  calls.Reply<&ShipCodes::KodDonenveri>("Player", "KodDonenveri");
  calls.Request<&ShipCodes::EtkinlikKodYolla>("Player", "EtkinlikKodYolla");
  calls.Reply<&ShipCodes::EtkinlikKodDonenveri>("Player", "EtkinlikKodDonenveri");
}

void ShipCodes::KodYolla(const std::string& kod) { SendOnShip<&ShipCodes::KodYolla>(*this, kod); }
void ShipCodes::EtkinlikKodYolla(const std::string& kod) { SendOnShip<&ShipCodes::EtkinlikKodYolla>(*this, kod); }

void ShipCodes::KodDonenveri(int32_t donenveri) {
  if (GiftCodes* panel = PanelOf(GameManager::gm.get())) panel->KodSonucu(donenveri);
}

void ShipCodes::EtkinlikKodDonenveri(int32_t donenveri) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  // A missing panel skips just the result line; the refresh below still runs.
  if (GiftCodes* panel = PanelOf(gm)) panel->KodSonucu(donenveri);
  // Whatever the result, an event code may have paid out.
  AltinVeElmasimiziGuncelle(*gm);
  HotbarMiktarlariniCek(*gm);
}

std::optional<CodeToSend> CodeOf(std::string_view typed) {
  // Measured before spaces are dropped, so "a b" passes and goes out as "ab". It also rules out an
  // empty text, which front() below must not be given.
  if (Characters(typed) < kShortestCode) return std::nullopt;
  // A leading # makes it an event code, sent exactly as typed, with the # and its spaces.
  if (typed.front() == '#') return CodeToSend{true, std::string(typed)};
  std::string code;
  for (char c : typed) {
    if (c != ' ') code += c;
  }
  return CodeToSend{false, code};
}

void GiftCodes::KodYolla(const engine::InputField* yollanacakkod) {
  const GameManager* gm = GetComponent<GameManager>();
  auto* ship = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipCodes>() : nullptr;
  // Without a field or a ship of one's own there is nothing to send or no one to send it.
  if (!yollanacakkod || !ship) return;
  const std::optional<CodeToSend> code = CodeOf(yollanacakkod->text());
  if (!code) return;
  if (code->eventCode) {
    ship->EtkinlikKodYolla(code->code);
  } else {
    ship->KodYolla(code->code);
  }
}

void GiftCodes::KodSonucu(int donenveri) {
  if (kodgeridonenveri) kodgeridonenveri->text = ReadText(scene(), donenveri);
  // Other results end with the line on the panel; 133 also goes to the logbook.
  if (donenveri != kCongratulations) return;
  if (auto* gm = GetComponent<GameManager>()) gm->SonOLayYazdir(ReadText(scene(), kCodeRewardReceived));
}

}  // namespace game
