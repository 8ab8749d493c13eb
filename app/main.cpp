#include "Control_Panel.h"
#include "application.h"
#include "commandline.h"

#include "noise.h"

int main(int argc, char *argv[])
{
    // With arguments the program works on the command line and needs no display.
    if (argc > 1)
        return runCommandLine(argc, argv);

    Application app(argc, argv);
    shading::NoiseGenerator noise;
    TControlPanel panel(noise);
    panel.show();
    return app.exec();
}
