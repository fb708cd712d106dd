<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>není připojena žádná kamera</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>na výběr: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera vyžaduje hodnotu: NÁZEV nebo ČÍSLO kamery (viz --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale ukazuje obraz z kamery tak, jak ho vidí had: jen to, co se hýbe.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazit tuto nápovědu a skončit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zobrazit verzi a skončit.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Vypsat název a nastavení snímání každé kamery a skončit.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Která kamera je přední: její název nebo číslo z --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Snímat v rozlišení kamery nejbližším ŠxV, např. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Spustit v lidském pohledu (prostý obraz).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Spustit v režimu celé obrazovky.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Zapnout kameru hned po spuštění.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>neznámá volba „%1“; dostupné volby: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution vyžaduje hodnotu: ŠÍŘKAxVÝŠKA, např. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Použití: %1 [volby]</translation>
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
Klávesy v okně:
  Mezerník   zapnout nebo vypnout kameru
  V          hadí nebo lidský pohled
  C          přední nebo zadní kamera
  R          panel rozlišení
  S          uložit zobrazený obraz (Obrázky/Quenvale)
  Ctrl+R     spustit nebo zastavit nahrávání videa zobrazeného obrazu (Videa/Quenvale)
  P          zapnout nebo vypnout virtuální kameru: zobrazený obraz jako kamera PipeWire
  F1         o aplikaci
  Enter      zapnout nebo vypnout režim celé obrazovky
  Esc        ukončit
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>neočekávaný argument „%1“; dostupné volby: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>chybné rozlišení „%1“; zadejte ŠÍŘKAxVÝŠKA, obě hodnoty větší než 0, např. 640x480, 1280x720 nebo 1920x1080 (použije se nejbližší rozlišení kamery)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Nebyla nalezena žádná kamera.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>žádná nastavení snímání</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>kamera %1 neexistuje; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>„%1“ odpovídá více kamerám; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>kamera „%1“ neexistuje; %2</translation>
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
        <translation>NÁZEV|ČÍSLO</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>ŠxV</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 snímků/s)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Nabízet zobrazený obraz ostatním programům jako kameru PipeWire už od spuštění, stejně jako P v okně.</translation>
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
        <translation>%1 (infračervená)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Volby:</translation>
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
        <translation>všechny názvy pro tuto sekundu jsou už obsazené</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>žádný obraz</translation>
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
        <translation>Nebyla nalezena žádná kamera</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Kameru používá jiný program</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale nemá oprávnění používat kameru</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Kamera byla odpojena</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Kameru se nepodařilo spustit</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Formát obrazu této kamery není podporován</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Kamera přestala posílat obraz</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Kamera není dostupná</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Kamera: šířka = %1, výška = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Přední nebo zadní kamera</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Přepíná mezi přední a zadní kamerou.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Přední/zadní kamera (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Zapnout nebo vypnout kameru</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Zapíná nebo vypíná kameru.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Kamera zap./vyp. (Mezerník)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Otevře výběr rozlišení snímání.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Rozlišení (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Hadí nebo lidský pohled</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Přepíná mezi hadím pohledem, který ukazuje jen pohyb, a lidským pohledem.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Hadí/lidský pohled (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Vysvětluje, o čem Quenvale je.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>O aplikaci (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Některá zvířata, například mnoho druhů hadů, špatně vidí, ale pohyb jejich oči rozpoznávají stále nejlépe. Hadi prý klidně proklouznou kolem tvorů, kteří se nehýbou.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Program napodobuje vidění hadího oka a ukazuje, proč vás had nevidí, jakmile se přestanete hýbat.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Stiskněte Enter pro režim celé obrazovky.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Stiskněte Ctrl+R pro nahrávání videa toho, co vidíte, a znovu pro zastavení.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Stiskněte Esc pro ukončení programu.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Vytvořil</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>tým Quenvale</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>všechny, kdo chtějí vědět, jak had vidí svět.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Video nebylo nahráno: do složky %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Video nebylo nahráno: disk je plný.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Video nebylo nahráno: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Video uloženo do %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Nahrávání zastaveno: disk je plný. Dosud nahrané video je v %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Nahrávání zastaveno: %1. Dosud nahrané video je v %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Kamera neběží: pro nahrávání ji zapněte.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Nahrávání %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Obraz z kamery. Hadí pohled ukazuje jen to, co se hýbe, lidský pohled prostý obraz. Kliknutím zobrazíte ikony nebo zavřete panel. S uloží obraz, Ctrl+R nahraje video.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Vybírá rozlišení snímání, nejmenší vlevo. Šipky posouvají jezdec, OK rozlišení použije, kliknutí do obrazu výběr zruší.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Rozlišení pod jezdcem</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Šířka a výška rozlišení, na kterém stojí jezdec.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Výběr rozlišení</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Ukazuje rozlišení, na kterém stojí jezdec posuvníku níže.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Použije vybrané rozlišení.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>O aplikaci Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>O čem Quenvale je. Kliknutím do obrazu text zavřete.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Zpráva od Quenvale; po chvíli zmizí.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Ukazuje obraz z kamery tak, jak ho vidí had. Mezerník: zapnout nebo vypnout kameru, V: pohled, C: přední nebo zadní kamera, R: rozlišení, F1: o aplikaci, S: uložit obraz, Ctrl+R: nahrát video, P: virtuální kamera, Enter: celá obrazovka, Esc: ukončit.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Kamera neběží: pro uložení obrazu ji zapněte.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Obraz uložen do %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Obraz nebyl uložen: do složky %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Obraz nebyl uložen: disk je plný.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Obraz nebyl uložen: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Stiskněte P a obraz se nabídne ostatním programům jako kamera.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Virtuální kamera se zastavila: PipeWire už neběží</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Virtuální kamera potřebuje PipeWire, který neběží</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Virtuální kamera se zastavila: PipeWire ji odebral</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire virtuální kameru odmítl</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Virtuální kamera vypnuta</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Pohybová kamera Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Virtuální kamera zapnuta: ostatní programy si nyní mohou vybrat kameru „%1“</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Kamera je vypnutá</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Kamera je znovu připojena</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Pohybová kamera Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>žádný obraz</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>kodér se nespustil</translation>
    </message>
</context>
</TS>
