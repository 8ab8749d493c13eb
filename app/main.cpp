#include "Graph2d.h"
#include "application.h"

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TDraw2D window;
    Draw2D = &window;
    window.setWindowTitle(applicationTitle());
    window.PrepareImage(shading::ImageSize, shading::ImageSize);
    window.FillImage(255, 255, 255);
    return app.exec();
}
