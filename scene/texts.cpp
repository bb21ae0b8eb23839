/*
 * Creates the labels and tooltip icons that the localisation component rewrites, and stores
 * handles to them in its lists. Two tables map ranges of slot numbers to scene paths, and the
 * builders walk them in order. No slot number is stored with a label: its position in the list is
 * its slot, so table order and gapless ranges are essential. Labels are appended, so
 * BuildScreenTexts expects empty label lists, while the tooltip lists and the battle-point
 * thresholds are replaced as a whole.
 */
#include "scene/texts.h"

#include <string>

#include "core/localisation.h"
#include "engine/ui_graphics.h"
#include "ship/equipment_item.h"
#include "texts/screen_slots.h"

namespace game {
namespace {

// The screen that holds slots first..last. A holder is an inactive object
// that stands for a screen no part of the scene builds yet.
struct SlotScreen {
  // Both ends are included, so {35, 35} is one slot. A screen whose slots are scattered has
  // several entries with the same path, and these must agree on the holder flag.
  int first;
  int last;
  std::string_view path;
  // True makes the object inactive when its labels are built; false leaves its active state as it
  // is. When a screen gets built for real, set this to false in all of its entries.
  bool holder = true;
};

// Named because several tables and calls share these paths. kMailChange, for example, carries
// plain slots 937 to 943 and rich slots 18 to 22, and kTalents holds both labels and icons, so one
// constant keeps them on the same parent.
constexpr std::string_view kLogin = "LoginCanvas/LoginPlace";
constexpr std::string_view kRegister = "LoginCanvas/RegisterPlace";
constexpr std::string_view kAccount = "LoginCanvas/ReplacePlace";
constexpr std::string_view kNameChange = "LoginCanvas/ReplacePlace/AdDegistirPlace";
constexpr std::string_view kPasswordChange = "LoginCanvas/ReplacePlace/SifreDegistirPlace";
constexpr std::string_view kDeletion = "LoginCanvas/ReplacePlace/HesapSilPlace";
constexpr std::string_view kMailChange = "LoginCanvas/ReplacePlace/EpostaReplacePlace";
constexpr std::string_view kForgotten = "LoginCanvas/ReplacePlace/SifreIstekPlace";
constexpr std::string_view kCode = "LoginCanvas/CodePlace";
constexpr std::string_view kMenu = "OyunIciCanvas/AnaMenu";
constexpr std::string_view kSettings = "OyunIciCanvas/AnaMenu/Ayarlar";
constexpr std::string_view kInterface = "OyunIciCanvas/Arayuz";
constexpr std::string_view kShop = "OyunIciCanvas/Market";
constexpr std::string_view kInventory = "OyunIciCanvas/Envanter";
constexpr std::string_view kShipyard = "OyunIciCanvas/Tersane";
constexpr std::string_view kAuction = "OyunIciCanvas/Ihale";
constexpr std::string_view kSpy = "OyunIciCanvas/Casus";
constexpr std::string_view kFleet = "OyunIciCanvas/Filo";
constexpr std::string_view kFleetTowers = "OyunIciCanvas/Filo/Kuleler";
constexpr std::string_view kEliteRewards = "OyunIciCanvas/Hediyeler/ElitPuan";
constexpr std::string_view kPremiumMarket = "OyunIciCanvas/TazmorMarket";
constexpr std::string_view kRevival = "OyunIciCanvas/Olum";
constexpr std::string_view kCraft = "OyunIciCanvas/Uretim";
constexpr std::string_view kTalents = "OyunIciCanvas/YetenekAgaci";

// In slot order; every slot 0 to 1273 lies in one entry.
constexpr SlotScreen kSlotScreens[] = {
    {0, 10, kLogin, false},
    {11, 15, kRegister, false},
    {16, 27, kAccount, false},
    {28, 29, kCode, false},
    {30, 34, kForgotten, false},
    {35, 35, "LoginCanvas/KurallarPlace"},
    {36, 56, kMenu, false},
    {57, 91, kSettings, false},
    {92, 94, kInterface, false},
    {95, 100, kSettings, false},
    {101, 136, kShop},
    {137, 150, kInventory},
    {151, 151, "OyunIciCanvas/Chat", false},
    {152, 152, kSettings, false},
    {153, 161, "OyunIciCanvas/Gulleler"},
    {162, 172, "OyunIciCanvas/Canta"},
    {173, 183, kShipyard},
    {184, 204, "OyunIciCanvas/Gorunum"},
    {205, 212, "OyunIciCanvas/KaraListe"},
    {213, 214, "OyunIciCanvas/SoruPaneli"},
    {215, 217, "OyunIciCanvas/KodPaneli"},
    {218, 218, kSettings, false},
    {219, 232, "OyunIciCanvas/Gorevler"},
    {233, 235, kSpy},
    {236, 244, kAuction},
    {245, 245, kShipyard},
    {246, 354, kFleet},
    {355, 393, kFleetTowers},
    {394, 438, kEliteRewards},
    {439, 693, "OyunIciCanvas/Hediyeler/SavasPuani"},
    {694, 695, "OyunIciCanvas/GunlukGiris"},
    {696, 728, "OyunIciCanvas/Profil"},
    {729, 747, kPremiumMarket},
    {748, 748, "OyunIciCanvas/EtkinlikMarketi"},
    {749, 749, kSettings, false},
    {750, 769, "OyunIciCanvas/EtkinlikMarketi"},
    {770, 871, "OyunIciCanvas/Sezon"},
    {872, 884, "OyunIciCanvas/SezonBileti"},
    {885, 889, "OyunIciCanvas/Baskin"},
    {890, 892, kAuction},
    {893, 909, "OyunIciCanvas/GemiGuvertesi"},
    {910, 910, kSettings, false},
    {911, 914, kFleet},
    {915, 934, "OyunIciCanvas/Demirci"},
    {935, 936, kSpy},
    {937, 943, kMailChange, false},
    {944, 983, "OyunIciCanvas/DivodOriZuvur"},
    {984, 1007, kEliteRewards},
    {1008, 1016, "OyunIciCanvas/CadilarBayrami"},
    {1017, 1024, "OyunIciCanvas/OzelGemiler"},
    {1025, 1025, kRevival},
    {1026, 1026, kSettings, false},
    {1027, 1030, "OyunIciCanvas/OzelGemiler"},
    {1031, 1036, kCraft},
    {1037, 1048, kEliteRewards},
    {1049, 1055, "OyunIciCanvas/OzelGulleler"},
    {1056, 1059, kPremiumMarket},
    {1060, 1060, kSettings, false},
    {1061, 1068, kPremiumMarket},
    {1069, 1069, kRevival},
    {1070, 1072, kSettings, false},
    {1073, 1081, kTalents},
    {1082, 1094, kFleetTowers},
    {1095, 1098, kFleet},
    {1099, 1101, kSettings, false},
    {1102, 1106, "OyunIciCanvas/Filo/Baron"},
    {1107, 1118, kEliteRewards},
    {1119, 1124, kPremiumMarket},
    {1125, 1129, "OyunIciCanvas/CadiKorsan"},
    {1130, 1137, "OyunIciCanvas/KaraBorsa"},
    {1138, 1143, "OyunIciCanvas/BonusHaritalar"},
    {1144, 1149, kCraft},
    {1150, 1162, "OyunIciCanvas/IkinciEtkinlikMarketi"},
    {1163, 1261, "OyunIciCanvas/UlkeGemileri"},
    {1262, 1273, "OyunIciCanvas/AsistanKaptan"},
};

// Walks the table with next as the first slot not yet covered. After {0, 10} it is 11, so an entry
// starting at 12 would be a gap and one starting at 10 an overlap, and both fail. The test of last
// against first rejects a reversed range such as {11, 10}, which would otherwise pass without
// covering anything. The final entry ends at 1273, so next ends at 1274.
constexpr bool ScreensCoverEverySlot() {
  int next = 0;
  for (const SlotScreen& screen : kSlotScreens) {
    if (screen.first != next || screen.last < screen.first) return false;
    next = screen.last + 1;
  }
  return next == kScreenSlotCount;
}
// BuildSlotLabels relies on this to make list position and slot number equal. Changing
// kScreenSlotCount stops the build until the table matches it.
static_assert(ScreensCoverEverySlot(), "every screen text slot needs its screen");

// The account form of each rich-text slot.
struct RichTextForm {
  // These slots have their own numbering from 0, apart from the plain text slots. There is no
  // holder flag, since the forms are used as they are.
  int first;
  int last;
  std::string_view path;
};
// The ranges hold 5, 5, 5, 3 and 5 slots, 23 in all. The compile-time check covers only the plain
// slots, so keep these contiguous and in order by hand.
constexpr RichTextForm kRichTextForms[] = {
    {0, 4, kRegister}, {5, 9, kNameChange}, {10, 14, kPasswordChange}, {15, 17, kDeletion}, {18, 22, kMailChange},
};

// Safe to repeat for a path that occurs in several entries: a holder is simply made inactive
// again.
engine::GameObject& Screen(SceneBuilder& b, std::string_view path, bool holder) {
  engine::GameObject& screen = b.At(path);
  return holder ? b.Inactive(screen) : screen;
}

// Labels show text only: a click goes through them to the control below.
template <class Label>
Label* Caption(SceneBuilder& b, const std::string& name, engine::GameObject& parent) {
  Label& label = b.Ui<Label>(name, parent);
  label.raycastTarget = false;
  return &label;
}

void BuildSlotLabels(SceneBuilder& b, DilSistemi& dil) {
  // One allocation for all the plain labels instead of repeated growth while they are appended.
  dil.TumTextler.reserve(kScreenSlotCount);
  for (const SlotScreen& screen : kSlotScreens) {
    engine::GameObject& parent = Screen(b, screen.path, screen.holder);
    // The label's name uses the slot number of the whole table, not a count within the screen, so
    // ranges that share a parent cannot clash. Slot 151 becomes Text151 under the chat and element
    // 151 of the list.
    for (int slot = screen.first; slot <= screen.last; ++slot) {
      dil.TumTextler.emplace_back(Caption<engine::Text>(b, "Text" + std::to_string(slot), parent));
    }
  }
  for (const RichTextForm& form : kRichTextForms) {
    // Taken straight from the path and not through Screen, so the form's active state is left
    // alone.
    engine::GameObject& parent = b.At(form.path);
    for (int slot = form.first; slot <= form.last; ++slot) {
      dil.TumTextlerMeshPro.emplace_back(Caption<engine::RichText>(b, "Label" + std::to_string(slot), parent));
    }
  }
}

// Item icons whose tooltips the language refresh titles and labels.
std::vector<engine::Ref<EquipmentItem>> Icons(SceneBuilder& b, std::string_view path, std::string_view name,
                                              int count) {
  // The parent is treated as a holder in every call, so the icons start under an inactive object.
  engine::GameObject& parent = Screen(b, path, true);
  std::vector<engine::Ref<EquipmentItem>> items;
  for (int k = 0; k < count; ++k) {
    // The name is a string_view, which has to become a string before the number can be joined to
    // it. Numbers start at 0, so 15 talents are Yetenek0 to Yetenek14.
    engine::Image& icon = b.Ui<engine::Image>(std::string(name) + std::to_string(k), parent);
    // The item sits on the icon's own object, and its place in the list equals the number in the
    // icon's name.
    items.emplace_back(&b.Add<EquipmentItem>(icon.gameObject()));
  }
  return items;
}

// The market arrays hold the bronze and the silver grade, the two titles
// the refresh writes; any further grade would keep one title in every
// language.
constexpr int kMarketGrades = 2;

// Each list is assigned afresh, and its order is the index by which an item is found. The two
// talent lists share one parent and are kept apart by their name prefixes alone, so a new list
// under a used path needs a prefix of its own.
void BuildTooltipItems(SceneBuilder& b, DilSistemi& dil) {
  dil.yeteneklerEquipmentItem = Icons(b, kTalents, "Yetenek", 15);
  dil.yeniYeteneklerEquipmentItem = Icons(b, kTalents, "YeniYetenek", 10);
  dil.marketToplarEquipmentItem = Icons(b, "OyunIciCanvas/Market/Toplar", "Top", kMarketGrades);
  dil.envanterOzelEquipmentItem = Icons(b, "OyunIciCanvas/Envanter/OzelToplar", "OzelTop", 17);
  dil.basarilarEquipmentItem = Icons(b, "OyunIciCanvas/Profil/Basarimlar", "Basarim", 16);
  dil.marketYelkenEquipmentItem = Icons(b, "OyunIciCanvas/Market/Yelkenler", "Yelken", kMarketGrades);
  dil.marketDirekEquipmentItem = Icons(b, "OyunIciCanvas/Market/Direkler", "Direk", kMarketGrades);
}

}  // namespace

void BuildScreenTexts(SceneBuilder& b, DilSistemi& dil) {
  BuildSlotLabels(b, dil);
  BuildTooltipItems(b, dil);
  // Kept in a local because the function returns its array by value: begin and end taken from two
  // separate calls would point into two different temporaries.
  const auto thresholds = WarPointThresholds();
  // Copies all 64 elements: element 0 is 0, and elements 1 to 63 are the rank thresholds 0 to 62.
  dil.savasPuanlari.assign(thresholds.begin(), thresholds.end());
}

}  // namespace game
