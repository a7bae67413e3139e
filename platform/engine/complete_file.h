// Writing a file that is either there whole or not there at all: the bytes go to
// a temporary name beside the target, are synced, and only then renamed into
// place, so a full disk or a kill never leaves a truncated file under the name.
//
// Only a regular file is ever replaced: a device, a FIFO, a socket or a folder
// under the name is refused and left as it was (a rename would put the file in
// place of the node). A symbolic link is followed, and the file it leads to is
// the one replaced, so the link stays a link.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The path a file name leads to through symbolic links (the name itself when it
// is no link); none when the links go round in a loop or cannot be read.
std::optional<std::string> link_target(const std::string& path);

// Empty on success; otherwise why the file could not be written (whatever stood
// under `path` is as it was, and no temporary file is left).
std::string write_complete_file(const std::string& path, std::string_view bytes);

}  // namespace engine
