// SPDX-License-Identifier: MIT
#include "Control_Panel.h"

#include "Graph2d.h"
#include "accessible.h"
#include "failure.h"
#include "frameplacement.h"
#include "textscale.h"

#include "recipefile.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include <stdexcept>

QPointer<TControlPanel> ControlPanel;

namespace {

// Places of the outer frames on the screen, and the panel's outer size.
constexpr QPoint PanelPlace(6, 104);
constexpr QSize PanelOuterSize(264, 166);
constexpr QPoint DrawingPlace(320, 100);

// Font heights in pixels, which a form cannot hold.
constexpr int CommandFontPixels = 10; // the buttons and the roughness box
constexpr int CaptionFontPixels = 13; // "Roughness (0..255)"
constexpr int NoteFontPixels = 9; // the copyright lines

void setFontPixels(QWidget *widget, int pixels, qreal scale)
{
    QFont font = widget->font();
    font.setPixelSize(scaledToText(pixels, scale));
    widget->setFont(font);
}

} // namespace

TControlPanel::TControlPanel(shading::NoiseGenerator &noise, DrawingFactory makeDrawing,
                             QWidget *parent)
    : QWidget(parent), ColorDialog1(this), m_noise(noise), m_makeDrawing(std::move(makeDrawing))
{
    installWindowAccessibility();
    ui.setupUi(this);
    // With larger text, everything grows in proportion: places, sizes, fonts.
    const qreal scale = m_textScale = textScale();
    if (scale > 1) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->setGeometry(scaledToText(child->geometry(), scale));
        resize(scaledToText(size(), scale));
    }
    // Return and Enter press the focused button, as Space does: the panel has no default button.
    for (QPushButton *button : { ui.Color_Change_Button, ui.AreaButton, ui.ExitButton }) {
        setFontPixels(button, CommandFontPixels, scale);
        button->installEventFilter(this);
    }
    ui.SpinRoughness->installEventFilter(this);
    setFontPixels(ui.SpinRoughness, CommandFontPixels, scale);
    setFontPixels(ui.StaticText1, CaptionFontPixels, scale);
    setFontPixels(ui.StaticText4, NoteFontPixels, scale);
    setFontPixels(ui.StaticText5, NoteFontPixels, scale);
    ui.StaticText1->adjustSize(); // the roughness caption takes the size of its text
    setAttribute(Qt::WA_QuitOnClose, false); // closing the panel only hides it
    ControlPanel = this;
    new FramePlacement(
            this, [](QSize) { return PanelPlace; }, scaledToText(PanelOuterSize, scale),
            childrenRect().size());

    connect(ui.Color_Change_Button, &QPushButton::clicked, this,
            guarded([this] { ColorChange(); }));
    connect(ui.AreaButton, &QPushButton::clicked, this, guarded([this] { AreaShading(); }));
    connect(ui.ExitButton, &QPushButton::clicked, this, guarded([this] { Finish(); }));
    setAcceptDrops(true);

    // A failure while creating shows its message; the panel still comes up.
    guarded([this] { SetDraw2D(); })();
    ui.Color_Change_Button->setFocus();
}

TControlPanel::~TControlPanel() = default;

void TControlPanel::SetDraw2D()
{
    m_draw2D = m_makeDrawing ? m_makeDrawing() : std::make_unique<TDraw2D>();
    Draw2D = m_draw2D.get();
    TDraw2D *drawing = m_draw2D.get();
    drawing->setWindowTitle(applicationTitle());
    // Beside the panel, however much larger text has made it grow.
    const QPoint drawingPlace = DrawingPlace
            + QPoint(scaledToText(PanelOuterSize.width(), m_textScale) - PanelOuterSize.width(), 0);
    new FramePlacement(drawing, [drawingPlace](QSize) { return drawingPlace; });
    drawing->resize(shading::ImageSize, shading::ImageSize);
    drawing->PrepareImage(shading::ImageSize, shading::ImageSize);
    drawing->FillImage(255, 255, 255);
    connect(drawing, &TDraw2D::openRequested, this,
            [this](const QString &path) { guarded([this, path] { openPicture(path); })(); });
    connect(drawing, &TDraw2D::pasteRequested, this, guarded([this] { pastePicture(); }));
    connect(drawing, &TDraw2D::undoRequested, this, guarded([this] { undoShading(); }));
    connect(drawing, &TDraw2D::redoRequested, this, guarded([this] { redoShading(); }));
    // The picture's commands and their shortcuts work here too, where the
    // user has just shaded; the roughness box keeps its own text's.
    addActions(drawing->actions());

    AreaRed = shading::StartColor.red;
    AreaGreen = shading::StartColor.green;
    AreaBlue = shading::StartColor.blue;
    paintIndicator();
}

