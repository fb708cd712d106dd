<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>não há nenhuma câmara ligada ao computador</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>escolha uma destas: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera precisa de um valor: o NOME ou o NÚMERO de uma câmara (ver --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>O Quenvale mostra a imagem de uma câmara tal como uma cobra a vê: só o que se move.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Listar o nome e as definições de captura de cada câmara e sair.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>A câmara escolhida como «frontal», pelo nome ou pelo número em --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Capturar na resolução da câmara mais próxima de LxA, p. ex. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Iniciar na vista humana (a imagem simples).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Iniciar no modo de ecrã completo.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Ligar a câmara ao iniciar.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>opção desconhecida «%1»; as opções são: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution precisa de um valor: LARGURAxALTURA, p. ex. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Utilização: %1 [opções]</translation>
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
Teclas na janela:
  Espaço   ligar ou desligar a câmara
  V        vista de cobra ou vista humana
  C        câmara frontal ou traseira
  R        painel da resolução
  S        guardar a imagem mostrada (Imagens/Quenvale)
  Ctrl+R   iniciar ou parar a gravação de um vídeo da imagem mostrada (Vídeos/Quenvale)
  P        ligar ou desligar a câmara virtual: a imagem mostrada como câmara PipeWire
  F1       acerca
  Enter    ativar ou desativar o ecrã completo
  Esc      sair
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>argumento inesperado «%1»; as opções são: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>resolução inválida «%1»; indique LARGURAxALTURA, ambas maiores do que 0, p. ex. 640x480, 1280x720 ou 1920x1080 (é usada a resolução mais próxima que a câmara tiver)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Nenhuma câmara encontrada.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>sem definições de captura</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>não existe a câmara %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>«%1» corresponde a mais do que uma câmara; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>não existe a câmara «%1»; %2</translation>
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
        <translation>NOME|NÚMERO</translation>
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
        <translation>Oferecer a imagem mostrada a outros programas como câmara PipeWire desde o início, tal como P faz na janela.</translation>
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
        <translation>%1 (infravermelhos)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Opções:</translation>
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
        <translation>todos os nomes para este segundo já estão ocupados</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>sem imagem</translation>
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
        <translation>Nenhuma câmara encontrada</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>A câmara está a ser usada por outro programa</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>O Quenvale não tem permissão para usar a câmara</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>A ligação à câmara foi perdida</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Não foi possível iniciar a câmara</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>O formato de imagem desta câmara não é suportado</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>A câmara deixou de enviar imagens</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Câmara indisponível</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Câmara: largura = %1, altura = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Câmara frontal ou traseira</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Alterna entre a câmara frontal e a traseira.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Câmara frontal/traseira (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Ligar ou desligar a câmara</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Liga ou desliga a câmara.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Ligar/desligar a câmara (Espaço)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Abre o seletor da resolução de captura.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Resolução (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Vista de cobra ou humana</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Alterna entre a vista de cobra, que só mostra o movimento, e a vista humana.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Vista de cobra/humana (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Explica o que é o Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Acerca (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Alguns animais, como por exemplo muitas espécies de cobras, veem mal, mas o que os seus olhos fazem melhor é detetar movimento. As cobras costumam passar ao lado de animais que ficam imóveis.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>O programa simula a visão do olho da cobra e mostra porque é que a cobra não o consegue ver quando deixa de se mexer.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Prima Enter para ver em ecrã completo.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Prima Ctrl+R para gravar um vídeo do que vê e novamente para parar.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Prima Esc para sair do programa.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Feito pela</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>equipa do Quenvale,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>para</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>todos os curiosos por saber como uma cobra vê o mundo.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Vídeo não gravado: não é possível escrever na pasta %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Vídeo não gravado: o disco está cheio.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Vídeo não gravado: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Vídeo guardado em %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Gravação interrompida: o disco está cheio. O vídeo gravado até aí está em %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Gravação interrompida: %1. O vídeo gravado até aí está em %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>A câmara está desligada: ligue-a para gravar.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>A gravar %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>A imagem da câmara. A vista de cobra só mostra o que se move, a vista humana a imagem simples. Clique para mostrar os ícones ou fechar um painel. S guarda a imagem, Ctrl+R grava um vídeo.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Escolhe a resolução de captura, a menor à esquerda. As teclas de seta movem o cursor, OK aplica-a, um clique na imagem cancela.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Resolução sob o cursor</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>A largura e a altura da resolução em que o cursor está.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Seletor da resolução</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Mostra a resolução em que está o cursor da barra abaixo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Aplica a resolução escolhida.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Acerca do Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>O que é o Quenvale. Clique na imagem para fechar.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Uma mensagem do Quenvale; desaparece passado algum tempo.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Mostra a imagem da câmara tal como uma cobra a vê. Espaço: ligar ou desligar a câmara, V: vista, C: câmara frontal ou traseira, R: resolução, F1: acerca, S: guardar a imagem, Ctrl+R: gravar um vídeo, P: câmara virtual, Enter: ecrã completo, Esc: sair.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>A câmara está desligada: ligue-a para guardar uma imagem.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Imagem guardada em %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Imagem não guardada: não é possível escrever na pasta %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Imagem não guardada: o disco está cheio.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Imagem não guardada: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Prima P para oferecer a imagem a outros programas como câmara.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>A câmara virtual parou: o PipeWire deixou de estar em execução</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>A câmara virtual precisa do PipeWire, que não está em execução</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>A câmara virtual parou: o PipeWire removeu-a</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>O PipeWire recusou a câmara virtual</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Câmara virtual desligada</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Câmara de movimento Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Câmara virtual ligada: outros programas podem agora escolher «%1» como câmara</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>A câmara está desligada</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>A câmara está de volta</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Câmara de movimento Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>sem imagem</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>o codificador não arrancou</translation>
    </message>
</context>
</TS>
