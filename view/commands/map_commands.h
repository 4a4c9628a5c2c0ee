// The Map menu's built-in maps: what the command of each does.
#pragma once

class CChildView;
struct BuiltinMap;

namespace map_commands {
// The map becomes the selected one; a slow rebuild is queued behind its notice the first time.
void RunMapCommand(CChildView& view, const BuiltinMap& map);
}  // namespace map_commands
