<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Color</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rosso %1, verde %2, blu %3</translation>
    </message>
</context>
<context>
    <name>ColorDialogWindow</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colori di &amp;base:</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Colori di base</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Colori &amp;personalizzati:</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Colori personalizzati</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definisci colori personalizzati &gt;&gt;</translation>
    </message>
    <message>
        <source>Define custom colors</source>
        <translation>Definisci colori personalizzati</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Tonalità e saturazione</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Colore attuale</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tonalità:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat.:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lum.:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rosso:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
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
        <translation>Bl&amp;u:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>A&amp;ggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>Add to custom colors</source>
        <translation>Aggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Scelto: %1</translation>
    </message>
    <message>
        <source>The current colour, %1, is none of the swatches; the arrow keys start at the first basic colour.</source>
        <translation>Il colore attuale, %1, non è nessuno dei campioni; i tasti freccia partono dal primo colore di base.</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>empty custom colour</source>
        <translation>colore personalizzato vuoto</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>aliceblue</source>
        <translation>blu Alice</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>bianco antico</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>acquamarina</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azzurro chiaro</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>biscotto</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>mandorla sbiancata</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>blu violetto</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>legno</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>blu cadetto</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>verde chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>cioccolato</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>corallo</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>blu fiordaliso</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>seta di mais</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>cremisi</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>ciano scuro</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>verga d’oro scuro</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>grigio scuro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>cachi scuro</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta scuro</translation>
    </message>
    <message>
        <source>dark olivegreen</source>
        <translation>verde oliva scuro</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>arancione scuro</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>orchidea scuro</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>salmone scuro</translation>
    </message>
    <message>
        <source>dark seagreen</source>
        <translation>verde mare scuro</translation>
    </message>
    <message>
        <source>dark slateblue</source>
        <translation>blu ardesia scuro</translation>
    </message>
    <message>
        <source>dark slategray</source>
        <translation>grigio ardesia scuro</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>turchese scuro</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>viola scuro</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>deep skyblue</source>
        <translation>azzurro cielo intenso</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>grigio tenue</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>blu Dodger</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>mattone refrattario</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>bianco floreale</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>verde foresta</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>grigio Gainsboro</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>bianco spettro</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>verga d’oro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>verde giallo</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>melata</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rosa acceso</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rosso indiano</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indaco</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>avorio</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>cachi</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>rossore lavanda</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>verde prato</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>chiffon limone</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>blu chiaro</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>corallo chiaro</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano chiaro</translation>
    </message>
    <message>
        <source>light goldenrodyellow</source>
        <translation>giallo verga d’oro chiaro</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa chiaro</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>salmone chiaro</translation>
    </message>
    <message>
        <source>light seagreen</source>
        <translation>verde mare chiaro</translation>
    </message>
    <message>
        <source>light skyblue</source>
        <translation>azzurro cielo chiaro</translation>
    </message>
    <message>
        <source>light slategray</source>
        <translation>grigio ardesia chiaro</translation>
    </message>
    <message>
        <source>light steelblue</source>
        <translation>blu acciaio chiaro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>giallo chiaro</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lime</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>verde lime</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lino</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>acquamarina medio</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>blu medio</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>orchidea medio</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>porpora medio</translation>
    </message>
    <message>
        <source>medium seagreen</source>
        <translation>verde mare medio</translation>
    </message>
    <message>
        <source>medium slateblue</source>
        <translation>blu ardesia medio</translation>
    </message>
    <message>
        <source>medium springgreen</source>
        <translation>verde primavera medio</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>turchese medio</translation>
    </message>
    <message>
        <source>medium violetred</source>
        <translation>rosso violetto medio</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>blu notte</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>crema di menta</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rosa nebbia</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mocassino</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>bianco navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>blu marina</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>pizzo antico</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>oliva spento</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rosso arancio</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidea</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>verga d’oro pallido</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde pallido</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>turchese pallido</translation>
    </message>
    <message>
        <source>pale violetred</source>
        <translation>rosso violetto pallido</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crema di papaya</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>pesca</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>Perù</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>prugna</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>blu polvere</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>porpora</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>marrone rosato</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>blu reale</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>marrone cuoio</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmone</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>marrone sabbia</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>verde mare</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>conchiglia</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>terra di Siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argento</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azzurro cielo</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>blu ardesia</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>grigio ardesia</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>neve</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>blu acciaio</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>marrone chiaro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>cardo</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>pomodoro</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violetto</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>grano</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>fumo bianco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>verde giallastro</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>it is a folder, a device or a pipe, not a file</source>
        <translation>è una cartella, un dispositivo o una pipe, non un file</translation>
    </message>
    <message>
        <source>it is far larger than any picture vellumor saves</source>
        <translation>è molto più grande di qualsiasi immagine salvata da vellumor</translation>
    </message>
    <message>
        <source>it is no picture vellumor can read, or it is damaged</source>
        <translation>non è un’immagine che vellumor sa leggere, oppure è danneggiata</translation>
    </message>
    <message>
        <source>it holds no recipe: vellumor did not save it, or saved it as BMP, which keeps none</source>
        <translation>non contiene alcuna ricetta: vellumor non l’ha salvata, o l’ha salvata come BMP, che non ne conserva</translation>
    </message>
    <message>
        <source>its recipe is damaged</source>
        <translation>la sua ricetta è danneggiata</translation>
    </message>
    <message>
        <source>its picture was changed after vellumor saved it, in %1 of its %2 pixels</source>
        <translation>la sua immagine è stata modificata dopo che vellumor l’ha salvata, in %1 dei suoi %2 pixel</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>l’ombreggiatura</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>l’incolla</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>l’apertura di %1</translation>
    </message>
    <message>
        <source>&amp;Undo: older steps were let go</source>
        <translation>&amp;Annulla: i passi più vecchi sono stati scartati</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Non è stato possibile salvare l’immagine come %1.</translation>
    </message>
    <message>
        <source>Why: %1.</source>
        <translation>Motivo: %1.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Non è stato possibile aprire %1.</translation>
    </message>
    <message>
        <source>vellumor goes on only from the pictures it saved as PNG, PPM or PGM, which keep the recipe that made them.

