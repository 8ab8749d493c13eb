// SPDX-License-Identifier: MIT
#include "Graph2d.h"

#include "accessible.h"
#include "drops.h"
#include "help.h"
#include "picturefile.h"
#include "recipe.h"
#include "report.h"
#include "tcolor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// Connects one picture surface to a window's menu, clipboard, file dialogs and drag and drop.
// Pixels are written through PutPixel() or rowBytes() and redrawImage() then brings them to the
// screen. Commands that step the recipe go to the document through onDocument(), and its changed
// signal comes back to showDocument(), which works out the title, the description and the menu's
// state again. Copy, drag and save start from the same picture() and recipeText(). Until
// setDocument() has given the window a document, the document's commands do nothing and the recipe
// text is empty.
QPointer<TDraw2D> Draw2D;

TDraw2D::TDraw2D(QWidget *parent) : QWidget(parent)
{
    installWindowAccessibility();
    ui.setupUi(this);
    ui.Image1->setAccessibleDescription(describe(shading::Recipe()));
    // The window's actions in the menu, in groups: the picture out, the
    // shadings back and forth, a picture in.
    m_menu = new QMenu(this);
    m_menu->addActions({ ui.copyPictureAction, ui.savePictureAction, ui.copyCommandLineAction });
    m_menu->addSeparator();
    // The document's Undo and Redo go here (setDocument()); without them the
    // menu shows the two separators as one.
    m_historyGroup = m_menu->addSeparator();
    m_menu->addActions({ ui.openPictureAction, ui.pastePictureAction });
    m_menu->addSeparator();
    m_menu->addActions({ ui.zoomInAction, ui.zoomOutAction, ui.actualSizeAction });
    m_menu->addSeparator();
    m_menu->addActions({ ui.showPanelAction, ui.helpAction, ui.aboutAction });
    m_menu->addSeparator();
    m_menu->addAction(ui.quitAction);
    // Quit ends the program from either window, as the panel's Exit does.
    connect(ui.quitAction, &QAction::triggered, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    connect(ui.copyPictureAction, &QAction::triggered, this, guarded([this] { copyPicture(); }));
    connect(ui.savePictureAction, &QAction::triggered, this, guarded([this] { savePictureAs(); }));
    connect(ui.copyCommandLineAction, &QAction::triggered, this,
            guarded([this] { copyCommandLine(); }));
    connect(ui.openPictureAction, &QAction::triggered, this,
            guarded([this] { choosePictureToOpen(); }));
    connect(ui.pastePictureAction, &QAction::triggered, this, [this] {
        onDocument([](Document &document) {
            document.paste(QGuiApplication::clipboard()->mimeData());
        });
    });
    // The desktop's own keys for help and zoom; Ctrl+= zooms in too, where
    // "+" needs Shift.
    ui.helpAction->setShortcuts(QKeySequence::HelpContents);
    ui.zoomInAction->setShortcuts({ QKeySequence(QKeySequence::ZoomIn),
                                    QKeySequence(Qt::ControlModifier | Qt::Key_Equal) });
    ui.zoomOutAction->setShortcuts(QKeySequence::ZoomOut);
    connect(ui.zoomInAction, &QAction::triggered, this, [this] { setZoom(zoom() + 1); });
    connect(ui.zoomOutAction, &QAction::triggered, this, [this] { setZoom(zoom() - 1); });
    connect(ui.actualSizeAction, &QAction::triggered, this, [this] { setZoom(1); });
    setZoom(1);
    connect(ui.showPanelAction, &QAction::triggered, this, &TDraw2D::panelWanted);
    // From the window the user is in: the panel has these commands too.
    const auto activeWindow = [this] {
        QWidget *active = QApplication::activeWindow();
        return active ? active : this;
    };
    connect(ui.helpAction, &QAction::triggered, this,
            [this, activeWindow] { showHelp(activeWindow(), m_menu->actions()); });
    connect(ui.aboutAction, &QAction::triggered, this,
            [activeWindow] { showAbout(activeWindow()); });
    setAcceptDrops(true);
    // What earlier runs killed outright left of their drags.
    DragFolder::sweep();
}

// Destroying m_dragFolder removes the temporary folder with whatever is still in it, so a dragged
// file whose minute has not passed goes with the window.
TDraw2D::~TDraw2D() = default;

void TDraw2D::PrepareImage(std::int32_t width, std::int32_t height)
{
    // Negative sizes count as zero: -5 x 256 becomes 0 x 256.
    const QSize size(std::max(width, 0), std::max(height, 0));
    // The panel stops filling the window: it keeps the picture's size at the
    // top left, and a larger window shows its white background around it.
    layout()->setAlignment(ui.Panel1, Qt::AlignLeft | Qt::AlignTop);
    // Otherwise the layout would take the fixed panel's size as the window's minimum, and the
    // window could not be made smaller than the picture.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    ui.Panel1->setFixedSize(size);
    ui.Image1->setPictureSize(size);
    setVisible(true);
}

void TDraw2D::setZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, MaxZoom);
    const bool changed = zoom != ui.Image1->zoom();
    ui.Image1->setZoom(zoom);
    ui.Panel1->setFixedSize(ui.Image1->size());
    ui.zoomInAction->setEnabled(zoom < MaxZoom);
    ui.zoomOutAction->setEnabled(zoom > 1);
    ui.actualSizeAction->setEnabled(zoom > 1);
    if (!changed)
        return;
    // The window grows to show the whole picture, as far as the screen has
    // room from where the window stands; it never shrinks by itself.
    if (const QScreen *screen = this->screen(); screen && isVisible()) {
        const QRect room(geometry().topLeft(), screen->availableGeometry().bottomRight());
        const QSize frame = frameGeometry().size() - geometry().size();
        resize(size().expandedTo(ui.Image1->size().boundedTo(room.size() - frame)));
    }
    announce(this,
             zoom == 1 ? tr("Actual size") : tr("Zoomed to %1 times the picture's size").arg(zoom));
}

