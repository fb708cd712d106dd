<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>אין מצלמה מחוברת</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>יש לבחור אחת מאלה: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>האפשרות --camera דורשת ערך: שם או מספר של מצלמה (ראו --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>התוכנית Quenvale מציגה את תמונת המצלמה כפי שנחש רואה אותה: רק את מה שזז.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>הצגת עזרה זו ויציאה.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>הצגת הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>הצגת השם והגדרות הלכידה של כל מצלמה, ואז יציאה.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>המצלמה שנחשבת קדמית, לפי שמה או לפי המספר שלה בפלט של --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>לכידה ברזולוציית המצלמה הקרובה ביותר לרוחבxגובה, למשל 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>הפעלה בתצוגת אדם (התמונה הרגילה).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>הפעלה במצב מסך מלא.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>הדלקת המצלמה עם ההפעלה.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>אפשרות לא ידועה &quot;%1&quot;; האפשרויות הן: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>האפשרות --resolution דורשת ערך: רוחבxגובה, למשל 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>שימוש: %1 [אפשרויות]</translation>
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
מקשים בחלון:
  רווח     הדלקה או כיבוי של המצלמה
  V        תצוגת נחש או תצוגת אדם
  C        מצלמה קדמית או אחורית
  R        לוח הרזולוציה
  S        שמירת התמונה המוצגת (תמונות/Quenvale)
  Ctrl+R   התחלה או עצירה של הקלטת וידאו של התמונה המוצגת (וידאו/Quenvale)
  P        הדלקה או כיבוי של המצלמה הווירטואלית: התמונה המוצגת כמצלמת PipeWire
  F1       על אודות
  Enter    הפעלה או יציאה ממסך מלא
  Esc      יציאה
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>ארגומנט לא צפוי &quot;%1&quot;; האפשרויות הן: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>רזולוציה שגויה &quot;%1&quot;; יש לציין רוחבxגובה, שניהם מעל 0, למשל 640x480, 1280x720 או 1920x1080 (תיבחר הרזולוציה הקרובה ביותר של המצלמה)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>לא נמצאה מצלמה.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>אין הגדרות לכידה</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>אין מצלמה מספר %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>השם &quot;%1&quot; מתאים ליותר ממצלמה אחת; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>אין מצלמה בשם &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>שם|מספר</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>רוחבxגובה</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 תמונות לשנייה)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>הצעת התמונה המוצגת לתוכניות אחרות כמצלמת PipeWire מרגע ההפעלה, כמו P בחלון.</translation>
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
        <translation>%1 (אינפרא־אדום)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>אפשרויות:</translation>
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
        <translation>כל שמות הקבצים לשנייה זו כבר תפוסים</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>אין תמונה</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>אישור</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>לא נמצאה מצלמה</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>תוכנית אחרת משתמשת במצלמה</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>ל־Quenvale אין הרשאה להשתמש במצלמה</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>המצלמה נותקה</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>לא ניתן היה להפעיל את המצלמה</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>תבנית התמונה של מצלמה זו אינה נתמכת</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>המצלמה הפסיקה לשלוח תמונות</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>המצלמה אינה זמינה</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>מצלמה: רוחב = %1, גובה = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>מצלמה קדמית או אחורית</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>מעבר בין המצלמה הקדמית למצלמה האחורית.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>מצלמה קדמית/אחורית (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>הדלקה או כיבוי של המצלמה</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>הדלקת המצלמה או כיבויה.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>הדלקה/כיבוי של המצלמה (רווח)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>פתיחת לוח הבחירה של רזולוציית הלכידה.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>רזולוציה (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>תצוגת נחש או תצוגת אדם</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>מעבר בין תצוגת נחש, שמראה רק תנועה, לבין תצוגת אדם.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>תצוגת נחש/אדם (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>הסבר במה עוסקת Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>על אודות (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>לבעלי חיים מסוימים, כמו מינים רבים של נחשים, יש ראייה חלשה, אך עיניהם עדיין מצטיינות בזיהוי תנועה. ידוע שנחשים חולפים על פני יצורים שנשארים ללא תנועה.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>התוכנית מדמה את הראייה של עין הנחש ומראה מדוע הנחש אינו יכול לראות אותך כשהפסקת לזוז.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>יש ללחוץ Enter למצב מסך מלא.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>יש ללחוץ Ctrl+R כדי להקליט וידאו של מה שרואים, ושוב כדי לעצור.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>יש ללחוץ Esc כדי לצאת מהתוכנית.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>נוצרה על ידי</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>צוות Quenvale,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>עבור</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>כל מי שסקרן לדעת איך נחש רואה את העולם.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>הווידאו לא הוקלט: אין אפשרות לכתוב לתיקייה ‎%1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>הווידאו לא הוקלט: הכונן מלא.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>הווידאו לא הוקלט: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>הווידאו נשמר בנתיב ‎%1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>ההקלטה נעצרה: הכונן מלא. מה שהוקלט עד אז נמצא בנתיב ‎%1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>ההקלטה נעצרה: %1. מה שהוקלט עד אז נמצא בנתיב ‎%2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>אין מצלמה פעילה: יש להדליק את המצלמה כדי להקליט.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>הקלטה %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>תמונת המצלמה. תצוגת נחש מראה רק את מה שזז, ותצוגת אדם את התמונה הרגילה. לחיצה מציגה את הסמלים או סוגרת לוח. S שומר את התמונה, Ctrl+R מקליט וידאו.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>בחירת רזולוציית הלכידה, הקטנה ביותר מימין. מקשי החצים מזיזים את המחוון, הכפתור אישור מחיל את הבחירה, ולחיצה על התמונה מבטלת.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>הרזולוציה שתחת המחוון</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>הרוחב והגובה של הרזולוציה שעליה נמצא המחוון.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>בחירת רזולוציה</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>מציג את הרזולוציה שעליה נמצא המחוון של הפס שלמטה.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>החלת הרזולוציה שנבחרה.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>על אודות Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>במה עוסקת Quenvale. לחיצה על התמונה סוגרת את הטקסט.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>הודעה מ־Quenvale; היא נעלמת לאחר זמן מה.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>מציג את תמונת המצלמה כפי שנחש רואה אותה. רווח: הדלקה או כיבוי של המצלמה, V: תצוגת נחש או אדם, C: מצלמה קדמית או אחורית, R: רזולוציה, F1: על אודות, S: שמירת התמונה, Ctrl+R: הקלטת וידאו, P: מצלמה וירטואלית, Enter: מסך מלא, Esc: יציאה.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>אין מצלמה פעילה: יש להדליק את המצלמה כדי לשמור תמונה.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>התמונה נשמרה בנתיב ‎%1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>התמונה לא נשמרה: אין אפשרות לכתוב לתיקייה ‎%1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>התמונה לא נשמרה: הכונן מלא.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>התמונה לא נשמרה: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>יש ללחוץ P כדי להציע את התמונה לתוכניות אחרות כמצלמה.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>המצלמה הווירטואלית נעצרה: PipeWire כבר לא פועל</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>המצלמה הווירטואלית זקוקה ל־PipeWire, שאינו פועל</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>המצלמה הווירטואלית נעצרה: PipeWire הסיר אותה</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>המצלמה הווירטואלית נדחתה על ידי PipeWire</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>המצלמה הווירטואלית כבויה</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>מצלמת התנועה של Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>המצלמה הווירטואלית פועלת: תוכניות אחרות יכולות כעת לבחור ב־&quot;%1&quot; כמצלמה שלהן</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>המצלמה כבויה</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>המצלמה חוברה מחדש</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>מצלמת התנועה של Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>אין תמונה</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>המקודד לא הופעל</translation>
    </message>
</context>
</TS>
