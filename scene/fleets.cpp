/*
 * Builds the fleet window, the tower page and the minimap's island labels, and stores their parts
 * in the fleet screen's fields or the controller's. The window has two sides, one for players with
 * a fleet and one for those without, and both start hidden. Presses go through listeners to the
 * screen's methods, which work on the stored fields. Parts that depend on rank or on a reply start
 * hidden or disabled. Row buttons pass themselves along, so one handler serves a whole column.
 */
#include "scene/fleets.h"

#include <functional>
#include <string>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "fleets/fleets.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

using engine::GameObject;
using Run = std::function<void(FleetScreen&)>;

// Labels and pictures are read, never pressed: they let presses through to
// the buttons they share the window with.
engine::Text& Label(SceneBuilder& b, std::string_view path, GameObject& parent) {
  engine::Text& label = b.Ui<engine::Text>(path, parent);
  label.raycastTarget = false;
  return label;
}
engine::Image& Picture(SceneBuilder& b, std::string_view path, GameObject& parent) {
  engine::Image& image = b.Ui<engine::Image>(path, parent);
  image.raycastTarget = false;
  return image;
}

engine::Button& ButtonTo(SceneBuilder& b, std::string_view path, GameObject& parent, FleetScreen& screen, Run run) {
  // The qualified name is needed: inside this namespace the plain name finds this wrapper first
  // and hides the template.
  return game::ButtonTo<FleetScreen>(b, path, parent, screen, std::move(run));
}

// A button that hands itself to the screen, as the row buttons do, with
// the id component the page reply fills and a label as its first child.
engine::Button& RowButton(SceneBuilder& b, std::string_view path, GameObject& row, FleetScreen& screen,
                          void (FleetScreen::*handler)(engine::Button*)) {
  engine::Button& button = b.Ui<engine::Button>(path, row);
  b.Add<Filopanelioyuncuid>(button.gameObject());
  Label(b, "Text", button.gameObject());
  // The listener captures the button and not an id, because the id on a row changes with the page
  // shown.
  button.onClick.AddPersistentListener([ref = engine::Ref(&screen), self = engine::Ref(&button), handler] {
    // A press does nothing once the screen or the button is gone.
    if (ref && self) ((*ref).*handler)(self.get());
  });
  return button;
}

// A page of the window, hidden until its button beside it shows it and
// runs `open`; `openerObject` gets the button.
GameObject& Page(SceneBuilder& b, GameObject& side, std::string_view path, std::string_view opener, FleetScreen& screen,
                 Run open, GameObject** openerObject = nullptr) {
  GameObject& page = ScreenWithOpener<FleetScreen>(b, side, path, opener, screen, std::move(open));
  // The button is found again by the path and parent just given to ScreenWithOpener, so the two
  // calls must use the same pair.
  if (openerObject) *openerObject = &b.At(opener, side);
  return page;
}

engine::InputField& Field(SceneBuilder& b, std::string_view path, GameObject& parent) {
  return b.Ui<engine::InputField>(path, parent);
}

void BuildPortraits(SceneBuilder& b, GameObject& side, FleetScreen& f) {
  for (size_t i = 0; i < FleetScreen::kPortraits; ++i) {
    GameObject& slot = b.At("Portreler/Portre" + std::to_string(i), side);
    f.filoOyuncuBilgileriText[i] = &Label(b, "Ad", slot);
    f.filoOyuncuBilgileriImage[i] = &Picture(b, "Resim", slot);
    // Only the first portrait's picture is visible at the start; the names of the others stay
    // active.
    if (i > 0) b.Inactive(f.filoOyuncuBilgileriImage[i]->gameObject());
  }
}

