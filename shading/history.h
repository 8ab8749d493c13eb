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

#include "recipe.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace shading {

class History
{
public:
    // The shadings in effect: the recipe of the picture to show, from which
    // the noise generator goes on (noiseAfter()).
    const Recipe &current() const { return m_current; }

    // One more shading after those in effect.
    void shade(std::int32_t roughness, Color color);
    // Goes on from another picture's recipe.
    void open(const Recipe &recipe);

    bool canUndo() const { return m_applied > 0 || m_epoch > 0; }
    bool canRedo() const;
    void undo();
    void redo();

    // What an undo or a redo would step over, where it can.
    enum class Step { Shading, Open };
    Step undoing() const { return m_applied > 0 ? Step::Shading : Step::Open; }
    Step redoing() const;
    // How many opens are in effect: the first is 1, so that whoever keeps
    // something of each open finds it at opens() - 1.
    std::size_t opens() const { return m_epoch; }

private:
    // The shadings made since the run started or since a picture was opened.
    struct Epoch
    {
        Recipe base; // the opened picture's recipe; empty at the start
        Recipe made;
    };

    void dropRedo();
    // Makes the current recipe anew, at a change of epoch.
    void update();

    std::vector<Epoch> m_epochs = std::vector<Epoch>(1);
    std::size_t m_epoch = 0;
    std::uint64_t m_applied = 0; // of the current epoch's shadings, those in effect
    // Where the first shading not in effect stands in the epoch's runs, so that
    // a step within an epoch takes or gives back one shading at once.
    std::size_t m_run = 0;
    std::uint64_t m_inRun = 0;
    Recipe m_current;
};

} // namespace shading
