// SPDX-License-Identifier: MIT
#pragma once

// The drawing window: holds the picture and shows it.
//
// TDraw2D owns Panel1, and on it Image1, whose picture is the drawing surface:
// W x H pixels of three bytes each, stored blue, green, red. The control panel
// creates the one instance, Draw2D, at start-up and prepares a 256 x 256 white
// surface; the shading loop then writes into it pixel by pixel through
// PutPixel() and makes its progress visible through redrawImage().
//
// The window shows a run's document (document.h), whose picture it holds, and
// takes the commands on it through its context menu and their shortcuts: Copy
// Picture puts the picture on the clipboard, Save Picture As writes it to a
// file (picturefile.h), and Undo, Redo, Open Picture and Paste Picture are the
// document's steps, as is a picture file dropped on the window. The picture
// takes the keyboard focus, and its menu opens with the Menu key and with
// Shift+F10 as well as with a right click. Its accessible description says
// what it shows, and changes with every step. The menu also zooms the
// picture, brings back the control panel, and shows Help and About; the
// title marks a picture not saved since it changed.

#include "document.h"
#include "dragfolder.h"
#include "picturefile.h"
#include "shading.h"
#include "ui_Graph2d.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QMimeData;

namespace shading {
class Recipe;
}

class TDraw2D : public QWidget, public shading::ShadingTarget
{
    Q_OBJECT
public:
    explicit TDraw2D(QWidget *parent = nullptr);
    ~TDraw2D() override;

    // Sizes the surface to W x H white pixels at the top left of the window and shows the window.
    void PrepareImage(std::int32_t width, std::int32_t height);
    // Paints the whole surface in one colour; shown at the window's next paint.
    void FillImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Writes one pixel into the surface only; points outside it are ignored.
    void PutPixel(shading::PixelPoint point, std::uint8_t red, std::uint8_t green,
                  std::uint8_t blue) override;
    // Image1's immediate redraw.
    void redrawImage() override;
    // Row access to the surface for the shading kernel; nullptr outside it.
    std::uint8_t *rowBytes(int y) override;

    const QImage &image() const { return ui.Image1->picture(); }
    // The surface as a picture file takes it.
    picturefile::Picture picture() const;

    // Shows `document`, which outlives the window, and takes the commands on
    // it; without one, the picture is the window's alone.
    void setDocument(Document *document);
    // What the picture shows, in words: the shadings in effect.
    QString pictureDescription() const;
    // What the picture of `recipe` shows, in words.
    static QString describe(const shading::Recipe &recipe);

    void copyPicture();
    // Asks for a file name and writes the picture there; throws with the
    // reason when it cannot be written.
    void savePictureAs();
    // Puts the command line that makes the picture again on the clipboard.
    void copyCommandLine();
    // Asks for a picture file to open, and opens it.
    void choosePictureToOpen();

    // How many screen pixels each side of a picture's pixel takes: 1 at
    // first, and up to MaxZoom from the menu. The picture itself, and all
    // that is made of it, stays 256 x 256.
    static constexpr int MaxZoom = 8;
    int zoom() const { return ui.Image1->zoom(); }
    void setZoom(int zoom);

signals:
    // The user asks for the control panel, which may have been closed.
    void panelWanted();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The picture dragged out, to another program (dragPicture()).
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Shows what the document now holds: what the picture is, the file it
    // came from in the title, and the steps Undo and Redo would take.
    void showDocument();
    // Runs `command` on the document, if there is one, showing its failure.
    void onDocument(const std::function<void(Document &)> &command);
    const shading::Recipe *recipe() const;
    std::string recipeText() const;
    // The picture as the PNG Save writes, byte for byte.
    QMimeData *pngData() const;
    // The picture as Copy gives it: the PNG, and the image for whoever asks
    // the clipboard for another type.
    QMimeData *pictureData() const;
    // Drags the picture out: as the PNG (pngData()), and as a PNG file,
    // for targets that take files, written to the run's folder (dragfolder.h)
    // and removed a minute after the drop, or when the program ends.
    void dragPicture();
    // The name Save proposes, and a drag gives the file: the picture's own,
    // where it was opened from one.
    QString pictureName() const;
    // Where Open Picture and Save Picture As start.
    QString startFolder() const;

    Ui::TDraw2D ui;
    // The window's commands, one menu for the whole run, so that assistive
    // technology meets the same menu every time.
    QMenu *m_menu = nullptr;
    QAction *m_historyGroup = nullptr; // the separator after the document's Undo and Redo
    QList<QAction *> m_historyActions;
    QPointer<Document> m_document;
    std::optional<QPoint> m_pressedAt; // where the picture may be dragged from
    DragFolder m_dragFolder; // the file a drag offers
};

// The program's one drawing window. Set once, by the control panel that owns
// it; the program reaches the window through its owner (TControlPanel::drawing()).
extern QPointer<TDraw2D> Draw2D;
