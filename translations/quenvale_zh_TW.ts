<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>沒有連接任何攝影機</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>請從以下攝影機中選擇：</translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera 需要一個值：攝影機的名稱或編號（請參閱 --list-cameras）</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale 以蛇的眼光顯示攝影機畫面：只顯示會動的東西。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>顯示此說明並離開。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>顯示版本並離開。</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>列出每台攝影機的名稱與擷取設定，然後離開。</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>指定作為「前置」的攝影機，可用名稱或 --list-cameras 中的編號。</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>以攝影機最接近 寬x高 的解析度擷取，例如 1280x720。</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>以人眼檢視（一般畫面）啟動。</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>以全螢幕模式啟動。</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>啟動時開啟攝影機。</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>未知的選項「%1」；可用選項：%2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution 需要一個值：寬x高，例如 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>用法：%1 [選項]</translation>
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
視窗中的按鍵：
  空白鍵   開啟或關閉攝影機
  V        蛇眼檢視或人眼檢視
  C        前置或後置攝影機
  R        解析度面板
  S        儲存目前顯示的畫面（圖片/Quenvale）
  Ctrl+R   開始或停止錄製目前顯示畫面的影片（影片/Quenvale）
  P        開啟或關閉虛擬攝影機：將目前顯示的畫面作為 PipeWire 攝影機提供
  F1       關於
  Enter    開啟或關閉全螢幕
  Esc      離開
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>非預期的引數「%1」；可用選項：%2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>無效的解析度「%1」；請以 寬x高 指定，兩者皆須大於 0，例如 640x480、1280x720 或 1920x1080（將使用攝影機最接近的解析度）</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>找不到攝影機。
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>沒有擷取設定</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>沒有攝影機 %1；%2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>「%1」符合多台攝影機；%2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>沒有攝影機「%1」；%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1「%2」</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>名稱|編號</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>寬x高</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1（%2 影格/秒）</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>從啟動起就將目前顯示的畫面作為 PipeWire 攝影機提供給其他程式，與在視窗中按 P 相同。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>frame rates</comment>
        <extracomment>Joins frame rates in --list-cameras, as 30, 29.97, 15: %1 the rates so far, %2 the next. Where your language writes 29,97, a separator that is not a comma, as 30; 29,97; 15.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 (infrared)</source>
        <extracomment>In --list-cameras, after a camera&apos;s name: the camera sees infrared light only (the grey one that laptops use for face login), so it is never chosen by itself.</extracomment>
        <translation>%1（紅外線）</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>選項：</translation>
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
        <translation>這一秒的所有檔名都已被使用</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>沒有畫面</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>找不到攝影機</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>攝影機正被其他程式使用</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale 沒有使用攝影機的權限</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>攝影機已中斷連線</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>無法啟動攝影機</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>不支援此攝影機的影像格式</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>攝影機已停止傳送畫面</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>無法使用攝影機</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>攝影機寬度 = %1，高度 = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>前置或後置攝影機</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>在前置與後置攝影機之間切換。</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>前置/後置攝影機（C）</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>開啟或關閉攝影機</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>開啟或關閉攝影機。</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>開啟/關閉攝影機（空白鍵）</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>開啟擷取解析度選擇器。</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>解析度（R）</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>蛇眼或人眼檢視</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>在只顯示動態的蛇眼檢視與人眼檢視之間切換。</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>蛇眼/人眼檢視（V）</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>說明 Quenvale 是什麼。</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>關於（F1）</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>有些動物，例如許多種類的蛇，視力很差，但牠們的眼睛仍然最擅長察覺動態。據說蛇會從靜止不動的生物身旁滑過。</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>本程式模擬蛇眼的視覺，展示為什麼您一停止移動，蛇就看不見您。</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>按 Enter 進入全螢幕模式。</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>按 Ctrl+R 將您看到的畫面錄成影片，再按一次即停止。</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>按 Esc 離開程式。</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>由</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>Quenvale 團隊</translation>
    </message>
    <message>
        <source>for</source>
        <translation>為所有好奇</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>蛇如何看世界的人製作。</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>未錄製影片：無法寫入資料夾 %1。</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>未錄製影片：磁碟已滿。</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>未錄製影片：%1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>影片已儲存至 %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>錄影已停止：磁碟已滿。在此之前的影片位於 %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>錄影已停止：%1。在此之前的影片位於 %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>攝影機未開啟：請開啟攝影機以錄影。</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>錄影中 %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>畫面</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>攝影機畫面。蛇眼檢視只顯示會動的東西，人眼檢視顯示一般畫面。按一下可顯示圖示或關閉面板。S 儲存畫面，Ctrl+R 錄製影片。</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>選擇擷取解析度，最小的在左側。用方向鍵移動，按「確定」套用，在畫面上按一下則取消。</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>滑桿所在的解析度</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>滑桿所在解析度的寬度與高度。</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>解析度選擇器</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>顯示下方滑桿所在的解析度。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>套用選擇的解析度。</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>關於 Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>說明 Quenvale 是什麼。在畫面上按一下即可關閉。</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>來自 Quenvale 的訊息；一段時間後會淡出。</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>以蛇的眼光顯示攝影機畫面。空白鍵：開啟或關閉攝影機，V：切換檢視，C：前置或後置攝影機，R：解析度，F1：關於，S：儲存畫面，Ctrl+R：錄製影片，P：虛擬攝影機，Enter：全螢幕，Esc：離開。</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>攝影機未開啟：請開啟攝影機以儲存畫面。</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>畫面已儲存至 %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>未儲存畫面：無法寫入資料夾 %1。</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>未儲存畫面：磁碟已滿。</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>未儲存畫面：%1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>按 P 將畫面作為攝影機提供給其他程式。</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>虛擬攝影機已停止：PipeWire 已不再執行</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>虛擬攝影機需要 PipeWire，但它未在執行</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>虛擬攝影機已停止：PipeWire 已將其移除</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire 拒絕了虛擬攝影機</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>虛擬攝影機已關閉</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale 動態攝影機</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>虛擬攝影機已開啟：其他程式現在可以選擇「%1」作為攝影機</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>攝影機已關閉</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>攝影機已重新連線</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale 動態攝影機 %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>沒有畫面</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>編碼器未能啟動</translation>
    </message>
</context>
</TS>