void TControlPanel::AreaShading()
{
    if (!m_draw2D)
        throw std::runtime_error(
                tr("There is no drawing window to shade into: it could not be created.")
                        .toLocal8Bit()
                        .toStdString());
    // Leaving the box holds its value within the limits before a click gets
    // here; assistive technology can press the button without leaving it.
    ui.SpinRoughness->holdWithinLimits();
    const std::int32_t roughness = ui.SpinRoughness->value();
    shading::shadeArea(m_noise, roughness, shadingColor(), *m_draw2D);
    m_history.shade(roughness, shadingColor());
    m_draw2D->setRecipe(&m_history.current());
    showSteps();
    // Heard where the user is: the picture is in the other window.
    tell(m_draw2D->pictureDescription());
}

void TControlPanel::openPicture(const QString &path)
{
    openPicture(QFile::encodeName(path));
}

void TControlPanel::openPicture(const QByteArray &path)
{
    if (!m_draw2D)
        return;
    const picturefile::CheckedFile checked =
            picturefile::check(picturefile::read(path, {}, picturefile::Reading::RegularFileOnly));
    const QString file = QFile::decodeName(path);
    const QString name = QDir::toNativeSeparators(file);
    if (!checked.recipe)
        throw Failure(tr("%1 could not be opened.").arg(name),
                      tr("vellumor goes on only from the PNG and PPM pictures it wrote, which "
                         "carry the shadings that made them.\n\nWhy: %1.")
                              .arg(QString::fromStdString(checked.why)));
    m_draw2D->rememberFolderOf(file);
    goOnFrom(*checked.recipe, file);
    tell(tr("Opened %1. %2").arg(QFileInfo(name).fileName(), m_draw2D->pictureDescription()));
}

void TControlPanel::pastePicture()
{
    if (!m_draw2D)
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    std::optional<shading::Recipe> recipe;
    std::string why = "the clipboard holds neither";
    if (data && data->hasFormat("image/png")) {
        // A picture vellumor copied carries its recipe, and must hold its picture.
        const QByteArray png = data->data("image/png");
        const picturefile::CheckedFile checked = picturefile::check(picturefile::decode(png));
        recipe = checked.recipe;
        why = "the copied picture " + checked.why;
    } else if (data && data->hasText()) {
        recipe = shading::recipeOfCommandLine(data->text().trimmed().toStdString(), &why);
    }
    if (!recipe)
        throw Failure(tr("Nothing could be pasted."),
                      tr("vellumor goes on from a picture it copied (Copy Picture) or from one "
                         "of its command lines (Copy Command Line).\n\nWhy: %1.")
                              .arg(QString::fromStdString(why)));
    goOnFrom(*recipe, QString());
    tell(tr("Pasted. %1").arg(m_draw2D->pictureDescription()));
}

void TControlPanel::goOnFrom(const shading::Recipe &recipe, const QString &path)
{
    m_opened.resize(m_history.opens()); // those that could have been redone go
    m_opened.push_back({ path, ui.SpinRoughness->value(), shadingColor() });
    m_history.open(recipe);
    showHistory();
    const shading::ShadingRun &last = recipe.runs().back();
    setSettings(last.roughness, last.color);
}

void TControlPanel::undoShading()
{
    if (!m_draw2D || !m_history.canUndo())
        return;
    const bool open = m_history.undoing() == shading::History::Step::Open;
    m_history.undo();
    showHistory();
    // An open undone gives back the user's settings from before it.
    if (open) {
        const Opened &opened = m_opened.at(m_history.opens());
        setSettings(opened.roughness, opened.color);
    }
    tell(tr("Undone. %1").arg(m_draw2D->pictureDescription()));
}

