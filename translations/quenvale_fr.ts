<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>aucune caméra n’est connectée</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>choisissez parmi&#xa0;: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera attend une valeur&#xa0;: le NOM ou le NUMÉRO d’une caméra (voir --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale montre l’image d’une caméra comme un serpent la voit&#xa0;: seulement ce qui bouge.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Lister le nom et les réglages de capture de chaque caméra, puis quitter.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>La caméra qui fait office de caméra avant, par son nom ou par son numéro dans --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Capturer à la résolution de la caméra la plus proche de LxH, par ex. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Démarrer en vue humaine (l’image normale).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Démarrer en plein écran.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Allumer la caméra au lancement.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»&#xa0;; les options sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution attend une valeur&#xa0;: LARGEURxHAUTEUR, par ex. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>
Keys in the window:
  Space    camera on or off
  V        snake view or human view
  C        front or back camera
  R        resolution panel
  S        save the picture shown (Pictures/Quenvale)
  Ctrl+R   start or stop recording a video of the picture shown (Videos/Quenvale)
  P        virtual camera on or off: the picture shown as a PipeWire camera
  F1       about
  Enter    full screen on or off
  Esc      quit
</source>
        <extracomment>The keys as the desktop writes them in your language (Space, Ctrl+R, Enter, Esc); the letters V, C, R, S, P and F1 are the keys themselves and stay. Two spaces or more after each key: the program lines up the second column itself.</extracomment>
        <translation>
