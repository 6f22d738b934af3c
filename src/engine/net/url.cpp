/*
 * Escapes and joins form fields, and takes addresses apart with libcurl's URL parser.
 */
#include "engine/net/url.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace ludo {

std::string UrlEscape(std::string_view text) {
    constexpr std::string_view reserved = "!\"#$%&'+,/:;<=>?@[\\]^`{|}";
    std::string escaped;
    for (const char character : text) {
        // Unsigned, so that bytes from 0x80 up format as two digits: "é" in UTF-8 becomes
        // "%c3%a9", and "a b&c" becomes "a+b%26c".
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' || byte > '~' || reserved.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character == ' ' ? '+' : character;
        }
    }
    return escaped;
}

std::string EncodeForm(const Form& form) {
    std::string text;
    for (const FormField& field : form) {
        // A field adds at least its "=", so the text is empty only before the first one.
        if (!text.empty()) text += '&';
        text += UrlEscape(field.name) + '=' + UrlEscape(field.value);
    }
    return text;
}

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The flag accepts schemes that the linked libcurl cannot itself transfer, which can include
    // ws and wss.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto part = [&](CURLUPart which) {
        char* found = nullptr;
        // A part that the address lacks leaves `found` null and comes back as an empty text.
        curl_url_get(parsed.get(), which, &found, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owned(found, curl_free);
        return std::string(found ? found : "");
    };

    Url url{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT), part(CURLUPART_PATH)};
    if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
    if (const std::string query = part(CURLUPART_QUERY); !query.empty()) url.target += '?' + query;
    return url;
}

bool Url::IsLoopback() const {
    // Requiring digits and dots alone keeps a name such as "127.example.com" from passing as
    // loopback.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "::1" || (numeric && host.starts_with("127."));
}

}  // namespace ludo
