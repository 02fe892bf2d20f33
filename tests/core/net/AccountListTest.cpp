// The account list: whole-account replacement, the removed and changed ids a manager saves and passes on, lookups
// that do or do not add, and the name order every account box shows.
#include <gtest/gtest.h>

#include <memory>

#include "net/accounts/AccountEventData.h"
#include "net/accounts/AccountList.h"

namespace vdtest {
namespace {

using namespace korta;

// The server address is built from the id, so "a" gets "h-a": a check can tell whose settings it
// reads and whether they are still the first ones.
AccountData NamedSettings(const wxString& id, const wxString& name)
{
    return AccountData{{keys::kAccountId, id}, {keys::kAccountName, name}, {keys::kServerAddress, "h-" + id}};
}

TEST(AccountList, RecordsWhatChangedSinceItWasBuilt)
{
    AccountList list(AccountMap{{"a", NamedSettings("a", "A")}, {"b", NamedSettings("b", "B")}});
    EXPECT_FALSE(list.IsModified()) << "a loaded list starts unchanged";

    list.Insert(AccountData{{keys::kAccountName, "no id"}});
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_FALSE(list.IsModified()) << "settings without an id are ignored";

    // This map has no server address on purpose. A merge with the stored account would leave "h-a"
    // behind, while a replacement leaves no such entry.
    AccountData replacement{{keys::kAccountId, "a"}, {keys::kUserName, "u"}};
    list.Insert(replacement);
    list.Update(replacement);
    replacement[keys::kUserName] = "changed later";
    // GetAccountData hands out a reference into the list, so the checks on it come before the
    // Clear below empties the list.
    const AccountData& stored = list.GetAccountData("a");
    EXPECT_EQ(stored.count(keys::kServerAddress), 0u) << "the account is replaced whole";
    EXPECT_EQ(stored.at(keys::kUserName), "u") << "the list holds its own copy";
    EXPECT_EQ(list.GetModifiedList(), (AccountIdSet{"a"}));

    // Removing an id the list does not hold must leave no trace, or the erased set would name an
    // account that was never there.
    EXPECT_FALSE(list.Remove("unknown"));
    EXPECT_TRUE(list.GetErasedList().empty());
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_EQ(list.GetErasedList(), (AccountIdSet{"b"}));
    // Being in the erased set does not prove an account gone: "b" is in the list again and still
    // in that set, so code that acts on the sets has to ask the list too.
    list.Insert(NamedSettings("b", "B again"));
    EXPECT_EQ(list.GetModifiedList(), (AccountIdSet{"a", "b"})) << "removed, then added again: in both sets";
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.GetErasedList(), (AccountIdSet{"b"})) << "Clear keeps the sets";

    // Copies, assignment and swap carry the sets: a list handed to the manager tells it what changed.
    const AccountList copy = list;
    EXPECT_EQ(copy.GetModifiedList(), list.GetModifiedList());
    AccountList other(AccountMap{{"z", NamedSettings("z", "Z")}});
    // After the swap, other holds the emptied list with its sets, and list holds "z" with no
    // recorded change.
    other.Swap(list);
    EXPECT_TRUE(other.IsModified());
    EXPECT_FALSE(list.IsModified());
    EXPECT_TRUE(list.Find("z"));
    // Assignment drops "z" without recording it as erased; the erased set is then exactly that of
    // other.
    list = other;
    EXPECT_FALSE(list.Find("z"));
    EXPECT_EQ(list.GetErasedList(), (AccountIdSet{"b"}));

    // An account object goes in by its map and out by its id.
    const AccountFTP object(NamedSettings("c", "C"));
    list.Insert(&object);
    EXPECT_TRUE(list.Find("c"));
    EXPECT_TRUE(list.Remove(&object));
    EXPECT_FALSE(list.Find("c"));
}

TEST(AccountList, LookupsAddOnlyWhereTheyMust)
{
    // The second account's settings lack an id entry, so only the map's key can tell its id.
    AccountList list(AccountMap{{"a", NamedSettings("a", "A")}, {"lost-id", AccountData{{keys::kAccountName, "L"}}}});
    EXPECT_EQ(list.GetAccount("x"), nullptr);
    EXPECT_EQ(list.GetAccountDataPtr("x"), nullptr);
    EXPECT_FALSE(list.Find("x"));

    // GetAccount makes a new object that the caller owns, so it goes into a unique_ptr at once.
    const std::unique_ptr<Account> a(list.GetAccount("a"));
    ASSERT_NE(a, nullptr);
    a->SetHostName("edited");
    EXPECT_EQ(list.GetAccountData("a").at(keys::kServerAddress), "h-a") << "the object works on a copy";
    const std::unique_ptr<Account> lost(list.GetAccount("lost-id"));
    EXPECT_EQ(lost->GetAccountId(), "lost-id") << "a stored group without its id line keeps its group's id";

    // The result is dropped because the call is made for its effect on the list; a query that must
    // not add uses Find or GetAccountDataPtr.
    list.GetAccountData("x");
    EXPECT_TRUE(list.Find("x")) << "GetAccountData adds an empty account";
    EXPECT_TRUE(list.GetAccountData("x").empty());
}

TEST(AccountList, NamesSortByCharacterCode)
{
    AccountList list(AccountMap{{"b", NamedSettings("b", "Zeta")}, {"a", NamedSettings("a", "alpha")},
                                {"c", NamedSettings("c", "Beta")}, {"d", AccountData{{keys::kAccountId, "d"}}}});
    AccountNameMap names{{"other", "kept"}};
    // The call adds to the map it is given and clears nothing, so a caller who wants this list's
    // names alone starts with an empty map.
    list.GetAccountNameMap(names);
    EXPECT_EQ(names.at("other"), "kept");
    EXPECT_EQ(names.at("d"), "") << "an account without a name";
    names.erase("other");
    names.erase("d");
    // B is 66, Z is 90 and a is 97, hence Beta, Zeta, alpha; a sort blind to case would put alpha
    // first.
    const AccountNameVec sorted = AccountList::GetSortedVector(names);
    const AccountNameVec expected{{"c", "Beta"}, {"b", "Zeta"}, {"a", "alpha"}};
    EXPECT_EQ(sorted, expected) << "upper case sorts before lower case";
}

TEST(AccountEventData, CarriesACopyOfTheList)
{
    AccountList list(AccountMap{{"a", NamedSettings("a", "A")}});
    // The removal comes before the list is handed over and the insertion after it, so the event
    // must show the first and not the second.
    list.Remove("a");
    AccountEventData replaced(AccountEventData::kListReplaced);
    replaced.SetAccountList(list);
    list.Insert(NamedSettings("b", "B"));
    EXPECT_EQ(replaced.GetEventId(), 11000);
    EXPECT_FALSE(replaced.GetAccountList().Find("b")) << "a copy, not the sender's list";
    EXPECT_EQ(replaced.GetAccountList().GetErasedList(), (AccountIdSet{"a"}));
}

} // namespace
} // namespace vdtest