void TDraw2D::FillImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    ui.Image1->fill(QColor(red, green, blue));
}

void TDraw2D::PutPixel(shading::PixelPoint point, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue)
{
    // Only x is checked here, since an x past the width would still land in memory, in the row's
    // padding or in the next row. For y, row() answers with null.
    if (point.x < 0 || point.x >= ui.Image1->picture().width())
        return;
    uchar *row = ui.Image1->row(point.y);
    if (!row)
        return;
    // Surface rows hold blue, green, red.
    uchar *pixel = row + 3 * point.x;
    // For x = 2 these are bytes 6, 7 and 8 of the row.
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
}

// A surface of another width gets nullptr for each row, so that a whole-row write cannot run past
// the end of a narrower one. The range of y is left to row().
std::uint8_t *TDraw2D::rowBytes(int y)
{
    // The kernel writes whole rows of exactly the shading's width.
    if (ui.Image1->picture().width() != shading::ImageSize)
        return nullptr;
    return ui.Image1->row(y);
}

void TDraw2D::redrawImage()
{
    ui.Image1->redraw();
}

// Only the number of shadings and the last run's settings are told; earlier runs are not. The
// check for an empty recipe must come first, because back() needs at least one run.
QString TDraw2D::describe(const shading::Recipe &recipe)
{
    if (recipe.empty())
        return tr("Blank picture: no shading yet");
    const shading::ShadingRun &last = recipe.runs().back();
    return tr("Picture after shading %1: roughness %2, %3")
            .arg(recipe.shadings())
            .arg(last.roughness)
            .arg(colorWords(last.color));
}

void TDraw2D::setDocument(Document *document)
{
    if (m_document)
        m_document->disconnect(this);
    m_document = document;
    // The document's own Undo and Redo, in the menu and for the window's keys.
    for (QAction *action : m_historyActions)
        delete action;
    m_historyActions.clear();
    if (document) {
        connect(document, &Document::changed, this, &TDraw2D::showDocument);
        const auto run = [](const std::function<void()> &command) { guarded(command)(); };
        m_historyActions = { document->createUndoAction(this, run),
                             document->createRedoAction(this, run) };
        m_menu->insertActions(m_historyGroup, m_historyActions);
        insertActions(ui.openPictureAction, m_historyActions);
    }
    showDocument();
}

// guarded() returns a callable, and the trailing parentheses run it at once, while the references
// it captures still exist.
void TDraw2D::onDocument(const std::function<void(Document &)> &command)
{
    if (m_document)
        guarded([&] { command(*m_document); })();
}

// The pointer leads into the document and is good only as long as the document lives; callers
// fetch it anew each time.
const shading::Recipe *TDraw2D::recipe() const
{
    return m_document ? &m_document->recipe() : nullptr;
}

