// SPDX-License-Identifier: MIT
#include "history.h"

#include <unordered_set>

namespace shading {

// Keeps undo history as a row of epochs, each a base recipe plus the shadings made on it. The
// current recipe is the base followed by the first m_applied of those; m_run and m_inRun mark the
// same place within the runs. Shading and opening first cut off what could be redone, while undo
// and redo only move the place, crossing into the neighbouring epoch at either end.
void History::shade(std::int32_t roughness, Color color)
{
    dropRedo();
    Recipe &made = m_epochs[m_epoch].made;
    made.add(roughness, color);
    ++m_applied;
    m_run = made.runs().size();
    m_inRun = 0;
    m_current.add(roughness, color);
}

void History::open(const Recipe &recipe)
{
    dropRedo();
    std::shared_ptr<const Recipe> base;
    for (const Epoch &epoch : m_epochs)
        if (*epoch.base == recipe)
            base = epoch.base;
    if (!base)
        base = std::make_shared<const Recipe>(recipe);
    m_epochs.push_back({ std::move(base), {} });
    ++m_epoch;
    m_applied = 0;
    keepWithinLimit();
    update();
}

void History::keepWithinLimit()
{
    // A base shared by several epochs counts once, as it is stored once.
    const auto held = [this] {
        std::size_t runs = 0;
        std::unordered_set<const Recipe *> counted;
        for (const Epoch &epoch : m_epochs) {
            if (counted.insert(epoch.base.get()).second)
                runs += epoch.base->runs().size();
            runs += epoch.made.runs().size();
        }
        return runs;
    };
    // The current epoch is never dropped, so one recipe above MaxRuns still stays.
    while (m_epoch > 0 && (m_epochs.size() > MaxOpens || held() > MaxRuns)) {
        m_epochs.pop_front();
        --m_epoch;
        ++m_dropped;
    }
}

bool History::canRedo() const
{
    return m_applied < m_epochs[m_epoch].made.shadings() || m_epoch + 1 < m_epochs.size();
}

History::Step History::redoing() const
{
    return m_applied < m_epochs[m_epoch].made.shadings() ? Step::Shading : Step::Open;
}

void History::undo()
{
    if (m_applied > 0) {
        --m_applied;
        // At a run's start, step back into the run before: with runs of 3 and 2 all applied, (2,
        // 0) becomes (1, 1).
        if (m_inRun == 0)
            m_inRun = m_epochs[m_epoch].made.runs()[--m_run].count;
        --m_inRun;
        m_current.removeLast();
    } else if (m_epoch > 0) {
        --m_epoch;
        // Opening cut this epoch to its applied shadings, so all of them count again.
        m_applied = m_epochs[m_epoch].made.shadings();
        update();
    }
}

void History::redo()
{
    const std::vector<ShadingRun> &runs = m_epochs[m_epoch].made.runs();
    if (m_applied < m_epochs[m_epoch].made.shadings()) {
        ++m_applied;
        const ShadingRun &run = runs[m_run];
        m_current.add(run.roughness, run.color);
        // A finished run becomes the next one's start, keeping m_inRun below the run's count.
        if (++m_inRun == run.count) {
            ++m_run;
            m_inRun = 0;
        }
    } else if (m_epoch + 1 < m_epochs.size()) {
        ++m_epoch;
        m_applied = 0;
        update();
    }
}

void History::dropRedo()
{
    m_epochs.resize(m_epoch + 1);
    Recipe &made = m_epochs[m_epoch].made;
    if (m_applied < made.shadings())
        made = made.first(m_applied);
}

void History::update()
{
    const Epoch &epoch = m_epochs[m_epoch];
    m_current = *epoch.base;
    m_current.append(epoch.made.first(m_applied));
    // The cursor: at the start of an epoch entered forwards, at its end
    // entered backwards or made anew.
    m_run = m_applied == 0 ? 0 : epoch.made.runs().size();
    m_inRun = 0;
}

} // namespace shading
