/*
 * Checks who is let in, who is hung up and who is refused when a limited number of connections is
 * shared among clients. A test connects clients, moves their places between waiting, transferring
 * and being served, and compares the verdicts with the list of connections hung up. A new place
 * starts out waiting, and destroying it frees its slot.
 */
#include "server/transport/connection_budget.h"

#include <gmock/gmock.h>

namespace ludo::server {
namespace {

using Verdict = ConnectionBudget::Verdict;

/// Connections of a budget with three places, each noting when it is hung up.
class ConnectionBudgetTest : public testing::Test {
protected:
    ConnectionBudgetTest() { budget->SetCapacity(3); }

    // The name is the client plus the index its place is about to get, so a1 is places[1]. Refused
    // attempts also add an entry, which may be null, and so use up a number.
    Verdict Connect(const std::string& client, bool uncapped = false) {
        ConnectionBudget::Entry entry = budget->Enter(
            client, [this, name = client + std::to_string(places.size())] { hungUp.push_back(name); }, uncapped);
        places.push_back(std::move(entry.place));
        return entry.verdict;
    }

    std::shared_ptr<ConnectionBudget> budget = std::make_shared<ConnectionBudget>();
    std::vector<Place> places;
    std::vector<std::string> hungUp;
};

TEST_F(ConnectionBudgetTest, WhenFullTheAddressThatHoldsMostGivesWayLongestWaitingFirstAndOneThatIsServedNever) {
    EXPECT_EQ(Connect("a"), Verdict::Admitted);
    EXPECT_EQ(Connect("a"), Verdict::Admitted);
    EXPECT_EQ(Connect("b"), Verdict::Admitted);
    // Serving a1 and letting it wait again restarts its waiting time, which makes a0 the older of
    // the two.
    places[1]->Serve();
    places[1]->Wait();
    EXPECT_EQ(Connect("c"), Verdict::MadeRoom);
    EXPECT_THAT(hungUp, testing::ElementsAre("a0"));

    // Each holds one now: a newcomer of one of them replaces its own, and one of a new address the connection that
    // has waited longest, whatever its address.
    EXPECT_EQ(Connect("b"), Verdict::MadeRoom);
    // The same restart moves a1 behind c3, so d pushes out c3.
    places[1]->Serve();
    places[1]->Wait();
    EXPECT_EQ(Connect("d"), Verdict::MadeRoom);
    EXPECT_THAT(hungUp, testing::ElementsAre("a0", "b2", "c3"));

    // Only connections that wait give way.
    for (const Place& place : places)
        if (place) place->Serve();
    EXPECT_EQ(Connect("e"), Verdict::Full);
    // Of the three connections being served only b4 goes back to waiting, so it is the one that
    // gives way.
    places[4]->Wait();
    EXPECT_EQ(Connect("e"), Verdict::MadeRoom);
    EXPECT_THAT(hungUp, testing::ElementsAre("a0", "b2", "c3", "b4"));

    places.clear();
    EXPECT_EQ(budget->Open(), 0);
    budget->SetCapacity(1);
    EXPECT_EQ(Connect("a"), Verdict::Admitted);
}

TEST_F(ConnectionBudgetTest, ARequestOrAnswerUnderWayGivesWayOnlyWhenItsAddressHasNoneThatWaitsAndNeverToItsOwn) {
    EXPECT_EQ(Connect("a"), Verdict::Admitted);
    EXPECT_EQ(Connect("a"), Verdict::Admitted);
    EXPECT_EQ(Connect("b"), Verdict::Admitted);
    // a0 is the older connection of the client that holds most, but it is transferring, so the
    // waiting a1 goes in its place.
    places[0]->Transfer();
    EXPECT_EQ(Connect("c"), Verdict::MadeRoom);
    EXPECT_THAT(hungUp, testing::ElementsAre("a1"));

    // Each holds one now, and a's only one transfers.
    EXPECT_EQ(Connect("a"), Verdict::Full);
    EXPECT_EQ(Connect("d"), Verdict::MadeRoom);
    EXPECT_EQ(Connect("e"), Verdict::MadeRoom);
    EXPECT_THAT(hungUp, testing::ElementsAre("a1", "b2", "c3"));
    places[5]->Serve();
    places[6]->Serve();
    // With d5 and e6 being served nothing waits any more, so the transferring a0 gives way to
    // another client.
    EXPECT_EQ(Connect("f"), Verdict::MadeRoom);
    EXPECT_THAT(hungUp, testing::ElementsAre("a1", "b2", "c3", "a0"));
}

TEST_F(ConnectionBudgetTest, AnAddressHolds256ButATrustedProxyIsNotHeldToThat) {
    // The capacity is far above the 513 connections opened here, so the limit per client is what
    // refuses one, and nobody is hung up to make room.
    budget->SetCapacity(1000);
    for (int i = 0; i < ConnectionBudget::MaxPerClient; ++i) ASSERT_EQ(Connect("a"), Verdict::Admitted);
    EXPECT_EQ(Connect("a"), Verdict::Crowded);
    for (int i = 0; i < ConnectionBudget::MaxPerClient + 1; ++i) ASSERT_EQ(Connect("proxy", true), Verdict::Admitted);
    // Dropping one place brings the client back below its limit, and the next attempt gets in.
    places.erase(places.begin());
    EXPECT_EQ(Connect("a"), Verdict::Admitted);
    EXPECT_THAT(hungUp, testing::IsEmpty());
}

}  // namespace
}  // namespace ludo::server
