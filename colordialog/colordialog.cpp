// SPDX-License-Identifier: MIT
#include "colordialog.h"

#include "accessible.h"
#include "frameplacement.h"
#include "textscale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int BasicColumns = 8;
constexpr int CustomColumns = 8;

// Eight hues from red round to magenta, in five shades each, and a row of greys.
QList<QColor> basicColors()
{
    constexpr int Hues[BasicColumns] = { 0, 30, 60, 120, 180, 210, 240, 300 };
    constexpr struct
    {
        int saturation, value;
    } Shades[] = {
        { 64, 255 }, { 128, 255 }, { 255, 255 }, { 255, 192 }, { 255, 128 },
    };
    QList<QColor> colors;
    for (const auto &shade : Shades) {
        for (int hue : Hues)
            colors.append(QColor::fromHsv(hue, shade.saturation, shade.value));
    }
    for (int i = 0; i < BasicColumns; ++i)
        colors.append(QColor::fromRgb(0x010101 * (255 * i / (BasicColumns - 1))));
    return colors;
}

} // namespace

QPoint centredPlacement(QSize screenSize, QSize dialogSize)
{
    // Integer division truncates toward zero, also when the dialog is larger than the screen.
    return { (screenSize.width() - dialogSize.width()) / 2,
             (screenSize.height() - dialogSize.height()) / 3 };
}

ColorDialogWindow::ColorDialogWindow(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    fitScreen(parent ? parent->screen() : QGuiApplication::primaryScreen());
    ui.basicColors->setColors(basicColors(), BasicColumns);
    ui.customColors->setColors(QList<QColor>(CustomColorCount), CustomColumns);

    for (ColorGrid *grid : { ui.basicColors, ui.customColors })
        connect(grid, &ColorGrid::colorPicked, this, [this](const QColor &color) {
            showColor(color);
            // Said once the key that picked has done all it does: Return
            // also closes the dialog, which then has nothing more to say.
            QTimer::singleShot(0, this, [this, color] {
                if (isVisible())
                    announce(this, tr("Picked %1").arg(namedColorWords(toColor(color))));
            });
        });
    connect(ui.defineButton, &QPushButton::clicked, this, &ColorDialogWindow::expand);
    connect(ui.addButton, &QPushButton::clicked, this, &ColorDialogWindow::addToCustomColors);
    connect(ui.hueSatField, &HueSatField::picked, this, [this](int hue, int saturation) {
        const QSignalBlocker blockHue(ui.hueBox), blockSat(ui.satBox);
        ui.hueBox->setValue(hue);
        ui.satBox->setValue(saturation);
        takeHslFields();
    });
    connect(ui.luminanceBar, &LuminanceBar::picked, ui.lumBox, &QSpinBox::setValue);
    for (QSpinBox *box : { ui.redBox, ui.greenBox, ui.blueBox })
        connect(box, &QSpinBox::valueChanged, this, &ColorDialogWindow::takeRgbFields);
    for (QSpinBox *box : { ui.hueBox, ui.satBox, ui.lumBox })
        connect(box, &QSpinBox::valueChanged, this, &ColorDialogWindow::takeHslFields);

    ui.buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    ui.basicColors->setFocus();
    showColor(Qt::black);
}

ColorDialogWindow::~ColorDialogWindow() = default;

void ColorDialogWindow::setCurrentColor(const QColor &color)
{
    showColor(color);
    // The keyboard starts on the colour's swatch, where there is one.
    m_openedOn = nullptr;
    if (ui.basicColors->selectColor(color)) {
        m_openedOn = ui.basicColors;
    } else if (ui.customColors->selectColor(color)) {
        m_openedOn = ui.customColors;
        ui.customColors->setFocus();
    }
}

QString ColorDialogWindow::openingWords() const
{
    // On a swatch, the keyboard's place says the colour: the swatch speaks.
    if (m_openedOn)
        return {};
    return tr("The current colour, %1, is none of the swatches; the arrow keys start at the first "
              "basic colour.")
            .arg(namedColorWords(toColor(m_current)));
}

void ColorDialogWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_openingToSay = true;
}

void ColorDialogWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Said once the dialog is the active window, after what its focus says:
    // a screen reader takes news only from the window the user is in.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_openingToSay) {
        m_openingToSay = false;
        QTimer::singleShot(0, this, [this] {
            if (const QString words = openingWords(); isVisible() && !words.isEmpty())
                announce(this, words);
        });
    }
}

QList<QColor> ColorDialogWindow::customColors() const
{
    return ui.customColors->colors();
}

void ColorDialogWindow::setCustomColors(const QList<QColor> &colors)
{
    ui.customColors->setColors(colors, CustomColumns);
}

