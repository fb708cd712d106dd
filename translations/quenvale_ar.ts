<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>لا توجد كاميرا متصلة</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>اختر واحدة مما يلي: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>يحتاج الخيار --camera إلى قيمة: الاسم أو الرقم لإحدى الكاميرات (انظر --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>يعرض Quenvale صورة الكاميرا كما تراها الأفعى: ما يتحرك فقط.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>يعرض الإصدار ثم يخرج.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>يسرد اسم كل كاميرا وإعدادات الالتقاط الخاصة بها، ثم يخرج.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>الكاميرا التي تُعدّ أمامية، باسمها أو برقمها في --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>يلتقط بدقة الكاميرا الأقرب إلى عرضxارتفاع، مثل 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>يبدأ في عرض الإنسان (الصورة العادية).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>يبدأ في وضع ملء الشاشة.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>يشغّل الكاميرا عند البدء.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>خيار غير معروف «%1»؛ الخيارات هي: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>يحتاج الخيار --resolution إلى قيمة: العرضxالارتفاع، مثل 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>الاستخدام: %1 [خيارات]</translation>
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
المفاتيح في النافذة:
  Space    تشغيل الكاميرا أو إيقافها
  V        عرض الأفعى أو عرض الإنسان
  C        الكاميرا الأمامية أو الخلفية
  R        لوحة الدقة
  S        حفظ الصورة المعروضة (الصور/Quenvale)
  Ctrl+R   بدء تسجيل فيديو للصورة المعروضة أو إيقافه (الفيديو/Quenvale)
  P        تشغيل الكاميرا الافتراضية أو إيقافها: الصورة المعروضة ككاميرا PipeWire
  F1       عن البرنامج
  Enter    تشغيل ملء الشاشة أو إيقافه
  Esc      خروج
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>وسيط غير متوقع «%1»؛ الخيارات هي: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>دقة غير صالحة «%1»؛ أدخل العرضxالارتفاع وكلاهما أكبر من 0، مثل 640x480 أو 1280x720 أو 1920x1080 (تُستخدم أقرب دقة لدى الكاميرا)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>لم يُعثر على أي كاميرا.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>لا توجد إعدادات التقاط</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>لا توجد كاميرا رقم %1؛ %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>الاسم «%1» يطابق أكثر من كاميرا؛ %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>لا توجد كاميرا باسم «%1»؛ %2</translation>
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
        <translation>الاسم|الرقم</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>عرضxارتفاع</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 إطار/ثانية)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>يقدّم الصورة المعروضة للبرامج الأخرى ككاميرا PipeWire منذ البدء، كما يفعل المفتاح P في النافذة.</translation>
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
        <translation>%1 (أشعة تحت الحمراء)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>خيارات:</translation>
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
        <translation>كل أسماء الملفات لهذه الثانية مستخدمة</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>لم يُعثر على أي كاميرا</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>يستخدم برنامج آخر الكاميرا</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>لا يُسمح لبرنامج Quenvale باستخدام الكاميرا</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>انقطع اتصال الكاميرا</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>تعذّر تشغيل الكاميرا</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>تنسيق صورة هذه الكاميرا غير مدعوم</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>توقفت الكاميرا عن إرسال الصور</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>الكاميرا غير متاحة</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>الكاميرا: العرض = %1، الارتفاع = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>الكاميرا الأمامية أو الخلفية</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>يبدّل بين الكاميرا الأمامية والكاميرا الخلفية.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>الكاميرا الأمامية/الخلفية (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>تشغيل الكاميرا أو إيقافها</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>يشغّل الكاميرا أو يوقفها.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>تشغيل/إيقاف الكاميرا (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>يفتح لوحة اختيار دقة الالتقاط.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>الدقة (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>عرض الأفعى أو عرض الإنسان</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>يبدّل بين عرض الأفعى، الذي لا يُظهر إلا الحركة، وعرض الإنسان.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>عرض الأفعى/الإنسان (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>يشرح ما هو Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>عن البرنامج (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>بعض الحيوانات، كأنواع كثيرة من الأفاعي، ضعيفة البصر، لكن عيونها تبقى الأقدر على رصد الحركة. ومن المعروف أن الأفاعي تنساب متجاوزةً كائنات تبقى ساكنة.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>يحاكي البرنامج رؤية عين الأفعى ويبيّن لماذا لا تستطيع الأفعى رؤيتك حين تتوقف عن الحركة.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>اضغط Enter للانتقال إلى وضع ملء الشاشة.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>اضغط Ctrl+R لتسجيل فيديو لما تراه، واضغطه مرة أخرى للإيقاف.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>اضغط Esc للخروج من البرنامج.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>صنعه</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>فريق Quenvale،</translation>
    </message>
    <message>
        <source>for</source>
        <translation>لكل</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>من يتساءل كيف ترى الأفعى العالم.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>لم يُسجَّل الفيديو: لا يمكن الكتابة في المجلد ‎%1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>لم يُسجَّل الفيديو: القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>لم يُسجَّل الفيديو: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>حُفظ الفيديو في ‎%1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>توقف التسجيل: القرص ممتلئ. ما سُجِّل حتى تلك اللحظة محفوظ في ‎%1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>توقف التسجيل: %1. ما سُجِّل حتى تلك اللحظة محفوظ في ‎%2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>الكاميرا لا تعمل: شغّلها للتسجيل.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>جارٍ التسجيل %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>صورة الكاميرا. عرض الأفعى لا يُظهر إلا ما يتحرك، وعرض الإنسان يُظهر الصورة العادية. انقر لإظهار الأيقونات أو لإغلاق لوحة. يحفظ المفتاح S الصورة، ويسجّل Ctrl+R فيديو.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>يختار دقة الالتقاط، وأصغرها على اليمين. تحرّكه مفاتيح الأسهم، ويطبّقها زر «حسنًا»، والنقر على الصورة يلغي.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>الدقة تحت المقبض</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>عرض الدقة التي يقف عليها المقبض وارتفاعها.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>اختيار الدقة</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>يعرض الدقة التي يقف عليها مقبض الشريط أدناه.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>يطبّق الدقة المختارة.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>عن Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>ما هو Quenvale. انقر على الصورة لإغلاق النص.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>رسالة من Quenvale؛ تختفي بعد حين.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>يعرض صورة الكاميرا كما تراها الأفعى. Space: تشغيل الكاميرا أو إيقافها، V: عرض الأفعى أو عرض الإنسان، C: الكاميرا الأمامية أو الخلفية، R: الدقة، F1: عن البرنامج، S: حفظ الصورة، Ctrl+R: تسجيل فيديو، P: الكاميرا الافتراضية، Enter: ملء الشاشة، Esc: خروج.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>الكاميرا لا تعمل: شغّلها لحفظ صورة.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>حُفظت الصورة في ‎%1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>لم تُحفظ الصورة: لا يمكن الكتابة في المجلد ‎%1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>لم تُحفظ الصورة: القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>لم تُحفظ الصورة: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>اضغط P لتقديم الصورة للبرامج الأخرى ككاميرا.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>توقفت الكاميرا الافتراضية: لم يعد PipeWire يعمل</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>تحتاج الكاميرا الافتراضية إلى PipeWire، وهو لا يعمل</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>توقفت الكاميرا الافتراضية: أزالها PipeWire</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>رفض PipeWire الكاميرا الافتراضية</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>أُوقفت الكاميرا الافتراضية</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>كاميرا الحركة من Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>الكاميرا الافتراضية تعمل: يمكن للبرامج الأخرى الآن اختيار «%1» كاميرا لها</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>الكاميرا متوقفة</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>أُعيد توصيل الكاميرا</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>كاميرا الحركة من Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>لم يبدأ المرمِّز</translation>
    </message>
</context>
</TS>
