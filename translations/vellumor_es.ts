<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Color</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>ColorDialogWindow</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Colores básicos</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Colores &amp;personalizados:</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definir colores personalizados &gt;&gt;</translation>
    </message>
    <message>
        <source>Define custom colors</source>
        <translation>Definir colores personalizados</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Matiz y saturación</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat.:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lum.:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>A&amp;zul:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>A&amp;gregar a los colores personalizados</translation>
    </message>
    <message>
        <source>Add to custom colors</source>
        <translation>Agregar a los colores personalizados</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Elegido: %1</translation>
    </message>
    <message>
        <source>The current colour, %1, is none of the swatches; the arrow keys start at the first basic colour.</source>
        <translation>El color actual, %1, no es ninguna de las muestras; las flechas empiezan en el primer color básico.</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>empty custom colour</source>
        <translation>color personalizado vacío</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>aliceblue</source>
        <translation>azul Alicia</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>blanco antiguo</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aguamarina</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azur claro</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beis</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>bizcocho</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>almendra blanqueada</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>azul violeta</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>madera</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>azul cadete</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>verde chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chocolate</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>coral</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>azul aciano</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>seda de maíz</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>carmesí</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>cian oscuro</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>vara de oro oscuro</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>caqui oscuro</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta oscuro</translation>
    </message>
    <message>
        <source>dark olivegreen</source>
        <translation>verde oliva oscuro</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>orquídea oscuro</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>salmón oscuro</translation>
    </message>
    <message>
        <source>dark seagreen</source>
        <translation>verde mar oscuro</translation>
    </message>
    <message>
        <source>dark slateblue</source>
        <translation>azul pizarra oscuro</translation>
    </message>
    <message>
        <source>dark slategray</source>
        <translation>gris pizarra oscuro</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>turquesa oscuro</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violeta oscuro</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>deep skyblue</source>
        <translation>azul cielo intenso</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gris tenue</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>azul Dodger</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>ladrillo refractario</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>blanco floral</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>verde bosque</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gris Gainsboro</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>blanco fantasma</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>vara de oro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>verde amarillo</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>melón dulce</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rosa vivo</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rojo indio</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>índigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>marfil</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>caqui</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>rubor lavanda</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>verde césped</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>gasa limón</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>coral claro</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>light goldenrodyellow</source>
        <translation>amarillo vara de oro claro</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>salmón claro</translation>
    </message>
    <message>
        <source>light seagreen</source>
        <translation>verde mar claro</translation>
    </message>
    <message>
        <source>light skyblue</source>
        <translation>azul cielo claro</translation>
    </message>
    <message>
        <source>light slategray</source>
        <translation>gris pizarra claro</translation>
    </message>
    <message>
        <source>light steelblue</source>
        <translation>azul acero claro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lino</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>aguamarina medio</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>azul medio</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>orquídea medio</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>púrpura medio</translation>
    </message>
    <message>
        <source>medium seagreen</source>
        <translation>verde mar medio</translation>
    </message>
    <message>
        <source>medium slateblue</source>
        <translation>azul pizarra medio</translation>
    </message>
    <message>
        <source>medium springgreen</source>
        <translation>verde primavera medio</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>turquesa medio</translation>
    </message>
    <message>
        <source>medium violetred</source>
        <translation>rojo violeta medio</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>azul medianoche</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>crema de menta</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rosa brumoso</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mocasín</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>blanco navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>encaje antiguo</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>oliva pardo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rojo anaranjado</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orquídea</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>vara de oro pálido</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>turquesa pálido</translation>
    </message>
    <message>
        <source>pale violetred</source>
        <translation>rojo violeta pálido</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crema de papaya</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>melocotón</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>ciruela</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>azul polvo</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>marrón rosado</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>azul real</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>marrón cuero</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmón</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>marrón arena</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>verde mar</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>concha</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>azul pizarra</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>gris pizarra</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>nieve</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>azul acero</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>canela</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>cardo</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>trigo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>humo blanco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>verde amarillento</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>it is a folder, a device or a pipe, not a file</source>
        <translation>es una carpeta, un dispositivo o una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is far larger than any picture vellumor saves</source>
        <translation>es mucho mayor que cualquier imagen que guarda vellumor</translation>
    </message>
    <message>
        <source>it is no picture vellumor can read, or it is damaged</source>
        <translation>no es una imagen que vellumor sepa leer, o está dañada</translation>
    </message>
    <message>
        <source>it holds no recipe: vellumor did not save it, or saved it as BMP, which keeps none</source>
        <translation>no contiene ninguna receta: vellumor no la guardó, o la guardó como BMP, que no guarda ninguna</translation>
    </message>
    <message>
        <source>its recipe is damaged</source>
        <translation>su receta está dañada</translation>
    </message>
    <message>
        <source>its picture was changed after vellumor saved it, in %1 of its %2 pixels</source>
        <translation>su imagen se modificó después de que vellumor la guardara, en %1 de sus %2 píxeles</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>el sombreado</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>el pegado</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>la apertura de %1</translation>
    </message>
    <message>
        <source>&amp;Undo: older steps were let go</source>
        <translation>&amp;Deshacer: los pasos más antiguos se descartaron</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>No se pudo guardar la imagen como %1.</translation>
    </message>
    <message>
        <source>Why: %1.</source>
        <translation>Motivo: %1.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>vellumor goes on only from the pictures it saved as PNG, PPM or PGM, which keep the recipe that made them.

