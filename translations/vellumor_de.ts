<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Color</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>ColorDialogWindow</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Grund&amp;farben:</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Benutzerdefinierte Farben:</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Farben &amp;definieren &gt;&gt;</translation>
    </message>
    <message>
        <source>Define custom colors</source>
        <translation>Benutzerdefinierte Farben definieren</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sätt.:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Hell.:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;u:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add to custom colors</source>
        <translation>Zu den benutzerdefinierten Farben hinzufügen</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>The current colour, %1, is none of the swatches; the arrow keys start at the first basic colour.</source>
        <translation>Die aktuelle Farbe, %1, ist keines der Farbfelder; die Pfeiltasten beginnen bei der ersten Grundfarbe.</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>empty custom colour</source>
        <translation>leere benutzerdefinierte Farbe</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>aliceblue</source>
        <translation>Aliceblau</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>Antikweiß</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>Azurweiß</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>Biskuit</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>Mandelweiß</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>Blauviolett</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>Holzbraun</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>Kadettenblau</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>Kornblumenblau</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>Maisseide</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>Karmesinrot</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>Dunkles Goldrutengelb</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>Dunkles Khaki</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>dark olivegreen</source>
        <translation>Dunkles Olivgrün</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>Dunkle Orchidee</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>Dunkellachs</translation>
    </message>
    <message>
        <source>dark seagreen</source>
        <translation>Dunkles Seegrün</translation>
    </message>
    <message>
        <source>dark slateblue</source>
        <translation>Dunkles Schieferblau</translation>
    </message>
    <message>
        <source>dark slategray</source>
        <translation>Dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>Dunkeltürkis</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>Tiefrosa</translation>
    </message>
    <message>
        <source>deep skyblue</source>
        <translation>Tiefes Himmelblau</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>Trübgrau</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>Dodgerblau</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>Ziegelrot</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>Blütenweiß</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>Geisterweiß</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>Goldrutengelb</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>Grüngelb</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>Honigmelone</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>Leuchtendes Rosa</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>Indischrot</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>Lavendelrosa</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>Rasengrün</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>Zitronengelb</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>Helle Koralle</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>light goldenrodyellow</source>
        <translation>Helles Goldrutengelb</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>Helllachs</translation>
    </message>
    <message>
        <source>light seagreen</source>
        <translation>Helles Seegrün</translation>
    </message>
    <message>
        <source>light skyblue</source>
        <translation>Helles Himmelblau</translation>
    </message>
    <message>
        <source>light slategray</source>
        <translation>Helles Schiefergrau</translation>
    </message>
    <message>
        <source>light steelblue</source>
        <translation>Helles Stahlblau</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Neongrün</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>Mittleres Aquamarin</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>Mittlere Orchidee</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>Mittleres Purpur</translation>
    </message>
    <message>
        <source>medium seagreen</source>
        <translation>Mittleres Seegrün</translation>
    </message>
    <message>
        <source>medium slateblue</source>
        <translation>Mittleres Schieferblau</translation>
    </message>
    <message>
        <source>medium springgreen</source>
        <translation>Mittleres Frühlingsgrün</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>Mitteltürkis</translation>
    </message>
    <message>
        <source>medium violetred</source>
        <translation>Mittleres Violettrot</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>Minzcreme</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>Altrosa</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>Mokassin</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>Navajoweiß</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>Alte Spitze</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>Blasses Goldrutengelb</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>Blasstürkis</translation>
    </message>
    <message>
        <source>pale violetred</source>
        <translation>Blasses Violettrot</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>Papayacreme</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>Puderblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>Rosabraun</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>Sattelbraun</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>Lachs</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>Sandbraun</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>Seegrün</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>Muschelweiß</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>Schieferblau</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schneeweiß</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>Hautfarben</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>Distel</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>Tomatenrot</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>Rauchweiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>Gelbgrün</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Shading</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Öffnen von %1</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Nothing could be pasted.</source>
        <translation>Es konnte nichts eingefügt werden.</translation>
    </message>
    <message>
        <source>vellumor goes on from a picture it copied (Copy Picture) or from one of its command lines (Copy Command Line).

Why: %1.</source>
        <translation>vellumor arbeitet mit einem Bild weiter, das es kopiert hat (Bild kopieren), oder mit einer seiner Befehlszeilen (Befehlszeile kopieren).

Grund: %1.</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file</source>
        <translation>Es ist ein Ordner, ein Gerät oder eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is far larger than any picture vellumor saves</source>
        <translation>Es ist weit größer als jedes Bild, das vellumor speichert</translation>
    </message>
    <message>
        <source>it is no picture vellumor can read, or it is damaged</source>
        <translation>Es ist kein Bild, das vellumor lesen kann, oder es ist beschädigt</translation>
    </message>
    <message>
        <source>it holds no recipe: vellumor did not save it, or saved it as BMP, which keeps none</source>
        <translation>Es enthält kein Rezept: vellumor hat es nicht gespeichert, oder als BMP, das keines behält</translation>
    </message>
    <message>
        <source>its recipe is damaged</source>
        <translation>Sein Rezept ist beschädigt</translation>
    </message>
    <message>
        <source>its picture was changed after vellumor saved it, in %1 of its %2 pixels</source>
        <translation>Das Bild wurde verändert, nachdem vellumor es gespeichert hat, in %1 seiner %2 Pixel</translation>
    </message>
    <message>
        <source>vellumor goes on only from the pictures it saved as PNG, PPM or PGM, which keep the recipe that made them.

