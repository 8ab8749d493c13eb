#include "Control_Panel.h"
#include "Graph2d.h"
#include "application.h"
#include "commandline.h"

#include "noise.h"

int main(int argc, char *argv[])
{
    // With arguments the program works on the command line and needs no display.
    if (argc > 1)
        return runCommandLine(argc, argv);

    Application app(argc, argv);
    // The drawing window is the main window: closing it ends the program,
    // while closing the control panel only hides the panel.
    app.setQuitOnLastWindowClosed(false);

    shading::NoiseGenerator noise;
    TControlPanel panel(noise);
    if (Draw2D)
        QObject::connect(Draw2D, &TDraw2D::closed, &app, &QCoreApplication::quit);
    panel.show();
    return app.exec();
}