Why: %1.</source>
        <translation>vellumor riprende solo dalle immagini che ha salvato come PNG, PPM o PGM, che conservano la ricetta che le ha create.

Motivo: %1.</translation>
    </message>
    <message>
        <source>the clipboard holds neither</source>
        <translation>gli appunti non contengono né l’una né l’altra</translation>
    </message>
    <message>
        <source>the clipboard is empty, or the program holding it did not answer</source>
        <translation>gli appunti sono vuoti, o il programma che li detiene non ha risposto</translation>
    </message>
    <message>
        <source>the copied picture cannot be gone on from: %1</source>
        <translation>non si può riprendere dall’immagine copiata: %1</translation>
    </message>
    <message>
        <source>the copied text is no vellumor command line that can be read</source>
        <translation>il testo copiato non è una riga di comando di vellumor leggibile</translation>
    </message>
    <message>
        <source>Nothing could be pasted.</source>
        <translation>Non è stato possibile incollare nulla.</translation>
    </message>
    <message>
        <source>vellumor goes on from a picture it copied (Copy Picture) or from one of its command lines (Copy Command Line).

Why: %1.</source>
        <translation>vellumor riprende da un’immagine che ha copiato (Copia immagine) o da una delle sue righe di comando (Copia riga di comando).

Motivo: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>vellumor draws the picture of a rough, shaded surface: a colour that brightens along the diagonal, disturbed in every pixel by noise as rough as you choose. The same steps give the same picture, to the last byte, on every computer.</source>
        <translation>vellumor disegna l’immagine di una superficie ruvida e ombreggiata: un colore che si schiarisce lungo la diagonale, disturbato in ogni pixel da un rumore ruvido quanto si sceglie. Gli stessi passi danno la stessa immagine, fino all’ultimo byte, su ogni computer.</translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation>Come usarlo</translation>
    </message>
    <message>
        <source>In the control panel, set the roughness, from 0 (smooth) to 255.</source>
        <translation>Nel pannello di controllo, impostare la ruvidità, da 0 (liscia) a 255.</translation>
    </message>
    <message>
        <source>Color Change picks the colour of the next shading.</source>
        <translation>«Cambia colore» sceglie il colore della prossima ombreggiatura.</translation>
    </message>
    <message>
        <source>Area Shading shades the whole picture in the drawing window; each click goes on from the last.</source>
        <translation>«Ombreggia» ombreggia l’intera immagine nella finestra di disegno; ogni clic riprende dal precedente.</translation>
    </message>
    <message>
        <source>The drawing window&apos;s menu (a right click on the picture, the Menu key or Shift+F10) saves, copies, undoes and opens pictures. Every picture vellumor saves as PNG or PPM carries its recipe, so that it can be opened again and gone on from.</source>
        <translation>Il menu della finestra di disegno (un clic destro sull’immagine, il tasto Menu o Maiusc+F10) salva, copia, annulla e apre immagini. Ogni immagine che vellumor salva come PNG o PPM porta con sé la sua ricetta, così da poterla riaprire e riprendere.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Area Shading, Color Change, Exit</source>
        <translation>Ombreggia, Cambia colore, Esci</translation>
    </message>
    <message>
        <source>in the control panel: Tab to reach them, Space or Return to press</source>
        <translation>nel pannello di controllo: Tab per raggiungerli, Spazio o Invio per premerli</translation>
    </message>
    <message>
        <source>Draws the picture of a rough, shaded surface, the same to the last byte on every computer.</source>
        <translation>Disegna l’immagine di una superficie ruvida e ombreggiata, la stessa fino all’ultimo byte su ogni computer.</translation>
    </message>
    <message>
        <source>Free software under the %1 licence: you may use, change and pass it on.</source>
        <translation>Software libero con licenza %1: si può usare, modificare e distribuire.</translation>
    </message>
    <message>
        <source>About Vellumor</source>
        <translation>Informazioni su Vellumor</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vellumor Help</source>
        <translation>Guida di Vellumor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unknown failure occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Shading colour</source>
        <translation>Colore dell’ombreggiatura</translation>
    </message>
    <message>
        <source>Area Shading</source>
        <translation>Ombreggia</translation>
    </message>
    <message>
        <source>Shades the picture with the roughness and the colour set here</source>
        <translation>Ombreggia l’immagine con la ruvidità e il colore impostati qui</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Termina il programma</translation>
    </message>
    <message>
        <source>Roughness (0..255)</source>
        <translation>Ruvidità (0..255)</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Ruvidità</translation>
    </message>
    <message>
        <source>Noise amplitude of the next shading, 0 to 255</source>
        <translation>Ampiezza del rumore della prossima ombreggiatura, da 0 a 255</translation>
    </message>
    <message>
        <source>There is no drawing window to shade into: it could not be created.</source>
        <translation>Non c’è una finestra di disegno in cui ombreggiare: non è stato possibile crearla.</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>Aperto %1. %2</translation>
    </message>
    <message>
        <source>Pasted. %1</source>
        <translation>Incollato. %1</translation>
    </message>
    <message>
        <source>Undone. %1</source>
        <translation>Annullato. %1</translation>
    </message>
    <message>
        <source>Redone. %1</source>
        <translation>Ripetuto. %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvata.</translation>
    </message>
    <message>
        <source>Shading colour: %1</source>
        <translation>Colore dell’ombreggiatura: %1</translation>
    </message>
    <message>
        <source>Chooses the colour of the next shading, now %1</source>
        <translation>Sceglie il colore della prossima ombreggiatura, ora %1</translation>
    </message>
