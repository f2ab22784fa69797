#pragma once
// Makes the downloadable-content components known to prefab and scene files by their type
// names, and provides the stage delivery and the bundle downloader to the folders below
// content/ (see ServicePort.h).

namespace starcue {

void RegisterContentComponents();

}  // namespace starcue