void ColorDialogWindow::fitScreen(const QScreen *screen)
{
    // Larger text grows the dialog, but no larger than the screen: its size
    // with the colour fields shown, at the scale the text asks for, and less
    // while that does not fit. Its margins do not grow, so a few rounds.
    const QRect available = screen->availableGeometry();
    const auto expandedSize = [this] {
        const bool shown = !ui.editor->isHidden();
        ui.editor->setHidden(false);
        const QList<QLayout *> layouts = findChildren<QLayout *>();
        for (QLayout *inner : layouts)
            inner->invalidate();
        const QSize size = layout()->totalSizeHint();
        ui.editor->setHidden(!shown);
        return size;
    };
    qreal scale = textScale();
    for (int round = 0; round < 4 && scale > 1; ++round) {
        setWindowTextScale(this, scale);
        const qreal room = roomFor(expandedSize(), available);
        if (room >= 1)
            break;
        scale = std::max<qreal>(1, scale * room);
    }
    setWindowTextScale(this, scale);
    layout()->invalidate();
}

bool ColorDialogWindow::isExpanded() const
{
    return ui.editor->isVisibleTo(this);
}

void ColorDialogWindow::expand()
{
    ui.editor->show();
    ui.defineButton->setEnabled(false);
    ui.hueBox->setFocus(Qt::OtherFocusReason);
    // Grown, it may reach past the edge of a small screen.
    layout()->activate();
    if (m_placement)
        m_placement->keepOnScreen();
}

void ColorDialogWindow::placeOn(const QRect &screen)
{
    m_placement = new FramePlacement(this, [screen](QSize frameSize) {
        return screen.topLeft() + centredPlacement(screen.size(), frameSize);
    });
}

void ColorDialogWindow::addToCustomColors()
{
    // The selected slot takes the colour, and the next slot is selected.
    const int slot = std::max(ui.customColors->currentIndex(), 0);
    ui.customColors->setColorAt(slot, m_current);
    ui.customColors->setCurrentIndex((slot + 1) % CustomColorCount);
}

void ColorDialogWindow::showColor(const QColor &color, Source source)
{
    m_current = color.toRgb();
    const QSignalBlocker blockers[] = { QSignalBlocker(ui.redBox),  QSignalBlocker(ui.greenBox),
                                        QSignalBlocker(ui.blueBox), QSignalBlocker(ui.hueBox),
                                        QSignalBlocker(ui.satBox),  QSignalBlocker(ui.lumBox) };
    ui.redBox->setValue(m_current.red());
    ui.greenBox->setValue(m_current.green());
    ui.blueBox->setValue(m_current.blue());
    if (source != Source::HslFields) {
        // A grey has no hue; keep the one shown.
        if (m_current.hslHue() >= 0)
            ui.hueBox->setValue(m_current.hslHue());
        ui.satBox->setValue(m_current.hslSaturation());
        ui.lumBox->setValue(m_current.lightness());
    }
    ui.hueSatField->setHueSat(ui.hueBox->value(), ui.satBox->value());
    ui.luminanceBar->setColor(ui.hueBox->value(), ui.satBox->value(), ui.lumBox->value());

    QPalette palette = ui.sample->palette();
    palette.setColor(QPalette::Window, m_current);
    ui.sample->setPalette(palette);
    ui.sample->setAccessibleDescription(namedColorWords(toColor(m_current)));
}

void ColorDialogWindow::takeRgbFields()
{
    showColor(QColor(ui.redBox->value(), ui.greenBox->value(), ui.blueBox->value()));
}

void ColorDialogWindow::takeHslFields()
{
    showColor(QColor::fromHsl(ui.hueBox->value(), ui.satBox->value(), ui.lumBox->value()),
              Source::HslFields);
}

ColorDialog::ColorDialog(QWidget *owner) : m_owner(owner) { }

bool ColorDialog::execute()
{
    // The window to activate again afterwards; the one that asked, if the
    // activation has not yet arrived anywhere.
    QPointer<QWidget> previous = QApplication::activeWindow();
    if (!previous && m_owner)
        previous = m_owner->window();

    ColorDialogWindow window(m_owner);
    window.setCustomColors(m_customColors);
    window.setCurrentColor(toQColor(toColor(m_color)));
    window.placeOn((m_owner ? m_owner->screen() : QGuiApplication::primaryScreen())->geometry());

    const bool confirmed = window.exec() == QDialog::Accepted;
    if (confirmed) {
        m_color = toTColor(toColor(window.currentColor()));
        m_customColors = window.customColors();
    }
    // Nothing else may give the activation back when no window manager runs.
    if (previous)
        previous->activateWindow();
    return confirmed;
}