void BuildMembers(SceneBuilder& b, GameObject& side, FleetScreen& f) {
  // Opening the page always asks for the first page of members, number 0.
  GameObject& page = Page(b, side, "Uyeler", "UyelerButon", f, [](FleetScreen& s) { s.KlanUyeGoster(0); });
  for (size_t i = 0; i < FleetScreen::kRows; ++i) {
    GameObject& row = b.At("Uye" + std::to_string(i), page);
    f.KlanUyeAdText[i] = &Label(b, "kullaniciadi", row);
    f.KlanUyeTecrube[i] = &Label(b, "tecrube", row);
    f.KlanUyeAtButon[i] = &RowButton(b, "At", row, f, &FleetScreen::KlanUyeAt);
    // The row's three buttons start hidden while its labels stay visible, so a row shows no action
    // until one is switched on.
    b.Inactive(f.KlanUyeAtButon[i]->gameObject());
    f.KlanUyeRutbeButon[i] = &RowButton(b, "Rutbe", row, f, &FleetScreen::KlanUyeRutbeYukselt);
    f.KlanUyeSubayButon[i] = &RowButton(b, "Subay", row, f, &FleetScreen::KlanUyeSubayRutbeYukselt);
    b.Inactive(f.KlanUyeRutbeButon[i]->gameObject());
    b.Inactive(f.KlanUyeSubayButon[i]->gameObject());
  }
  for (int n = 0; n < kFleetMemberPages; ++n) {
    // Page numbers count from 0 in the object name and in the call: Sayfa0 asks for page 0.
    ButtonTo(b, "Sayfa" + std::to_string(n), page, f, [n](FleetScreen& s) { s.KlanUyeGoster(n); });
  }
  // Kicking takes two steps: the row button runs KlanUyeAt, and only the confirmation's yes button
  // runs KlandanGercektenAt.
  GameObject& kick = b.Inactive(b.Ui<engine::RectTransform>("AtOnay", page).gameObject());
  f.KlandanAtPencere = &kick;
  f.AtilacakOyuncuText = &Label(b, "AtilacakOyuncu", kick);
  engine::Button& yes = ButtonTo(b, "Evet", kick, f, [ref = engine::Ref(&kick)](FleetScreen& s) {
    // The confirmation closes before the kick is carried out, so it cannot be pressed again for
    // the same member.
    engine::SetActive(ref, false);
    s.KlandanGercektenAt();
  });
  // Yes stays disabled until other code enables it, so an open confirmation alone is not enough to
  // kick.
  yes.interactable = false;
  f.KlandanAtOnayButon = &yes;
  Closes(b, "Hayir", kick);
}

void BuildRequests(SceneBuilder& b, GameObject& side, FleetScreen& f) {
  GameObject* opener = nullptr;
  GameObject& page = Page(b, side, "Istekler", "IstekButon", f, [](FleetScreen& s) { s.KlanIstek(); }, &opener);
  // Page has filled opener by now. The button starts hidden, which keeps the page out of reach
  // until it is shown.
  f.KlanIstekButon = &b.Inactive(*opener);
  f.filoadibasvurular = &Label(b, "Baslik", page);
  for (size_t i = 0; i < FleetScreen::kRows; ++i) {
    // Here the whole row is hidden, not just its buttons as with the members, so an unused row
    // leaves nothing on the page.
    GameObject& row = b.Inactive(b.At("Istek" + std::to_string(i), page));
    f.OyuncuIstekAdText[i] = &Label(b, "Ad", row);
    f.OyuncuIstekTecrubeText[i] = &Label(b, "Tecrube", row);
    f.KlanaIstekKabulButon[i] = &RowButton(b, "Kabul", row, f, &FleetScreen::KlanaKabulEt);
    f.KlanaIstekReddetButon[i] = &RowButton(b, "Reddet", row, f, &FleetScreen::KlanaIstekReddet);
  }
}

void BuildLogAndTreasury(SceneBuilder& b, GameObject& side, FleetScreen& f) {
  GameObject& log = Page(b, side, "Defter", "DefterButon", f, [](FleetScreen& s) { s.KlanDefterGoster(); });
  for (size_t i = 0; i < FleetScreen::kLogRows; ++i) f.klanSeyirDefteriText[i] = &Label(b, "Satir" + std::to_string(i), log);

  GameObject& bank = b.At("Kasa", side);
  engine::InputField& gold = Field(b, "Altin", bank);
  // The handler gets the input field when the button is pressed, so it works with the current text
  // and the screen needs no field of its own for it.
  ButtonTo(b, "AltinYatir", bank, f, [ref = engine::Ref(&gold)](FleetScreen& s) { s.KlanKasayaParaYatir(ref.get()); });
  engine::InputField& pearls = Field(b, "Elmas", bank);
  ButtonTo(b, "ElmasYatir", bank, f, [ref = engine::Ref(&pearls)](FleetScreen& s) { s.KlanKasayaElmasYatir(ref.get()); });

  GameObject* opener = nullptr;
  // The empty action means that opening this page only shows it and asks the screen for nothing.
  GameObject& gift = Page(b, side, "Hediye", "HediyeButon", f, {}, &opener);
  f.filoAltinBagislaButon = &b.Inactive(*opener);
  f.klanDostIDInputField = &Field(b, "OyuncuId", gift);
  f.klanDostunaParaGonderInputField = &Field(b, "Miktar", gift);
  ButtonTo(b, "Gonder", gift, f, [](FleetScreen& s) { s.KlanDostunaParaGonder(); });
}

