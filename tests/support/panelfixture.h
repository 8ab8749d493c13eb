// SPDX-License-Identifier: MIT
#pragma once

// A fresh control panel, with its own document and drawing window, as the
// program has it right after start-up.

#include "Control_Panel.h"
#include "Graph2d.h"
#include "memorysurface.h"
#include "picturebytes.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QScopeGuard>
#include <QTest>

#include <memory>

struct PanelFixture
{
    std::unique_ptr<Document> document;
    std::unique_ptr<TControlPanel> panel;

    void start()
    {
        panel.reset();
        document = std::make_unique<Document>();
        panel = std::make_unique<TControlPanel>(*document);
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    }

    // Starts anew with the desktop's font at `points`; the usual font comes
    // back when what it returns goes.
    [[nodiscard]] auto startWithFont(qreal points)
    {
        panel.reset();
        const QFont usual = QApplication::font();
        QFont larger = usual;
        larger.setPointSizeF(points);
        QApplication::setFont(larger);
        start();
        return qScopeGuard([usual] { QApplication::setFont(usual); });
    }

    // Goes on from the picture in the file, as Open Picture does.
    void open(const QString &path) { document->open(QFile::encodeName(path)); }
    void open(const QByteArray &path) { document->open(path); }

    // Where the next shading draws its noise from.
    const shading::NoiseGenerator &noise() const { return document->noise(); }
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
