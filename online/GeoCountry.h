#pragma once
// The device's country, asked of an IP-geolocation service that answers a JSON object with the
// two-letter code under "countryCode", "country_code" or "country". Only an https address (or
// http to this machine, for tests) is asked. Folders below online/ reach it as their
// ICountryLookup.
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/OnlineServices.h"

namespace starcue {

class GeoCountry final : public ICountryLookup {
public:
    static GeoCountry& Instance();
    static inline std::string serviceUrl = "https://geo.corvanelab.example/json";

    // Runs on its own routine host; `callback(ok, code)` once it ended. A code that is not two
    // letters counts as a failure.
    void GetCurrentGeoCountry(std::function<void(bool, std::string)> callback) override;
    static engine::Routine GetCurrentGeoCountryRoutine(std::function<void(bool, std::string)> callback);
    // The code of a service answer; "" when it holds none.
    static std::string CountryCodeOf(const std::string& json);
};

}  // namespace starcue
