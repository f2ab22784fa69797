/*
 * Fetches a JSON answer on a routine and reduces it to an upper-case two-letter code. A refused
 * address, a failed request and an unusable answer all leave the code empty, so the callback
 * reports them alike.
 */
#include "online/GeoCountry.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "foundation/HttpRequestSender.h"
#include "foundation/RequestResult.h"
#include "foundation/RoutineRunner.h"

namespace starcue {

GeoCountry& GeoCountry::Instance() {
    static GeoCountry lookup;  // holds nothing of its own
    return lookup;
}

void GeoCountry::GetCurrentGeoCountry(std::function<void(bool, std::string)> callback) {
    RoutineRunner::Run(GetCurrentGeoCountryRoutine(std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that made it.
engine::Routine GeoCountry::GetCurrentGeoCountryRoutine(std::function<void(bool, std::string)> callback) {
    std::string code;
    if (HttpRequestSender::IsSecureAddress(serviceUrl)) {
        HttpRequestSender sender;
        engine::Routine get = sender.Get(serviceUrl, {{"Accept", "application/json"}});
        while (get.MoveNext()) {
            // Read the response before the next line, which moves the current value out of the
            // inner routine.
            if (const auto* response = get.Current().As<HttpResponseResult>()) code = CountryCodeOf(response->Text());
            co_yield get.TakeCurrent();
        }
    } else {
        engine::Log::Warning("country look-up: the address is not https");
    }
    if (callback) callback(!code.empty(), code);
}

std::string GeoCountry::CountryCodeOf(const std::string& json) {
    const engine::JsonNode answer = engine::JsonNode::Parse(json);
    for (const char* key : {"countryCode", "country_code", "country"}) {
        std::string code = answer[key].AsString();
        // A value of the wrong shape does not end the search: with countryCode "DEU" and country
        // "de", the first is passed over and the result is "DE".
        if (code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
            std::isalpha(static_cast<unsigned char>(code[1]))) {
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return code;
        }
    }
    return "";
}

}  // namespace starcue
