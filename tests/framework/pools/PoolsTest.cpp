/*
 * Checks when pools create objects, reuse them and destroy them. A pull takes an idle object if
 * there is one and otherwise calls the generator. An object goes back by announcing itself on its
 * own stream, to which its pool listens. Idle objects are parked inactive under the holder. The
 * keyed pool and the component adapter are checked against the same behaviour.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/reactive/Subject.h"
#include "engine/scene/Scene.h"
#include "framework/pools/BaseDefaultPeerPoolMonoAdapter.h"
#include "framework/pools/KeyPool.h"

namespace cf {
namespace {

// Knows nothing of any pool: PutBack only sends the object to its subscribers, so what happens
// next depends on who is listening.
class Pooled : public Component, public IPoolable<Pooled> {
public:
    Observable<Pooled*> OnPutBackAsObservable() const override { return _putBack.AsObservable(); }
    void PutBack() override { _putBack.OnNext(this); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Pooled>(); }

private:
    Subject<Pooled*> _putBack;
};

struct PoolFixture : ::testing::Test {
    Scene scene;
    SceneObject& holder = scene.CreateObject("holder");
    // Tells a newly made object from a reused one: the count stays the same when a pull is served
    // from the idle objects.
    int generated = 0;

    Pooled& Generate(const std::string& name) {
        ++generated;
        return scene.CreateObject(name).AddComponent<Pooled>();
    }
};

TEST_F(PoolFixture, EmptyPoolGeneratesAndReturnsLastPutBackFirst) {
    PeerPool<Pooled> pool(holder, [&]() -> Pooled& { return Generate("item"); });
    Pooled& a = pool.Pull();
    Pooled& b = pool.Pull();
    EXPECT_EQ(generated, 2);
    EXPECT_NE(&a, &b);

    a.PutBack();
    // The last object put back is the first pulled again, so b comes out ahead of a and the count
    // stays at 2.
    b.PutBack();
    EXPECT_FALSE(b.Owner().ActiveSelf());
    EXPECT_EQ(b.Owner().Parent(), &holder);

    Pooled& again = pool.Pull();
    EXPECT_EQ(&again, &b);
    EXPECT_TRUE(again.Owner().ActiveSelf());
    EXPECT_EQ(generated, 2);
}

TEST_F(PoolFixture, DisposeDestroysIdleObjectsOnlyAndStopsListening) {
    auto pool = std::make_unique<PeerPool<Pooled>>(holder, [&]() -> Pooled& { return Generate("item"); });
    Pooled& idle = pool->Pull();
    Pooled& out = pool->Pull();
    idle.PutBack();
    pool.reset();

    // The destroyed mark is read before any flush of the scene, while the object behind the
    // reference can still be asked.
    EXPECT_TRUE(idle.Owner().IsDestroyed());
    EXPECT_FALSE(out.Owner().IsDestroyed());
    out.PutBack();  // nobody listens any more: stays where it is
    EXPECT_TRUE(out.Owner().ActiveSelf());
}

TEST_F(PoolFixture, IdleObjectDestroyedFromOutsideIsSkipped) {
    PeerPool<Pooled> pool(holder, [&]() -> Pooled& { return Generate("item"); });
    Pooled& first = pool.Pull();
    first.PutBack();
    first.Owner().Destroy();
    // The flush removes the object for good, so the first reference must not be used after it. The
    // pool has to notice that its idle entry is gone and generate a second object.
    scene.FlushDestroyed();

    pool.Pull();
    EXPECT_EQ(generated, 2);
}

TEST_F(PoolFixture, DistinctKeysNeverShareObjects) {
    KeyPool<int, Pooled> pool(holder, [&](const int& key) -> Pooled& { return Generate("k" + std::to_string(key)); });
    Pooled& one = pool.Pull(1);
    // Leaves an idle object under key 1, so the pull for key 2 would find it if the keys shared
    // their stock.
    one.PutBack();
    Pooled& two = pool.Pull(2);
    EXPECT_NE(&one, &two);
    EXPECT_EQ(two.Owner().Name(), "k2");
    EXPECT_EQ(&pool.Pull(1), &one);
}

class PooledAdapter : public BaseDefaultPeerPoolMonoAdapter<Pooled> {
public:
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};

TEST_F(PoolFixture, AdapterCopiesItsTemplateUnderItselfAndDisposesWithItsObject) {
    // The template lives in a scene of its own, which shows that the copy is placed under the
    // spawner and not beside its source.
    Scene library;
    SceneObject& templ = library.CreateObject("unit");
    templ.AddComponent<Pooled>();

    SceneObject& spawner = scene.CreateObject("spawner");
    auto& adapter = spawner.AddComponent<PooledAdapter>();
    adapter.SetTemplate(&templ);

    Pooled& made = adapter.Pull();
    EXPECT_EQ(made.Owner().Name(), "unit");
    EXPECT_EQ(made.Owner().Parent(), &spawner);
    made.PutBack();

    // Made while the object is still alive, because the plain reference is of no use after the
    // flush. The handle then reads as false once the object is gone.
    Handle<SceneObject> madeObject(&made.Owner(), made.Owner().GetLifetime());
    spawner.Destroy();
    scene.FlushDestroyed();
    EXPECT_FALSE(madeObject);
}

}  // namespace
}  // namespace cf