void TDraw2D::showDocument()
{
    const shading::Recipe *shown = recipe();
    ui.copyCommandLineAction->setEnabled(shown && !shown->empty());
    ui.Image1->setAccessibleDescription(describe(shown ? *shown : shading::Recipe()));

    // The file the picture in effect came from, if any.
    const QString file = m_document ? m_document->pictureFile() : QString();
    const QString title = applicationTitle();
    // "[*]" shows as "*" while the picture has changed since it was last
    // saved or opened.
    setWindowTitle(file.isEmpty() ? title + QStringLiteral("[*]")
                                  : tr("%1[*] \u2014 %2").arg(QFileInfo(file).fileName(), title));
    setWindowModified(m_document && m_document->modified());

    ui.openPictureAction->setEnabled(m_document);
    ui.pastePictureAction->setEnabled(m_document);
}

void TDraw2D::contextMenuEvent(QContextMenuEvent *event)
{
    // Opened from the keyboard, the menu starts on its first command, so
    // that it is named at once; the mouse leaves the choice to the pointer.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QList<QAction *> commands = m_menu->actions();
        const auto first = std::find_if(commands.begin(), commands.end(), [](QAction *action) {
            return action->isEnabled() && !action->isSeparator();
        });
        // The timer fires in the event loop that exec() runs below, when the menu is already open.
        // The menu is its context, so nothing fires if the menu is gone.
        if (first != commands.end())
            QTimer::singleShot(0, m_menu,
                               [this, action = *first] { m_menu->setActiveAction(action); });
    }
    m_menu->exec(event->globalPos());
}

QString TDraw2D::pictureDescription() const
{
    return ui.Image1->accessibleDescription();
}

void TDraw2D::keyPressEvent(QKeyEvent *event)
{
    // Shift+F10 opens the menu, as the Menu key does.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The picture's centre, first in the window's coordinates and then in the screen's, which
        // is where contextMenuEvent() opens the menu. The Keyboard reason makes it start on the
        // first command.
        const QPoint at = ui.Image1->mapTo(this, ui.Image1->rect().center());
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    QWidget::keyPressEvent(event);
}

std::string TDraw2D::recipeText() const
{
    const shading::Recipe *shown = recipe();
    return shown ? shown->text() : std::string();
}

picturefile::Picture TDraw2D::picture() const
{
    // The row stride is passed separately because QImage pads rows to a multiple of four bytes:
    // 255 pixels fill 765 bytes but take up 768.
    return picturefile::fromSurface(image().constBits(), image().width(), image().height(),
                                    std::size_t(image().bytesPerLine()));
}

void TDraw2D::copyCommandLine()
{
    // The menu greys this command out for an empty recipe; the check is for direct calls. The file
    // name in the command line is fixed, whatever the picture's own file is called.
    const shading::Recipe *shown = recipe();
    if (!shown || shown->empty())
        return;
    QGuiApplication::clipboard()->setText(
            QString::fromStdString(shading::commandLineFor(*shown, "vellumor.png")));
}

// Only the last part of the path is returned, because both users put it in a folder of their own:
// /a/b/sky.png gives sky.png.
QString TDraw2D::pictureName() const
{
    const QString file = m_document ? m_document->pictureFile() : QString();
    return file.isEmpty() ? QString("vellumor.png") : QFileInfo(file).fileName();
}

