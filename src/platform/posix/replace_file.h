// What tests can do with the replacing of a file beyond the platform interface: stand between
// a write's temporary file and its rename, as another game saving the same slot at that very
// moment would.
#pragma once

namespace platform {

// Called once, then cleared, by the next Write_through_temporary after its temporary file is
// complete and before it is renamed into place; null for none.
extern void (*replace_pause_for_tests)();

}  // namespace platform
