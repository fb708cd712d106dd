<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>nincs csatlakoztatott kamera</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>válasszon a következők közül: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>a --camera kapcsolóhoz érték szükséges: a kamera NEVE vagy SZÁMA (lásd --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>A Quenvale úgy mutatja a kamera képét, ahogy egy kígyó látja: csak azt, ami mozog.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Megjeleníti ezt a súgót, és kilép.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Megjeleníti a verziót, és kilép.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Kilistázza minden kamera nevét és rögzítési beállításait, majd kilép.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Melyik kamera legyen az elülső: a neve vagy a --list-cameras szerinti száma.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Rögzítés a kamera SZxM értékhez legközelebbi felbontásán, pl. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Indítás emberi nézetben (a sima kép).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Indítás teljes képernyős módban.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>A kamera bekapcsolása indításkor.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>ismeretlen kapcsoló: „%1”; érvényes kapcsolók: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>a --resolution kapcsolóhoz érték szükséges: SZÉLESSÉGxMAGASSÁG, pl. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Használat: %1 [kapcsolók]</translation>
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
Billentyűk az ablakban:
  Szóköz   kamera be vagy ki
  V        kígyónézet vagy emberi nézet
  C        elülső vagy hátsó kamera
  R        felbontáspanel
  S        a látható kép mentése (Képek/Quenvale)
  Ctrl+R   a látható kép videófelvételének indítása vagy leállítása (Videók/Quenvale)
  P        virtuális kamera be vagy ki: a látható kép PipeWire-kameraként
  F1       névjegy
  Enter    teljes képernyő be vagy ki
  Esc      kilépés
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>váratlan argumentum: „%1”; érvényes kapcsolók: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>hibás felbontás: „%1”; SZÉLESSÉGxMAGASSÁG értéket adjon meg, mindkettő legyen 0-nál nagyobb, pl. 640x480, 1280x720 vagy 1920x1080 (a kamera a legközelebbi felbontást használja)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Nem található kamera.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>nincsenek rögzítési beállítások</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>nincs %1. számú kamera; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>a(z) „%1” több kamerának is megfelel; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>nincs „%1” nevű kamera; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 „%2”</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>NÉV|SZÁM</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>SZxM</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 kép/s)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>A látható kép felkínálása más programoknak PipeWire-kameraként már indításkor, ahogy az ablakban a P teszi.</translation>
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
        <translation>%1 (infravörös)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Kapcsolók:</translation>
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
        <translation>erre a másodpercre minden név foglalt</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>nincs kép</translation>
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
        <translation>Nem található kamera</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>A kamerát egy másik program használja</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>A Quenvale nem használhatja a kamerát</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>A kamera kapcsolata megszakadt</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>A kamerát nem sikerült elindítani</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>A kamera képformátuma nem támogatott</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>A kamera abbahagyta a képek küldését</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>A kamera nem érhető el</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Szélesség = %1, magasság = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Elülső vagy hátsó kamera</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Vált az elülső és a hátsó kamera között.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Elülső/hátsó kamera (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Kamera be vagy ki</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Be- vagy kikapcsolja a kamerát.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Kamera be/ki (Szóköz)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Megnyitja a rögzítési felbontás választóját.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Felbontás (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Kígyó- vagy emberi nézet</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Vált a csak mozgást mutató kígyónézet és az emberi nézet között.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Kígyó-/emberi nézet (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Elmondja, miről szól a Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Névjegy (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Egyes állatok, például sok kígyófaj, rosszul látnak, de a szemük még így is a mozgást észleli a legjobban. Ismert, hogy a kígyók elsiklanak a mozdulatlan élőlények mellett.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>A program a kígyószem látását utánozza, és megmutatja, miért nem látja önt a kígyó, amikor ön már nem mozog.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Nyomja meg az Enter billentyűt a teljes képernyős módhoz.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>A Ctrl+R lenyomásával videót vehet fel arról, amit lát; újra lenyomva leállítja.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Nyomja meg az Esc billentyűt a kilépéshez.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Készítette</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>a Quenvale csapata</translation>
    </message>
    <message>
        <source>for</source>
        <translation>mindazoknak,</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>akik kíváncsiak, hogyan látja a kígyó a világot.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>A videó nem készült el: a(z) %1 mappa nem írható.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>A videó nem készült el: a lemez megtelt.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>A videó nem készült el: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Videó mentve ide: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>A felvétel leállt: a lemez megtelt. Az addig rögzített videó itt van: %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>A felvétel leállt: %1. Az addig rögzített videó itt van: %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>A kamera ki van kapcsolva: a felvételhez kapcsolja be.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Felvétel: %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>A kamera képe. A kígyónézet csak azt mutatja, ami mozog, az emberi nézet a sima képet. Kattintással megjelennek az ikonok, vagy bezárul egy panel. Az S menti a képet, a Ctrl+R videót vesz fel.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>A rögzítési felbontás választója, a legkisebb balra. A nyílbillentyűk mozgatják, az OK alkalmazza, a képre kattintás megszakítja.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Felbontás a csúszka alatt</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Annak a felbontásnak a szélessége és magassága, amelyen a csúszka áll.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Felbontásválasztó</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Megmutatja, melyik felbontáson áll az alatta lévő csúszka.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Alkalmazza a kiválasztott felbontást.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>A Quenvale névjegye</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Miről szól a Quenvale. A képre kattintva bezárul.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>A Quenvale üzenete; egy idő után elhalványul.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Úgy mutatja a kamera képét, ahogy egy kígyó látja. Szóköz: kamera be vagy ki, V: nézet, C: elülső vagy hátsó kamera, R: felbontás, F1: névjegy, S: kép mentése, Ctrl+R: videó felvétele, P: virtuális kamera, Enter: teljes képernyő, Esc: kilépés.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>A kamera ki van kapcsolva: a kép mentéséhez kapcsolja be.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Kép mentve ide: %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>A kép mentése nem sikerült: a(z) %1 mappa nem írható.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>A kép mentése nem sikerült: a lemez megtelt.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>A kép mentése nem sikerült: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>A P lenyomásával a kép kameraként elérhető lesz más programoknak.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>A virtuális kamera leállt: a PipeWire már nem fut</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>A virtuális kamerához PipeWire kell, de az nem fut</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>A virtuális kamera leállt: a PipeWire eltávolította</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>A PipeWire elutasította a virtuális kamerát</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Virtuális kamera kikapcsolva</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale mozgáskamera</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Virtuális kamera bekapcsolva: más programokban most már kiválasztható kameraként a „%1”</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>A kamera ki van kapcsolva</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>A kamera újra csatlakozott</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale mozgáskamera %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>nincs kép</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>a kódoló nem indult el</translation>
    </message>
</context>
</TS>