Why: %1.</source>
        <translation>vellumor arbeitet nur mit den Bildern weiter, die es als PNG, PPM oder PGM gespeichert hat; sie behalten das Rezept, aus dem sie entstanden sind.

Grund: %1.</translation>
    </message>
    <message>
        <source>the clipboard holds neither</source>
        <translation>Die Zwischenablage enthält keines von beiden</translation>
    </message>
    <message>
        <source>the clipboard is empty, or the program holding it did not answer</source>
        <translation>Die Zwischenablage ist leer, oder das Programm, dem sie gehört, hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the copied picture cannot be gone on from: %1</source>
        <translation>Mit dem kopierten Bild lässt sich nicht weiterarbeiten: %1</translation>
    </message>
    <message>
        <source>the copied text is no vellumor command line that can be read</source>
        <translation>Der kopierte Text ist keine lesbare Befehlszeile von vellumor</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Why: %1.</source>
        <translation>Grund: %1.</translation>
    </message>
    <message>
        <source>&amp;Undo: older steps were let go</source>
        <translation>&amp;Rückgängig: ältere Schritte wurden verworfen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>vellumor draws the picture of a rough, shaded surface: a colour that brightens along the diagonal, disturbed in every pixel by noise as rough as you choose. The same steps give the same picture, to the last byte, on every computer.</source>
        <translation>vellumor zeichnet das Bild einer rauen, schattierten Fläche: eine Farbe, die entlang der Diagonale heller wird, in jedem Pixel gestört von einem Rauschen, so rau, wie Sie es wählen. Dieselben Schritte ergeben auf jedem Rechner dasselbe Bild, bis aufs letzte Byte.</translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation>So wird es benutzt</translation>
    </message>
    <message>
        <source>In the control panel, set the roughness, from 0 (smooth) to 255.</source>
        <translation>Stellen Sie im Bedienfeld die Rauheit ein, von 0 (glatt) bis 255.</translation>
    </message>
    <message>
        <source>Color Change picks the colour of the next shading.</source>
        <translation>„Farbe ändern“ wählt die Farbe der nächsten Schattierung.</translation>
    </message>
    <message>
        <source>Area Shading shades the whole picture in the drawing window; each click goes on from the last.</source>
        <translation>„Schattieren“ schattiert das ganze Bild im Zeichenfenster; jeder Klick macht beim letzten weiter.</translation>
    </message>
    <message>
        <source>The drawing window&apos;s menu (a right click on the picture, the Menu key or Shift+F10) saves, copies, undoes and opens pictures. Every picture vellumor saves as PNG or PPM carries its recipe, so that it can be opened again and gone on from.</source>
        <translation>Das Menü des Zeichenfensters (ein Rechtsklick auf das Bild, die Menütaste oder Umschalt+F10) speichert, kopiert, macht rückgängig und öffnet Bilder. Jedes Bild, das vellumor als PNG oder PPM speichert, enthält sein Rezept, sodass es wieder geöffnet und weiterbearbeitet werden kann.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Area Shading, Color Change, Exit</source>
        <translation>Schattieren, Farbe ändern, Beenden</translation>
    </message>
    <message>
        <source>in the control panel: Tab to reach them, Space or Return to press</source>
        <translation>im Bedienfeld: mit Tab erreichen, mit Leertaste oder Eingabe drücken</translation>
    </message>
    <message>
        <source>Draws the picture of a rough, shaded surface, the same to the last byte on every computer.</source>
        <translation>Zeichnet das Bild einer rauen, schattierten Fläche, auf jedem Rechner gleich bis aufs letzte Byte.</translation>
    </message>
    <message>
        <source>Free software under the %1 licence: you may use, change and pass it on.</source>
        <translation>Freie Software unter der %1-Lizenz: Sie dürfen sie benutzen, ändern und weitergeben.</translation>
    </message>
    <message>
        <source>About Vellumor</source>
        <translation>Über Vellumor</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vellumor Help</source>
        <translation>Hilfe zu Vellumor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unknown failure occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Shading colour</source>
        <translation>Schattierungsfarbe</translation>
    </message>
    <message>
        <source>Area Shading</source>
        <translation>Schattieren</translation>
    </message>
    <message>
        <source>Shades the picture with the roughness and the colour set here</source>
        <translation>Schattiert das Bild mit der hier eingestellten Rauheit und Farbe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Roughness (0..255)</source>
        <translation>Rauheit (0..255)</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rauheit</translation>
    </message>
    <message>
        <source>Noise amplitude of the next shading, 0 to 255</source>
        <translation>Rauschstärke der nächsten Schattierung, 0 bis 255</translation>
    </message>
    <message>
        <source>There is no drawing window to shade into: it could not be created.</source>
        <translation>Es gibt kein Zeichenfenster zum Schattieren: Es konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>%1 geöffnet. %2</translation>
    </message>
    <message>
        <source>Pasted. %1</source>
        <translation>Eingefügt. %1</translation>
    </message>
    <message>
        <source>Undone. %1</source>
        <translation>Rückgängig gemacht. %1</translation>
    </message>
    <message>
        <source>Redone. %1</source>
        <translation>Wiederholt. %1</translation>
    </message>
    <message>
        <source>Shading colour: %1</source>
        <translation>Schattierungsfarbe: %1</translation>
    </message>
    <message>
        <source>Chooses the colour of the next shading, now %1</source>
        <translation>Wählt die Farbe der nächsten Schattierung, jetzt %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