void TControlPanel::redoShading()
{
    if (!m_draw2D || !m_history.canRedo())
        return;
    const bool open = m_history.redoing() == shading::History::Step::Open;
    if (open) {
        Opened &opened = m_opened.at(m_history.opens());
        opened.roughness = ui.SpinRoughness->value();
        opened.color = shadingColor();
    }
    m_history.redo();
    showHistory();
    // An open redone takes the file's settings again.
    if (open) {
        const shading::ShadingRun &last = m_history.current().runs().back();
        setSettings(last.roughness, last.color);
    }
    tell(tr("Redone. %1").arg(m_draw2D->pictureDescription()));
}

void TControlPanel::setSettings(std::int32_t roughness, shading::Color color)
{
    ui.SpinRoughness->setValue(roughness);
    AreaRed = color.red;
    AreaGreen = color.green;
    AreaBlue = color.blue;
    paintIndicator();
}

void TControlPanel::tell(const QString &what)
{
    // Heard in the window the user is in, whichever of the two that is.
    QWidget *window = QApplication::activeWindow();
    if (window != m_draw2D.get())
        window = this;
    announce(window, what);
}

void TControlPanel::showHistory()
{
    const shading::Recipe &shown = m_history.current();
    if (shown.empty()) {
        m_draw2D->FillImage(255, 255, 255);
        m_draw2D->redrawImage();
    } else {
        shading::renderRecipe(shown, *m_draw2D);
    }
    m_noise = shading::noiseAfter(shown);
    m_draw2D->setRecipe(&shown);
    showSteps();
}

void TControlPanel::showSteps()
{
    // The file the picture in effect came from, if any.
    m_draw2D->setPictureFile(m_history.opens() > 0 ? m_opened.at(m_history.opens() - 1).path
                                                   : QString());
    const auto step = [this](shading::History::Step kind, std::size_t open) -> QString {
        if (kind == shading::History::Step::Shading)
            return tr("Shading");
        const QString &path = m_opened.at(open).path;
        return path.isEmpty() ? tr("Paste") : tr("Open %1").arg(QFileInfo(path).fileName());
    };
    m_draw2D->setUndoable(
            m_history.canUndo() ? step(m_history.undoing(), m_history.opens() - 1) : QString(),
            m_history.canRedo() ? step(m_history.redoing(), m_history.opens()) : QString());
}

void TControlPanel::ColorChange()
{
    // The dialog opens on the colour the next shading uses.
    ColorDialog1.setColor(toTColor(shadingColor()));
    if (!ColorDialog1.execute())
        return;
    const shading::Color chosen = toColor(ColorDialog1.color());
    AreaRed = chosen.red;
    AreaGreen = chosen.green;
    AreaBlue = chosen.blue;
    paintIndicator();
}

void TControlPanel::Finish()
{
    QCoreApplication::quit();
}

void TControlPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Nothing else may activate the panel when no window manager runs.
    activateWindow();
}

bool TControlPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Files dragged over the roughness box are not text for it: the panel
    // takes them, to open a picture, as anywhere else on it.
    if (watched == ui.SpinRoughness) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (static_cast<QDropEvent *>(event)->source()
                || !TDraw2D::droppedFiles(static_cast<QDropEvent *>(event)->mimeData()))
                break;
            static_cast<QDropEvent *>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop:
            if (!TDraw2D::droppedFiles(static_cast<QDropEvent *>(event)->mimeData()))
                break;
            dropEvent(static_cast<QDropEvent *>(event));
            return true;
        default:
            break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto *button = qobject_cast<QPushButton *>(watched)) {
                button->animateClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TControlPanel::dragEnterEvent(QDragEnterEvent *event)
{
    // The picture dragged out of the drawing window is no picture to open.
    if (!event->source() && TDraw2D::droppedFiles(event->mimeData()))
        event->acceptProposedAction();
}

void TControlPanel::dropEvent(QDropEvent *event)
{
    TDraw2D::takeDrop(event, this, [this](const QString &path) { openPicture(path); });
}

void TControlPanel::paintIndicator()
{
    ImageView *indicator = ui.ColorIndicator;
    if (!indicator->hasPicture())
        indicator->setPictureSize(indicator->size());
    indicator->fill(toQColor(shadingColor()));
    const QString named = namedColorWords(shadingColor());
    indicator->setAccessibleDescription(tr("Shading colour: %1").arg(named));
    // The swatch takes no focus; Color Change, which does, tells of it too,
    // also when the focus comes back to it from the colour dialog.
    ui.Color_Change_Button->setAccessibleDescription(
            tr("Chooses the colour of the next shading, now %1").arg(named));
}
