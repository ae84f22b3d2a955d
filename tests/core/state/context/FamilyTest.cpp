#include "core/common/Family.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace tessary;
using state::Family;
using state::Lifetime;

namespace {

// What a family element records of its making and its disposal.
struct Built {
    int made = 0;
    int disposed = 0;
};

struct Element {
    Element(Built& built, QString name) : built(built), name(std::move(name)) { ++built.made; }
    void dispose() { ++built.disposed; }
    Built& built;
    QString name;
};

class ElementObject : public QObject {
public:
    using QObject::QObject;
};

enum class Kind { First, Second };

// A parameter record compared by value: the entry by identity, the list element by element.
struct Params {
    std::shared_ptr<const QString> entry;
    QStringList entries;
    bool operator==(const Params&) const = default;
};
size_t qHash(const Params& params, size_t seed = 0) {
    return qHashMulti(seed, params.entry.get(), params.entries);
}

template <typename Key>
Family<Key, Element> familyOf(Built& built, Lifetime lifetime = Lifetime::Kept) {
    return Family<Key, Element>(lifetime, [&built](const Key&) { return std::make_unique<Element>(built, "made"); });
}

}  // namespace

TEST(Family, EqualKeysShareOneElementByTheKeysOwnEquality) {
    Built built;
    const auto entry = std::make_shared<const QString>(QStringLiteral("entry"));
    const QStringList sameContent{QStringLiteral("a"), QStringLiteral("b")};

    // Text and enumeration members by value.
    auto texts = familyOf<QString>(built);
    EXPECT_EQ(&texts.get(QStringLiteral("space-1")), &texts.get(QString::fromLatin1("space-1")));
    EXPECT_NE(&texts.get(QStringLiteral("space-1")), &texts.get(QStringLiteral("space-2")));
    auto kinds = familyOf<Kind>(built);
    EXPECT_EQ(&kinds.get(Kind::First), &kinds.get(Kind::First));
    EXPECT_NE(&kinds.get(Kind::First), &kinds.get(Kind::Second));
    auto optionalTexts = familyOf<std::optional<QString>>(built);
    EXPECT_NE(&optionalTexts.get(std::nullopt), &optionalTexts.get(QString()));

    // The same entry object with two list objects of equal content: one element for a record compared
    // deeply, two for a family keyed by the list object itself.
    auto records = familyOf<Params>(built);
    Params one{entry, sameContent};
    Params two{entry, QStringList(sameContent.begin(), sameContent.end())};
    EXPECT_EQ(&records.get(one), &records.get(two));
    EXPECT_EQ(records.size(), 1u);
    Params reordered{entry, {QStringLiteral("b"), QStringLiteral("a")}};
    EXPECT_NE(&records.get(one), &records.get(reordered));
    Params otherEntry{std::make_shared<const QString>(*entry), sameContent};
    EXPECT_NE(&records.get(one), &records.get(otherEntry)) << "the entry compares by identity";

    auto lists = familyOf<std::shared_ptr<const QStringList>>(built);
    const auto listA = std::make_shared<const QStringList>(sameContent);
    const auto listB = std::make_shared<const QStringList>(sameContent);
    EXPECT_NE(&lists.get(listA), &lists.get(listB));
    EXPECT_EQ(&lists.get(listA), &lists.get(listA));
    EXPECT_EQ(lists.size(), 2u);
}

TEST(Family, LifetimesAndInvalidation) {
    struct Case {
        Lifetime lifetime;
        int madeAfterSecondRead;  // after a watcher came, went, and the key was read again
    };
    for (const Case c : {Case{Lifetime::Kept, 1}, Case{Lifetime::AutoDispose, 2}}) {
        Built built;
        auto family = familyOf<QString>(built, c.lifetime);
        const QString key = QStringLiteral("entry-1");
        {
            auto first = family.watch(key);
            auto second = family.watch(key);
            EXPECT_EQ(first.get(), second.get());
            first.reset();
            EXPECT_TRUE(family.contains(key)) << "a watcher still holds it";
        }
        EXPECT_EQ(family.contains(key), c.lifetime == Lifetime::Kept);
        EXPECT_EQ(built.disposed, c.lifetime == Lifetime::Kept ? 0 : 1);
        auto again = family.watch(key);
        EXPECT_EQ(built.made, c.madeAfterSecondRead);

        // Invalidating drops the family's hold; the next read makes a fresh element.
        again.reset();
        family.invalidate(key);
        EXPECT_FALSE(family.contains(key));
        family.get(key);
        EXPECT_EQ(built.made, c.madeAfterSecondRead + 1);
    }
}

TEST(Family, AnUnwatchedReadOfAnAutoDisposeElementLastsUntilAWatcherLeaves) {
    Built built;
    auto family = familyOf<QString>(built, Lifetime::AutoDispose);
    Element& read = family.get(QStringLiteral("k"));
    EXPECT_EQ(&family.get(QStringLiteral("k")), &read);
    family.watch(QStringLiteral("k")).reset();
    EXPECT_FALSE(family.contains(QStringLiteral("k")));
    EXPECT_EQ(built.made, 1);
}

TEST(Family, AMakerBuildsWhatTheKeyAloneCannot) {
    Built built;
    Family<QString, Element> family(Lifetime::Kept);
    Element& made = family.get(QStringLiteral("k"), [&built] { return std::make_unique<Element>(built, "given"); });
    EXPECT_EQ(made.name, QStringLiteral("given"));
    // A later read finds the element; its maker is not called again.
    EXPECT_EQ(&family.get(QStringLiteral("k"), [&built] { return std::make_unique<Element>(built, "x"); }), &made);
    EXPECT_EQ(built.made, 1);
}

TEST(Family, ObjectsDroppedWhileTheFamilyLivesGoAfterTheCurrentEvent) {
    auto family = std::make_unique<Family<QString, ElementObject>>(
        Lifetime::Kept, [](const QString&) { return std::make_unique<ElementObject>(); });
    QPointer<ElementObject> dropped = &family->get(QStringLiteral("a"));
    QPointer<ElementObject> kept = &family->get(QStringLiteral("b"));
    family->invalidate(QStringLiteral("a"));
    EXPECT_FALSE(dropped.isNull()) << "it may be the sender of the signal being handled";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
    family.reset();
    EXPECT_TRUE(kept.isNull()) << "the family's own elements go with it";
}