// Tries the document's folder, then the Pictures folder, then home. The first two are tested
// because a remembered folder may have been deleted since, and the system may name a Pictures
// folder that was never created.
QString TDraw2D::startFolder() const
{
    QString folder = m_document ? m_document->folder() : QString();
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

void TDraw2D::choosePictureToOpen()
{
    // The formats that keep the recipe, which the picture goes on from.
    QStringList patterns;
    for (const picturefile::FormatFacts &facts : picturefile::FormatTable)
        if (facts.keepsRecipe)
            patterns << "*" + QString::fromUtf8(facts.extension.data(), facts.extension.size());
    const QString fileName = QFileDialog::getOpenFileName(
            this, tr("Open Picture"), startFolder(),
            tr("Pictures vellumor saved (%1);;All files (*)").arg(patterns.join(u' ')));
    if (!fileName.isEmpty())
        onDocument([&](Document &document) { document.open(QFile::encodeName(fileName)); });
}

void TDraw2D::dragEnterEvent(QDragEnterEvent *event)
{
    // The picture dragged out of the window is no picture to open.
    if (!event->source() && drops::bringsFiles(event->mimeData()))
        event->acceptProposedAction();
}

void TDraw2D::dropEvent(QDropEvent *event)
{
    drops::takeDrop(event, this, [this](const QByteArray &path) {
        if (m_document)
            m_document->open(path);
    });
}

QMimeData *TDraw2D::pngData() const
{
    auto *data = new QMimeData;
    data->setData("image/png",
                  QByteArray::fromStdString(
                          picturefile::encode(picture(), picturefile::Format::Png, recipeText())));
    return data;
}

QMimeData *TDraw2D::pictureData() const
{
    QMimeData *data = pngData();
    data->setImageData(image().convertToFormat(QImage::Format_RGB888));
    return data;
}

void TDraw2D::copyPicture()
{
    QGuiApplication::clipboard()->setMimeData(pictureData());
}

void TDraw2D::mousePressEvent(QMouseEvent *event)
{
    // geometry() is in the coordinates of Image1's parent, so the position is mapped there for the
    // test, while m_pressedAt keeps it in the window's own for mouseMoveEvent().
    if (event->button() == Qt::LeftButton
        && ui.Image1->geometry().contains(
                ui.Image1->parentWidget()->mapFrom(this, event->position().toPoint())))
        m_pressedAt = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void TDraw2D::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both directions: with a start distance of 10, moving 6 right and
    // 4 down begins the drag. Shorter moves count as an unsteady click.
    if (m_pressedAt && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - *m_pressedAt).manhattanLength()
                >= QApplication::startDragDistance()) {
        // Cleared before the drag, so that further moves of the same press do not start a second
        // one.
        m_pressedAt.reset();
        guarded([this] { dragPicture(); })();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void TDraw2D::dragPicture()
{
    // Only what keeps the recipe: no image of Qt's, which it would offer as
    // every type it can write.
    QMimeData *data = pngData();
    // The file holds a PNG, whatever the picture was opened from.
    QString name = QFileInfo(pictureName()).completeBaseName();
    const QString path =
            m_dragFolder.filePath((name.isEmpty() ? QStringLiteral("vellumor") : name) + ".png");
    const QByteArray png = data->data("image/png");
    std::string reason;
    if (!path.isEmpty()
        && picturefile::save(std::string_view(png.constData(), std::size_t(png.size())),
                             QFile::encodeName(path).toStdString(), &reason))
        data->setUrls({ QUrl::fromLocalFile(path) });
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(image()).scaled(64, 64, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
    drag->exec(Qt::CopyAction);
    // Taken by now, or soon: a target that reads the file later has a minute.
    QTimer::singleShot(60'000, this, [this, path] { QFile::remove(path); });
}

void TDraw2D::savePictureAs()
{
    QFileDialog dialog(this, tr("Save Picture As"), startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A filter for each format, from the table of formats; PGM where the
    // picture is grey, as a roughness and a grey colour make it.
    const picturefile::Picture shown = picture();
    std::vector<std::pair<picturefile::Format, QString>> filters;
    for (const picturefile::FormatFacts &facts : picturefile::FormatTable) {
        if (facts.greyOnly && !picturefile::isGrey(shown))
            continue;
        const QString name = QString::fromUtf8(facts.name.data(), facts.name.size());
        const QString extension = QString::fromUtf8(facts.extension.data(), facts.extension.size());
        filters.emplace_back(facts.format,
                             (facts.greyOnly ? tr("%1 image, grey (*%2)")
                                      : facts.keepsRecipe
                                      ? tr("%1 image (*%2)")
                                      : tr("%1 image, without its recipe (*%2)"))
                                     .arg(name, extension));
    }
    QStringList nameFilters;
    for (const auto &[format, filter] : filters)
        nameFilters << filter;
    dialog.setNameFilters(nameFilters);
    // A name typed without an extension takes the chosen filter's.
    dialog.setDefaultSuffix("png");
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &chosen) {
        for (const auto &[format, filter] : filters)
            if (filter == chosen)
                dialog.setDefaultSuffix(
                        QString::fromStdString(picturefile::extension(format).substr(1)));
    });
    // The picture's own name, where it was opened from a file.
    dialog.selectFile(pictureName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString fileName = dialog.selectedFiles().constFirst();
    // Without a document of its own, the picture is saved with no recipe.
    Document alone;
    (m_document ? *m_document : alone).save(fileName, shown);
}
