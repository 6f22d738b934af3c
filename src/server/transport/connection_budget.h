#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ludo::server {

/// How many connections each client holds open, so that one address cannot take the descriptors that everyone needs.
/// Far more than a table of friends behind one router holds: their keep-alive requests, channels and downloads.
class ConnectionBudget : public std::enable_shared_from_this<ConnectionBudget> {
public:
    static constexpr int MaxPerClient = 256;

    /// One of the client's places, given back when it is destroyed, on any thread.
    class Hold {
    public:
        Hold(std::shared_ptr<ConnectionBudget> of, std::string holder);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        std::shared_ptr<ConnectionBudget> budget;
        std::string client;
    };

    /// None when the client holds all of its places.
    std::unique_ptr<Hold> Enter(const std::string& client);

private:
    void Leave(const std::string& client);

    std::mutex mutex;
    std::unordered_map<std::string, int> counts;
};

using Place = std::unique_ptr<ConnectionBudget::Hold>;

}  // namespace ludo::server
