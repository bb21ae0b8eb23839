#pragma once
// The admin box: one typed line that names an admin action in one of three
// forms, or nothing.
#include <string>
#include <string_view>
#include <variant>

namespace game {

struct AdminCode {  // "42"
  int gelenKod;
  friend bool operator==(const AdminCode&, const AdminCode&) = default;
};
struct AdminPlayerOperation {  // "id,operation,amount"
  int gelenOyuncuID;
  int gelenIslem;
  int gelenMiktar;
  friend bool operator==(const AdminPlayerOperation&, const AdminPlayerOperation&) = default;
};
struct AdminTextOperation {  // "operation?#text", or "894?#text"
  int gelenIslem;
  std::string deger;
  friend bool operator==(const AdminTextOperation&, const AdminTextOperation&) = default;
};
using AdminBoxAction = std::variant<std::monostate, AdminCode, AdminPlayerOperation, AdminTextOperation>;

// Which request the box text asks for; monostate when it fits no form.
AdminBoxAction ParseAdminBox(std::string_view text);

}  // namespace game