Why: %1.</source>
        <translation>vellumor solo continúa a partir de las imágenes que guardó como PNG, PPM o PGM, que conservan la receta que las hizo.

Motivo: %1.</translation>
    </message>
    <message>
        <source>the clipboard holds neither</source>
        <translation>el portapapeles no contiene ninguna de las dos</translation>
    </message>
    <message>
        <source>the clipboard is empty, or the program holding it did not answer</source>
        <translation>el portapapeles está vacío, o el programa que lo tiene no respondió</translation>
    </message>
    <message>
        <source>the copied picture cannot be gone on from: %1</source>
        <translation>no se puede continuar a partir de la imagen copiada: %1</translation>
    </message>
    <message>
        <source>the copied text is no vellumor command line that can be read</source>
        <translation>el texto copiado no es una línea de comandos de vellumor legible</translation>
    </message>
    <message>
        <source>Nothing could be pasted.</source>
        <translation>No se pudo pegar nada.</translation>
    </message>
    <message>
        <source>vellumor goes on from a picture it copied (Copy Picture) or from one of its command lines (Copy Command Line).

Why: %1.</source>
        <translation>vellumor continúa a partir de una imagen que copió (Copiar imagen) o de una de sus líneas de comandos (Copiar línea de comandos).

Motivo: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>vellumor draws the picture of a rough, shaded surface: a colour that brightens along the diagonal, disturbed in every pixel by noise as rough as you choose. The same steps give the same picture, to the last byte, on every computer.</source>
        <translation>vellumor dibuja la imagen de una superficie rugosa y sombreada: un color que se aclara a lo largo de la diagonal, alterado en cada píxel por un ruido tan rugoso como elija. Los mismos pasos dan la misma imagen, hasta el último byte, en cualquier ordenador.</translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation>Cómo usarlo</translation>
    </message>
    <message>
        <source>In the control panel, set the roughness, from 0 (smooth) to 255.</source>
        <translation>En el panel de control, ajuste la rugosidad, de 0 (lisa) a 255.</translation>
    </message>
    <message>
        <source>Color Change picks the colour of the next shading.</source>
        <translation>«Cambiar color» elige el color del próximo sombreado.</translation>
    </message>
    <message>
        <source>Area Shading shades the whole picture in the drawing window; each click goes on from the last.</source>
        <translation>«Sombrear» sombrea toda la imagen en la ventana de dibujo; cada clic continúa a partir del anterior.</translation>
    </message>
    <message>
        <source>The drawing window&apos;s menu (a right click on the picture, the Menu key or Shift+F10) saves, copies, undoes and opens pictures. Every picture vellumor saves as PNG or PPM carries its recipe, so that it can be opened again and gone on from.</source>
        <translation>El menú de la ventana de dibujo (un clic derecho en la imagen, la tecla Menú o Mayús+F10) guarda, copia, deshace y abre imágenes. Cada imagen que vellumor guarda como PNG o PPM lleva su receta, para poder abrirla de nuevo y continuar a partir de ella.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Area Shading, Color Change, Exit</source>
        <translation>Sombrear, Cambiar color, Salir</translation>
    </message>
    <message>
        <source>in the control panel: Tab to reach them, Space or Return to press</source>
        <translation>en el panel de control: Tab para llegar a ellas, Espacio o Intro para pulsarlas</translation>
    </message>
    <message>
        <source>Draws the picture of a rough, shaded surface, the same to the last byte on every computer.</source>
        <translation>Dibuja la imagen de una superficie rugosa y sombreada, la misma hasta el último byte en cualquier ordenador.</translation>
    </message>
    <message>
        <source>Free software under the %1 licence: you may use, change and pass it on.</source>
        <translation>Software libre bajo la licencia %1: puede usarlo, modificarlo y compartirlo.</translation>
    </message>
    <message>
        <source>About Vellumor</source>
        <translation>Acerca de Vellumor</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vellumor Help</source>
        <translation>Ayuda de Vellumor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unknown failure occurred.</source>
        <translation>Se produjo un fallo desconocido.</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Shading colour</source>
        <translation>Color del sombreado</translation>
    </message>
    <message>
        <source>Area Shading</source>
        <translation>Sombrear</translation>
    </message>
    <message>
        <source>Shades the picture with the roughness and the colour set here</source>
        <translation>Sombrea la imagen con la rugosidad y el color ajustados aquí</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Termina el programa</translation>
    </message>
    <message>
        <source>Roughness (0..255)</source>
        <translation>Rugosidad (0..255)</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rugosidad</translation>
    </message>
    <message>
        <source>Noise amplitude of the next shading, 0 to 255</source>
        <translation>Amplitud del ruido del próximo sombreado, de 0 a 255</translation>
    </message>
    <message>
        <source>There is no drawing window to shade into: it could not be created.</source>
        <translation>No hay ventana de dibujo en la que sombrear: no se pudo crear.</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>Abierto %1. %2</translation>
    </message>
    <message>
        <source>Pasted. %1</source>
        <translation>Pegado. %1</translation>
    </message>
    <message>
        <source>Undone. %1</source>
        <translation>Deshecho. %1</translation>
    </message>
    <message>
        <source>Redone. %1</source>
        <translation>Rehecho. %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardada.</translation>
    </message>
    <message>
        <source>Shading colour: %1</source>
        <translation>Color del sombreado: %1</translation>
    </message>
    <message>
        <source>Chooses the colour of the next shading, now %1</source>
        <translation>Elige el color del próximo sombreado, ahora %1</translation>
    </message>
