/*
 * Carries the event pages' traffic both ways. A page action on EventPages finds the local ship's
 * ShipEventPages and sends a request through it; the reply arrives on a ship component, which
 * looks up EventPages through the global GameManager and has it redraw. Replies that change what
 * the player owns also ask for fresh amounts rather than adding anything up locally. A missing
 * manager, ship or label makes the affected step drop out quietly, while a missing home button or
 * an unknown item text is logged.
 */
#include "events/event_pages.h"

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "events/chests.h"
#include "events/token_shops.h"
#include "sailing/hotbar.h"
#include "texts/languages.h"

namespace game {
namespace {

// Ids for ReadText, so the words around the amounts follow the text table and only the amounts and
// markup are fixed here.
constexpr int kReceivedRewards = 266, kSilver = 540, kPearl = 199;
constexpr int kPirateChestOpened = 543;
constexpr size_t kHomeButton = 0;

// The amount each reward pays in both currencies, as written in the line.
struct Reward {
  int32_t code;
  const char* amount;
};
// The amounts are text with their dots already in place and are appended as they stand, without
// going through Grouped.
constexpr Reward kRewards[] = {{1, "5.000"}, {2, "125.000"}};

EventPages* PagesOf(GameManager* gm) { return gm ? EventPages::Of(*gm) : nullptr; }

// Puts dots between thousands: 123456 becomes "123.456", while 0 and -7 stay as they are.
std::string Grouped(int64_t n) { return GelenSayiyiNoktaliYapDondur(std::to_string(n)); }

}  // namespace

// Code 1 with English texts gives "Received rewards: 5.000 <b>Silver</b>, 5.000 <b>Pearl</b>": one
// amount written twice, once for each currency. A code such as 0 or 3 matches no row and yields
// nullopt, which the caller takes as "write no line".
std::optional<std::string> SkullBonesRewardLine(const engine::Scene& scene, int32_t code) {
  for (const Reward& reward : kRewards) {
    if (reward.code != code) continue;
    std::string line = ReadText(scene, kReceivedRewards);
    line.append(" ").append(reward.amount).append(" <b>").append(ReadText(scene, kSilver));
    line.append("</b>, ").append(reward.amount).append(" <b>").append(ReadText(scene, kPearl)).append("</b>");
    return line;
  }
  return std::nullopt;
}

std::string PirateChestLine(const engine::Scene& scene, int32_t amount, int32_t item) {
  std::string name;
  // The id comes from the server, so its range is checked before the text lookup. For -1 the name
  // stays empty and the line still tells the amount.
  if (item >= 0 && item < kTextIdCount) {
    name = ReadText(scene, item);
  } else {
    engine::Log::Warning("Divod-ori-Zuvur pirate chest: the server names item text " + std::to_string(item) +
                         ", which does not exist; the line names no item.");
  }
  return ChestRewardLine(ReadText(scene, kPirateChestOpened), Grouped(amount), name);
}

// Ties each method to its name under "Player". The request methods are the same ones that
// SendOnShip names as its template argument below.
void ShipEventPages::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipEventPages::SkullAndBonesAnaSayfaGosterSQL>("Player", "SkullAndBonesAnaSayfaGosterSQL");
  calls.Request<&ShipEventPages::SkullAndBonesOdulAlSQL>("Player", "SkullAndBonesOdulAlSQL");
  calls.Request<&ShipEventPages::SkullAndBonesKorsanSandigiSayfaGoster>("Player",
                                                                        "SkullAndBonesKorsanSandigiSayfaGoster");
  calls.Request<&ShipEventPages::SkullAndBonesKorsanSandigiAcSQL>("Player", "SkullAndBonesKorsanSandigiAcSQL");
  calls.Reply<&ShipEventPages::SkullAndBonesAnaSayfaGosterVeriDonus>("Player", "SkullAndBonesAnaSayfaGosterVeriDonus");
  calls.Reply<&ShipEventPages::SkullAndBonesOdulAlVeriDonus>("Player", "SkullAndBonesOdulAlVeriDonus");
  calls.Reply<&ShipEventPages::SkullAndBonesKorsanSandigiSayfaGosterVeriDonus>(
      "Player", "SkullAndBonesKorsanSandigiSayfaGosterVeriDonus");
  calls.Reply<&ShipEventPages::SkullAndBonesKorsanSandigiAcVeriDonus>("Player",
                                                                      "SkullAndBonesKorsanSandigiAcVeriDonus");
}

// The four request methods only send themselves on this ship object. The result comes later
// through the matching VeriDonus method, so a caller can't count on anything having changed on
// return.
void ShipEventPages::SkullAndBonesAnaSayfaGosterSQL() {
  SendOnShip<&ShipEventPages::SkullAndBonesAnaSayfaGosterSQL>(*this);
}
void ShipEventPages::SkullAndBonesOdulAlSQL(int32_t gelenDeger) {
  SendOnShip<&ShipEventPages::SkullAndBonesOdulAlSQL>(*this, gelenDeger);
}
void ShipEventPages::SkullAndBonesKorsanSandigiSayfaGoster() {
  SendOnShip<&ShipEventPages::SkullAndBonesKorsanSandigiSayfaGoster>(*this);
}
void ShipEventPages::SkullAndBonesKorsanSandigiAcSQL() {
  SendOnShip<&ShipEventPages::SkullAndBonesKorsanSandigiAcSQL>(*this);
}

void ShipEventPages::SkullAndBonesAnaSayfaGosterVeriDonus(bool donenVeri, int64_t gelenskullbonesoyuncuhasari) {
  if (EventPages* pages = PagesOf(GameManager::gm.get())) {
    pages->SkullAndBonesAnaSayfaMenuDuzenle(donenVeri, gelenskullbonesoyuncuhasari);
  }
}

