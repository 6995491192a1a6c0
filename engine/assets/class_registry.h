// ClassRegistry: makes objects by full name ("cookie.level3", "TranslateClass"). Packages register
// their classes once at start-up (an explicit registerClasses(ClassRegistry&) per package; no
// static initialisers, which static libraries would drop).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/display/display_object.h"
#include "engine/log/log.h"

namespace engine::assets {

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<void>()>;

  /// Registers T under `name`, made by its constructor without arguments. A later registration of
  /// the same name replaces the earlier one.
  template <class T>
  void add(std::string name) {
    addFactory(
        std::move(name), typeid(T),
        [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }, baseCaster<T>());
  }
  /// Registers a factory returning T.
  template <class T>
  void add(std::string name, std::function<std::shared_ptr<T>()> make) {
    addFactory(
        std::move(name), typeid(T),
        [make = std::move(make)] { return std::static_pointer_cast<void>(make()); },
        baseCaster<T>());
  }

  bool contains(std::string_view name) const { return entries_.count(std::string(name)) > 0; }

  /// Makes an instance of `name` as a T (T must be the registered class or, for display objects,
  /// any base the registered class derives from). nullptr and a debug line when the name is
  /// unknown or of another type.
  template <class T>
  std::shared_ptr<T> create(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    if (it == entries_.end()) {
      engine::log::debug("[Registry] unknown class " + std::string(name));
      return nullptr;
    }
    if (it->second.type == std::type_index(typeid(T)))
      return std::static_pointer_cast<T>(it->second.make());
    if constexpr (std::is_polymorphic_v<T>) {
      if (it->second.toBase) {
        // Registered polymorphic classes convert through their display-object base.
        auto base = it->second.toBase(it->second.make());
        if (auto typed = std::dynamic_pointer_cast<T>(base)) return typed;
      }
    }
    engine::log::debug("[Registry] class " + std::string(name) + " is not of the asked type");
    return nullptr;
  }

 private:
  using ToBase = std::function<std::shared_ptr<display::DisplayObject>(std::shared_ptr<void>)>;
  template <class T>
  static ToBase baseCaster() {
    if constexpr (std::is_base_of_v<display::DisplayObject, T>) {
      return [](std::shared_ptr<void> p) {
        return std::static_pointer_cast<display::DisplayObject>(std::static_pointer_cast<T>(p));
      };
    } else {
      return {};
    }
  }
  struct Entry {
    std::type_index type;
    Factory make;
    ToBase toBase;
  };
  void addFactory(std::string name, std::type_index type, Factory make, ToBase toBase);
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::assets
