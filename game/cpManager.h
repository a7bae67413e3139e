// The cross-promotion manager: once per run it downloads the picture and the link
// of every promoted game, one request at a time per routine, into entries that
// the promotion tiles share; on request it also fetches the two ad status texts
// and reads the application's version number. Only what a good answer brings is
// taken (a 2xx reply, a whole picture, a link the opener would open); otherwise
// the scene's value stays. The texts are logged only as short, escaped excerpts.
// It lives for the whole run; the first one created wins and later copies
// remove themselves.
#pragma once

#include <optional>
#include <set>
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
  // Stores what a finished download brought; false when it failed or brought a
  // link that may not be opened: then the entry keeps what it held, and one
  // line says why.
  bool take_picture(Links& entry, net::HttpReply& reply);
  bool take_link(Links& entry, const net::HttpReply& reply);

 private:
  // True when the reply brought content; otherwise its failure is reported.
  bool arrived(const char* what, const std::string& address, const net::HttpReply& reply);
  // True when the reply brought a status text, which is then logged.
  bool take_status(const char* what, const std::string& address, const net::HttpReply& reply);
  // One warning line per address: a tile shown again tries again, and says nothing new.
  void report_failure(const char* what, const std::string& address, const std::string& why);

  engine::Routine DownloadPictures();
  engine::Routine DownloadLinks();
  engine::Routine DownloadAdsStatus();
  engine::Routine DownloadBannerStatus();

  std::set<std::string> reported_addresses_;
};
