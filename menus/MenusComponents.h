#pragma once
// Makes the menus subsystem's components known to prefab and scene files by their type names,
// and provides the screen services that lower folders reach through their ports.

namespace starcue {

// Registers the components, then RegisterMenusServices().
void RegisterMenusComponents();
// Toasts, texts, the common popup, the loading screen and the fading overlay for the ports of
// foundation/ScreenServices.h and foundation/LoadingOverlay.h.
void RegisterMenusServices();

}  // namespace starcue
