// SPDX-License-Identifier: MIT
#include "Control_Panel.h"

#include "Graph2d.h"
#include "accessible.h"
#include "drops.h"
#include "frameplacement.h"
#include "report.h"
#include "textscale.h"

#include <QApplication>
#include <QCoreApplication>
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

TControlPanel::TControlPanel(Document &document, DrawingFactory makeDrawing, QWidget *parent)
    : QWidget(parent),
      ColorDialog1(this),
      m_document(document),
      m_makeDrawing(std::move(makeDrawing))
{
    installWindowAccessibility();
    ui.setupUi(this);
    // With larger text, everything grows in proportion: places, sizes, fonts,
    // as far as the screen has room.
    const qreal scale = m_textScale =
            fittingTextScale(PanelOuterSize, QGuiApplication::primaryScreen()->availableGeometry());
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

TControlPanel::~TControlPanel()
{
    // The document outlives the windows that show it.
    m_document.setCanvas(nullptr);
    m_document.disconnect(this);
    if (m_draw2D)
        m_document.disconnect(m_draw2D.get());
}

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
    m_document.setCanvas(drawing);
    drawing->setDocument(&m_document);
    m_document.setSettingsSource([this]() -> ShadingSettings {
        return { ui.SpinRoughness->value(), shadingColor() };
    });
    connect(&m_document, &Document::settingsReplaced, this, &TControlPanel::setSettings);
    connect(&m_document, &Document::changed, this, &TControlPanel::tell);
    // Closed, the panel only hides: the drawing window's menu brings it back,
    // forward and with the keyboard on its first control.
    connect(drawing, &TDraw2D::panelWanted, this, [this] {
        show();
        raise();
        activateWindow();
        ui.Color_Change_Button->setFocus(Qt::OtherFocusReason);
    });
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
    m_document.shade({ ui.SpinRoughness->value(), shadingColor() });
}

void TControlPanel::setSettings(const ShadingSettings &settings)
{
    ui.SpinRoughness->setValue(settings.roughness);
    AreaRed = settings.color.red;
    AreaGreen = settings.color.green;
    AreaBlue = settings.color.blue;
    paintIndicator();
}

void TControlPanel::tell(Document::Change change)
{
    const QString picture = TDraw2D::describe(m_document.recipe());
    QString what;
    switch (change) {
    case Document::Change::Shaded:
        what = picture; // the user knows what was done: the picture is news
        break;
    case Document::Change::Opened:
        what = tr("Opened %1. %2").arg(QFileInfo(m_document.pictureFile()).fileName(), picture);
        break;
    case Document::Change::Pasted:
        what = tr("Pasted. %1").arg(picture);
        break;
    case Document::Change::Undone:
        what = tr("Undone. %1").arg(picture);
        break;
    case Document::Change::Redone:
        what = tr("Redone. %1").arg(picture);
        break;
    case Document::Change::Saved:
        what = tr("Saved.");
        break;
    }
    // Heard in the window the user is in, whichever of the two that is.
    QWidget *window = QApplication::activeWindow();
    if (window != m_draw2D.get())
        window = this;
    announce(window, what);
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
                || !drops::bringsFiles(static_cast<QDropEvent *>(event)->mimeData()))
                break;
            static_cast<QDropEvent *>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop:
            if (!drops::bringsFiles(static_cast<QDropEvent *>(event)->mimeData()))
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
    if (!event->source() && drops::bringsFiles(event->mimeData()))
        event->acceptProposedAction();
}

void TControlPanel::dropEvent(QDropEvent *event)
{
    drops::takeDrop(event, this, [this](const QByteArray &path) { m_document.open(path); });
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