Touches dans la fenêtre&#xa0;:
  Espace   allumer ou éteindre la caméra
  V        vue serpent ou vue humaine
  C        caméra avant ou arrière
  R        panneau de résolution
  S        enregistrer l’image affichée (Images/Quenvale)
  Ctrl+R   démarrer ou arrêter l’enregistrement vidéo de l’image affichée (Vidéos/Quenvale)
  P        allumer ou éteindre la caméra virtuelle&#xa0;: l’image affichée comme caméra PipeWire
  F1       à propos
  Entrée   activer ou quitter le plein écran
  Échap    quitter
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; les options sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>résolution non valide «&#xa0;%1&#xa0;»&#xa0;; indiquez LARGEURxHAUTEUR, toutes deux supérieures à 0, par ex. 640x480, 1280x720 ou 1920x1080 (la plus proche de la caméra est utilisée)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Aucune caméra trouvée.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>aucun réglage de capture</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>la caméra %1 n’existe pas&#xa0;; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>«&#xa0;%1&#xa0;» correspond à plus d’une caméra&#xa0;; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>aucune caméra ne correspond à «&#xa0;%1&#xa0;»&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>NOM|NUMÉRO</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>LxH</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2&#xa0;i/s)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Proposer l’image affichée aux autres programmes comme caméra PipeWire dès le lancement, comme le fait P dans la fenêtre.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>frame rates</comment>
        <extracomment>Joins frame rates in --list-cameras, as 30, 29.97, 15: %1 the rates so far, %2 the next. Where your language writes 29,97, a separator that is not a comma, as 30; 29,97; 15.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1 (infrared)</source>
        <extracomment>In --list-cameras, after a camera&apos;s name: the camera sees infrared light only (the grey one that laptops use for face login), so it is never chosen by itself.</extracomment>
        <translation>%1 (infrarouge)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Options&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>every name for this second is taken</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;; its file name holds the time to the second.</extracomment>
        <translation>tous les noms de fichier de cette seconde sont déjà pris</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>aucune image</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>La caméra est utilisée par un autre programme</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale n’est pas autorisé à utiliser la caméra</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>La caméra a été déconnectée</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Impossible de démarrer la caméra</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Le format d’image de cette caméra n’est pas pris en charge</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>La caméra n’envoie plus d’images</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Caméra non disponible</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Caméra&#xa0;: largeur = %1, hauteur = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Caméra avant ou arrière</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Bascule entre la caméra avant et la caméra arrière.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Caméra avant/arrière (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Allumer ou éteindre la caméra</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Allume ou éteint la caméra.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Caméra allumée/éteinte (Espace)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Ouvre le choix de la résolution de capture.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Résolution (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Vue serpent ou vue humaine</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Bascule entre la vue serpent, qui ne montre que le mouvement, et la vue humaine.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Vue serpent/humaine (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Explique ce qu’est Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>À propos (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Certains animaux, comme de nombreuses espèces de serpents, ont une mauvaise vue, mais leurs yeux excellent pourtant à repérer le mouvement. On a vu des serpents passer tout près d’animaux immobiles sans les remarquer.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Le programme simule la vision du serpent et montre pourquoi il ne vous voit plus dès que vous cessez de bouger.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Appuyez sur Entrée pour passer en plein écran.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Appuyez sur Ctrl+R pour filmer ce que vous voyez, puis à nouveau pour arrêter.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Appuyez sur Échap pour quitter le programme.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Réalisé par</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>l’équipe Quenvale,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pour</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>tous les curieux de savoir comment un serpent voit le monde.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Vidéo non enregistrée&#xa0;: impossible d’écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Vidéo non enregistrée&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Vidéo non enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Vidéo enregistrée dans %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Enregistrement arrêté&#xa0;: le disque est plein. Ce qui a été filmé jusque-là se trouve dans %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Enregistrement arrêté&#xa0;: %1. Ce qui a été filmé jusque-là se trouve dans %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>La caméra est éteinte&#xa0;: allumez-la pour filmer.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Enregistrement %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>L’image de la caméra. La vue serpent ne montre que ce qui bouge, la vue humaine l’image normale. Cliquez pour afficher les icônes ou fermer un panneau. S enregistre l’image, Ctrl+R filme une vidéo.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Choisit la résolution de capture, la plus petite à gauche. Les touches fléchées déplacent le curseur, OK applique la résolution, un clic sur l’image annule.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Résolution sous le curseur</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>La largeur et la hauteur de la résolution où se trouve le curseur.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Choix de la résolution</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Affiche la résolution sous le curseur de la glissière ci-dessous.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Applique la résolution choisie.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>À propos de Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Ce qu’est Quenvale. Cliquez sur l’image pour le fermer.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Un message de Quenvale&#xa0;; il s’efface au bout d’un moment.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Montre l’image de la caméra comme un serpent la voit. Espace&#xa0;: caméra allumée ou éteinte, V&#xa0;: vue, C&#xa0;: caméra avant ou arrière, R&#xa0;: résolution, F1&#xa0;: à propos, S&#xa0;: enregistrer l’image, Ctrl+R&#xa0;: filmer une vidéo, P&#xa0;: caméra virtuelle, Entrée&#xa0;: plein écran, Échap&#xa0;: quitter.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>La caméra est éteinte&#xa0;: allumez-la pour enregistrer une image.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Image enregistrée dans %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Image non enregistrée&#xa0;: impossible d’écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Image non enregistrée&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Image non enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Appuyez sur P pour proposer l’image aux autres programmes comme caméra.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>La caméra virtuelle s’est arrêtée&#xa0;: PipeWire ne tourne plus</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>La caméra virtuelle a besoin de PipeWire, qui n’est pas lancé</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>La caméra virtuelle s’est arrêtée&#xa0;: PipeWire l’a retirée</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire a refusé la caméra virtuelle</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Caméra virtuelle éteinte</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Caméra de mouvement Quenvale</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Caméra de mouvement Quenvale %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Caméra virtuelle allumée&#xa0;: les autres programmes peuvent maintenant choisir «&#xa0;%1&#xa0;» comme caméra</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>La caméra est éteinte</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>La caméra est de retour</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>aucune image</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>l’encodeur n’a pas démarré</translation>
    </message>
</context>
</TS>
