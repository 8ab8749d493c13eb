// SPDX-License-Identifier: MIT
#pragma once

// The shadings of a run, with undo and redo.
//
// The picture a run shows is defined by its recipe (recipe.h), and so is the
// noise generator's state, so the history keeps recipes and no pictures:
// stepping back or forth costs one shading's rendering, and a long history
// takes a few bytes for each run of equal shadings.
//
// A run starts blank. Each shading is a step; so is opening a picture, which
// starts from that picture's recipe. Undo steps back, Redo forth again; a new
// step after an undo drops the steps that could have been redone, as editors
// do.
//
// Whatever is opened or pasted, the history's memory stays bounded: a recipe
// it holds already is kept once, however often it is opened again, and past
// MaxRuns runs of shadings in all, or MaxOpens opens, the oldest opens give
// way, as an editor's undo limit does, so that Undo stops at the oldest one
// kept (forgotten()).

#include "recipe.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <tuple>

namespace shading {

class History
{
public:
    // The most runs of shadings the history keeps in all (a run a few dozen
    // bytes): some 32 MiB, a couple of dozen recipes of the longest kind.
    static constexpr std::size_t MaxRuns = (32 << 20) / sizeof(ShadingRun);
    // The most opens and pastes it keeps, as an editor keeps so many steps.
    static constexpr std::size_t MaxOpens = 1000;

    // The shadings in effect: the recipe of the picture to show, from which
    // the noise generator goes on (noiseAfter()).
    const Recipe &current() const { return m_current; }

    // One more shading after those in effect.
    void shade(std::int32_t roughness, Color color);
    // Goes on from another picture's recipe.
    void open(const Recipe &recipe);

    bool canUndo() const { return m_applied > 0 || m_epoch > 0; }
    // Whether Undo stops where it does because older steps gave way.
    bool forgotten() const { return m_dropped > 0 && !canUndo(); }
    bool canRedo() const;
    void undo();
    void redo();

    // What an undo or a redo would step over, where it can.
    enum class Step { Shading, Open };
    Step undoing() const { return m_applied > 0 ? Step::Shading : Step::Open; }
    Step redoing() const;
    // How many opens are in effect, counted from the run's start, those that
    // gave way included: the first is 1, so that whoever keeps something of
    // each open finds it at opens() - 1.
    std::size_t opens() const { return m_dropped + m_epoch; }
    // Where the history stands: the opens in effect and the shadings made
    // since the last. Of the steps Undo and Redo reach, a later one stands
    // later; a new step after an undo may stand where a dropped one stood.
    struct Position
    {
        std::size_t opens = 0;
        std::uint64_t shadings = 0;
        bool operator==(const Position &) const = default;
        bool operator>(const Position &other) const
        {
            return std::tie(opens, shadings) > std::tie(other.opens, other.shadings);
        }
    };
    Position position() const { return { opens(), m_applied }; }

    // How many of the oldest opens gave way: nothing before open
    // oldestOpen() - 1 is needed any more.
    std::size_t oldestOpen() const { return m_dropped; }

private:
    // The shadings made since the run started or since a picture was opened.
    struct Epoch
    {
        // The opened picture's recipe, shared by every epoch that opened the
        // same one; empty at the start.
        std::shared_ptr<const Recipe> base = std::make_shared<const Recipe>();
        Recipe made;
    };

    void dropRedo();
    // Lets the oldest epochs go while the history holds more than it may.
    void keepWithinLimit();
    // Makes the current recipe anew, at a change of epoch.
    void update();

    std::deque<Epoch> m_epochs = std::deque<Epoch>(1);
    std::size_t m_epoch = 0;
    std::size_t m_dropped = 0; // epochs that gave way, before m_epochs[0]
    std::uint64_t m_applied = 0; // of the current epoch's shadings, those in effect
    // Where the first shading not in effect stands in the epoch's runs, so that
    // a step within an epoch takes or gives back one shading at once.
    std::size_t m_run = 0;
    std::uint64_t m_inRun = 0;
    Recipe m_current;
};

} // namespace shading
