// The step controller of Level 2: three preparation steps in a fixed order (wash,
// towel, brush and dry), each tool reporting the next by writing CurrentButton and
// calling EnableButton(); then a free decorating phase in which every decorating
// button opens its tool's page of the bottom bar, the open tool marked and the
// first tool not opened yet ringed. Six first uses of decorating tools make the
// Done button available, and Done runs the finishing show.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "game/StepController.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine.h"
#include "platform/fx/particle_system.h"

class LeftMenuLevel2 : public level_kit::StepController {
 public:

  std::vector<engine::ObjectRef> Cases;     // by pouch; child 0 from step 0 on, child 1 from step 2 on
  std::vector<engine::ObjectRef> Tools;     // the tools of steps 0 to 2: washer, towel, brush
  std::vector<engine::ObjectRef> Buttons;   // by step or tool; child 0 the marker, child 1 the pulsing highlight
  engine::ObjectRef BottomMenu;             // carries BotomBarLevel2 and tweens
  engine::ObjectRef DoneButton;             // image, button, tweens; starts switched off
  std::vector<engine::Ref<fx::ParticleSystem>> WinParticles;
  engine::ObjectRef Capture;
  engine::ObjectRef Back;                   // plays "Back" at the finish
  engine::ObjectRef Case;                   // plays "Done" at the finish
  engine::ObjectRef Next;
  engine::ObjectRef StepChoice;             // shown while a cleaning step's button waits for its tap
  engine::ObjectRef ToolChoice;             // shown while the decorating tools are there to choose from
  std::vector<engine::ObjectRef> WorkingTools;  // the decorating tools closed on a switch; each has tweens
  std::int32_t CurrentButton = 0;           // the due preparation step, then the last pressed button
  engine::ObjectRef PreviousObject;         // the pouch's first child, once step 2 has begun
  bool check = true;                        // decorating buttons accepted; false while a switch runs
  bool Check = false;                       // a decorating tool has been opened: switches close the bar first
  std::int32_t previous = 0;                // the decorating button accepted last

  void on_created() override;
  void on_started() override;
  void on_frame() override;

  void report_step(std::int32_t step) override;
  void EnableButton();
  void DisableButton();
  void EnableWorkingButtons();
  void ButtonClick(int i);
  engine::Routine Click(int i);
  void DisableTools(bool val);
  void EnableDone();
  void DoneClick();
  engine::Routine Done();
  void ShowAds();

 private:
  void open_preparation_step(int i);
  void highlight_next_tool();
  void put_preparation_away();
  void hide_previous_object();
  engine::GameObject& pouch() const;
  engine::GameObject& button(int i) const;

  bool finishing_ = false;  // Done has been pressed: the show runs once
  std::set<int> opened_;    // the decorating buttons pressed and accepted so far
};
