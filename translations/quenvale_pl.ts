<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>nie podłączono żadnej kamery</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>do wyboru: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera wymaga wartości: NAZWA lub NUMER kamery (zob. --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale pokazuje obraz z kamery tak, jak widzi go wąż: tylko to, co się rusza.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Wyświetla nazwę i ustawienia przechwytywania każdej kamery, po czym kończy działanie.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Która kamera jest przednia: jej nazwa lub numer z --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Przechwytuje w rozdzielczości kamery najbliższej SZxW, np. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Uruchamia program w widoku człowieka (zwykły obraz).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Uruchamia program w trybie pełnoekranowym.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Włącza kamerę przy uruchomieniu.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>nieznana opcja „%1”; dostępne opcje: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution wymaga wartości: SZEROKOŚĆxWYSOKOŚĆ, np. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Użycie: %1 [opcje]</translation>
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
Klawisze w oknie:
  Spacja   włączenie lub wyłączenie kamery
  V        widok węża lub widok człowieka
  C        kamera przednia lub tylna
  R        panel rozdzielczości
  S        zapisanie wyświetlanego obrazu (Obrazy/Quenvale)
  Ctrl+R   rozpoczęcie lub zatrzymanie nagrywania wideo wyświetlanego obrazu (Wideo/Quenvale)
  P        włączenie lub wyłączenie kamery wirtualnej: wyświetlany obraz jako kamera PipeWire
  F1       o programie
  Enter    włączenie lub wyłączenie pełnego ekranu
  Esc      zakończenie programu
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>nieoczekiwany argument „%1”; dostępne opcje: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>błędna rozdzielczość „%1”; podaj SZEROKOŚĆxWYSOKOŚĆ, obie większe od 0, np. 640x480, 1280x720 lub 1920x1080 (używana jest najbliższa rozdzielczość kamery)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Nie znaleziono kamery.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>brak ustawień przechwytywania</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>brak kamery %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>„%1” pasuje do więcej niż jednej kamery; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>żadna kamera nie pasuje do „%1”; %2</translation>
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
        <translation>NAZWA|NUMER</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>SZxW</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 kl./s)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Udostępnia wyświetlany obraz innym programom jako kamerę PipeWire od uruchomienia, tak jak P w oknie.</translation>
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
        <translation>%1 (podczerwień)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Opcje:</translation>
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
        <translation>wszystkie nazwy dla tej sekundy są już zajęte</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>brak obrazu</translation>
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
        <translation>Nie znaleziono kamery</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Kamera jest używana przez inny program</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale nie ma uprawnień do używania kamery</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Kamera została odłączona</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Nie można uruchomić kamery</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Format obrazu tej kamery nie jest obsługiwany</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Kamera przestała przesyłać obraz</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Kamera niedostępna</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Szerokość = %1, wysokość = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Kamera przednia lub tylna</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Przełącza między kamerą przednią a tylną.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Kamera przednia/tylna (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Włącz lub wyłącz kamerę</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Włącza lub wyłącza kamerę.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Kamera wł./wył. (Spacja)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Otwiera wybór rozdzielczości przechwytywania.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Rozdzielczość (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Widok węża lub człowieka</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Przełącza między widokiem węża, który pokazuje tylko ruch, a widokiem człowieka.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Widok węża/człowieka (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Wyjaśnia, czym jest Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>O programie (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Niektóre zwierzęta, na przykład wiele gatunków węży, słabo widzą, ale ruch wychwytują doskonale. Wiadomo, że węże potrafią przemknąć obok zwierzęcia, które się nie rusza.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Program naśladuje wzrok węża i pokazuje, dlaczego wąż cię nie widzi, gdy przestajesz się ruszać.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Naciśnij Enter, aby przejść do trybu pełnoekranowego.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Naciśnij Ctrl+R, aby nagrać wideo tego, co widzisz, i naciśnij ponownie, aby zatrzymać.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Naciśnij Esc, aby zakończyć program.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Stworzone przez</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>zespół Quenvale</translation>
    </message>
    <message>
        <source>for</source>
        <translation>dla</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>wszystkich ciekawych, jak wąż widzi świat.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Nie nagrano wideo: nie można zapisywać w katalogu %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Nie nagrano wideo: dysk jest pełny.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Nie nagrano wideo: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Zapisano wideo w %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Zatrzymano nagrywanie: dysk jest pełny. Dotychczasowe nagranie zapisano w %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Zatrzymano nagrywanie: %1. Dotychczasowe nagranie zapisano w %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Kamera jest wyłączona: włącz ją, aby nagrywać.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Nagrywanie %1:%2</translation>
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
        <translation>Obraz z kamery. Widok węża pokazuje tylko to, co się rusza, a widok człowieka – zwykły obraz. Kliknięcie pokazuje ikony lub zamyka panel. S zapisuje obraz, Ctrl+R nagrywa wideo.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Wybiera rozdzielczość przechwytywania, najmniejszą po lewej. Klawisze strzałek przesuwają suwak, OK zatwierdza, kliknięcie obrazu anuluje.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Rozdzielczość wskazywana przez suwak</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Szerokość i wysokość rozdzielczości wskazywanej przez suwak.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Wybór rozdzielczości</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Pokazuje rozdzielczość wskazywaną przez suwak poniżej.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Zatwierdza wybraną rozdzielczość.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>O programie Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Czym jest Quenvale. Kliknięcie obrazu zamyka ten panel.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Komunikat od Quenvale; po chwili znika.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Pokazuje obraz z kamery tak, jak widzi go wąż. Spacja: włącz lub wyłącz kamerę, V: widok, C: kamera przednia lub tylna, R: rozdzielczość, F1: o programie, S: zapisz obraz, Ctrl+R: nagraj wideo, P: kamera wirtualna, Enter: pełny ekran, Esc: zakończ.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Kamera jest wyłączona: włącz ją, aby zapisać obraz.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Zapisano obraz w %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Nie zapisano obrazu: nie można zapisywać w katalogu %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Nie zapisano obrazu: dysk jest pełny.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Nie zapisano obrazu: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Naciśnij P, aby udostępnić obraz innym programom jako kamerę.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Kamera wirtualna zatrzymana: PipeWire już nie działa</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Kamera wirtualna wymaga PipeWire, który nie działa</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Kamera wirtualna zatrzymana: PipeWire ją usunął</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire odrzucił kamerę wirtualną</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Kamera wirtualna wyłączona</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Kamera ruchu Quenvale</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Kamera ruchu Quenvale %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Kamera wirtualna włączona: inne programy mogą teraz wybrać „%1” jako kamerę</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Kamera jest wyłączona</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Kamera jest z powrotem</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>brak obrazu</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>nie udało się uruchomić kodera</translation>
    </message>
</context>
</TS>
