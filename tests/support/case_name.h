// Names for the cases of a table-driven test: the case's own `name` with every
// character that a test name cannot hold turned into '_'.
#pragma once

#include <cctype>
#include <string>

namespace testing_support {

struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string name = info.param.name;
    for (char& ch : name)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
  }
};

}  // namespace testing_support
