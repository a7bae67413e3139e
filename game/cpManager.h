// The cross-promotion manager: once per run it downloads the picture and the link
// of every promoted game, one request at a time per routine, into entries that
// the promotion tiles share; on request it also fetches the two ad status texts
// and reads the application's version number. It lives for the whole run; the
// first one created wins and later copies remove themselves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/ui/sprite.h"

namespace net {
struct HttpReply;
}

class cpManager : public engine::Component {
 public:
  // A promoted game, in display order; tiles refer to it by position.
  struct Links {
    std::string name;  // a label for people reading the scene
    std::string TextUrl;
    std::string ImageUrl;
    std::optional<std::string> Link;  // no value until downloaded (an empty text is a value)
    ui::Texture CpTexture;            // empty until downloaded
  };


  std::vector<Links> _links;
  bool isAdBackendCall = false;
  std::string AdsStatusLink;
  std::string getAdsStatus;
  std::string bannerAdLink;
  std::string getBannerStatus;
  float AdsVersionID = 0;
  float versionID = 0;

  void on_created() override;
  void on_started() override;

  // The entry at `id`; an id outside _links is a scene error and throws.
  Links& entry(int id);
  // Stores what a finished download brought; false when it failed (nothing stored).
  static bool take_picture(Links& entry, net::HttpReply& reply);
  bool take_link(Links& entry, const net::HttpReply& reply);

 private:
  engine::Routine DownloadPictures();
  engine::Routine DownloadLinks();
  engine::Routine DownloadAdsStatus();
  engine::Routine DownloadBannerStatus();
};
