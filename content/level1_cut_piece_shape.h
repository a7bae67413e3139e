// The fabric piece of the cutting step is a plain square swatch until it is cut:
// once its picture comes back after lying on the mat, it is the cut piece, and it
// is shown in the pouch's outline (its scratch surface holds that outline).
#pragma once

#include "platform/engine/component.h"

namespace content {

class CutPieceShape : public engine::Component {
 public:
  void on_frame() override;

 private:
  bool laid_on_mat_ = false;  // the piece's picture has been switched off: it lies on the mat
};

}  // namespace content
