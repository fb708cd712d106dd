<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>no hay ninguna cámara conectada</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>elija una de: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera necesita un valor: el NOMBRE o el NÚMERO de una cámara (consulte --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale muestra la imagen de una cámara como la ve una serpiente: solo lo que se mueve.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Listar el nombre y los ajustes de captura de cada cámara y salir.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Qué cámara cuenta como frontal: su nombre o su número en --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Capturar con la resolución de la cámara más cercana a ANCHOxALTO, p. ej. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Iniciar en la vista humana (la imagen normal).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Iniciar a pantalla completa.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Encender la cámara al iniciar.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>opción desconocida «%1»; las opciones son: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution necesita un valor: ANCHOxALTO, p. ej. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Uso: %1 [opciones]</translation>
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
Teclas en la ventana:
  Espacio     encender o apagar la cámara
  V           vista de serpiente o vista humana
  C           cámara frontal o trasera
  R           panel de resolución
  S           guardar la imagen mostrada (Imágenes/Quenvale)
  Control+R   iniciar o detener la grabación de un vídeo de la imagen mostrada (Vídeos/Quenvale)
  P        encender o apagar la cámara virtual: la imagen mostrada como cámara de PipeWire
  F1          acerca de
  Intro       activar o desactivar la pantalla completa
  Escape      salir
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>argumento inesperado «%1»; las opciones son: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>resolución no válida «%1»; indique ANCHOxALTO, ambos mayores que 0, p. ej. 640x480, 1280x720 o 1920x1080 (se usa la más cercana de la cámara)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>No se ha encontrado ninguna cámara.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>sin ajustes de captura</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>no existe la cámara %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>«%1» coincide con más de una cámara; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>no existe la cámara «%1»; %2</translation>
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
        <translation>NOMBRE|NÚMERO</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>ANCHOxALTO</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 fps)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Ofrecer la imagen mostrada a otros programas como cámara de PipeWire desde el inicio, como hace P en la ventana.</translation>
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
        <translation>%1 (infrarrojos)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Opciones:</translation>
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
        <translation>ya se han usado todos los nombres de archivo de este segundo</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>no hay imagen</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>No se ha encontrado ninguna cámara</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Otro programa está usando la cámara</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale no tiene permiso para usar la cámara</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Se ha desconectado la cámara</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>No se ha podido iniciar la cámara</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>El formato de imagen de esta cámara no es compatible</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>La cámara ha dejado de enviar imágenes</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Cámara no disponible</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Cámara: ancho = %1, alto = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Cámara frontal o trasera</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Cambia entre la cámara frontal y la trasera.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Cámara frontal/trasera (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Encender o apagar la cámara</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Enciende o apaga la cámara.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Encender/apagar la cámara (Espacio)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Abre el selector de resolución de captura.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Resolución (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Vista de serpiente o humana</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Cambia entre la vista de serpiente, que solo muestra el movimiento, y la vista humana.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Vista de serpiente/humana (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Explica de qué trata Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Acerca de (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Algunos animales, como muchas especies de serpientes, ven mal, pero lo que mejor detectan sus ojos es el movimiento. Se sabe que las serpientes pasan de largo junto a animales que se quedan inmóviles.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>El programa simula la vista de una serpiente y muestra por qué la serpiente no puede verle cuando usted deja de moverse.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Pulse Intro para pasar a pantalla completa.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Pulse Control+R para grabar un vídeo de lo que ve y otra vez para detenerlo.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Pulse Escape para salir del programa.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Creado por</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>el equipo de Quenvale</translation>
    </message>
    <message>
        <source>for</source>
        <translation>para</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>todos los que quieran saber cómo ve el mundo una serpiente.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Vídeo no grabado: no se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Vídeo no grabado: el disco está lleno.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Vídeo no grabado: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Vídeo guardado en %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Grabación detenida: el disco está lleno. Lo grabado hasta entonces está en %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Grabación detenida: %1. Lo grabado hasta entonces está en %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>La cámara está apagada: enciéndala para grabar.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Grabando %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>La imagen de la cámara. La vista de serpiente solo muestra lo que se mueve; la vista humana, la imagen normal. Haga clic para mostrar los iconos o cerrar un panel. S guarda la imagen, Control+R graba un vídeo.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Elige la resolución de captura, la menor a la izquierda. Las flechas del teclado mueven el control deslizante, Aceptar aplica la resolución y un clic en la imagen cancela.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Resolución en el control deslizante</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>El ancho y el alto de la resolución en la que está el control deslizante.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Selector de resolución</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Muestra la resolución en la que está el control deslizante de abajo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Aplica la resolución elegida.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Acerca de Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>De qué trata Quenvale. Haga clic en la imagen para cerrarlo.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Un mensaje de Quenvale; se desvanece al cabo de un rato.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Muestra la imagen de la cámara como la ve una serpiente. Espacio: encender o apagar la cámara, V: vista, C: cámara frontal o trasera, R: resolución, F1: acerca de, S: guardar la imagen, Control+R: grabar un vídeo, P: cámara virtual, Intro: pantalla completa, Escape: salir.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>La cámara está apagada: enciéndala para guardar una imagen.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Imagen guardada en %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Imagen no guardada: no se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Imagen no guardada: el disco está lleno.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Imagen no guardada: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Pulse P para ofrecer la imagen a otros programas como cámara.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>La cámara virtual se ha detenido: PipeWire ya no está en marcha</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>La cámara virtual necesita PipeWire, que no está en marcha</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>La cámara virtual se ha detenido: PipeWire la ha retirado</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire ha rechazado la cámara virtual</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Cámara virtual apagada</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Cámara de movimiento de Quenvale</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Cámara de movimiento de Quenvale %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Cámara virtual encendida: ahora otros programas pueden elegir «%1» como cámara</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>La cámara está apagada</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>La cámara ha vuelto</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>no hay imagen</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>no se ha podido iniciar el codificador</translation>
    </message>
</context>
</TS>
