// The per-frame costs of the object model: invoking an event with many subscribers, and one worker
// pass over many running actions (each visit two count operations and one virtual call).
#include "core2/ActionWorker.h"
#include "core2/Event.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Listener {
    int calls = 0;
    void On(int value) { calls += value; }
};

void EventInvoke(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    Core::CEvent<Core::IDelegate1<void, int>> event;
    for (auto& l : listeners)
        event += Core::MakeDelegate(&l, &Listener::On);
    for (auto _ : state)
        event.Invoke(1);
    benchmark::DoNotOptimize(listeners.front().calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventInvoke)->Arg(8)->Arg(256);

void EventRemoveLast(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    Core::CEvent<Core::IDelegate1<void, int>> event;
    for (auto& l : listeners)
        event += Core::MakeDelegate(&l, &Listener::On);
    auto last = Core::MakeDelegate(&listeners.back(), &Listener::On);
    for (auto _ : state) {
        event.Remove(last);
        event += last;
    }
}
BENCHMARK(EventRemoveLast)->Arg(8)->Arg(256);

struct Ticker : Core::CActionBase {
    float total = 0.0f;
    void Update(const float& dt) override { total += dt; }
};

void WorkerPass(benchmark::State& state)
{
    Core::CActionWorker worker;
    for (int i = 0; i < state.range(0); ++i)
        worker.AddAction(Core::THolder<Core::CActionBase>(new Ticker));
    for (auto _ : state)
        worker.UpdateActions(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WorkerPass)->Arg(16)->Arg(1024);

} // namespace
