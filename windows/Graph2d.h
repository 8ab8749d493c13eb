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
// The picture leaves the program through the window's context menu and its
// shortcuts: Copy Picture puts it on the clipboard, Save Picture As writes it
// to a file (picturefile.h). The same menu asks for Undo Shading, Redo
// Shading and Open Picture, as does a picture file dropped on the window;
// whoever shades answers them (openRequested() and the like). The picture
// takes the keyboard focus, and its menu opens with the Menu key and with
// Shift+F10 as well as with a right click. Its accessible description says
// what it shows, and changes with every shading.

#include "picturefile.h"
#include "shading.h"
#include "ui_Graph2d.h"

#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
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

    // The recipe of the picture shown (recipe.h), kept by whoever shades and
    // alive as long as this window; nullptr, or empty, for a blank picture.
    // Saved and copied pictures carry it.
    void setRecipe(const shading::Recipe *recipe);
    // What the picture shows, in words: the shadings in effect.
    QString pictureDescription() const;

    void copyPicture();
    // Asks for a file name and writes the picture there; throws with the
    // reason when it cannot be written.
    void savePictureAs();
    // Puts the command line that makes the picture again on the clipboard.
    void copyCommandLine();
    // Asks for a picture file to open, and asks for it to be opened.
    void choosePictureToOpen();
    // The file the picture in effect was opened from, empty for none: the
    // window's title names it, and Save proposes its name.
    void setPictureFile(const QString &path);
    // A picture was opened from, or saved to, `path`: Open Picture and Save
    // Picture As start in its folder from then on.
    void rememberFolderOf(const QString &path);

    // Names what Undo and Redo would step over ("Shading", "Open a.png"), or
    // greys them out where that is empty.
    void setUndoable(const QString &undo, const QString &redo);

    // The files a drag brings, where it brings files (local ones) alone.
    static std::optional<QStringList> droppedFiles(const QMimeData *data);
    // Takes a drop of files, where it is one (droppedFiles()), and opens its
    // picture by `open` once the drop has ended, so that the program it came
    // from never waits on a message; more than one file is refused, saying so.
    static void takeDrop(QDropEvent *event, QObject *context,
                         std::function<void(const QString &path)> open);

signals:
    void openRequested(const QString &path);
    void pasteRequested();
    void undoRequested();
    void redoRequested();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The picture dragged out, to another program (dragPicture()).
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::string recipeText() const;
    // The picture as Copy and a drag give it: the PNG Save writes, byte for
    // byte, and the image for whoever asks for another type.
    QMimeData *pictureData() const;
    // Drags the picture out: as pictureData() gives it, and as a file, for
    // targets that take files, written to a folder of the window's own and
    // removed a minute after the drop, or when the program ends.
    void dragPicture();
    // Where Open Picture and Save Picture As start.
    QString startFolder() const;

    Ui::TDraw2D ui;
    // The window's commands, one menu for the whole run, so that assistive
    // technology meets the same menu every time.
    QMenu *m_menu = nullptr;
    const shading::Recipe *m_recipe = nullptr;
    QString m_pictureFile; // the picture's own, if it was opened from one
    QString m_folder; // of the last picture opened or saved; none yet: Pictures
    std::optional<QPoint> m_pressedAt; // where the picture may be dragged from
    std::unique_ptr<QTemporaryDir> m_dragFolder; // the file a drag offers
};

// The program's one drawing window. Set once, by the control panel that owns
// it; the program reaches the window through its owner (TControlPanel::drawing()).
extern QPointer<TDraw2D> Draw2D;
