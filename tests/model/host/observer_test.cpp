/*
 * Attaches listeners that write their number into a shared list and checks who is told, in what
 * order and how often. The observable keeps an entry per attach(), so one observer can be told
 * twice.
 */
#include "model/host/observer.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

struct Listener : IMObserver
{
    Listener(std::vector<int>& heard, int name) : heard(heard), name(name) {}
    void update() override { heard.push_back(name); }
    std::vector<int>& heard;
    int name;
};

TEST(Observers, AreToldInAttachOrderWhileEnabled)
{
    std::vector<int> heard;
    Listener first(heard, 1), second(heard, 2);
    MObservable observable;
    observable.attach(&second);
    observable.attach(&first);
    observable.attach(&second);
    observable.notify();
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 2}));

    heard.clear();
    // Disabling silences notify() but keeps the entries, so the same order returns afterwards.
    observable.setEnabled(false);
    observable.notify();
    EXPECT_TRUE(heard.empty());
    observable.setEnabled(true);
    observable.notify();
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 2}));
}

TEST(Observers, DetachRemovesEveryEntryOfTheObserver)
{
    std::vector<int> heard;
    Listener first(heard, 1), second(heard, 2);
    MObservable observable;
    observable.attach(&second);
    observable.attach(&first);
    observable.attach(&second);
    // One call removes both entries of the second listener and leaves the first in place.
    observable.detach(&second);
    observable.notify();
    EXPECT_EQ(heard, std::vector<int>{1});
    observable.detachAll();
    observable.notify();
    EXPECT_EQ(heard, std::vector<int>{1});
}

} // namespace
} // namespace kv
