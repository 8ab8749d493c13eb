// SPDX-License-Identifier: MIT
#pragma once

// A fresh control panel, with its own noise generator and drawing window, as
// the program has it right after start-up.

#include "Control_Panel.h"
#include "Graph2d.h"
#include "memorysurface.h"
#include "picturebytes.h"

#include <QTest>

#include <memory>

struct PanelFixture
{
    shading::NoiseGenerator noise;
    std::unique_ptr<TControlPanel> panel;

    void start()
    {
        noise = shading::NoiseGenerator();
        panel = std::make_unique<TControlPanel>(noise);
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    }

    // The drawing window, as its owner hands it out.
    TDraw2D *drawing() const { return panel->drawing(); }

    template<typename T>
    T *child(const char *name) const
    {
        return panel->findChild<T *>(QLatin1String(name));
    }

    // The bytes the shadings of a fresh run with these roughnesses give.
    static std::vector<std::uint8_t> expectedPicture(std::initializer_list<int> roughnesses,
                                                     shading::Color color = shading::StartColor)
    {
        shading::NoiseGenerator noise;
        MemorySurface surface;
        for (int roughness : roughnesses)
            shading::shadeArea(noise, roughness, color, surface);
        return surface.bytes;
    }

    // The bytes of the drawing window's picture.
    std::vector<std::uint8_t> shownPicture() const { return bgrBytes(panel->drawing()->image()); }
};
