<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Color</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>ColorDialogWindow</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Couleurs de &amp;base&#xa0;:</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Couleurs de base</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Couleurs &amp;personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Définir des couleurs &gt;&gt;</translation>
    </message>
    <message>
        <source>Define custom colors</source>
        <translation>Définir des couleurs personnalisées</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Teinte et saturation</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat.&#xa0;:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lum.&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs</translation>
    </message>
    <message>
        <source>Add to custom colors</source>
        <translation>Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Choisie&#xa0;: %1</translation>
    </message>
    <message>
        <source>The current colour, %1, is none of the swatches; the arrow keys start at the first basic colour.</source>
        <translation>La couleur actuelle, %1, ne figure parmi aucune des cases&#xa0;; les flèches partent de la première couleur de base.</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>empty custom colour</source>
        <translation>couleur personnalisée vide</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>aliceblue</source>
        <translation>bleu Alice</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>blanc antique</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aigue-marine</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azur clair</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>biscuit</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>amande blanchie</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>bleu violet</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>bois dur</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>bleu cadet</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chocolat</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>corail</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>bleuet</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>soie de maïs</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>cramoisi</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>cyan foncé</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>verge d’or foncé</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>kaki foncé</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta foncé</translation>
    </message>
    <message>
        <source>dark olivegreen</source>
        <translation>vert olive foncé</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>orchidée foncé</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>saumon foncé</translation>
    </message>
    <message>
        <source>dark seagreen</source>
        <translation>vert d’eau foncé</translation>
    </message>
    <message>
        <source>dark slateblue</source>
        <translation>bleu ardoise foncé</translation>
    </message>
    <message>
        <source>dark slategray</source>
        <translation>gris ardoise foncé</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>turquoise foncé</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rose profond</translation>
    </message>
    <message>
        <source>deep skyblue</source>
        <translation>bleu ciel profond</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gris terne</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>bleu Dodger</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>brique</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>blanc floral</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>vert forêt</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gris Gainsborough</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>blanc spectral</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>verge d’or</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>vert-jaune</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>miellat</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rouge indien</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>ivoire</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>kaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>lavande rosée</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>vert prairie</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>mousseline citron</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>corail clair</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>light goldenrodyellow</source>
        <translation>jaune verge d’or clair</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>saumon clair</translation>
    </message>
    <message>
        <source>light seagreen</source>
        <translation>vert d’eau clair</translation>
    </message>
    <message>
        <source>light skyblue</source>
        <translation>bleu ciel clair</translation>
    </message>
    <message>
        <source>light slategray</source>
        <translation>gris ardoise clair</translation>
    </message>
    <message>
        <source>light steelblue</source>
        <translation>bleu acier clair</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert fluo</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lin</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>aigue-marine moyen</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>bleu moyen</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>orchidée moyen</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>pourpre moyen</translation>
    </message>
    <message>
        <source>medium seagreen</source>
        <translation>vert d’eau moyen</translation>
    </message>
    <message>
        <source>medium slateblue</source>
        <translation>bleu ardoise moyen</translation>
    </message>
    <message>
        <source>medium springgreen</source>
        <translation>vert printemps moyen</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>turquoise moyen</translation>
    </message>
    <message>
        <source>medium violetred</source>
        <translation>rouge violet moyen</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>bleu nuit</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>crème de menthe</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rose brumeux</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mocassin</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>blanc navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>dentelle ancienne</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>vert olive terne</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rouge orangé</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidée</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>verge d’or pâle</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>turquoise pâle</translation>
    </message>
    <message>
        <source>pale violetred</source>
        <translation>rouge violet pâle</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crème de papaye</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>pérou</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>prune</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>bleu poudre</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>brun rosé</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>bleu royal</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>brun cuir</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>brun sable</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>vert d’eau</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>coquillage</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>terre de Sienne</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>bleu ardoise</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>gris ardoise</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>neige</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>vert printemps</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>bleu acier</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tanné</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>chardon</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>blé</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>blanc fumée</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>vert jaunâtre</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Shading</source>
        <translation>l’ombrage</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>le collage</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>l’ouverture de %1</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Nothing could be pasted.</source>
        <translation>Rien n’a pu être collé.</translation>
    </message>
    <message>
        <source>vellumor goes on from a picture it copied (Copy Picture) or from one of its command lines (Copy Command Line).

Why: %1.</source>
        <translation>vellumor reprend une image qu’il a copiée (Copier l’image) ou l’une de ses lignes de commande (Copier la ligne de commande).

