<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>هیچ دوربینی وصل نیست</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>یکی از این‌ها را انتخاب کنید: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>گزینهٔ --camera به یک مقدار نیاز دارد: نام یا شمارهٔ یک دوربین (نگاه کنید به --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>برنامهٔ Quenvale تصویر دوربین را همان‌گونه نشان می‌دهد که مار می‌بیند: فقط آنچه حرکت می‌کند.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>این راهنما را نمایش می‌دهد و خارج می‌شود.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>نسخه را نمایش می‌دهد و خارج می‌شود.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>نام و تنظیمات تصویربرداری هر دوربین را فهرست می‌کند و سپس خارج می‌شود.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>دوربینی که جلو به شمار می‌آید، با نامش یا با شماره‌اش در --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>با نزدیک‌ترین وضوح دوربین به عرضxارتفاع تصویربرداری می‌کند، مثلاً 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>در نمای انسان (تصویر ساده) آغاز می‌کند.</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>در حالت تمام‌صفحه آغاز می‌کند.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>دوربین را هنگام اجرا روشن می‌کند.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>گزینهٔ ناشناختهٔ «%1»؛ گزینه‌ها عبارت‌اند از: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>گزینهٔ --resolution به یک مقدار نیاز دارد: عرضxارتفاع، مثلاً 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>طرز استفاده: %1 [گزینه‌ها]</translation>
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
کلیدها در پنجره:
  Space    روشن یا خاموش کردن دوربین
  V        نمای مار یا نمای انسان
  C        دوربین جلو یا عقب
  R        صفحهٔ وضوح
  S        ذخیرهٔ تصویر نمایش‌داده‌شده (عکس‌ها/Quenvale)
  کنترل+R  شروع یا توقف ضبط ویدیو از تصویر نمایش‌داده‌شده (ویدیوها/Quenvale)
  P        روشن یا خاموش کردن دوربین مجازی: تصویر نمایش‌داده‌شده به‌عنوان دوربین PipeWire
  F1       درباره
  ورود     روشن یا خاموش کردن تمام‌صفحه
  Esc      خروج
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>آرگومان غیرمنتظرهٔ «%1»؛ گزینه‌ها عبارت‌اند از: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>وضوح نامعتبر «%1»؛ عرضxارتفاع را وارد کنید، هر دو بزرگ‌تر از 0، مثلاً 640x480، 1280x720 یا 1920x1080 (نزدیک‌ترین وضوح دوربین به کار می‌رود)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>هیچ دوربینی پیدا نشد.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>بدون تنظیمات تصویربرداری</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>دوربین شمارهٔ %1 وجود ندارد؛ %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>نام «%1» با بیش از یک دوربین مطابقت دارد؛ %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>دوربینی با نام «%1» وجود ندارد؛ %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>نام|شماره</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>عرضxارتفاع</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 فریم بر ثانیه)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>از هنگام اجرا تصویر نمایش‌داده‌شده را به‌عنوان دوربین PipeWire در اختیار برنامه‌های دیگر می‌گذارد، همان کاری که P در پنجره می‌کند.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>frame rates</comment>
        <extracomment>Joins frame rates in --list-cameras, as 30, 29.97, 15: %1 the rates so far, %2 the next. Where your language writes 29,97, a separator that is not a comma, as 30; 29,97; 15.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 (infrared)</source>
        <extracomment>In --list-cameras, after a camera&apos;s name: the camera sees infrared light only (the grey one that laptops use for face login), so it is never chosen by itself.</extracomment>
        <translation>%1 (مادون قرمز)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>گزینه‌ها:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>every name for this second is taken</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;; its file name holds the time to the second.</extracomment>
        <translation>همهٔ نام‌های پرونده برای این ثانیه گرفته شده‌اند</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>تصویری نیست</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>هیچ دوربینی پیدا نشد</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>برنامهٔ دیگری از دوربین استفاده می‌کند</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>برنامهٔ Quenvale اجازهٔ استفاده از دوربین را ندارد</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>اتصال دوربین قطع شد</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>دوربین راه‌اندازی نشد</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>قالب تصویر این دوربین پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>دوربین دیگر تصویری نمی‌فرستد</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>دوربین در دسترس نیست</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>دوربین: عرض = %1، ارتفاع = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>دوربین جلو یا عقب</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>بین دوربین جلو و دوربین عقب جابه‌جا می‌شود.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>دوربین جلو/عقب (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>روشن یا خاموش کردن دوربین</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>دوربین را روشن یا خاموش می‌کند.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>روشن/خاموش کردن دوربین (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>وضوح</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>انتخابگر وضوح تصویربرداری را باز می‌کند.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>وضوح (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>نمای مار یا نمای انسان</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>بین نمای مار، که فقط حرکت را نشان می‌دهد، و نمای انسان جابه‌جا می‌شود.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>نمای مار/انسان (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>توضیح می‌دهد که Quenvale چیست.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>درباره (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>برخی جانوران، مانند بسیاری از گونه‌های مار، بینایی ضعیفی دارند، اما چشمانشان همچنان در تشخیص حرکت از همه بهتر است. دیده شده است که مارها از کنار جانورانی که بی‌حرکت می‌مانند می‌خزند و می‌گذرند.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>این برنامه بینایی چشم مار را شبیه‌سازی می‌کند و نشان می‌دهد چرا مار وقتی از حرکت بایستید نمی‌تواند شما را ببیند.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>برای حالت تمام‌صفحه کلید ورود را فشار دهید.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>برای ضبط ویدیو از آنچه می‌بینید کنترل+R را فشار دهید و برای توقف دوباره فشار دهید.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>برای خروج از برنامه کلید Esc را فشار دهید.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>ساختهٔ</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>تیم Quenvale،</translation>
    </message>
    <message>
        <source>for</source>
        <translation>برای</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>همهٔ کسانی که کنجکاوند مار جهان را چگونه می‌بیند.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>ویدیو ضبط نشد: نمی‌توان در پوشهٔ ‎%1 نوشت.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>ویدیو ضبط نشد: دیسک پر است.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>ویدیو ضبط نشد: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>ویدیو در ‎%1 ذخیره شد</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>ضبط متوقف شد: دیسک پر است. ویدیوی ضبط‌شده تا آن لحظه در ‎%1 است</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>ضبط متوقف شد: %1. ویدیوی ضبط‌شده تا آن لحظه در ‎%2 است</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>دوربین روشن نیست: برای ضبط، دوربین را روشن کنید.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>در حال ضبط %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>تصویر</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>تصویر دوربین. نمای مار فقط آنچه را حرکت می‌کند نشان می‌دهد و نمای انسان تصویر ساده را. برای نمایش نمادها یا بستن یک صفحه کلیک کنید. کلید S تصویر را ذخیره می‌کند و کنترل+R ویدیو ضبط می‌کند.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>وضوح تصویربرداری را انتخاب می‌کند، کوچک‌ترین در سمت راست. کلیدهای جهت‌نما آن را جابه‌جا می‌کنند، تأیید آن را اعمال می‌کند و کلیک روی تصویر لغو می‌کند.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>وضوح زیر دستگیره</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>عرض و ارتفاع وضوحی که دستگیره روی آن است.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>انتخابگر وضوح</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>وضوحی را نشان می‌دهد که دستگیرهٔ نوار لغزندهٔ پایین روی آن است.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>وضوح انتخاب‌شده را اعمال می‌کند.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>دربارهٔ Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>اینکه Quenvale چیست. برای بستن، روی تصویر کلیک کنید.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>پیامی از Quenvale؛ پس از مدتی محو می‌شود.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>تصویر دوربین را همان‌گونه نشان می‌دهد که مار می‌بیند. Space: روشن یا خاموش کردن دوربین، V: نمای مار یا انسان، C: دوربین جلو یا عقب، R: وضوح، F1: درباره، S: ذخیرهٔ تصویر، کنترل+R: ضبط ویدیو، P: دوربین مجازی، ورود: تمام‌صفحه، Esc: خروج.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>دوربین روشن نیست: برای ذخیرهٔ تصویر، دوربین را روشن کنید.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>تصویر در ‎%1 ذخیره شد</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>تصویر ذخیره نشد: نمی‌توان در پوشهٔ ‎%1 نوشت.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>تصویر ذخیره نشد: دیسک پر است.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>تصویر ذخیره نشد: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>برای ارائهٔ تصویر به برنامه‌های دیگر به‌عنوان دوربین، P را فشار دهید.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>دوربین مجازی متوقف شد: PipeWire دیگر در حال اجرا نیست</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>دوربین مجازی به PipeWire نیاز دارد، اما PipeWire در حال اجرا نیست</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>دوربین مجازی متوقف شد: PipeWire آن را کنار گذاشت</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>دوربین مجازی از سوی PipeWire رد شد</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>دوربین مجازی خاموش شد</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>دوربین حرکتی Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>دوربین مجازی روشن است: برنامه‌های دیگر اکنون می‌توانند «%1» را به‌عنوان دوربین خود انتخاب کنند</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>دوربین خاموش است</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>دوربین دوباره وصل شد</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>دوربین حرکتی Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>تصویری نیست</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>رمزگذار راه‌اندازی نشد</translation>
    </message>
</context>
</TS>
