/*
 * Runs requests on one background thread with libcurl's multi interface and gives their replies to
 * tasks. Fetch puts a transfer into `waiting`, which the mutex guards, and asks once a frame
 * whether it is done. The thread moves it to `running`, drives it and ends it. `running` belongs
 * to that thread alone, and so does the multi handle except for Wake, which libcurl allows from
 * other threads.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/core/scope_exit.h"
#include "engine/net/http_transfer.h"

namespace ludo {
namespace {

using Transfers = std::vector<std::shared_ptr<HttpTransfer>>;

/// The thread that runs every request, over connections that it keeps for the next.
class HttpThread {
public:
    /// Each request holds it too, so that it is there for a task that is stopped while the program exits.
    static std::shared_ptr<HttpThread> Shared() {
        // Must come before the line below, whose object creates a multi handle and starts the
        // thread.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        static const auto shared = std::make_shared<HttpThread>();
        return shared;
    }

    void Start(std::shared_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(transfer));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi.get()); }

private:
    static constexpr int StallCheckMs = 100;
    static constexpr int IdleMs = 60'000;

    void Run(const std::stop_token& stop) {
        // Without this wake-up, joining the thread could wait for an idle poll to run out, up to a
        // minute.
        const std::stop_callback wakeToStop(stop, [this] { Wake(); });
        while (!stop.stop_requested()) {
            Admit();
            int unfinished = 0;
            curl_multi_perform(multi.get(), &unfinished);
            // Before FailHopeless, so a reply that has just arrived whole counts even if its
            // transfer was stalled or dropped.
            CompleteFinished();
            FailHopeless();
            curl_multi_poll(multi.get(), nullptr, 0, running.empty() ? IdleMs : StallCheckMs, nullptr);
        }
        for (const auto& transfer : running) curl_multi_remove_handle(multi.get(), transfer->Handle());
    }

    Transfers TakeWaiting() {
        const std::lock_guard lock(mutex);
        // The list is swapped out under the lock and prepared outside it, so Start does not wait
        // for that work.
        return std::exchange(waiting, {});
    }

    void Admit() {
        for (auto& transfer : TakeWaiting()) {
            // When Prepare returns false it has already published the failure, so the transfer is
            // simply let go.
            if (transfer->Dropped() || !transfer->Prepare()) continue;
            curl_multi_add_handle(multi.get(), transfer->Handle());
            running.push_back(std::move(transfer));
        }
    }

    void CompleteFinished() {
        int more = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &more)) {
            // Copied first, because the message does not outlive the removal of its handle. The
            // removal in turn must come before Complete, which frees the handle.
            const CURLcode result = message->data.result;
            const auto transfer = std::ranges::find(running, message->easy_handle, &HttpTransfer::Handle);
            curl_multi_remove_handle(multi.get(), (*transfer)->Handle());
            (*transfer)->Complete(result);
            running.erase(transfer);
        }
    }

    void FailHopeless() {
        std::erase_if(running, [this](const auto& transfer) {
            if (!transfer->Dropped() && !transfer->Stalled()) return false;
            curl_multi_remove_handle(multi.get(), transfer->Handle());
            transfer->Fail("The server does not answer");
            return true;
        });
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    Transfers waiting;
    Transfers running;
    // Declared last: it starts when the other members exist, and is stopped and joined before they
    // are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

TaskOf<HttpResponse> Fetch(HttpRequest request) {
    const auto thread = HttpThread::Shared();
    const auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    // Also runs when the task is stopped and its frame destroyed. It is declared after `thread`
    // and `transfer`, so both are still there. Waking the thread lets FailHopeless take the
    // request off at once instead of at its next check.
    const ScopeExit dropUnlessDone([&] {
        if (transfer->Done()) return;
        transfer->Drop();
        thread->Wake();
    });
    thread->Start(transfer);
    co_await Until([&] { return transfer->Done(); });
    co_return transfer->TakeResponse();
}

}  // namespace ludo
