// A cross-promotion tile: shows its entry's picture once it is there and opens the
// entry's link when tapped. Each time the tile is shown it reuses what the entry
// already holds and downloads only what is missing, one request at a time.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/raw_image.h"

class LoadCp : public engine::Component {
 public:
  int CpID = 0;                          // the tile's entry in cpManager._links
  engine::Ref<ui::RawImage> YourRawImage;  // on the tile's button, with the overlay as first child

  // Shown again after its panel closed mid-download, the tile starts over what was cut off.
  void on_enabled() override;
  // Button action: opens the entry's link (only an http or https one, once it has arrived).
  void OpenLink();

 private:
  void show_picture();
  engine::Routine DownloadPicture();
  engine::Routine DownloadLink();
};