</context>
<context>
    <name>TDraw2D</name>
    <message>
        <source>Shaded surface</source>
        <translation>Superficie ombreggiata</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Ends vellumor, as Exit does</source>
        <translation>Termina vellumor, come «Esci»</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>A&amp;pri immagine…</translation>
    </message>
    <message>
        <source>Opens a picture vellumor wrote and goes on from it</source>
        <translation>Apre un’immagine scritta da vellumor e riprende da essa</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Incolla immagine</translation>
    </message>
    <message>
        <source>Goes on from a picture vellumor copied, or from a copied vellumor command line</source>
        <translation>Riprende da un’immagine copiata da vellumor, o da una riga di comando di vellumor copiata</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Salva immagine come…</translation>
    </message>
    <message>
        <source>Copy Command &amp;Line</source>
        <translation>Copia riga di co&amp;mando</translation>
    </message>
    <message>
        <source>Copies the command line that makes this picture again</source>
        <translation>Copia la riga di comando che rifà questa immagine</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>I&amp;ngrandisci</translation>
    </message>
    <message>
        <source>Shows the picture one size larger, every pixel a square of the screen&apos;s</source>
        <translation>Mostra l’immagine di una misura più grande, ogni pixel un quadrato di pixel dello schermo</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>Rid&amp;uci</translation>
    </message>
    <message>
        <source>Shows the picture one size smaller</source>
        <translation>Mostra l’immagine di una misura più piccola</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Dimensione reale</translation>
    </message>
    <message>
        <source>Shows the picture at its own size, one pixel a pixel</source>
        <translation>Mostra l’immagine alla sua dimensione, un pixel per pixel</translation>
    </message>
    <message>
        <source>Show Co&amp;ntrol Panel</source>
        <translation>Mostra pannello di c&amp;ontrollo</translation>
    </message>
    <message>
        <source>Brings the control panel back, with Area Shading and Color Change</source>
        <translation>Riporta il pannello di controllo, con Ombreggia e Cambia colore</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Shows what vellumor does, and every command with its shortcut</source>
        <translation>Mostra cosa fa vellumor, e ogni comando con la sua scorciatoia</translation>
    </message>
    <message>
        <source>A&amp;bout Vellumor</source>
        <translation>Informazioni su &amp;Vellumor</translation>
    </message>
    <message>
        <source>Shows vellumor&apos;s version, copyright and licence</source>
        <translation>Mostra la versione, il copyright e la licenza di vellumor</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Zoomed to %1 times the picture&apos;s size</source>
        <translation>Ingrandita %1 volte</translation>
    </message>
    <message>
        <source>Blank picture: no shading yet</source>
        <translation>Immagine vuota: ancora nessuna ombreggiatura</translation>
    </message>
    <message>
        <source>Picture after shading %1: roughness %2, %3</source>
        <translation>Immagine dopo l’ombreggiatura %1: ruvidità %2, %3</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Pictures vellumor saved (%1);;All files (*)</source>
        <translation>Immagini salvate da vellumor (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Salva immagine come</translation>
    </message>
    <message>
        <source>%1 image, grey (*%2)</source>
        <translation>Immagine %1, in grigio (*%2)</translation>
    </message>
    <message>
        <source>%1 image (*%2)</source>
        <translation>Immagine %1 (*%2)</translation>
    </message>
    <message>
        <source>%1 image, without its recipe (*%2)</source>
        <translation>Immagine %1, senza la sua ricetta (*%2)</translation>
    </message>
    <message>
        <source>The pictures could not be opened.</source>
        <translation>Non è stato possibile aprire le immagini.</translation>
    </message>
    <message numerus="yes">
        <source>Only one picture can be opened at a time, and %n files were dropped. Drop one of them.</source>
        <translation>
            <numerusform>Si può aprire una sola immagine alla volta, ed è stato rilasciato %n file. Rilasciarne uno solo.</numerusform>
            <numerusform>Si può aprire una sola immagine alla volta, e sono stati rilasciati %n file. Rilasciarne uno solo.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is a file of another computer, %1, and vellumor opens the pictures of this one.</source>
        <translation>È un file di un altro computer, %1, e vellumor apre le immagini di questo.</translation>
    </message>
</context>
</TS>
