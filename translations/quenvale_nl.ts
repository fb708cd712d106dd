<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>er is geen camera aangesloten</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>kies uit: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera heeft een waarde nodig: de NAAM of het NUMMER van een camera (zie --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale toont het beeld van een camera zoals een slang het ziet: alleen wat beweegt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>De naam en opname-instellingen van elke camera tonen en afsluiten.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Welke camera als voorcamera geldt: de naam of het nummer in --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Opnemen met de resolutie van de camera die het dichtst bij BxH ligt, bijv. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Starten in de mensenweergave (het gewone beeld).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Starten in volledig scherm.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>De camera bij het starten aanzetten.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>onbekende optie ‘%1’; de opties zijn: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution heeft een waarde nodig: BREEDTExHOOGTE, bijv. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Gebruik: %1 [opties]</translation>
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
Toetsen in het venster:
  Spatiebalk   camera aan of uit
  V            slangenweergave of mensenweergave
  C            voor- of achtercamera
  R            resolutiepaneel
  S            het getoonde beeld opslaan (Afbeeldingen/Quenvale)
  Ctrl+R       video-opname van het getoonde beeld starten of stoppen (Video&apos;s/Quenvale)
  P        virtuele camera aan of uit: het getoonde beeld als PipeWire-camera
  F1           info
  Enter        volledig scherm aan of uit
  Esc          afsluiten
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>onverwacht argument ‘%1’; de opties zijn: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>ongeldige resolutie ‘%1’; geef BREEDTExHOOGTE op, beide groter dan 0, bijv. 640x480, 1280x720 of 1920x1080 (de dichtstbijzijnde van de camera wordt gebruikt)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Geen camera gevonden.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>geen opname-instellingen</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>camera %1 bestaat niet; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>‘%1’ past bij meer dan één camera; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>geen camera past bij ‘%1’; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 ‘%2’</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>NAAM|NUMMER</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>BxH</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 fps)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Het getoonde beeld vanaf het starten als PipeWire-camera aan andere programma&apos;s aanbieden, zoals P in het venster doet.</translation>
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
        <translation>%1 (infrarood)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Opties:</translation>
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
        <translation>alle bestandsnamen voor deze seconde zijn al in gebruik</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>geen beeld</translation>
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
        <translation>Geen camera gevonden</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>De camera wordt door een ander programma gebruikt</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale mag de camera niet gebruiken</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>De camera is losgekoppeld</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>De camera kon niet worden gestart</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Het beeldformaat van deze camera wordt niet ondersteund</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>De camera stuurt geen beelden meer</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Camera niet beschikbaar</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Camera: breedte = %1, hoogte = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Voor- of achtercamera</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Wisselt tussen de voor- en de achtercamera.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Voor-/achtercamera (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Camera aan of uit</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Zet de camera aan of uit.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Camera aan/uit (Spatiebalk)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Opent de keuze van de opnameresolutie.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Resolutie (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Slangen- of mensenweergave</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Wisselt tussen de slangenweergave, die alleen beweging toont, en de mensenweergave.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Slangen-/mensenweergave (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Vertelt waar Quenvale over gaat.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Info (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Sommige dieren, zoals veel slangensoorten, zien slecht, maar beweging merken ze wel goed op. Van slangen is bekend dat ze langs dieren glijden die stil blijven zitten.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Het programma bootst na hoe een slang ziet en toont waarom een slang je niet meer ziet zodra je stilstaat.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Druk op Enter voor volledig scherm.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Druk op Ctrl+R om een video op te nemen van wat je ziet, en nog eens om te stoppen.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Druk op Esc om het programma af te sluiten.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Gemaakt door</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>het Quenvale-team,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>voor</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>iedereen die wil weten hoe een slang de wereld ziet.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Video niet opgenomen: er kan niet in de map %1 worden geschreven.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Video niet opgenomen: de schijf is vol.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Video niet opgenomen: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Video opgeslagen in %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Opname gestopt: de schijf is vol. Wat tot dan is opgenomen, staat in %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Opname gestopt: %1. Wat tot dan is opgenomen, staat in %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>De camera staat uit: zet hem aan om op te nemen.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Opname %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Het camerabeeld. De slangenweergave toont alleen wat beweegt, de mensenweergave het gewone beeld. Klik om de pictogrammen te tonen of een paneel te sluiten. S slaat het beeld op, Ctrl+R neemt een video op.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Kiest de opnameresolutie, de kleinste links. De pijltoetsen verschuiven de schuifregelaar, OK past toe, een klik op het beeld annuleert.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Resolutie op de schuifregelaar</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>De breedte en hoogte van de resolutie waar de schuifregelaar op staat.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Resolutiekeuze</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Toont de resolutie waar de schuifregelaar hieronder op staat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Past de gekozen resolutie toe.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Over Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Waar Quenvale over gaat. Klik op het beeld om te sluiten.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Een melding van Quenvale; die verdwijnt na een tijdje.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Toont het camerabeeld zoals een slang het ziet. Spatiebalk: camera aan of uit, V: weergave, C: voor- of achtercamera, R: resolutie, F1: info, S: beeld opslaan, Ctrl+R: video opnemen, P: virtuele camera, Enter: volledig scherm, Esc: afsluiten.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>De camera staat uit: zet hem aan om een beeld op te slaan.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Beeld opgeslagen in %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Beeld niet opgeslagen: er kan niet in de map %1 worden geschreven.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Beeld niet opgeslagen: de schijf is vol.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Beeld niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Druk op P om het beeld als camera aan andere programma&apos;s aan te bieden.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>De virtuele camera is gestopt: PipeWire draait niet meer</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>De virtuele camera heeft PipeWire nodig, maar dat draait niet</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>De virtuele camera is gestopt: PipeWire heeft hem verwijderd</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire heeft de virtuele camera geweigerd</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Virtuele camera uit</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale-bewegingscamera</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale-bewegingscamera %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Virtuele camera aan: andere programma&apos;s kunnen nu ‘%1’ als camera kiezen</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>De camera staat uit</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>De camera is er weer</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>geen beeld</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>de encoder kon niet starten</translation>
    </message>
</context>
</TS>
