/*
 * Takes an event through the popup, the settings store and the panel, then starts the wait that
 * closes the popup.
 */
#include "core/logbook.h"

#include "core/client_prefs.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"

namespace game {

void Logbook::SonOLayYazdir(std::string_view yazilacakolay) {
  engine::Ref<engine::GameObject> popup;
  if (SonOlaylarText) {
    SonOlaylarText->text = std::string(yazilacakolay);
    if (engine::Transform* parent = SonOlaylarText->transform().parent()) popup = &parent->gameObject();
    if (popup) popup->SetActive(true);
  }
  PushLogbookLine(ClientPrefs(), LogbookLine(yazilacakolay));
  // The panel is filled from the store, not from the event, so the push has to come first.
  SeyirDefteriDoldur();
  ++sonOlaySayac;
  StartCoroutine(PopupKapat(kPopupSeconds, popup, sonOlaySayac));
}

void Logbook::SeyirDefteriDoldur() {
  for (int k = 0; k < kLogbookLines; ++k) {
    if (const auto& line = SeyirDefteriText[static_cast<size_t>(k)]) line->text = ClientPrefs().GetString(LogbookKey(k));
  }
}

engine::Routine Logbook::PopupKapat(float wait, engine::Ref<engine::GameObject> popup, int sayac) {
  co_await engine::WaitForSeconds{wait};
  // With events at 0 s and 3 s, the first wait ends at 5 s holding 1 against a counter of 2 and
  // leaves the popup open.
  if (sayac == sonOlaySayac && popup) popup->SetActive(false);
}

}  // namespace game
