/*
 * Turns the moderation buttons and the admin box into requests on the local ship, and handles one
 * broadcast that comes back. Each button handler finds the GameManager on its own object, then the
 * AdminPanelCalls component on that manager's ship, and does nothing if either is absent. Ban,
 * kick and report take their target from Profilid and their message from bakilanMesaj, so both
 * must be set before the button is pressed. The ban length is chosen in an earlier step and kept
 * in oyuncuBanSuresi until the ban is sent.
 */
#include <optional>
#include <string>
#include <variant>

#include "moderation/admin_panel.h"
#include "moderation/admin_panel_box.h"
#include "moderation/anti_macro.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"

namespace game {
namespace {

GameManager* ManagerOf(const engine::Component& c) { return c.gameObject().GetComponent<GameManager>(); }

// Null until the manager has a ship, which is why callers check the result before they send.
AdminPanelCalls* CallsOf(const GameManager& gm) {
  return gm.MyShip ? gm.MyShip->GetComponent<AdminPanelCalls>() : nullptr;
}

// The player being looked at; nothing, with a warning, when no number.
std::optional<int32_t> ChosenPlayer(const GameManager& gm) {
  // Profilid is text, so it has to parse as a number before it can go out as an id; otherwise
  // callers send nothing.
  auto id = engine::ParseInt(gm.Profilid);
  if (!id) engine::Log::Warning("moderation: the chosen player \"" + gm.Profilid + "\" is no player id");
  return id;
}

}  // namespace

AdminPanel::AdminPanel() { net::RegisterCallsOnce<AdminPanel>(); }

void AdminPanel::RegisterCalls(net::RemoteCalls calls) {
  calls.Broadcast<&AdminPanel::AdminTarafindanBotCeza>("GameManager", "AdminTarafindanBotCeza");
}

void AdminPanel::OyuncuBanlaPanelAc(int BanSuresi) {
  // Stored before the label is touched, so the choice counts even when there is no label to show
  // it.
  oyuncuBanSuresi = BanSuresi;
  GameManager* gm = ManagerOf(*this);
  if (gm && oyuncuBanlaText) {
    // With 7 days and Profilid "42" the label reads "7 DAY BAN = [42] ID".
    oyuncuBanlaText->text = engine::ToText(BanSuresi) + " DAY BAN = [" + gm->Profilid + "] ID";
  }
}

void AdminPanel::OyuncuBanla() {
  GameManager* gm = ManagerOf(*this);
  AdminPanelCalls* calls = gm ? CallsOf(*gm) : nullptr;
  if (!calls) return;
  if (auto id = ChosenPlayer(*gm)) calls->OyuncuBanla(*id, gm->bakilanMesaj, oyuncuBanSuresi);
}

void AdminPanel::OyuncuKickle() {
  GameManager* gm = ManagerOf(*this);
  AdminPanelCalls* calls = gm ? CallsOf(*gm) : nullptr;
  if (!calls) return;
  if (auto id = ChosenPlayer(*gm)) calls->OyuncuKickle(*id, gm->bakilanMesaj);
}

void AdminPanel::MesajSikayetEt() {
  GameManager* gm = ManagerOf(*this);
  AdminPanelCalls* calls = gm ? CallsOf(*gm) : nullptr;
  if (!calls) return;
  if (auto id = ChosenPlayer(*gm)) calls->MesajSikayet(*id, gm->bakilanMesaj);
}

void AdminPanel::AdminOyuncuIPBanla() {
  GameManager* gm = ManagerOf(*this);
  AdminPanelCalls* calls = gm ? CallsOf(*gm) : nullptr;
  // The box text goes out as typed, without the parsing that AdminPanelYapilacaklar gives the same
  // field.
  if (calls && banlanacakidTextMesh) calls->AdminOyuncuIPBanlaSQL(banlanacakidTextMesh->text());
}

void AdminPanel::AdminPanelYapilacaklar() {
  GameManager* gm = ManagerOf(*this);
  AdminPanelCalls* calls = gm ? CallsOf(*gm) : nullptr;
  if (!calls || !banlanacakidTextMesh) return;
  // The action holds one alternative at a time, so at most one of the three requests below is
  // sent, and none if the box parses to anything else.
  AdminBoxAction action = ParseAdminBox(banlanacakidTextMesh->text());
  if (auto* a = std::get_if<AdminCode>(&action)) calls->AdminPanelYapilacaklarSQL(a->gelenKod);
  if (auto* a = std::get_if<AdminPlayerOperation>(&action)) {
    calls->AdminPanelYapilacaklarCokluSQL(a->gelenOyuncuID, a->gelenIslem, a->gelenMiktar);
  }
  if (auto* a = std::get_if<AdminTextOperation>(&action)) calls->AdminPanelYapilacaklarCokluStringSQL(a->gelenIslem, a->deger);
}

void AdminPanel::AdminTarafindanBotCeza(int32_t oyuncuid) {
  GameManager* gm = ManagerOf(*this);
  // The broadcast reaches other players' clients too; only the one whose own ship carries this id
  // goes on to the check.
  if (!gm || !gm->MyShip || gm->MyShip->oyuncununid.get() != oyuncuid) return;
  if (auto* check = gm->MyShip->GetComponent<AntiMacro>()) check->SunucuTarafindanBotKontrolunuFulle();
}

}  // namespace game
