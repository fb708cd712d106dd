<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>no hi ha cap càmera connectada</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>trieu una d&apos;aquestes: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera necessita un valor: el NOM o el NÚMERO d&apos;una càmera (vegeu --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>El Quenvale mostra la imatge d&apos;una càmera tal com la veu una serp: només allò que es mou.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra aquesta ajuda i surt.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versió i surt.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Llista el nom i els paràmetres de captura de cada càmera i surt.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>La càmera que es considera frontal, pel nom o pel número a --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Captura a la resolució de la càmera més propera a AMPLExALT, p. ex. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Inicia en la vista humana (la imatge normal).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Inicia en mode de pantalla completa.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Engega la càmera en iniciar.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>opció desconeguda «%1»; les opcions són: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution necessita un valor: AMPLADAxALÇADA, p. ex. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Ús: %1 [opcions]</translation>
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
Tecles a la finestra:
  Espai    engega o atura la càmera
  V        vista de serp o vista humana
  C        càmera frontal o posterior
  R        quadre de resolució
  S        desa la imatge mostrada (Imatges/Quenvale)
  Ctrl+R   comença o atura la gravació d&apos;un vídeo de la imatge mostrada (Vídeos/Quenvale)
  P        engega o atura la càmera virtual: la imatge mostrada com a càmera PipeWire
  F1       quant a
  Retorn   activa o desactiva la pantalla completa
  Esc      surt
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>argument inesperat «%1»; les opcions són: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>resolució no vàlida «%1»; indiqueu AMPLADAxALÇADA, totes dues més grans que 0, p. ex. 640x480, 1280x720 o 1920x1080 (s&apos;usa la resolució més propera que tingui la càmera)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>No s&apos;ha trobat cap càmera.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>sense paràmetres de captura</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>no existeix la càmera %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>«%1» coincideix amb més d&apos;una càmera; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>no hi ha cap càmera «%1»; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>NOM|NÚMERO</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>AMPLExALT</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 fps)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Ofereix la imatge mostrada a altres programes com a càmera PipeWire des de l&apos;inici, com fa P a la finestra.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>frame rates</comment>
        <extracomment>Joins frame rates in --list-cameras, as 30, 29.97, 15: %1 the rates so far, %2 the next. Where your language writes 29,97, a separator that is not a comma, as 30; 29,97; 15.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 (infrared)</source>
        <extracomment>In --list-cameras, after a camera&apos;s name: the camera sees infrared light only (the grey one that laptops use for face login), so it is never chosen by itself.</extracomment>
        <translation>%1 (infrarojos)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Opcions:</translation>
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
        <translation>ja s&apos;han fet servir tots els noms de fitxer d&apos;aquest segon</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>no hi ha cap imatge</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>No s&apos;ha trobat cap càmera</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Un altre programa està fent servir la càmera</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>El Quenvale no té permís per a usar la càmera</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>S&apos;ha desconnectat la càmera</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>No s&apos;ha pogut engegar la càmera</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>El format d&apos;imatge d&apos;aquesta càmera no és compatible</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>La càmera ha deixat d&apos;enviar imatges</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>La càmera no està disponible</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Càmera: amplada = %1, alçada = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Càmera frontal o posterior</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Canvia entre la càmera frontal i la posterior.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Càmera frontal/posterior (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Engega o atura la càmera</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Engega o atura la càmera.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Engega/atura la càmera (Espai)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolució</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Obre el selector de la resolució de captura.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Resolució (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Vista de serp o humana</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Canvia entre la vista de serp, que només mostra el moviment, i la vista humana.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Vista de serp/humana (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Explica de què tracta el Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Quant a (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Alguns animals, com ara moltes espècies de serps, hi veuen malament, però el que millor detecten els seus ulls és el moviment. Se sap que les serps passen lliscant pel costat de criatures que resten immòbils.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>El programa simula la visió de l&apos;ull de la serp i demostra per què la serp no us pot veure quan deixeu de moure-us.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Premeu Retorn per a passar a pantalla completa.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Premeu Ctrl+R per a gravar un vídeo del que veieu, i de nou per a aturar-lo.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Premeu Esc per a sortir del programa.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Fet per</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>l&apos;equip del Quenvale,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>per a</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>tothom que vulgui saber com veu el món una serp.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No s&apos;ha gravat el vídeo: no es pot escriure a la carpeta %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>No s&apos;ha gravat el vídeo: el disc és ple.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>No s&apos;ha gravat el vídeo: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>S&apos;ha desat el vídeo a %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>S&apos;ha aturat la gravació: el disc és ple. El vídeo fins aleshores és a %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>S&apos;ha aturat la gravació: %1. El vídeo fins aleshores és a %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>No hi ha cap càmera en marxa: engegueu la càmera per a gravar.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Gravació %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imatge</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>La imatge de la càmera. La vista de serp només mostra allò que es mou, la vista humana la imatge normal. Feu clic per a mostrar les icones o per a tancar un quadre. S desa la imatge, Ctrl+R grava un vídeo.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Tria la resolució de captura, la més petita a l&apos;esquerra. Les tecles de fletxa mouen el cursor, D&apos;acord l&apos;aplica, un clic a la imatge cancel·la.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Resolució sota el cursor</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>L&apos;amplada i l&apos;alçada de la resolució on és el cursor.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Selector de resolució</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Mostra la resolució on és el cursor de la barra de sota.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Aplica la resolució triada.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Quant al Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>De què tracta el Quenvale. Feu clic a la imatge per a tancar el text.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Missatge</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Un missatge del Quenvale; s&apos;esvaeix al cap d&apos;una estona.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Mostra la imatge de la càmera tal com la veu una serp. Espai: engega o atura la càmera, V: vista, C: càmera frontal o posterior, R: resolució, F1: quant a, S: desa la imatge, Ctrl+R: grava un vídeo, P: càmera virtual, Retorn: pantalla completa, Esc: surt.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>No hi ha cap càmera en marxa: engegueu la càmera per a desar una imatge.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>S&apos;ha desat la imatge a %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No s&apos;ha desat la imatge: no es pot escriure a la carpeta %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>No s&apos;ha desat la imatge: el disc és ple.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>No s&apos;ha desat la imatge: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Premeu P per a oferir la imatge a altres programes com a càmera.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>S&apos;ha aturat la càmera virtual: el PipeWire ja no s&apos;executa</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>La càmera virtual necessita el PipeWire, que no s&apos;està executant</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>S&apos;ha aturat la càmera virtual: el PipeWire l&apos;ha eliminada</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>El PipeWire ha rebutjat la càmera virtual</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Càmera virtual aturada</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Càmera de moviment del Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Càmera virtual engegada: ara altres programes poden triar «%1» com a càmera</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>La càmera està aturada</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>S&apos;ha tornat a connectar la càmera</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Càmera de moviment del Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>no hi ha cap imatge</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>el codificador no s&apos;ha iniciat</translation>
    </message>
</context>
</TS>
