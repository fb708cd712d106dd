<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>nicio cameră nu este conectată</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>alegeți una dintre: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera necesită o valoare: NUME sau NUMĂR de cameră (vedeți --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale arată imaginea unei camere așa cum o vede un șarpe: doar ce se mișcă.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afișează acest ajutor și iese.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afișează versiunea și iese.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Listează numele și setările de captură ale fiecărei camere, apoi iese.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Camera considerată frontală, după nume sau după numărul ei din --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Capturează la rezoluția camerei cea mai apropiată de LxÎ, de ex. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Pornește în vederea umană (imaginea simplă).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Pornește în modul ecran complet.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Pornește camera la lansare.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>opțiune necunoscută „%1”; opțiunile sunt: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution necesită o valoare: LĂȚIMExÎNĂLȚIME, de ex. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Utilizare: %1 [opțiuni]</translation>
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
Taste în fereastră:
  Space    pornește sau oprește camera
  V        vederea de șarpe sau vederea umană
  C        camera frontală sau cea din spate
  R        panoul de rezoluție
  S        salvează imaginea afișată (Poze/Quenvale)
  Ctrl+R   pornește sau oprește înregistrarea unui videoclip al imaginii afișate (Video/Quenvale)
  P        pornește sau oprește camera virtuală: imaginea afișată ca o cameră PipeWire
  F1       despre
  Enter    activează sau dezactivează ecranul complet
  Esc      ieșire
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>argument neașteptat „%1”; opțiunile sunt: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>rezoluție nevalidă „%1”; indicați LĂȚIMExÎNĂLȚIME, ambele peste 0, de ex. 640x480, 1280x720 sau 1920x1080 (se folosește cea mai apropiată rezoluție a camerei)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Nu s-a găsit nicio cameră.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>nicio setare de captură</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>nu există camera %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>„%1” se potrivește cu mai multe camere; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>nu există camera „%1”; %2</translation>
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
        <translation>NUME|NUMĂR</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>LxÎ</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 cadre/s)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Oferă imaginea afișată altor programe ca o cameră PipeWire încă de la lansare, așa cum face P în fereastră.</translation>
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
        <translation>%1 (infraroșu)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Opțiuni:</translation>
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
        <translation>toate numele de fișier pentru această secundă sunt deja folosite</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>nicio imagine</translation>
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
        <translation>Nu s-a găsit nicio cameră</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Camera este folosită de alt program</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale nu are permisiunea de a folosi camera</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Camera a fost deconectată</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Camera nu a putut fi pornită</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Formatul de imagine al acestei camere nu este acceptat</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Camera nu mai trimite imagini</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Camera nu este disponibilă</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Cameră: lățime = %1, înălțime = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Camera frontală sau din spate</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Comută între camera frontală și cea din spate.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Camera frontală/din spate (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Pornește sau oprește camera</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Pornește sau oprește camera.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Pornește/oprește camera (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Deschide alegerea rezoluției de captură.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Rezoluție (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Vederea de șarpe sau umană</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Comută între vederea de șarpe, care arată doar mișcarea, și vederea umană.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Vederea de șarpe/umană (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Explică despre ce este vorba în Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Despre (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Unele animale, de exemplu multe specii de șerpi, văd slab, însă ochii lor detectează totuși cel mai bine mișcarea. Se știe că șerpii trec alunecând pe lângă vietăți care rămân nemișcate.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Programul simulează vederea ochiului de șarpe și arată de ce șarpele nu vă poate vedea când ați încetat să vă mișcați.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Apăsați Enter pentru modul ecran complet.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Apăsați Ctrl+R pentru a înregistra un videoclip cu ce vedeți și din nou pentru a opri.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Apăsați Esc pentru a ieși din program.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Realizat de</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>echipa Quenvale,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pentru</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>toți cei curioși să afle cum vede un șarpe lumea.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Videoclipul nu a fost înregistrat: nu se poate scrie în dosarul %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Videoclipul nu a fost înregistrat: discul este plin.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Videoclipul nu a fost înregistrat: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Videoclip salvat în %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Înregistrare oprită: discul este plin. Videoclipul de până atunci este în %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Înregistrare oprită: %1. Videoclipul de până atunci este în %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Camera nu este pornită: porniți camera pentru a înregistra.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Înregistrare %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Imaginea camerei. Vederea de șarpe arată doar ce se mișcă, vederea umană imaginea simplă. Un clic arată pictogramele sau închide un panou. S salvează imaginea, Ctrl+R înregistrează un videoclip.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Alege rezoluția de captură, cea mai mică în stânga. Tastele cu săgeți mută cursorul, OK o aplică, un clic pe imagine anulează.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Rezoluția de sub cursor</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Lățimea și înălțimea rezoluției pe care se află cursorul.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Alegerea rezoluției</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Arată rezoluția pe care se află cursorul barei de dedesubt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Aplică rezoluția aleasă.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Despre Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Despre ce este vorba în Quenvale. Un clic pe imagine închide textul.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Un mesaj de la Quenvale; dispare după un timp.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Arată imaginea camerei așa cum o vede un șarpe. Space: pornește sau oprește camera, V: vederea, C: camera frontală sau din spate, R: rezoluția, F1: despre, S: salvează imaginea, Ctrl+R: înregistrează un videoclip, P: camera virtuală, Enter: ecran complet, Esc: ieșire.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Camera nu este pornită: porniți camera pentru a salva o imagine.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Imagine salvată în %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Imaginea nu a fost salvată: nu se poate scrie în dosarul %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Imaginea nu a fost salvată: discul este plin.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Imaginea nu a fost salvată: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Apăsați P pentru a oferi imaginea altor programe drept cameră.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Camera virtuală s-a oprit: PipeWire nu mai rulează</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Camera virtuală necesită PipeWire, care nu rulează</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Camera virtuală s-a oprit: PipeWire a eliminat-o</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire a refuzat camera virtuală</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Camera virtuală oprită</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Camera de mișcare Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Camera virtuală pornită: alte programe pot alege acum „%1” drept cameră</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Camera este oprită</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Camera a fost reconectată</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Camera de mișcare Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>nicio imagine</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>codificatorul nu a pornit</translation>
    </message>
</context>
</TS>
