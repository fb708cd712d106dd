<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>nessuna fotocamera collegata</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>scegli tra: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera richiede un valore: il NOME o il NUMERO di una fotocamera (vedi --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale mostra l&apos;immagine di una fotocamera come la vede un serpente: solo ciò che si muove.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Elenca nome e impostazioni di acquisizione di ogni fotocamera, poi esce.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Quale fotocamera fa da anteriore: il suo nome o il suo numero in --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Acquisisce alla risoluzione della fotocamera più vicina a LxA, ad es. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Avvia nella vista umana (l&apos;immagine normale).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Avvia a schermo intero.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Accende la fotocamera all&apos;avvio.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>opzione sconosciuta «%1»; le opzioni sono: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution richiede un valore: LARGHEZZAxALTEZZA, ad es. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Uso: %1 [opzioni]</translation>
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
Tasti nella finestra:
  Spazio   accendere o spegnere la fotocamera
  V        vista serpente o vista umana
  C        fotocamera anteriore o posteriore
  R        pannello della risoluzione
  S        salvare l&apos;immagine mostrata (Immagini/Quenvale)
  Ctrl+R   avviare o fermare la registrazione video dell&apos;immagine mostrata (Video/Quenvale)
  P        accendere o spegnere la fotocamera virtuale: l&apos;immagine mostrata come fotocamera PipeWire
  F1       informazioni
  Invio    attivare o disattivare lo schermo intero
  Esc      uscire
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>argomento inatteso «%1»; le opzioni sono: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>risoluzione non valida «%1»; indica LARGHEZZAxALTEZZA, entrambe maggiori di 0, ad es. 640x480, 1280x720 o 1920x1080 (si usa la più vicina disponibile sulla fotocamera)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Nessuna fotocamera trovata.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>nessuna impostazione di acquisizione</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>la fotocamera %1 non esiste; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>«%1» corrisponde a più di una fotocamera; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>nessuna fotocamera corrisponde a «%1»; %2</translation>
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
        <translation>NOME|NUMERO</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>LxA</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 fps)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Offre l&apos;immagine mostrata agli altri programmi come fotocamera PipeWire fin dall&apos;avvio, come fa P nella finestra.</translation>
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
        <translation>%1 (infrarossi)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Opzioni:</translation>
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
        <translation>tutti i nomi di file per questo secondo sono già in uso</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>nessuna immagine</translation>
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
        <translation>Nessuna fotocamera trovata</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>La fotocamera è già usata da un altro programma</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale non ha il permesso di usare la fotocamera</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>La fotocamera è stata scollegata</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Impossibile avviare la fotocamera</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Il formato d&apos;immagine di questa fotocamera non è supportato</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>La fotocamera ha smesso di inviare immagini</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Fotocamera non disponibile</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Larghezza = %1, altezza = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Fotocamera anteriore o posteriore</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Passa dalla fotocamera anteriore a quella posteriore e viceversa.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Fotocamera anteriore/posteriore (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Accendi o spegni la fotocamera</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Accende o spegne la fotocamera.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Fotocamera accesa/spenta (Spazio)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Apre la scelta della risoluzione di acquisizione.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Risoluzione (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Vista serpente o umana</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Passa dalla vista serpente, che mostra solo il movimento, alla vista umana e viceversa.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Vista serpente/umana (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Spiega che cos&apos;è Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Informazioni (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Alcuni animali, come molte specie di serpenti, vedono male, ma i loro occhi sono comunque molto abili nel cogliere il movimento. Si sa che i serpenti possono passare accanto ad animali immobili senza accorgersene.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Il programma simula la vista di un serpente e mostra perché il serpente non ti vede più quando smetti di muoverti.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Premi Invio per passare a schermo intero.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Premi Ctrl+R per registrare un video di ciò che vedi, poi di nuovo per fermarlo.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Premi Esc per uscire dal programma.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Realizzato dal</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>team di Quenvale</translation>
    </message>
    <message>
        <source>for</source>
        <translation>per</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>chiunque sia curioso di sapere come un serpente vede il mondo.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Video non registrato: impossibile scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Video non registrato: il disco è pieno.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Video non registrato: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Video salvato in %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Registrazione interrotta: il disco è pieno. Quanto registrato fino a quel momento è in %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Registrazione interrotta: %1. Quanto registrato fino a quel momento è in %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>La fotocamera è spenta: accendila per registrare.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Registrazione %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>L&apos;immagine della fotocamera. La vista serpente mostra solo ciò che si muove, la vista umana l&apos;immagine normale. Fai clic per mostrare le icone o chiudere un pannello. S salva l&apos;immagine, Ctrl+R registra un video.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Sceglie la risoluzione di acquisizione, la più piccola a sinistra. I tasti freccia spostano il cursore, OK applica la risoluzione, un clic sull&apos;immagine annulla.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Risoluzione indicata dal cursore</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Larghezza e altezza della risoluzione indicata dal cursore.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Scelta della risoluzione</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Mostra la risoluzione indicata dal cursore qui sotto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Applica la risoluzione scelta.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Informazioni su Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Che cos&apos;è Quenvale. Fai clic sull&apos;immagine per chiudere.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Un messaggio di Quenvale; svanisce dopo un po&apos;.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Mostra l&apos;immagine della fotocamera come la vede un serpente. Spazio: fotocamera accesa o spenta, V: vista, C: fotocamera anteriore o posteriore, R: risoluzione, F1: informazioni, S: salva l&apos;immagine, Ctrl+R: registra un video, P: fotocamera virtuale, Invio: schermo intero, Esc: esci.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>La fotocamera è spenta: accendila per salvare un&apos;immagine.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Immagine salvata in %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Immagine non salvata: impossibile scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Immagine non salvata: il disco è pieno.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Immagine non salvata: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Premi P per offrire l&apos;immagine agli altri programmi come fotocamera.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>La fotocamera virtuale si è fermata: PipeWire non è più in esecuzione</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>La fotocamera virtuale richiede PipeWire, che non è in esecuzione</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>La fotocamera virtuale si è fermata: PipeWire l&apos;ha rimossa</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire ha rifiutato la fotocamera virtuale</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Fotocamera virtuale spenta</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Fotocamera di movimento Quenvale</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Fotocamera di movimento Quenvale %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Fotocamera virtuale accesa: ora gli altri programmi possono scegliere «%1» come fotocamera</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>La fotocamera è spenta</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>La fotocamera è di nuovo collegata</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>nessuna immagine</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>il codificatore non si è avviato</translation>
    </message>
</context>
</TS>
