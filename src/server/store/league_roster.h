#pragma once

#include <string>
#include <unordered_set>

namespace ludo::server {

class Database;

/// Who has enrolled in the league in which week, and the honours they have claimed.
class LeagueRoster {
public:
    explicit LeagueRoster(Database& db) : database(db) {}

    void Enroll(const std::string& week, int account);
    std::unordered_set<int> Enrolled(const std::string& week);
    void Claim(const std::string& week, int account, const std::string& honours);

private:
    Database& database;
};

}  // namespace ludo::server
