#pragma once
// Makes the foundation's components known by name to prefab and scene files. Once, at start-up.

namespace starcue {

void RegisterFoundationComponents();

}  // namespace starcue
