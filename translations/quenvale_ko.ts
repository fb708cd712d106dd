<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>연결된 카메라가 없습니다</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>다음 중 하나를 선택하십시오: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera에는 값이 필요합니다: 카메라의 이름 또는 번호(--list-cameras 참조)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale은 카메라 화면을 뱀이 보는 방식으로 보여 줍니다: 움직이는 것만 보입니다.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>각 카메라의 이름과 캡처 설정을 나열하고 끝냅니다.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>“전면” 카메라로 쓸 카메라를 이름이나 --list-cameras의 번호로 지정합니다.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>카메라 해상도 중 가로x세로에 가장 가까운 해상도로 캡처합니다(예: 1280x720).</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>사람 보기(일반 화면)로 시작합니다.</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>전체 화면 모드로 시작합니다.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>시작할 때 카메라를 켭니다.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>알 수 없는 옵션 “%1”. 사용할 수 있는 옵션: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution에는 값이 필요합니다: 가로x세로(예: 1280x720)</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>사용 방법: %1 [옵션]</translation>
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
창에서 쓰는 키:
  Space    카메라 켜기/끄기
  V        뱀 보기/사람 보기
  C        전면/후면 카메라
  R        해상도 패널
  S        보이는 화면 저장(사진/Quenvale)
  Ctrl+R   보이는 화면의 동영상 녹화 시작/중지(비디오/Quenvale)
  P        가상 카메라 켜기/끄기: 보이는 화면을 PipeWire 카메라로 제공
  F1       정보
  Enter    전체 화면 켜기/끄기
  Esc      끝내기
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>예상하지 못한 인자 “%1”. 사용할 수 있는 옵션: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>잘못된 해상도 “%1”. 둘 다 0보다 큰 가로x세로로 지정하십시오(예: 640x480, 1280x720, 1920x1080). 카메라에서 가장 가까운 해상도를 사용합니다</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>카메라를 찾을 수 없습니다.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>캡처 설정 없음</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>카메라 %1 없음. %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>“%1”에 해당하는 카메라가 여러 개입니다. %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>카메라 “%1” 없음. %2</translation>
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
        <translation>이름|번호</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>가로x세로</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 fps)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>시작할 때부터 보이는 화면을 다른 프로그램에 PipeWire 카메라로 제공합니다. 창에서 P 키를 누른 것과 같습니다.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>frame rates</comment>
        <extracomment>Joins frame rates in --list-cameras, as 30, 29.97, 15: %1 the rates so far, %2 the next. Where your language writes 29,97, a separator that is not a comma, as 30; 29,97; 15.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (infrared)</source>
        <extracomment>In --list-cameras, after a camera&apos;s name: the camera sees infrared light only (the grey one that laptops use for face login), so it is never chosen by itself.</extracomment>
        <translation>%1 (적외선)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>옵션:</translation>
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
        <translation>이 초에 해당하는 파일 이름이 모두 사용 중입니다</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>카메라를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>다른 프로그램에서 카메라를 사용 중입니다</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale에 카메라 사용 권한이 없습니다</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>카메라 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>카메라를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>이 카메라의 영상 형식은 지원하지 않습니다</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>카메라에서 영상이 더 이상 오지 않습니다</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>카메라를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>카메라 너비 = %1, 높이 = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>전면 또는 후면 카메라</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>전면 카메라와 후면 카메라를 전환합니다.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>전면/후면 카메라 (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>카메라 켜기/끄기</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>카메라를 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>카메라 켜기/끄기 (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>캡처 해상도 선택기를 엽니다.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>해상도 (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>뱀 보기 또는 사람 보기</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>움직임만 보여 주는 뱀 보기와 사람 보기를 전환합니다.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>뱀/사람 보기 (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Quenvale이 무엇인지 알려 줍니다.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>정보 (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>어떤 동물들은, 예를 들어 많은 종류의 뱀은 시력이 나쁘지만, 그 눈은 여전히 움직임을 알아채는 데 가장 뛰어납니다. 뱀은 가만히 있는 동물 옆을 그냥 지나쳐 간다고 알려져 있습니다.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>이 프로그램은 뱀의 눈이 보는 방식을 흉내 내어, 여러분이 움직임을 멈추면 왜 뱀이 여러분을 보지 못하는지 보여 줍니다.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>전체 화면 모드로 전환하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>보이는 화면을 동영상으로 녹화하려면 Ctrl+R 키를 누르고, 멈추려면 다시 누르십시오.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>프로그램을 끝내려면 Esc 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>뱀이 세상을 어떻게 보는지</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>궁금한 모든 분을</translation>
    </message>
    <message>
        <source>for</source>
        <translation>위해</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>Quenvale 팀이 만들었습니다.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>동영상을 녹화하지 못했습니다: %1 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>동영상을 녹화하지 못했습니다: 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>동영상을 녹화하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>동영상을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>녹화를 중지했습니다: 디스크가 가득 찼습니다. 그때까지의 동영상은 %1에 있습니다</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>녹화를 중지했습니다: %1. 그때까지의 동영상은 %2에 있습니다</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>카메라가 꺼져 있습니다: 녹화하려면 카메라를 켜십시오.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>녹화 중 %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>카메라 화면입니다. 뱀 보기는 움직이는 것만, 사람 보기는 일반 화면을 보여 줍니다. 클릭하면 아이콘이 나타나거나 패널이 닫힙니다. S 키는 화면을 저장하고, Ctrl+R 키는 동영상을 녹화합니다.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>캡처 해상도를 선택합니다. 가장 작은 해상도가 왼쪽에 있습니다. 화살표 키로 옮기고, 확인 버튼으로 적용하며, 화면을 클릭하면 취소합니다.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>슬라이더가 가리키는 해상도</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>슬라이더가 놓인 해상도의 너비와 높이입니다.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>해상도 선택기</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>아래 슬라이더가 가리키는 해상도를 보여 줍니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>선택한 해상도를 적용합니다.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Quenvale 정보</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Quenvale이 무엇인지 설명합니다. 화면을 클릭하면 닫힙니다.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Quenvale의 메시지입니다. 잠시 후 사라집니다.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>카메라 화면을 뱀이 보는 방식으로 보여 줍니다. Space: 카메라 켜기/끄기, V: 보기 전환, C: 전면/후면 카메라, R: 해상도, F1: 정보, S: 화면 저장, Ctrl+R: 동영상 녹화, P: 가상 카메라, Enter: 전체 화면, Esc: 끝내기.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>카메라가 꺼져 있습니다: 화면을 저장하려면 카메라를 켜십시오.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>이미지를 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>이미지를 저장하지 못했습니다: %1 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>이미지를 저장하지 못했습니다: 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>이미지를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>화면을 다른 프로그램에 카메라로 제공하려면 P 키를 누르십시오.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>가상 카메라가 멈췄습니다: PipeWire가 더 이상 실행 중이 아닙니다</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>가상 카메라에는 PipeWire가 필요하지만 실행 중이 아닙니다</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>가상 카메라가 멈췄습니다: PipeWire에서 제거했습니다</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire에서 가상 카메라를 거부했습니다</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>가상 카메라 꺼짐</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale 모션 카메라</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>가상 카메라 켜짐: 이제 다른 프로그램에서 “%1”을(를) 카메라로 선택할 수 있습니다</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>카메라가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>카메라가 다시 연결되었습니다</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale 모션 카메라 %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>인코더가 시작되지 않았습니다</translation>
    </message>
</context>
</TS>
