/*
 * Turns one request into a configured libcurl handle, collects the reply through callbacks and
 * publishes the outcome. Prepare comes first; then libcurl calls back while the network thread
 * drives the handle, until Complete or Fail ends the transfer. Both end in Publish, whose `done`
 * flag hands `response` over to the main thread. The callbacks hold a plain pointer to the
 * transfer, so it must stay in place until then.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>
#include <cstdlib>

#include <curl/curl.h>
#include <fmt/format.h>

namespace ludo {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 8;

// A line break inside a value would begin another header. The bytes are compared unsigned, so
// those of UTF-8 text, from 0x80 up, pass.
bool BreaksLine(const HttpHeader& header) {
    return std::ranges::any_of(header.name + header.value, [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

struct HttpTransfer::Curl {
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    // The list is released before the append, as the result is normally the same head; resetting
    // to it while still owning it would free the list in use.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    curl_mimepart* AddPart(const std::string& name, const std::string& bytes) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    }

    // The order matters: members are destroyed from the last to the first, so the easy handle goes
    // before the headers and the form that it points to.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

HttpTransfer::HttpTransfer(HttpRequest toSend) : request(std::move(toSend)) {}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Prepare() {
    const std::optional<Url> url = Url::Parse(request.url);
    if (!url || std::ranges::any_of(request.headers, BreaksLine)) {
        Fail(url ? "A header is malformed" : "The address is malformed");
        return false;
    }

    curl = std::make_unique<Curl>();
    curl->Set(CURLOPT_URL, request.url.c_str());
    curl->Set(CURLOPT_PROTOCOLS_STR, Protocols);
    curl->Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl->Set(CURLOPT_FOLLOWLOCATION, long{request.headers.empty() && !request.form && !request.file});
    curl->Set(CURLOPT_MAXREDIRS, MaxRedirects);
    curl->Set(CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals, which do not suit a program with several threads.
    curl->Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a request waits for its name lookup, and holds up all the others.
    curl->Set(CURLOPT_QUICK_EXIT, 1L);
    if (url->IsLoopback()) curl->Set(CURLOPT_PROXY, "");
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) curl->Set(CURLOPT_CAINFO, authorities);

    // An empty Expect saves an upload the round trip of asking first.
    curl->AddHeader("Expect:");
    for (const HttpHeader& header : request.headers) curl->AddHeader(header.name + ": " + header.value);
    curl->Set(CURLOPT_HTTPHEADER, curl->headers.get());

    SetCallbacks();
    SetBody();
    // The stall limit counts from here. Left at the clock's epoch, the time could make a new
    // request look stalled at the first check.
    lastProgress = std::chrono::steady_clock::now();
    return true;
}

void HttpTransfer::SetCallbacks() {
    const curl_write_callback onBody = [](char* data, std::size_t, std::size_t size, void* transfer) -> std::size_t {
        auto& self = *static_cast<HttpTransfer*>(transfer);
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // Complete reports as too long. With a limit of 10 and 8 bytes held, 2 more are taken but
        // 3 are refused.
        if (self.response.body.size() + size > self.request.maxBodySize) return 0;
        self.response.body.append(data, size);
        return size;
    };
    const curl_xferinfo_callback onProgress = [](void* transfer, curl_off_t, curl_off_t in, curl_off_t,
                                                 curl_off_t out) {
        auto& self = *static_cast<HttpTransfer*>(transfer);
        // libcurl calls this also when nothing moves, so only a changed sum of bytes renews the
        // time.
        if (std::exchange(self.bytesMoved, in + out) != in + out) self.lastProgress = std::chrono::steady_clock::now();
        return 0;
    };
    // When a kept connection dies unanswered, libcurl sends the request again on a new one. The server may have acted
    // on the first, and a bet must not be placed twice.
    const curl_prereq_callback sendOnce = [](void* transfer, char*, char*, int, int) {
        // libcurl asks this when a connection is ready and the request not yet sent. The first
        // time sets `posted` and goes ahead; a second one aborts, and Complete reports a lost
        // connection.
        const bool again = std::exchange(static_cast<HttpTransfer*>(transfer)->posted, true);
        return again ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    };
    if (request.form || request.file) {
        curl->Set(CURLOPT_PREREQFUNCTION, sendOnce);
        curl->Set(CURLOPT_PREREQDATA, this);
    }
    curl->Set(CURLOPT_WRITEFUNCTION, onBody);
    curl->Set(CURLOPT_WRITEDATA, this);
    curl->Set(CURLOPT_XFERINFOFUNCTION, onProgress);
    curl->Set(CURLOPT_XFERINFODATA, this);
    curl->Set(CURLOPT_NOPROGRESS, 0L);
}

void HttpTransfer::SetBody() {
    if (request.file) {
        curl->mime.reset(curl_mime_init(Handle()));
        // A file without a form is sent as the only part.
        for (const FormField& field : request.form.value_or(Form{})) curl->AddPart(field.name, field.value);
        curl_mimepart* part = curl->AddPart(request.file->field, request.file->bytes);
        curl_mime_filename(part, request.file->fileName.c_str());
        curl_mime_type(part, request.file->contentType.c_str());
        curl->Set(CURLOPT_MIMEPOST, curl->mime.get());
    } else if (request.form) {
        // The copying option is needed, because the encoded text is a temporary that is gone after
        // this statement.
        curl->Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
    }
}

void* HttpTransfer::Handle() const {
    return curl->easy.get();
}

bool HttpTransfer::Stalled() const {
    return std::chrono::steady_clock::now() - lastProgress > request.stallLimit;
}

void HttpTransfer::Complete(int curlResult) {
    if (curlResult == CURLE_WRITE_ERROR) return Fail("The reply is too long");
    if (curlResult == CURLE_ABORTED_BY_CALLBACK) return Fail("The connection was lost");
    if (curlResult != CURLE_OK) return Fail(curl_easy_strerror(static_cast<CURLcode>(curlResult)));

    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Whole division takes 200 to 299 as success: 204 / 100 is 2, 304 / 100 is 3. The body is kept
    // either way.
    response.ok = status / 100 == 2;
    if (!response.ok) response.error = fmt::format("HTTP status {}", status);
    Publish();
}

void HttpTransfer::Fail(std::string reason) {
    // Replaces the whole response, so a body that arrived in part and its status do not reach the
    // caller.
    response = {.error = std::move(reason)};
    Publish();
}

void HttpTransfer::Publish() {
    // `done` comes after the response is complete and the handle freed. From then on the main
    // thread may move the response out, so this thread must not touch it again. When Prepare
    // refuses a request, there is no handle yet and the reset does nothing.
    curl.reset();
    done = true;
    inFlight.Finish();
}

}  // namespace ludo