Raison&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file</source>
        <translation>c’est un dossier, un périphérique ou un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is far larger than any picture vellumor saves</source>
        <translation>il est bien plus grand que toute image qu’enregistre vellumor</translation>
    </message>
    <message>
        <source>it is no picture vellumor can read, or it is damaged</source>
        <translation>ce n’est pas une image que vellumor sait lire, ou elle est endommagée</translation>
    </message>
    <message>
        <source>it holds no recipe: vellumor did not save it, or saved it as BMP, which keeps none</source>
        <translation>elle ne contient aucune recette&#xa0;: vellumor ne l’a pas enregistrée, ou l’a enregistrée en BMP, qui n’en garde aucune</translation>
    </message>
    <message>
        <source>its recipe is damaged</source>
        <translation>sa recette est endommagée</translation>
    </message>
    <message>
        <source>its picture was changed after vellumor saved it, in %1 of its %2 pixels</source>
        <translation>son image a été modifiée après son enregistrement par vellumor, en %1 de ses %2 pixels</translation>
    </message>
    <message>
        <source>vellumor goes on only from the pictures it saved as PNG, PPM or PGM, which keep the recipe that made them.

Why: %1.</source>
        <translation>vellumor ne reprend que les images qu’il a enregistrées en PNG, PPM ou PGM, qui gardent la recette qui les a faites.

Raison&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the clipboard holds neither</source>
        <translation>le presse-papiers ne contient ni l’un ni l’autre</translation>
    </message>
    <message>
        <source>the clipboard is empty, or the program holding it did not answer</source>
        <translation>le presse-papiers est vide, ou le programme qui le détient n’a pas répondu</translation>
    </message>
    <message>
        <source>the copied picture cannot be gone on from: %1</source>
        <translation>l’image copiée ne peut pas être reprise&#xa0;: %1</translation>
    </message>
    <message>
        <source>the copied text is no vellumor command line that can be read</source>
        <translation>le texte copié n’est pas une ligne de commande de vellumor lisible</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>L’image n’a pas pu être enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Why: %1.</source>
        <translation>Raison&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Undo: older steps were let go</source>
        <translation>&amp;Annuler : les étapes plus anciennes ont été oubliées</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>vellumor draws the picture of a rough, shaded surface: a colour that brightens along the diagonal, disturbed in every pixel by noise as rough as you choose. The same steps give the same picture, to the last byte, on every computer.</source>
        <translation>vellumor dessine l’image d’une surface rugueuse et ombrée&#xa0;: une couleur qui s’éclaircit le long de la diagonale, troublée en chaque pixel par un bruit aussi rugueux que vous le choisissez. Les mêmes étapes donnent la même image, à l’octet près, sur tout ordinateur.</translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation>Comment s’en servir</translation>
    </message>
    <message>
        <source>In the control panel, set the roughness, from 0 (smooth) to 255.</source>
        <translation>Dans le panneau de commande, réglez la rugosité, de 0 (lisse) à 255.</translation>
    </message>
    <message>
        <source>Color Change picks the colour of the next shading.</source>
        <translation>«&#xa0;Couleur…&#xa0;» choisit la couleur du prochain ombrage.</translation>
    </message>
    <message>
        <source>Area Shading shades the whole picture in the drawing window; each click goes on from the last.</source>
        <translation>«&#xa0;Ombrer&#xa0;» ombre toute l’image dans la fenêtre de dessin&#xa0;; chaque clic reprend à partir du précédent.</translation>
    </message>
    <message>
        <source>The drawing window&apos;s menu (a right click on the picture, the Menu key or Shift+F10) saves, copies, undoes and opens pictures. Every picture vellumor saves as PNG or PPM carries its recipe, so that it can be opened again and gone on from.</source>
        <translation>Le menu de la fenêtre de dessin (un clic droit sur l’image, la touche Menu ou Maj+F10) enregistre, copie, annule et ouvre des images. Chaque image que vellumor enregistre en PNG ou PPM porte sa recette, pour pouvoir être rouverte et reprise.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Area Shading, Color Change, Exit</source>
        <translation>Ombrer, Couleur…, Quitter</translation>
    </message>
    <message>
        <source>in the control panel: Tab to reach them, Space or Return to press</source>
        <translation>dans le panneau de commande&#xa0;: Tab pour les atteindre, Espace ou Entrée pour appuyer</translation>
    </message>
    <message>
        <source>Draws the picture of a rough, shaded surface, the same to the last byte on every computer.</source>
        <translation>Dessine l’image d’une surface rugueuse et ombrée, la même à l’octet près sur tout ordinateur.</translation>
    </message>
    <message>
        <source>Free software under the %1 licence: you may use, change and pass it on.</source>
        <translation>Logiciel libre sous licence %1&#xa0;: vous pouvez l’utiliser, le modifier et le transmettre.</translation>
    </message>
    <message>
        <source>About Vellumor</source>
        <translation>À propos de Vellumor</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vellumor Help</source>
        <translation>Aide de Vellumor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unknown failure occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Couleur…</translation>
    </message>
    <message>
        <source>Shading colour</source>
        <translation>Couleur d’ombrage</translation>
    </message>
    <message>
        <source>Area Shading</source>
        <translation>Ombrer</translation>
    </message>
    <message>
        <source>Shades the picture with the roughness and the colour set here</source>
        <translation>Ombre l’image avec la rugosité et la couleur réglées ici</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Roughness (0..255)</source>
        <translation>Rugosité (0..255)</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rugosité</translation>
    </message>
    <message>
        <source>Noise amplitude of the next shading, 0 to 255</source>
        <translation>Amplitude du bruit du prochain ombrage, de 0 à 255</translation>
    </message>
    <message>
        <source>There is no drawing window to shade into: it could not be created.</source>
        <translation>Il n’y a pas de fenêtre de dessin à ombrer&#xa0;: elle n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>%1 ouvert. %2</translation>
    </message>
    <message>
        <source>Pasted. %1</source>
        <translation>Collé. %1</translation>
    </message>
    <message>
        <source>Undone. %1</source>
        <translation>Annulé. %1</translation>
    </message>
    <message>
        <source>Redone. %1</source>
        <translation>Rétabli. %1</translation>
    </message>
    <message>
        <source>Shading colour: %1</source>
        <translation>Couleur d’ombrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chooses the colour of the next shading, now %1</source>
        <translation>Choisit la couleur du prochain ombrage, actuellement %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistrée.</translation>
    </message>
