#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/net/url.h"

namespace ludo {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// The one file of a multipart post.
struct FilePart {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

/// A GET; with `form` (even an empty one) a URL-encoded post; with `file` a multipart post of it and the form.
struct HttpRequest {
    /// Only http and https. Certificates are verified against the system's authorities, or those in $SSL_CERT_FILE.
    std::string url;
    std::vector<HttpHeader> headers;
    std::optional<Form> form;
    std::optional<FilePart> file;
    /// A longer body fails the request.
    std::size_t maxBodySize = 32 << 20;
    /// The request fails after this much wall-clock time without a byte sent or received.
    std::chrono::milliseconds stallLimit = std::chrono::seconds(15);
};

struct HttpResponse {
    /// The whole reply arrived, with a success status.
    bool ok = false;
    /// 0 when no whole reply arrived.
    int status = 0;
    /// Text or bytes; that of an error status too. Empty when no whole reply arrived.
    std::string body;
    /// Why it is not `ok`, for the log. It never holds the address.
    std::string error;
};

/// Sends the request in the background and ends in a later frame, never in this one. Stopping the task drops the
/// request. Only a GET without headers follows redirects, so a token or a password goes nowhere but to `url`.
///
///     const HttpResponse picture = co_await Fetch({.url = address});
TaskOf<HttpResponse> Fetch(HttpRequest request);

}  // namespace ludo
