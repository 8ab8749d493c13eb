#pragma once

// A fresh control panel, with its own noise generator and drawing window, as
// the program has it right after start-up.

#include "Control_Panel.h"
#include "Graph2d.h"
#include "memorysurface.h"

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

    template<typename T>
    T *child(const char *name) const
    {
        return panel->findChild<T *>(QLatin1String(name));
    }

    // The bytes the shadings of a fresh run with these roughnesses give.
    static std::vector<std::uint8_t> expectedPicture(std::initializer_list<int> roughnesses,
                                                     shading::Color color = { 200, 180, 80 })
    {
        shading::NoiseGenerator noise;
        MemorySurface surface;
        for (int roughness : roughnesses)
            shading::shadeArea(noise, roughness, color, surface);
        return surface.bytes;
    }

    static std::vector<std::uint8_t> shownPicture()
    {
        const QImage &image = Draw2D->image();
        std::vector<std::uint8_t> bytes;
        for (int y = 0; y < image.height(); ++y)
            bytes.insert(bytes.end(), image.constScanLine(y),
                         image.constScanLine(y) + 3 * image.width());
        return bytes;
    }
};
