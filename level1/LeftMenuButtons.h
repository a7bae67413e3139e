// The step controller of Level 1: the left menu holds seven step buttons and the
// Done button, and exactly one of them is clickable, the one of the step that is
// due. A click brings that step's tool and work panel on screen; each tool decides
// by itself when it is done and reports the next step by writing CurrentButton and
// calling EnableButton(). After the last step Done runs the finishing show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/RotatingCue.h"
#include "game/StepController.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine.h"
#include "platform/fx/particle_system.h"

class LeftMenuButtons : public level_kit::StepController {
 public:

  std::vector<engine::ObjectRef> Cases;    // by pouch shape; children 0 to 4 are the step panels
  std::vector<engine::ObjectRef> Tools;    // by step 0 to 6
  std::vector<engine::ObjectRef> Buttons;  // by step; child 0 the in-progress marker, child 1 the hint
  engine::ObjectRef Fabric;                // the cutting area of step 4
  engine::ObjectRef DoneButton;
  std::vector<engine::Ref<fx::ParticleSystem>> Particles;  // the first bursts when a button comes due
  std::vector<engine::Ref<fx::ParticleSystem>> WinParticles;
  engine::ObjectRef Next;
  engine::ObjectRef Case;
  engine::ObjectRef Capture;
  engine::ObjectRef Back;
  engine::ObjectRef ToolChoice;            // shown while a step button waits for its tap
  std::int32_t CurrentButton = 0;          // the step that is due; above 6 the Done button
  engine::ObjectRef PreviousObject;        // the panel a click hides after showing the new one
  std::optional<std::string> CheckEnable;  // the last step button that is hidden in the scene

  void on_created() override;
  void on_started() override;

  void report_step(std::int32_t step) override;
  void EnableButton();
  void DisableButton();
  void CheckDisableButtons();
  void ButtonClick();
  engine::Routine Done();
  void ShowAds();

 private:
  void play_click_cues();
  void open_step_tool();
  void show_step_panel();
  void open_glue_pass();
  engine::GameObject& panel(std::size_t n) const;

  RotatingCue j;  // the cue each click plays first: 1, 2, 3, 4, 0, 1, ...
};
