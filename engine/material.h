#pragma once
// A material's shader parameters, as named values, e.g. the centre a fog
// shader draws around. Renderers and effects share a material by holding the
// same shared_ptr, as they share one asset.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/maths.h"

namespace engine {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

class Material {
 public:
  explicit Material(std::string name = "") : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // A parameter never set reads as zero (a colour as transparent black).
  void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
  float GetFloat(std::string_view property) const { return Get(floats_, property); }
  void SetColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }
  Color GetColor(std::string_view property) const { return Get(colors_, property, Color{0, 0, 0, 0}); }
  void SetVector(std::string_view property, Vector4 value) { vectors_[std::string(property)] = value; }
  Vector4 GetVector(std::string_view property) const { return Get(vectors_, property); }
  bool HasProperty(std::string_view property) const {
    return floats_.contains(property) || colors_.contains(property) || vectors_.contains(property);
  }

 private:
  template <class T>
  static T Get(const std::map<std::string, T, std::less<>>& values, std::string_view property, T none = T{}) {
    auto it = values.find(property);
    return it == values.end() ? none : it->second;
  }

  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
