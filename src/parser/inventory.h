// The inventory: what the hero carries, listed in two columns in a message box (F6).
#pragma once

// Shows the carried objects' canonical names in a box that waits for a key.
void Show_inventory();
