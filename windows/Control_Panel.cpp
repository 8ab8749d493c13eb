#include "Control_Panel.h"

#include "Graph2d.h"
#include "application.h"
#include "frameplacement.h"

#include <QCoreApplication>

QPointer<TControlPanel> ControlPanel;

namespace {

// Places of the outer frames on the screen, and the panel's outer size.
constexpr QPoint PanelPlace(6, 104);
constexpr QSize PanelOuterSize(264, 166);
constexpr QPoint DrawingPlace(320, 100);

constexpr shading::Color StartColor{ 200, 180, 80 };

} // namespace

TControlPanel::TControlPanel(shading::NoiseGenerator &noise, QWidget *parent)
    : QWidget(parent), ColorDialog1(this), m_noise(noise)
{
    ui.setupUi(this);
    ui.StaticText1->adjustSize(); // the roughness caption takes the size of its text
    ControlPanel = this;
    new FramePlacement(
            this, [](QSize) { return PanelPlace; }, PanelOuterSize, childrenRect().size());

    connect(ui.Color_Change_Button, &QPushButton::clicked, this,
            guarded([this] { ColorChange(); }));
    connect(ui.AreaButton, &QPushButton::clicked, this, guarded([this] { AreaShading(); }));
    connect(ui.ExitButton, &QPushButton::clicked, this, guarded([this] { Finish(); }));

    // A failure while creating shows its message; the panel still comes up.
    guarded([this] { SetDraw2D(); })();
    ui.Color_Change_Button->setFocus();
}

TControlPanel::~TControlPanel() = default;

void TControlPanel::SetDraw2D()
{
    m_draw2D = std::make_unique<TDraw2D>();
    Draw2D = m_draw2D.get();
    Draw2D->setWindowTitle(applicationTitle());
    new FramePlacement(Draw2D, [](QSize) { return DrawingPlace; });
    Draw2D->resize(shading::ImageSize, shading::ImageSize);
    Draw2D->PrepareImage(shading::ImageSize, shading::ImageSize);
    Draw2D->FillImage(255, 255, 255);
    Draw2D->show();

    AreaRed = StartColor.red;
    AreaGreen = StartColor.green;
    AreaBlue = StartColor.blue;
    paintIndicator(AreaRed + 256 * AreaGreen + 65536 * AreaBlue);
}

void TControlPanel::AreaShading()
{
    shading::shadeArea(m_noise, ui.SpinRoughness->value(), shadingColor(), *Draw2D);
}

void TControlPanel::ColorChange()
{
    // The dialog opens on the colour the next shading uses.
    ColorDialog1.setColor(AreaRed + 256 * AreaGreen + 65536 * AreaBlue);
    if (!ColorDialog1.execute())
        return;
    const TColor c = ColorDialog1.color();
    AreaBlue = (c / 65536) & 0xff;
    AreaGreen = ((c - AreaBlue * 65536) / 256) & 0xff;
    AreaRed = c & 0xff;
    paintIndicator(c);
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

void TControlPanel::paintIndicator(TColor color)
{
    ImageView *indicator = ui.ColorIndicator;
    if (!indicator->hasPicture())
        indicator->setPictureSize(indicator->size());
    const QColor shown = toQColor(color);
    indicator->fill(shown);
    indicator->setAccessibleDescription(tr("Shading colour: red %1, green %2, blue %3")
                                                .arg(shown.red())
                                                .arg(shown.green())
                                                .arg(shown.blue()));
}
