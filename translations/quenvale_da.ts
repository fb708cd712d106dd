<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>der er ikke tilsluttet noget kamera</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>vælg et af følgende: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera skal have en værdi: et kameras NAVN eller NUMMER (se --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale viser et kameras billede, som en slange ser det: kun det, der bevæger sig.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vis denne hjælp, og afslut.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vis versionen, og afslut.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Vis hvert kameras navn og optageindstillinger, og afslut derefter.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Hvilket kamera der er frontkamera: dets navn eller nummer i --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Optag med den af kameraets opløsninger, der ligger nærmest BxH, f.eks. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Start i menneskevisning (det almindelige billede).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Start i fuldskærmstilstand.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Tænd kameraet ved opstart.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>ukendt valgmulighed “%1”; valgmulighederne er: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution skal have en værdi: BREDDExHØJDE, f.eks. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Brug: %1 [valgmuligheder]</translation>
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
Taster i vinduet:
  Mellemrum   kamera til eller fra
  V           slangevisning eller menneskevisning
  C           front- eller bagkamera
  R           opløsningspanel
  S           gem det viste billede (Billeder/Quenvale)
  Ctrl+R      start eller stop optagelse af en video af det viste billede (Videoklip/Quenvale)
  P           virtuelt kamera til eller fra: det viste billede som et PipeWire-kamera
  F1          om
  Enter       fuldskærm til eller fra
  Esc         afslut
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>uventet argument “%1”; valgmulighederne er: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>ugyldig opløsning “%1”; angiv BREDDExHØJDE, begge over 0, f.eks. 640x480, 1280x720 eller 1920x1080 (kameraets nærmeste bruges)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Der blev ikke fundet noget kamera.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>ingen optageindstillinger</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>kamera %1 findes ikke; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>“%1” passer på mere end ét kamera; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>intet kamera passer på “%1”; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>NAVN|NUMMER</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>BxH</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 billeder/s)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Tilbyd det viste billede til andre programmer som et PipeWire-kamera fra opstart, sådan som P gør i vinduet.</translation>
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
        <translation>%1 (infrarød)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Valgmuligheder:</translation>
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
        <translation>alle navne for dette sekund er optaget</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>intet billede</translation>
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
        <translation>Der blev ikke fundet noget kamera</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Kameraet bruges af et andet program</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale har ikke tilladelse til at bruge kameraet</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Forbindelsen til kameraet blev afbrudt</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Kameraet kunne ikke startes</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Kameraets billedformat understøttes ikke</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Kameraet holdt op med at sende billeder</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Kameraet er ikke tilgængeligt</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Kamera: bredde = %1, højde = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Front- eller bagkamera</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Skifter mellem front- og bagkameraet.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Front-/bagkamera (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Kamera til eller fra</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Tænder eller slukker kameraet.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Kamera til/fra (Mellemrum)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Åbner valget af optageopløsning.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Opløsning (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Slange- eller menneskevisning</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Skifter mellem slangevisning, som kun viser bevægelse, og menneskevisning.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Slange-/menneskevisning (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Fortæller, hvad Quenvale handler om.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Om (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Nogle dyr, for eksempel mange slangearter, ser dårligt, men deres øjne er stadig bedst til at opfange bevægelse. Slanger er kendt for at glide forbi dyr, der holder sig helt i ro.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Programmet efterligner slangeøjets syn og viser, hvorfor slangen ikke kan se dig, når du er holdt op med at bevæge dig.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Tryk på Enter for fuldskærmstilstand.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Tryk på Ctrl+R for at optage en video af det, du ser, og igen for at stoppe.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Tryk på Esc for at afslutte programmet.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Lavet af</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>Quenvale-holdet</translation>
    </message>
    <message>
        <source>for</source>
        <translation>til</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>alle, der vil vide, hvordan en slange ser verden.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Video ikke optaget: Der kan ikke skrives til mappen %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Video ikke optaget: Disken er fuld.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Video ikke optaget: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Video gemt i %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Optagelsen stoppede: Disken er fuld. Videoen indtil da ligger i %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Optagelsen stoppede: %1. Videoen indtil da ligger i %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Kameraet er slukket: Tænd det for at optage.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Optager %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Kamerabilledet. Slangevisning viser kun det, der bevæger sig, menneskevisning det almindelige billede. Klik for at vise ikonerne eller lukke et panel. S gemmer billedet, Ctrl+R optager en video.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Vælger optageopløsningen, den mindste til venstre. Piletasterne flytter skyderen, OK anvender valget, et klik på billedet annullerer.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Opløsning under skyderen</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Bredde og højde for den opløsning, skyderen står på.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Opløsningsvælger</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Viser den opløsning, som skyderen nedenfor står på.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Anvender den valgte opløsning.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Om Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Hvad Quenvale handler om. Klik på billedet for at lukke.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>En meddelelse fra Quenvale; den forsvinder efter et stykke tid.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Viser kamerabilledet, som en slange ser det. Mellemrum: kamera til eller fra, V: visning, C: front- eller bagkamera, R: opløsning, F1: om, S: gem billedet, Ctrl+R: optag en video, P: virtuelt kamera, Enter: fuldskærm, Esc: afslut.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Kameraet er slukket: Tænd det for at gemme et billede.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Billede gemt i %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Billede ikke gemt: Der kan ikke skrives til mappen %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Billede ikke gemt: Disken er fuld.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Billede ikke gemt: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Tryk på P for at tilbyde billedet til andre programmer som et kamera.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Det virtuelle kamera stoppede: PipeWire kører ikke længere</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Det virtuelle kamera kræver PipeWire, som ikke kører</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Det virtuelle kamera stoppede: PipeWire fjernede det</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire afviste det virtuelle kamera</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Virtuelt kamera fra</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale-bevægelseskamera</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Virtuelt kamera til: Andre programmer kan nu vælge “%1” som deres kamera</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Kameraet er slukket</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Kameraet er tilbage</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale-bevægelseskamera %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>intet billede</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>koderen startede ikke</translation>
    </message>
</context>
</TS>