void BuildLeaderSections(SceneBuilder& b, GameObject& side, FleetScreen& f) {
  // Name, tag, picture and handover of leadership all sit in this one window, so hiding it
  // withholds them together.
  GameObject& rename = b.Inactive(b.At("AdDegistir", side));
  f.KlanAdDegistimePencere = &rename;
  f.FiloAdiGuncelleInputField = &Field(b, "YeniAd", rename);
  f.FiloTagiGuncelleInputField = &Field(b, "YeniTag", rename);
  ButtonTo(b, "Guncelle", rename, f, [](FleetScreen& s) { s.KlanTagAdGuncelle(); });
  // The picture number is also the index into filoResimleri, which BuildFleetSide fills in the
  // same order; Resim2 stands for "filoresmi2".
  for (int id = 0; id < kFleetPictures; ++id) {
    ButtonTo(b, "Resimler/Resim" + std::to_string(id), rename, f, [id](FleetScreen& s) { s.KlanResimGuncelle(id); });
  }
  engine::InputField& leader = Field(b, "Liderlik/OyuncuId", rename);
  ButtonTo(b, "Liderlik/Aktar", rename, f, [ref = engine::Ref(&leader)](FleetScreen& s) { s.KlanLiderlikAktar(ref.get()); });

  GameObject* opener = nullptr;
  GameObject& tax = Page(b, side, "Vergi", "VergiAyarlaButon", f, {}, &opener);
  f.filoVergiOranAyarlaButon = &b.Inactive(*opener);
  engine::Slider& slider = b.Ui<engine::Slider>("VergiSlider", tax);
  // The range is set before the listener is added, so setting it up does not call the screen.
  slider.SetMinValue(0);
  slider.SetMaxValue(kFleetTaxMost);
  f.filoVergiSlider = &slider;
  f.filoVergiSliderText = &Label(b, "VergiSlider/Deger", tax);
  // The new value is dropped, as the handler takes no argument.
  slider.onValueChanged.AddPersistentListener([ref = engine::Ref(&f)](float) {
    if (ref) ref->FiloVergiSliderVeriDegistikceYazdir();
  });
  ButtonTo(b, "Kaydet", tax, f, [](FleetScreen& s) { s.FiloVergiGuncelle(); });
}

void BuildDiplomacy(SceneBuilder& b, GameObject& side, FleetScreen& f) {
  GameObject& window = b.Inactive(b.At("Diplomasi", side));
  f.diplomasiPencere = &window;
  f.klanTagDiplamasiInputField = &Field(b, "Tag", window);
  // The buttons follow the action table: each entry gives the button's path and the code that its
  // press passes on.
  for (const DiplomacyAction& action : kDiplomacyActions) {
    ButtonTo(b, action.button, window, f, [code = action.code](FleetScreen& s) { s.KlanDiplomasiEkleCikar(code); });
  }
  ButtonTo(b, "Goster", window, f, [](FleetScreen& s) { s.KlanDiplomasiGoster(); });
  ButtonTo(b, "Basvurular", window, f, [](FleetScreen& s) { s.KlanDiplomasiBasvurular(); });
  f.klanDostText = &Label(b, "Dostlar", window);
  f.klanDusmanText = &Label(b, "Dusmanlar", window);
  f.klanDiplomasiDonenZaman = &Label(b, "Sonuc", window);
  for (size_t i = 0; i < FleetScreen::kRows; ++i) {
    // Application rows start hidden as a whole, like the join requests.
    GameObject& row = b.Inactive(b.At("Basvuru" + std::to_string(i), window));
    f.klanIstekAdText[i] = &Label(b, "Ad", row);
    f.klanDiplomasiIstekKabulButon[i] = &RowButton(b, "Kabul", row, f, &FleetScreen::KlanaDiplomasiKabulEt);
    f.klanDiplomasiIstekReddetButon[i] = &RowButton(b, "Reddet", row, f, &FleetScreen::KlanaDiplomasiIstekReddet);
  }
}

void BuildWarPage(SceneBuilder& b, GameObject& side, FleetScreen& f) {
  GameObject& page = Page(b, side, "Savas", "SavasButon", f, {});
  f.filoSavasInputField = &Field(b, "FiloId", page);
  ButtonTo(b, "Karsilastir", page, f, [](FleetScreen& s) { s.KlanSavasGoster(); });
  for (size_t i = 0; i < FleetScreen::kWarTexts; ++i) f.klanSavasTextler[i] = &Label(b, "Metin" + std::to_string(i), page);
  for (size_t i = 0; i < FleetScreen::kWarSliders; ++i) {
    engine::Slider& share = b.Ui<engine::Slider>("Oran" + std::to_string(i), page);
    // The bars take values from 0 to 100 and are for display only, so dragging is turned off.
    share.SetMinValue(0);
    share.SetMaxValue(100);
    share.interactable = false;
    f.klanSavasSliderlar[i] = &share;
  }
}

