#pragma once
// Start-up of the online services.

namespace starcue {

// Makes the online components known by name to prefab and scene files, and provides what the
// folders below reach through their ports: adverts (AdsManager), remote integers (RemoteConfig)
// and the web hub's file downloader. Once per process, before the first scene loads.
void RegisterOnlineComponents();

// Creates the process-wide managers in the running world unless they exist: remote
// configuration (which applies the stored values at once) and the web hub. Call after
// Engine::Init and after any replacement of the analytics service.
void StartOnlineServices();

}  // namespace starcue
