<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>жодної камери не під’єднано</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>виберіть одну з: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>для --camera потрібне значення: НАЗВА або НОМЕР камери (див. --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale показує зображення з камери так, як його бачить змія: лише те, що рухається.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку і вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію і вийти.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Вивести назву та параметри знімання кожної камери й вийти.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Яку камеру вважати передньою: за назвою або за номером із --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Знімати з роздільністю камери, найближчою до ШxВ, наприклад 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Запуститися в режимі зору людини (звичайне зображення).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Запуститися у повноекранному режимі.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Увімкнути камеру під час запуску.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>невідома опція «%1»; допустимі опції: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>для --resolution потрібне значення: ШИРИНАxВИСОТА, наприклад 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Використання: %1 [опції]</translation>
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
Клавіші у вікні:
  Пропуск   увімкнути або вимкнути камеру
  V         зір змії або зір людини
  C         передня або задня камера
  R         панель вибору роздільності
  S         зберегти знімок показуваного зображення (Картинки/Quenvale)
  Ctrl+R    почати або зупинити запис відео показуваного зображення (Відео/Quenvale)
  P        увімкнути або вимкнути віртуальну камеру: показуване зображення як камера PipeWire
  F1        про програму
  Enter     увімкнути або вимкнути повноекранний режим
  Esc       вийти
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>зайвий аргумент «%1»; допустимі опції: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>неправильна роздільність «%1»; вкажіть ШИРИНАxВИСОТА, обидва числа більші за 0, наприклад 640x480, 1280x720 або 1920x1080 (буде вибрано найближчу роздільність камери)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Камеру не знайдено.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>немає параметрів знімання</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>немає камери %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>«%1» відповідає кільком камерам; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>немає камери «%1»; %2</translation>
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
        <translation>НАЗВА|НОМЕР</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>ШxВ</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 кадр/с)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Пропонувати показуване зображення іншим програмам як камеру PipeWire від самого запуску, як це робить P у вікні.</translation>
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
        <translation>%1 (інфрачервона)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Опції:</translation>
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
        <translation>усі назви файлів для цієї секунди вже зайняті</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>немає зображення</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>Камеру не знайдено</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Камеру вже використовує інша програма</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale не має доступу до камери</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Камеру від’єднано</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Не вдалося запустити камеру</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Формат зображення цієї камери не підтримується</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Камера перестала передавати зображення</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Камера недоступна</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Камера: ширина = %1, висота = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Передня або задня камера</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Перемикає між передньою та задньою камерами.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Передня/задня камера (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Увімкнути або вимкнути камеру</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Вмикає або вимикає камеру.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Камера увімк./вимк. (Пропуск)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Відкриває вибір роздільності знімання.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Роздільність (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Зір змії або зір людини</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Перемикає між зором змії, який показує лише рух, і зором людини.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Зір змії/людини (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Розповідає, що таке Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Про програму (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Деякі тварини, наприклад багато видів змій, погано бачать, але найкраще їхні очі помічають рух. Відомо, що змії проповзають повз нерухомих істот.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Програма імітує зір змії і показує, чому змія перестає вас бачити, щойно ви завмираєте.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Натисніть Enter, щоб перейти в повноекранний режим.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Натисніть Ctrl+R, щоб почати запис відео того, що ви бачите, і ще раз — щоб зупинити.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Натисніть Esc, щоб вийти з програми.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Створено</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>командою Quenvale</translation>
    </message>
    <message>
        <source>for</source>
        <translation>для всіх, кому цікаво,</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>як змія бачить світ.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Відео не записано: немає доступу на запис до теки %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Відео не записано: диск заповнено.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Відео не записано: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Відео збережено в %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Запис зупинено: диск заповнено. Записану частину збережено в %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Запис зупинено: %1. Записану частину збережено в %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Камеру вимкнено: увімкніть її, щоб почати запис.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Запис %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Зображення з камери. Зір змії показує лише те, що рухається, зір людини — звичайне зображення. Клацання показує піктограми або закриває панель. S зберігає знімок, Ctrl+R записує відео.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Вибирає роздільність знімання, найменшу ліворуч. Клавіші зі стрілками пересувають повзунок, «Гаразд» застосовує, клацання на зображенні скасовує.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Роздільність під повзунком</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Ширина і висота роздільності, на якій стоїть повзунок.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Вибір роздільності</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Показує роздільність під повзунком шкали нижче.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Застосовує вибрану роздільність.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Про Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Що таке Quenvale. Клацніть на зображенні, щоб закрити.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Повідомлення від Quenvale; через деякий час воно зникає.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Показує зображення з камери так, як його бачить змія. Пропуск: увімкнути або вимкнути камеру, V: зір змії або людини, C: передня або задня камера, R: роздільність, F1: про програму, S: зберегти знімок, Ctrl+R: записати відео, P: віртуальна камера, Enter: повноекранний режим, Esc: вийти.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Камеру вимкнено: увімкніть її, щоб зберегти знімок.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Знімок збережено в %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Знімок не збережено: немає доступу на запис до теки %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Знімок не збережено: диск заповнено.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Знімок не збережено: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Натисніть P, щоб запропонувати зображення іншим програмам як камеру.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Віртуальну камеру зупинено: PipeWire більше не працює</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Віртуальній камері потрібен PipeWire, але він не запущений</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Віртуальну камеру зупинено: PipeWire її вилучив</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire відхилив віртуальну камеру</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Віртуальну камеру вимкнено</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Камера руху Quenvale</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Камера руху Quenvale %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Віртуальну камеру увімкнено: тепер інші програми можуть вибрати «%1» як камеру</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Камеру вимкнено</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Камеру знову під’єднано</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>немає зображення</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>кодувальник не запустився</translation>
    </message>
</context>
</TS>