</context>
<context>
    <name>TDraw2D</name>
    <message>
        <source>Shaded surface</source>
        <translation>Surface ombrée</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>&amp;Ouvrir une image…</translation>
    </message>
    <message>
        <source>Opens a picture vellumor wrote and goes on from it</source>
        <translation>Ouvre une image écrite par vellumor et la reprend</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Coller une &amp;image</translation>
    </message>
    <message>
        <source>Goes on from a picture vellumor copied, or from a copied vellumor command line</source>
        <translation>Reprend une image copiée par vellumor, ou une ligne de commande vellumor copiée</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Enregistrer l’image sous…</translation>
    </message>
    <message>
        <source>Copy Command &amp;Line</source>
        <translation>Copier la &amp;ligne de commande</translation>
    </message>
    <message>
        <source>Copies the command line that makes this picture again</source>
        <translation>Copie la ligne de commande qui refait cette image</translation>
    </message>
    <message>
        <source>Blank picture: no shading yet</source>
        <translation>Image vide&#xa0;: aucun ombrage encore</translation>
    </message>
    <message>
        <source>Picture after shading %1: roughness %2, %3</source>
        <translation>Image après l’ombrage %1&#xa0;: rugosité %2, %3</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>The pictures could not be opened.</source>
        <translation>Les images n’ont pas pu être ouvertes.</translation>
    </message>
    <message numerus="yes">
        <source>Only one picture can be opened at a time, and %n files were dropped. Drop one of them.</source>
        <translation>
            <numerusform>Une seule image peut être ouverte à la fois, et %n fichier a été déposé. Déposez-en un seul.</numerusform>
            <numerusform>Une seule image peut être ouverte à la fois, et %n fichiers ont été déposés. Déposez-en un seul.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <source>It is a file of another computer, %1, and vellumor opens the pictures of this one.</source>
        <translation>C’est un fichier d’un autre ordinateur, %1, et vellumor ouvre les images de celui-ci.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ends vellumor, as Exit does</source>
        <translation>Quitte vellumor, comme « Quitter »</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Shows the picture one size larger, every pixel a square of the screen&apos;s</source>
        <translation>Montre l’image une taille plus grande, chaque pixel un carré de pixels de l’écran</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>Zoo&amp;m arrière</translation>
    </message>
    <message>
        <source>Shows the picture one size smaller</source>
        <translation>Montre l’image une taille plus petite</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Shows the picture at its own size, one pixel a pixel</source>
        <translation>Montre l’image à sa propre taille, un pixel par pixel</translation>
    </message>
    <message>
        <source>Show Co&amp;ntrol Panel</source>
        <translation>Afficher le &amp;panneau de commande</translation>
    </message>
    <message>
        <source>Brings the control panel back, with Area Shading and Color Change</source>
        <translation>Fait revenir le panneau de commande, avec Ombrer et Couleur…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Shows what vellumor does, and every command with its shortcut</source>
        <translation>Montre ce que fait vellumor, et chaque commande avec son raccourci</translation>
    </message>
    <message>
        <source>A&amp;bout Vellumor</source>
        <translation>À propo&amp;s de Vellumor</translation>
    </message>
    <message>
        <source>Shows vellumor&apos;s version, copyright and licence</source>
        <translation>Montre la version, le droit d’auteur et la licence de vellumor</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomed to %1 times the picture&apos;s size</source>
        <translation>Agrandie %1&#xa0;fois</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Pictures vellumor saved (%1);;All files (*)</source>
        <translation>Images enregistrées par vellumor (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 image, grey (*%2)</source>
        <translation>Image %1, en gris (*%2)</translation>
    </message>
    <message>
        <source>%1 image (*%2)</source>
        <translation>Image %1 (*%2)</translation>
    </message>
    <message>
        <source>%1 image, without its recipe (*%2)</source>
        <translation>Image %1, sans sa recette (*%2)</translation>
    </message>
</context>
</TS>
