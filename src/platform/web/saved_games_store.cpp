// The browser's saved games: a slot written into the page's save folder counts as saved only
// once the page has it in IndexedDB.
#include <emscripten.h>

#include <string>

#include "platform/platform.h"
#include "platform/web/web_machine.h"

namespace platform {
namespace {

// Hardened: the runtime's own sync of the folder (behind fsync) loses a failed write's error
// and waits forever on a transaction that aborts (a full quota): the page stores the folder
// itself, with a deadline, and says whether it did.
EM_ASYNC_JS(bool, Page_stored_saves, (), { return await Module.glomwickPage.storeSaves(); });

bool Stored_in_browser(const std::string&) { return Page_stored_saves(); }

}  // namespace

namespace web {

void Keep_saves_in_browser_storage() { store_replaced_file = Stored_in_browser; }

}  // namespace web
}  // namespace platform
