#pragma once
// What the selection lists ask of the widgets and services of the folders above them. The menus'
// tab header and display switch implement the two widget interfaces; the progression layer's
// skill container the third; the download queue and the coin displays are provided through
// their ports (see ServicePort.h). Without a provider a download is refused (logged) and no coin
// display is refreshed.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/ServicePort.h"

namespace starcue {

class CharacterResource;
class ISkill;

// A list's tab: looks active while its list is open.
class ISelectionTab {
public:
    virtual ~ISelectionTab() = default;
    virtual void setActive(bool value) = 0;
};

// The group of objects shown for one list of the screen.
class IDisplayGroup {
public:
    virtual ~IDisplayGroup() = default;
    virtual void Show() = 0;
};

// Shows a character's skills, one row each; a row's tap calls back with its skill.
class ISkillContainer {
public:
    virtual ~ISkillContainer() = default;
    virtual void Show(const std::vector<const ISkill*>& skills, int flag, std::function<void(const ISkill*)> onClick) = 0;
    virtual void Clear() = 0;
};

// The download queue, for characters that are not on the device yet.
class ICharacterDownloads {
public:
    virtual ~ICharacterDownloads() = default;
    virtual void DownloadCharacter(CharacterResource* resource, std::function<void(CharacterResource*)> onSuccess,
                                   std::function<void(CharacterResource*)> onFailure) = 0;
    virtual bool IsDownloadingCharacter(const CharacterResource* resource) const = 0;

    static ICharacterDownloads* Current() { return ServicePort<ICharacterDownloads>::Get(); }
};

// The player's coin displays, refreshed after coins were spent.
class IPlayerCoinDisplay {
public:
    virtual ~IPlayerCoinDisplay() = default;
    virtual void UpdatePlayerCoin() = 0;

    static void Refresh() {
        if (IPlayerCoinDisplay* display = ServicePort<IPlayerCoinDisplay>::Get()) display->UpdatePlayerCoin();
    }
};

}  // namespace starcue
