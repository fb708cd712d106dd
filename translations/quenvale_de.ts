<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>es ist keine Kamera angeschlossen</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>zur Wahl stehen: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera braucht einen Wert: NAME oder NUMMER einer Kamera (siehe --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale zeigt das Bild einer Kamera so, wie eine Schlange es sieht: nur, was sich bewegt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Name und Aufnahmeeinstellungen jeder Kamera auflisten, dann beenden.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Welche Kamera als Frontkamera gilt: ihr Name oder ihre Nummer aus --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Mit der Auflösung der Kamera aufnehmen, die BxH am nächsten kommt, z. B. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>In der Menschenansicht starten (das einfache Bild).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Im Vollbildmodus starten.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Die Kamera beim Start einschalten.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>unbekannte Option „%1“; die Optionen sind: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution braucht einen Wert: BREITExHÖHE, z. B. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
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
Tasten im Fenster:
  Leertaste   Kamera ein oder aus
  V           Schlangen- oder Menschenansicht
  C           Front- oder Rückkamera
  R           Auflösung wählen
  S           gezeigtes Bild speichern (Bilder/Quenvale)
  Strg+R      Video des gezeigten Bildes aufnehmen oder Aufnahme beenden (Videos/Quenvale)
  P        virtuelle Kamera ein oder aus: das gezeigte Bild als PipeWire-Kamera
  F1          Info
  Enter       Vollbild ein oder aus
  Esc         Beenden
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>unerwartetes Argument „%1“; die Optionen sind: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>ungültige Auflösung „%1“; geben Sie BREITExHÖHE an, beide über 0, z. B. 640x480, 1280x720 oder 1920x1080 (die nächstliegende der Kamera wird verwendet)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Keine Kamera gefunden.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>keine Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>keine Kamera %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>„%1“ passt auf mehrere Kameras; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>keine Kamera „%1“; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>NAME|NUMMER</translation>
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
        <translation>Das gezeigte Bild ab dem Start anderen Programmen als PipeWire-Kamera anbieten, wie P im Fenster.</translation>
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
        <translation>%1 (Infrarot)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Optionen:</translation>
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
        <translation>alle Dateinamen für diese Sekunde sind schon vergeben</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>kein Bild</translation>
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
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Die Kamera wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale darf die Kamera nicht verwenden</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Die Verbindung zur Kamera wurde getrennt</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Die Kamera konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Das Bildformat dieser Kamera wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Die Kamera sendet keine Bilder mehr</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Kamera nicht verfügbar</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Kamera: Breite = %1, Höhe = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Front- oder Rückkamera</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Wechselt zwischen Front- und Rückkamera.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Front-/Rückkamera (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Kamera ein oder aus</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Schaltet die Kamera ein oder aus.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Kamera ein/aus (Leertaste)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Öffnet die Wahl der Aufnahmeauflösung.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Auflösung (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Schlangen- oder Menschenansicht</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Wechselt zwischen der Schlangenansicht, die nur Bewegung zeigt, und der Menschenansicht.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Schlangen-/Menschenansicht (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Erklärt, worum es bei Quenvale geht.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Info (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Manche Tiere, zum Beispiel viele Schlangenarten, sehen schlecht, doch ihre Augen erkennen Bewegung noch am besten. Schlangen gleiten bekanntlich an Tieren vorbei, die sich nicht bewegen.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Das Programm ahmt das Sehen des Schlangenauges nach und zeigt, warum die Schlange Sie nicht sieht, sobald Sie sich nicht mehr bewegen.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Drücken Sie Enter für den Vollbildmodus.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Drücken Sie Strg+R, um ein Video des Gezeigten aufzunehmen, und erneut zum Beenden.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Drücken Sie Esc, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Entwickelt vom</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>Quenvale-Team</translation>
    </message>
    <message>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>alle, die wissen wollen, wie eine Schlange die Welt sieht.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Video nicht aufgenommen: In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Video nicht aufgenommen: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Video nicht aufgenommen: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Video gespeichert unter %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Aufnahme beendet: Der Datenträger ist voll. Das bis dahin Aufgenommene liegt in %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Aufnahme beendet: %1. Das bis dahin Aufgenommene liegt in %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Die Kamera ist aus: Schalten Sie sie zum Aufnehmen ein.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Aufnahme %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Das Kamerabild. Die Schlangenansicht zeigt nur, was sich bewegt, die Menschenansicht das einfache Bild. Klicken zeigt die Symbole oder schließt eine Leiste. S speichert das Bild, Strg+R nimmt ein Video auf.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Wählt die Aufnahmeauflösung, die kleinste links. Die Pfeiltasten bewegen den Regler, OK übernimmt, ein Klick auf das Bild bricht ab.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Auflösung unter dem Regler</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Breite und Höhe der Auflösung, auf der der Regler steht.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Auflösungswahl</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Zeigt die Auflösung, auf der der Regler darunter steht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Übernimmt die gewählte Auflösung.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Über Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Worum es bei Quenvale geht. Ein Klick auf das Bild schließt den Text.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Eine Meldung von Quenvale; sie wird nach einer Weile ausgeblendet.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Zeigt das Kamerabild so, wie eine Schlange es sieht. Leertaste: Kamera ein oder aus, V: Schlangen- oder Menschenansicht, C: Front- oder Rückkamera, R: Auflösung, F1: Info, S: Bild speichern, Strg+R: Video aufnehmen, P: virtuelle Kamera, Enter: Vollbild, Esc: Beenden.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Die Kamera ist aus: Schalten Sie sie ein, um ein Bild zu speichern.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Bild gespeichert unter %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Bild nicht gespeichert: In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Bild nicht gespeichert: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Bild nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Drücken Sie P, um das Bild anderen Programmen als Kamera anzubieten.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Die virtuelle Kamera wurde beendet: PipeWire läuft nicht mehr</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Die virtuelle Kamera benötigt PipeWire, aber PipeWire läuft nicht</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Die virtuelle Kamera wurde beendet: PipeWire hat sie entfernt</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire hat die virtuelle Kamera abgelehnt</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Virtuelle Kamera aus</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale-Bewegungskamera</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale-Bewegungskamera %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Virtuelle Kamera an: Andere Programme können jetzt „%1“ als Kamera wählen</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Die Kamera ist aus</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Die Kamera ist wieder da</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>der Encoder ist nicht gestartet</translation>
    </message>
</context>
</TS>
