// Where the objects a player reaches for stand in the scenes' hierarchy: the
// menus' panels and tiles, the levels' step buttons, tools, work areas and shows.
// The built-in players and the tests find them by these paths, written here once.
#pragma once

#include <string>

namespace scene_paths {

// The main menu.
inline constexpr const char* kStartPanel = "Canvas/StartPanel";
inline constexpr const char* kPlay = "Canvas/StartPanel/Play";
inline constexpr const char* kPouchPanel = "Canvas/PouchPanel";
inline constexpr const char* kDesignPanel = "Canvas/DesignPanel";
inline constexpr const char* kPromotionPanel = "Canvas/PromotionPanel";
inline constexpr const char* kQuitQuestion = "Canvas/QuitQuestion";
inline std::string pouch_tile(int pouch) { return std::string(kPouchPanel) + "/Pouch" + std::to_string(pouch); }
inline std::string design_tile(int design) { return std::string(kDesignPanel) + "/Design" + std::to_string(design); }

// Both levels.
inline constexpr const char* kLeftMenu = "Canvas/Menu/LeftMenu";
inline constexpr const char* kStepButtons = "Canvas/Menu/LeftMenu/Panel/Buttons";
inline constexpr const char* kBottomBar = "Canvas/Menu/BottomBar";
inline constexpr const char* kTools = "Canvas/Tools";
inline constexpr const char* kLeaveQuestion = "Canvas/LeaveQuestion";
inline constexpr const char* kLockedCard = "Canvas/LockedCard";
inline constexpr const char* kCapture = "Canvas/Show/Capture";
inline constexpr const char* kLevel1Next = "Canvas/Show/Level1";
inline constexpr const char* kLevel2Next = "Canvas/Show/Level2";
inline std::string step_button(const std::string& name) { return std::string(kStepButtons) + "/" + name; }
inline std::string tool(const std::string& name) { return std::string(kTools) + "/" + name; }
inline std::string bottom_bar(const std::string& part) { return std::string(kBottomBar) + "/" + part; }
inline std::string answer(const char* question, bool yes) {
  return std::string(question) + (yes ? "/Card/Yes" : "/Card/No");
}
// The chosen pouch's work area, or a part of it.
inline std::string work_area(int pouch, const std::string& part = {}) {
  return "Canvas/Workbench/Case" + std::to_string(pouch) + (part.empty() ? "" : "/" + part);
}

}  // namespace scene_paths