void BuildBaron(SceneBuilder& b, GameObject& side, FleetScreen& f) {
  // The panel starts hidden, and with it the map list and both buttons.
  GameObject& panel = b.Inactive(b.At("Baron", side));
  f.filoBaronLiderArayuzu = &panel;
  engine::Dropdown& maps = b.Ui<engine::Dropdown>("Haritalar", panel);
  // The drop-down shows its chosen entry through captionText, so the label made here has to be
  // assigned to it.
  maps.captionText = &Label(b, "Label", maps.gameObject());
  f.filoBaronuDropdown = &maps;
  f.filoBaronuText = &Label(b, "Durum", panel);
  ButtonTo(b, "BaronSayfasi", panel, f, [](FleetScreen& s) { s.FiloBaronuSayfasiniAc(); });
  ButtonTo(b, "BaronCagir", panel, f, [](FleetScreen& s) { s.FiloBaronuCagir(); });
}

void BuildFleetSide(SceneBuilder& b, GameObject& window, FleetScreen& f) {
  // This side starts hidden, like its counterpart for players without a fleet, so neither shows
  // before the fleet check has been made.
  GameObject& side = b.Inactive(b.At("KlanVar", window));
  f.KlanVarObje = &side;
  f.FiloAdiText = &Label(b, "FiloAdi", side);
  BuildPortraits(b, side, f);
  f.KlanKasaPara = &Label(b, "KasaAltin", side);
  f.KlanKasaElmas = &Label(b, "KasaElmas", side);
  f.klanLevelBonuslarText = &Label(b, "AdaBonuslari", side);
  f.KlanAciklama = &Field(b, "Aciklama", side);
  // The description starts read-only and its save button starts hidden; editing needs both to be
  // switched on.
  f.KlanAciklama->interactable = false;
  f.klaninResmi = &Picture(b, "FiloResmi", side);
  // Names are added in order of id, so that a picture number can serve as an index.
  for (int id = 0; id < kFleetPictures; ++id) f.filoResimleri.emplace_back("filoresmi" + std::to_string(id));
  f.filoAktifOyuncularText = &Label(b, "AktifOyuncular", side);
  f.filoVergiBilgiText = &Label(b, "VergiBilgi", side);
  f.KlanAciklamaButon = &b.Inactive(ButtonTo(b, "AciklamaKaydet", side, f, [](FleetScreen& s) {
    s.KlanAciklamaKaydet();
  }).gameObject());
  GameObject& leave = b.Inactive(b.At("CikisOnay", side));
  // This button only opens the confirmation; leaving the fleet happens in the listener of "Evet".
  ButtonTo(b, "FilodanCik", side, f, [ref = engine::Ref(&leave)](FleetScreen&) { engine::SetActive(ref, true); });
  ButtonTo(b, "Evet", leave, f, [ref = engine::Ref(&leave)](FleetScreen& s) {
    // The confirmation is hidden first, so it is not left open when the fleet is gone.
    engine::SetActive(ref, false);
    s.KlandanCik();
  });
  Closes(b, "Hayir", leave);
  BuildMembers(b, side, f);
  BuildRequests(b, side, f);
  BuildLogAndTreasury(b, side, f);
  BuildLeaderSections(b, side, f);
  BuildDiplomacy(b, side, f);
  BuildWarPage(b, side, f);
  BuildBaron(b, side, f);
}

void BuildNoFleetSide(SceneBuilder& b, GameObject& window, FleetScreen& f) {
  GameObject& side = b.Inactive(b.At("KlanYok", window));
  f.KlanYokObje = &side;
  f.KlanTagBulText = &Field(b, "AraId", side);
  ButtonTo(b, "AraButon", side, f, [](FleetScreen& s) { s.KlanAra(); });
  // The result panel holds the apply button, so a player cannot apply before the panel is shown.
  GameObject& found = b.Inactive(b.At("Bulunan", side));
  f.KlanBilgi = &found;
  f.KlanAdBulunduText = &Label(b, "Ad", found);
  f.KlanLiderBulunduText = &Label(b, "Lider", found);
  f.KlanIdBulunduText = &Label(b, "Id", found);
  ButtonTo(b, "Basvur", found, f, [](FleetScreen& s) { s.KlanBasvur(); });
  f.KlanBulBildiriText = &Label(b, "AraBildirim", side);
  f.KlanAdInputText = &Field(b, "YeniFiloAdi", side);
  f.KlanTagText = &Field(b, "YeniFiloTagi", side);
  ButtonTo(b, "Kur", side, f, [](FleetScreen& s) { s.KlanOlustur(); });
  f.KlanBildirimText = &Label(b, "KurBildirim", side);
}

