// A behaviour for the contact tests that writes every contact and pointer-over
// call it hears into a shared journal as "frame label event other".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace physics_testing {

struct ContactJournal : engine::Component {
  ContactJournal(std::vector<std::string>* lines_, std::string label_) : lines(lines_), label(std::move(label_)) {}

  std::vector<std::string>* lines;
  std::string label;
  // Runs after each journal line, for tests that act inside a hook.
  std::function<void(ContactJournal&, const std::string& event)> then;
  engine::Contact last_contact;

  void on_contact_begin(const engine::Contact& c) override { note("begin", c); }
  void on_contact_stay(const engine::Contact& c) override { note("stay", c); }
  void on_contact_end(const engine::Contact& c) override { note("end", c); }
  void on_hover_begin() override { note("hover-begin", {}); }
  void on_hover_end() override { note("hover-end", {}); }

 private:
  void note(const std::string& event, const engine::Contact& c) {
    last_contact = c;
    std::string line = std::to_string(world().time().frame) + " " + label + " " + event;
    if (event.rfind("hover", 0) != 0) line += " " + (c.other ? c.other->name() : std::string("(gone)"));
    lines->push_back(line);
    if (then) then(*this, event);
  }
};

}  // namespace physics_testing