</context>
<context>
    <name>TDraw2D</name>
    <message>
        <source>Shaded surface</source>
        <translation>Superficie sombreada</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ends vellumor, as Exit does</source>
        <translation>Termina vellumor, como «Salir»</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>&amp;Abrir imagen…</translation>
    </message>
    <message>
        <source>Opens a picture vellumor wrote and goes on from it</source>
        <translation>Abre una imagen que escribió vellumor y continúa a partir de ella</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Pegar imagen</translation>
    </message>
    <message>
        <source>Goes on from a picture vellumor copied, or from a copied vellumor command line</source>
        <translation>Continúa a partir de una imagen que copió vellumor, o de una línea de comandos de vellumor copiada</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Guardar imagen como…</translation>
    </message>
    <message>
        <source>Copy Command &amp;Line</source>
        <translation>Copiar &amp;línea de comandos</translation>
    </message>
    <message>
        <source>Copies the command line that makes this picture again</source>
        <translation>Copia la línea de comandos que vuelve a hacer esta imagen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Shows the picture one size larger, every pixel a square of the screen&apos;s</source>
        <translation>Muestra la imagen un tamaño mayor, cada píxel un cuadrado de píxeles de la pantalla</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>Red&amp;ucir</translation>
    </message>
    <message>
        <source>Shows the picture one size smaller</source>
        <translation>Muestra la imagen un tamaño menor</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Shows the picture at its own size, one pixel a pixel</source>
        <translation>Muestra la imagen a su propio tamaño, un píxel por píxel</translation>
    </message>
    <message>
        <source>Show Co&amp;ntrol Panel</source>
        <translation>Mostrar el pa&amp;nel de control</translation>
    </message>
    <message>
        <source>Brings the control panel back, with Area Shading and Color Change</source>
        <translation>Vuelve a mostrar el panel de control, con Sombrear y Cambiar color</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Shows what vellumor does, and every command with its shortcut</source>
        <translation>Muestra lo que hace vellumor, y cada orden con su atajo</translation>
    </message>
    <message>
        <source>A&amp;bout Vellumor</source>
        <translation>Acerca de &amp;Vellumor</translation>
    </message>
    <message>
        <source>Shows vellumor&apos;s version, copyright and licence</source>
        <translation>Muestra la versión, los derechos de autor y la licencia de vellumor</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoomed to %1 times the picture&apos;s size</source>
        <translation>Ampliada %1 veces</translation>
    </message>
    <message>
        <source>Blank picture: no shading yet</source>
        <translation>Imagen en blanco: aún sin sombreado</translation>
    </message>
    <message>
        <source>Picture after shading %1: roughness %2, %3</source>
        <translation>Imagen tras el sombreado %1: rugosidad %2, %3</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Pictures vellumor saved (%1);;All files (*)</source>
        <translation>Imágenes guardadas por vellumor (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>%1 image, grey (*%2)</source>
        <translation>Imagen %1, en gris (*%2)</translation>
    </message>
    <message>
        <source>%1 image (*%2)</source>
        <translation>Imagen %1 (*%2)</translation>
    </message>
    <message>
        <source>%1 image, without its recipe (*%2)</source>
        <translation>Imagen %1, sin su receta (*%2)</translation>
    </message>
    <message>
        <source>The pictures could not be opened.</source>
        <translation>No se pudieron abrir las imágenes.</translation>
    </message>
    <message numerus="yes">
        <source>Only one picture can be opened at a time, and %n files were dropped. Drop one of them.</source>
        <translation>
            <numerusform>Solo se puede abrir una imagen a la vez, y se soltó %n archivo. Suelte solo uno.</numerusform>
            <numerusform>Solo se puede abrir una imagen a la vez, y se soltaron %n archivos. Suelte solo uno de ellos.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is a file of another computer, %1, and vellumor opens the pictures of this one.</source>
        <translation>Es un archivo de otro ordenador, %1, y vellumor abre las imágenes de este.</translation>
    </message>
</context>
</TS>
