// A URL opener for tests: writes down what it was asked to open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/url_opener.h"

namespace testing_support {

class RecordingUrlOpener : public net::UrlOpener {
 public:
  explicit RecordingUrlOpener(std::vector<std::string>& opened) : opened_(opened) {}
  bool open(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string>& opened_;
};

}  // namespace testing_support
