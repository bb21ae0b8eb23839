// Every synchronised field of the program against one table: each networked
// class is built, and its fields must be the table's, in the table's order,
// each at the bit of its place and with the table's wire type. The server
// writes fields in this order and sets these bits, so any drift here is a
// client that misreads every full state and delta of that class.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "events/chests.h"
#include "net/network_writer.h"
#include "net/sync_var.h"
#include "npc/fleet_towers.h"
#include "npc/npc_classes.h"
#include "sailing/damage_texts.h"

namespace game {
namespace {

// The value types that a synchronised field can have in the table; HasWire ties each to one C++
// type.
enum class Wire { Bool, Byte, Int, Float, String, Vector3 };

// The name only labels a failure message. What is checked is the field's place in the list, its
// bit and its type. A null var means that the built class does not have the field.
struct Field {
  std::string_view name;
  Wire wire;
  const net::SyncVarBase* var;
};

// A field is held by its base pointer, which hides the value type, so the cast asks for the exact
// SyncVar instance. A Byte field declared as int32_t fails here even if its value would fit in a
// byte.
bool HasWire(const net::SyncVarBase& var, Wire wire) {
  switch (wire) {
    case Wire::Bool: return dynamic_cast<const net::SyncVar<bool>*>(&var) != nullptr;
    case Wire::Byte: return dynamic_cast<const net::SyncVar<uint8_t>*>(&var) != nullptr;
    case Wire::Int: return dynamic_cast<const net::SyncVar<int32_t>*>(&var) != nullptr;
    case Wire::Float: return dynamic_cast<const net::SyncVar<float>*>(&var) != nullptr;
    case Wire::String: return dynamic_cast<const net::SyncVar<std::string>*>(&var) != nullptr;
    case Wire::Vector3: return dynamic_cast<const net::SyncVar<engine::Vector3>*>(&var) != nullptr;
  }
  // Reached only by a value outside the enum, as each named one returns above.
  return false;
}

// Copies the written bytes into a vector, so that two writers can be compared and printed by the
// test macros.
std::vector<uint8_t> Bytes(const net::NetworkWriter& writer) { return {writer.Data().begin(), writer.Data().end()}; }

template <class T>
const net::SyncVarBase* Opt(const std::optional<net::SyncVar<T>>& var) {
  // Some NPC fields are optional, as not each class carries them. An absent one becomes null,
  // which the test reports by the field's name instead of reading an empty optional.
  return var ? &*var : nullptr;
}

// One networked class: its name, and its fields as built, in table order.
struct ClassRow {
  std::string_view name;
  // Adds the component to a new object in the given scene, hands it back through the second
  // argument and returns its fields. The pointers lead into that component, so they are good only
  // while the scene keeps it.
  std::function<std::vector<Field>(engine::Scene&, const net::NetworkBehaviour*&)> build;
};

// Wraps a typed pick function so that rows of different classes fit into one table. The name
// serves as both the object's name and the expected wire class, and must outlive the row, as a
// string literal does.
template <class T, class Pick>
ClassRow Row(std::string_view name, Pick pick) {
  return {name, [name, pick](engine::Scene& scene, const net::NetworkBehaviour*& made) {
            T& object = *scene.CreateObject(std::string(name))->template AddComponent<T>();
            made = &object;
            return pick(object);
          }};
}


using enum Wire;

// The NPCs' shared fields: health, its maximum, then each class's own.
template <class T>
std::vector<Field> Npc(const T& c, std::vector<Field> own) {
  // These two take bits 0 and 1, so a class's own fields start at bit 2.
  std::vector<Field> fields{{"Can", Int, &c.Can}, {"maxCan", Int, &c.maxCan}};
  fields.insert(fields.end(), own.begin(), own.end());
  return fields;
}
template <class T>
Field NpcId(const T& c) { return {"npcid", Int, Opt(c.npcid)}; }
template <class T>
Field Destination(const T& c) { return {"gidileceksonkonum", Vector3, Opt(c.gidileceksonkonum)}; }
// The bosses' member is called syncGidilecekkonum, while the table lists the field without the
// prefix.
template <class T>
Field BossDestination(const T& c) { return {"gidilecekkonum", Vector3, Opt(c.syncGidilecekkonum)}; }
template <class T>
Field CombatFlag(const T& c) { return {"savasdurumukontrolsayacbaslatildi", Bool, Opt(c.savasdurumukontrolsayacbaslatildi)}; }

// A sailing NPC: its id where it has one, the destination (the ships' or
// the bosses' field), and the combat flag where it has one.
template <class T>
ClassRow Sailing(std::string_view name, bool withNpcId, Field (*destination)(const T&), bool withCombatFlag) {
  // The order of the pushes is the order on the wire. With all three, the id gets bit 2, the
  // destination 3 and the combat flag 4; without an id, the destination moves up to bit 2 and the
  // flag to 3.
  return Row<T>(name, [withNpcId, destination, withCombatFlag](const T& c) {
    std::vector<Field> own;
    if (withNpcId) own.push_back(NpcId(c));
    own.push_back(destination(c));
    if (withCombatFlag) own.push_back(CombatFlag(c));
    return Npc(c, own);
  });
}
template <class T>
ClassRow ShipNpc(std::string_view name, bool withNpcId, bool withCombatFlag) {
  return Sailing<T>(name, withNpcId, &Destination<T>, withCombatFlag);
}
template <class T>
ClassRow Boss(std::string_view name, bool withNpcId, bool withCombatFlag) {
  return Sailing<T>(name, withNpcId, &BossDestination<T>, withCombatFlag);
}
template <class T>
ClassRow Creature(std::string_view name, bool withNpcId) {
  // Creatures have no destination or combat flag in the table, so they have two fields, or three
  // with an id.
  return Row<T>(name, [withNpcId](const T& c) {
    return withNpcId ? Npc(c, {NpcId(c)}) : Npc(c, {});
  });
}

// Lists the expected fields of each class. A field that is added, removed or moved in a class
// needs the same change here, and a changed count also needs new totals in the last test.
const std::vector<ClassRow>& Table() {
  // Built once and shared by both tests. The rows hold builders and no objects, so each test makes
  // its components in its own scene.
  static const std::vector<ClassRow> rows{
      Row<Player>("Player",
                  [](const Player& p) {
                    return std::vector<Field>{
                        {"hangitakim", Bool, &p.hangitakim},
                        {"gemiOlmeDurumu", Byte, &p.gemiOlmeDurumu},
                        {"hangiGemi", Byte, &p.hangiGemi},
                        {"oyuncununklanid", Int, &p.oyuncununklanid},
                        {"oyuncununid", Int, &p.oyuncununid},
                        {"MaksCan", Int, &p.MaksCan},
                        {"klantagi", String, &p.klantagi},
                        {"rutbe", String, &p.rutbe},
                        {"savasrutbe", String, &p.savasrutbe},
                        {"hiz", Float, &p.hiz},
                        {"Can", Int, &p.Can},
                        {"harita", Byte, &p.harita},
                        {"oyuncuadi", String, &p.oyuncuadi},
                        {"gidileceksonkonum", Vector3, &p.gidileceksonkonum},
                        {"hiztasiaktif", Bool, &p.hiztasiaktif},
                        {"oyuncuGemiDokunulmaz", Bool, &p.oyuncuGemiDokunulmaz},
                        {"gemiOzelBirSeyYapti", Int, &p.gemiOzelBirSeyYapti},
                        {"oyuncununkemikguvertesi", Int, &p.oyuncununkemikguvertesi},
                        {"gemibotkullaniyor", Bool, &p.gemibotkullaniyor},
                    };
                  }),
      Row<DamageTextSayilar>("DamageTextSayilar",
                             [](const DamageTextSayilar& d) {
                               return std::vector<Field>{{"hasartext", String, &d.hasartext}};
                             }),
      Row<SandikKontrol>("SandikKontrol",
                         [](const SandikKontrol& s) {
                           return std::vector<Field>{{"sandikID", Int, &s.sandikID}};
                         }),
      ShipNpc<BotKontrol>("BotKontrol", true, true),
      ShipNpc<AnahtarParcaBotKontrol>("AnahtarParcaBotKontrol", false, true),
      ShipNpc<DragonKontrol>("DragonKontrol", false, true),
      ShipNpc<BonusMapNpc>("BonusMapNpc", true, false),
      ShipNpc<EventBotKontrol>("EventBotKontrol", false, true),
      ShipNpc<XmasEventNpcKontrol>("XmasEventNpcKontrol", false, true),
      ShipNpc<RaidMapBotKontrol>("RaidMapBotKontrol", false, true),
      Creature<YaratikKontrol>("YaratikKontrol", true),
      Creature<EtkinlikYaratikKontrol>("EtkinlikYaratikKontrol", false),
      Creature<PastaControl>("PastaControl", false),
      Boss<AdmiralController>("AdmiralController", true, true),
      Boss<DragonAdmiralController>("DragonAdmiralController", false, true),
      Boss<EventAdmiralKontrol>("EventAdmiralKontrol", false, true),
      Boss<OzelEventAdmiralKontrol>("OzelEventAdmiralKontrol", false, true),
      Boss<XmasOzelEventAdmiralKontrol>("XmasOzelEventAdmiralKontrol", false, true),
      Boss<RaidAdmiralKontrol>("RaidAdmiralKontrol", false, true),
      Boss<SkullAdmiralKontrol>("SkullAdmiralKontrol", false, false),
      Boss<XmasEventAdmiralKontrol>("XmasEventAdmiralKontrol", true, true),
      Creature<BaronKontrol>("BaronKontrol", false),
      Row<FiloKuleSaldiri>("FiloKuleSaldiri",
                           [](const FiloKuleSaldiri& t) {
                             return std::vector<Field>{{"Can", Int, &t.Can}, {"MaksCan", Int, &t.MaksCan}};
                           }),
      Row<SkullFiloKuleSaldiri>("SkullFiloKuleSaldiri", [](const SkullFiloKuleSaldiri&) { return std::vector<Field>{}; }),
  };
  return rows;
}

TEST(SynchronisedFields, EachClassHasTheTablesFieldsInOrderAtTheirBitsWithTheirWireTypes) {
  // The scene is never stepped, so the fields are compared as they stand right after the component
  // is added.
  engine::ManualClock clock;
  engine::Scene scene{clock};
  for (const ClassRow& row : Table()) {
    SCOPED_TRACE(std::string(row.name));
    const net::NetworkBehaviour* made = nullptr;
    // An empty list is valid: for the tower without fields the loop does nothing, and its full
    // state must then be empty too.
    const std::vector<Field> fields = row.build(scene, made);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->WireClass(), row.name);
    net::NetworkWriter expected;
    for (size_t i = 0; i < fields.size(); ++i) {
      SCOPED_TRACE(std::string(fields[i].name));
      // An assertion rather than an expectation, because the checks below dereference the pointer.
      ASSERT_NE(fields[i].var, nullptr) << "the class lacks this field";
      // The bytes alone could not show a swap of two fields with the same type and value, such as
      // two healths that are both 0; the bit does.
      EXPECT_EQ(fields[i].var->bit(), static_cast<int>(i));
      EXPECT_TRUE(HasWire(*fields[i].var, fields[i].wire));
      // Writes the live value in the table's order, which builds up what the full state has to be.
      fields[i].var->Write(expected);
    }
    // The full state is exactly these values in this order: no field more.
    net::NetworkWriter full;
    made->WriteFullState(full);
    // Catches what the loop cannot see: a field the class has but the table lacks makes the full
    // state longer.
    EXPECT_EQ(Bytes(full), Bytes(expected));
  }
}

// The team tower carries none, so it is not among the 23.
TEST(SynchronisedFields, TheProgramHas94FieldsIn23Classes) {
  engine::ManualClock clock;
  engine::Scene scene{clock};
  size_t fields = 0, classes = 0;
  for (const ClassRow& row : Table()) {
    // Required by the builder, but not used here, since only the number of fields counts.
    const net::NetworkBehaviour* made = nullptr;
    const size_t count = row.build(scene, made).size();
    fields += count;
    // A row without fields adds no class, so 24 rows give 23.
    classes += count > 0 ? 1 : 0;
  }
  EXPECT_EQ(classes, 23u);
  // The player has 19 fields, the damage text and the chest 1 each, the seven ship NPCs 29, the
  // eight bosses 33, the four creatures 9 and the fleet tower 2, which makes 94.
  EXPECT_EQ(fields, 94u);
}

}  // namespace
}  // namespace game