// An unknown code skips only the logbook line; the two requests after it go out for every reply,
// the home page first and the wallet second.
void ShipEventPages::SkullAndBonesOdulAlVeriDonus(int32_t donenVeri) {
  GameManager* gm = GameManager::gm.get();
  if (const std::optional<std::string> line = SkullBonesRewardLine(scene(), donenVeri); line && gm) {
    gm->SonOLayYazdir(*line);
  }
  // Whatever the code, the home page and the wallet follow the server's new
  // state, asked on the ship that was answered.
  SkullAndBonesAnaSayfaGosterSQL();
  if (auto* requests = GetComponent<SignInRequests>()) requests->AltinVeElmasimiziGuncelleSQL();
}

void ShipEventPages::SkullAndBonesKorsanSandigiSayfaGosterVeriDonus(int32_t gelenskullbonesoyuncuhasari) {
  if (EventPages* pages = PagesOf(GameManager::gm.get())) {
    pages->SkullAndBonesKorsanSandigiSayfaMenuDuzenle(gelenskullbonesoyuncuhasari);
  }
}

void ShipEventPages::SkullAndBonesKorsanSandigiAcVeriDonus(int32_t deger1, int32_t deger2) {
  GameManager* gm = GameManager::gm.get();
  // Without a manager nothing is asked for and no line is written, since the hotbar, the wallet
  // and the logbook are all reached through it.
  if (!gm) return;
  HotbarMiktarlariniCek(*gm);
  AltinVeElmasimiziGuncelle(*gm);
  // One string serves both the logbook and the page's list, so the two show the same wording.
  const std::string line = PirateChestLine(scene(), deger1, deger2);
  gm->SonOLayYazdir(line);
  if (EventPages* pages = PagesOf(gm)) pages->SkullAndBonesKorsanSandigiAcDonus(line);
}

EventPages* EventPages::Of(const GameManager& gm) { return gm.GetComponent<EventPages>(); }

// Looked up on each call instead of being kept, so requests go out on whichever ship is MyShip at
// that moment. With no ship the result is null and the callers send nothing.
ShipEventPages* EventPages::Ship() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? gm->MyShip->GetComponent<ShipEventPages>() : nullptr;
}

void EventPages::SkullAndBonesAnaSayfaGoster() {
  if (ShipEventPages* ship = Ship()) ship->SkullAndBonesAnaSayfaGosterSQL();
}

void EventPages::SkullAndBonesAnaSayfaMenuDuzenle(bool donenVeri, int64_t gelenskullbonesoyuncuhasari) {
  const GameManager* gm = GetComponent<GameManager>();
  const TokenShops* shops = gm ? TokenShops::Of(*gm) : nullptr;
  // The size is checked before indexing because the array belongs to the token shops' screen and
  // may be empty; a missing entry leads to the warning below, and the damage is still drawn.
  engine::GameObject* home = shops && kHomeButton < shops->SkullBonesGosterObjeler.size()
                                 ? shops->SkullBonesGosterObjeler[kHomeButton].get()
                                 : nullptr;
  if (auto* button = home ? home->GetComponent<engine::Button>() : nullptr) {
    button->interactable = donenVeri;
  } else {
    engine::Log::Warning("Divod-ori-Zuvur home page: no button at entry 0 of the screen to follow the flag.");
  }
  // The text shows the full damage even beyond the goal, whereas the slider stops at its end:
  // 123456 reads "123.456 / 100.000" with the slider at 100000.
  if (skullbonesOyuncuHasarText) skullbonesOyuncuHasarText->text = Grouped(gelenskullbonesoyuncuhasari) + kGoalText;
  if (skullbonesOyuncuHasarSlider) skullbonesOyuncuHasarSlider->SetValue(static_cast<float>(gelenskullbonesoyuncuhasari));
}

void EventPages::SkullBonesOdulAl(int deger) {
  if (ShipEventPages* ship = Ship()) ship->SkullAndBonesOdulAlSQL(deger);
}

void EventPages::SkullAndBonesKorsanSandigiSayfaGoster() {
  if (ShipEventPages* ship = Ship()) ship->SkullAndBonesKorsanSandigiSayfaGoster();
  // Cleared at once, without waiting for the reply, so each visit starts with an empty list. The
  // chest count keeps its old text until the server answers.
  for (const auto& label : skullbonesKorsanSandigiVerilerText) {
    if (label) label->text.clear();
  }
}

void EventPages::SkullAndBonesKorsanSandigiSayfaMenuDuzenle(int gelenkorsansandigi) {
  if (skullbonesKorsanSandigiText) skullbonesKorsanSandigiText->text = Grouped(gelenkorsansandigi);
}

void EventPages::SkullAndBonesKorsanSandigiAc() {
  if (ShipEventPages* ship = Ship()) ship->SkullAndBonesKorsanSandigiAcSQL();
}

void EventPages::SkullAndBonesKorsanSandigiAcDonus(const std::string& gelenText) {
  auto& labels = skullbonesKorsanSandigiVerilerText;
  // Runs from the last label down to label 1, so each label takes its neighbour's text before that
  // one is overwritten; going upwards would copy the first line into all of them. With five labels
  // i is 4, 3, 2, 1. With none or one the body never runs, because the test compares before the
  // decrement is used.
  for (size_t i = labels.size(); i-- > 1;) {
    if (labels[i]) labels[i]->text = labels[i - 1] ? labels[i - 1]->text : std::string();
  }
  // The new line goes in last, after the old top line has moved to label 1. With labels A, B, C, a
  // new N gives N, A, B.
  if (!labels.empty() && labels[0]) labels[0]->text = gelenText;
}

}  // namespace game