void BuildTowerPage(SceneBuilder& b, GameManager& gm, GameObject& canvas, FleetScreen& f) {
  GameObject* opener = nullptr;
  // The page hangs on the canvas and not on the fleet window, so it can be open while that window
  // is closed.
  GameObject& page = Page(b, canvas, "FiloKuleleri", "KuleAcButon", f,
                          [](FleetScreen& s) { s.FiloKuleleriniGoster(); }, &opener);
  // The opener is handed to the controller and starts hidden, so the page cannot be reached until
  // the button is shown.
  gm.KuleAcObje = &b.Inactive(*opener);
  f.filoKulelerCanvasObje = &page;
  f.filoKasasindakiPara = &Label(b, "KuleKasaAltin", page);
  f.filoKasasindakiElmas = &Label(b, "KuleKasaElmas", page);
  for (int place = 0; place < FleetScreen::kTowerPlaces; ++place) {
    for (int grade = 0; grade < 3; ++grade) {
      // The string is made once and captured by value. Place 2 with grade 1 gives "7" and belongs
      // to the button "Yer3/Seviye2", since the object names count from 1.
      const std::string id = FleetTowerButtonValue(place, grade);
      engine::Button& button = ButtonTo(b, "Yer" + std::to_string(place + 1) + "/Seviye" + std::to_string(grade + 1),
                                        page, f, [id](FleetScreen& s) { s.FiloKulesiDik(id); });
      // The index uses the same formula as the button's value, so value "7" is entry 7. If one
      // formula changes, the other has to follow.
      f.filoKuleYukseltButonObje[static_cast<size_t>(3 * place + grade)] = &button.gameObject();
    }
  }
}

void BuildIslandLabels(SceneBuilder& b, GameManager& gm, GameObject& canvas) {
  GameObject& minimap = b.At("MiniMap/Harita", canvas);
  for (size_t i = 0; i < gm.miniMapFiloAdlari.size(); ++i) {
    // Slot i belongs to map i + 5: slot 0 is Ada5, the first fleet island.
    gm.miniMapFiloAdlari[i] = &Label(b, "FiloAdalari/Ada" + std::to_string(i + 5), minimap);
  }
}

}  // namespace

void BuildFleetScene(SceneBuilder& b) {
  // The scene must already hold "GameManager" with its component, as the result is used at once.
  GameManager& gm = *b.At("GameManager").GetComponent<GameManager>();
  GameObject& canvas = gm.oyunicicanvas ? *gm.oyunicicanvas : b.At("OyunIciCanvas");
  auto& fleet = b.Add<FleetScreen>(gm.gameObject());
  GameObject& window = b.Inactive(b.At("AnaMenu/Filo", canvas));
  // The fleet window has a fixed slot in the list. The list only ever grows here, so entries
  // already present are kept, and new slots before this one stay empty until they are filled.
  if (gm.ArayuzKapanacakObjeler.size() <= FleetScreen::kFleetPanel) gm.ArayuzKapanacakObjeler.resize(FleetScreen::kFleetPanel + 1);
  gm.ArayuzKapanacakObjeler[FleetScreen::kFleetPanel] = &window;
  // The press does not show the window itself but runs the fleet check, so the choice of side is
  // left to the screen.
  ButtonTo(b, "FiloButon", canvas, fleet, [](FleetScreen& s) { s.KlaniVarmiKontrolEt(); });
  Closes(b, "Kapat", window);
  // NoticePanel returns the panel and also receives the screen's text field, so both are set by
  // this one call.
  fleet.klanSatinAlmaBilidirmObje = &NoticePanel(b, "Bildirim", window, fleet.klanSatinAlmaBilidirmText);
  BuildFleetSide(b, window, fleet);
  BuildNoFleetSide(b, window, fleet);
  BuildTowerPage(b, gm, canvas, fleet);
  BuildIslandLabels(b, gm, canvas);
}

// Values stay distinct as long as grade runs from 0 to 2: place 0 with grade 2 gives "2", and
// place 1 with grade 0 gives "3".
std::string FleetTowerButtonValue(int place, int grade) { return std::to_string(3 * place + grade); }

}  // namespace game