</context>
<context>
    <name>TDraw2D</name>
    <message>
        <source>Shaded surface</source>
        <translation>Schattierte Fläche</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>Bild ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Opens a picture vellumor wrote and goes on from it</source>
        <translation>Öffnet ein Bild, das vellumor geschrieben hat, und arbeitet damit weiter</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Bild &amp;einfügen</translation>
    </message>
    <message>
        <source>Goes on from a picture vellumor copied, or from a copied vellumor command line</source>
        <translation>Arbeitet mit einem Bild weiter, das vellumor kopiert hat, oder mit einer kopierten vellumor-Befehlszeile</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <source>Copy Command &amp;Line</source>
        <translation>&amp;Befehlszeile kopieren</translation>
    </message>
    <message>
        <source>Copies the command line that makes this picture again</source>
        <translation>Kopiert die Befehlszeile, die dieses Bild wieder erzeugt</translation>
    </message>
    <message>
        <source>Blank picture: no shading yet</source>
        <translation>Leeres Bild: noch keine Schattierung</translation>
    </message>
    <message>
        <source>Picture after shading %1: roughness %2, %3</source>
        <translation>Bild nach Schattierung %1: Rauheit %2, %3</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>The pictures could not be opened.</source>
        <translation>Die Bilder konnten nicht geöffnet werden.</translation>
    </message>
    <message numerus="yes">
        <source>Only one picture can be opened at a time, and %n files were dropped. Drop one of them.</source>
        <translation>
            <numerusform>Es kann nur ein Bild auf einmal geöffnet werden, und %n Datei wurde abgelegt. Legen Sie nur eine davon ab.</numerusform>
            <numerusform>Es kann nur ein Bild auf einmal geöffnet werden, und %n Dateien wurden abgelegt. Legen Sie nur eine davon ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>It is a file of another computer, %1, and vellumor opens the pictures of this one.</source>
        <translation>Die Datei liegt auf einem anderen Rechner, %1, und vellumor öffnet die Bilder dieses Rechners.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>Ends vellumor, as Exit does</source>
        <translation>Beendet vellumor, wie „Beenden“ es tut</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Shows the picture one size larger, every pixel a square of the screen&apos;s</source>
        <translation>Zeigt das Bild eine Stufe größer, jedes Pixel als Quadrat aus Bildschirmpixeln</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>&amp;Verkleinern</translation>
    </message>
    <message>
        <source>Shows the picture one size smaller</source>
        <translation>Zeigt das Bild eine Stufe kleiner</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Shows the picture at its own size, one pixel a pixel</source>
        <translation>Zeigt das Bild in seiner eigenen Größe, ein Pixel je Pixel</translation>
    </message>
    <message>
        <source>Show Co&amp;ntrol Panel</source>
        <translation>Bedienfeld &amp;zeigen</translation>
    </message>
    <message>
        <source>Brings the control panel back, with Area Shading and Color Change</source>
        <translation>Holt das Bedienfeld zurück, mit „Schattieren“ und „Farbe ändern“</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Shows what vellumor does, and every command with its shortcut</source>
        <translation>Zeigt, was vellumor tut, und jeden Befehl mit seinem Tastenkürzel</translation>
    </message>
    <message>
        <source>A&amp;bout Vellumor</source>
        <translation>&amp;Über Vellumor</translation>
    </message>
    <message>
        <source>Shows vellumor&apos;s version, copyright and licence</source>
        <translation>Zeigt Version, Urheberrecht und Lizenz von vellumor</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoomed to %1 times the picture&apos;s size</source>
        <translation>Auf das %1-Fache der Bildgröße vergrößert</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Pictures vellumor saved (%1);;All files (*)</source>
        <translation>Von vellumor gespeicherte Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 image, grey (*%2)</source>
        <translation>%1-Bild, grau (*%2)</translation>
    </message>
    <message>
        <source>%1 image (*%2)</source>
        <translation>%1-Bild (*%2)</translation>
    </message>
    <message>
        <source>%1 image, without its recipe (*%2)</source>
        <translation>%1-Bild, ohne sein Rezept (*%2)</translation>
    </message>
</context>
</TS>
