#include "platform/web/album_downloads.h"

#include <emscripten.h>

namespace web {

namespace {

// A click on a link to the bytes that asks for them to be downloaded. The
// address is let go a while later: the browser reads it after the click
// returns. Zero when the page cannot make the link.
EM_JS(int, start_download, (const char* name, const char* bytes, int size), {
  try {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: "image/png"});
    const address = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = address;
    link.download = UTF8ToString(name);
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(address), 60000);
    return 1;
  } catch (error) {
    return 0;
  }
});

}  // namespace

engine::SavedCopy download_picture(const std::string& name, std::string_view png) {
  if (!start_download(name.c_str(), png.data(), static_cast<int>(png.size())))
    return {"", "the browser cannot download the picture"};
  return {"your downloads as " + name, ""};
}

}  // namespace web
