<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>カメラが接続されていません</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>次から選んでください: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera には値が必要です: カメラの名前または番号 (--list-cameras を参照)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale はカメラの映像をヘビの目で見たように映します。見えるのは動くものだけです。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>各カメラの名前と撮影設定を一覧表示して終了します。</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>前面カメラとして使うカメラを、名前か --list-cameras の番号で指定します。</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>カメラの解像度のうち 幅x高さ に最も近いもので撮影します (例: 1280x720)。</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>人の視界 (通常の映像) で起動します。</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>全画面表示で起動します。</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>起動時にカメラをオンにします。</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>不明なオプション「%1」です。使えるオプション: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution には値が必要です: 幅x高さ (例: 1280x720)</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>使い方: %1 [オプション]</translation>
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
ウィンドウ内のキー操作:
  Space    カメラのオン/オフ
  V        ヘビの視界/人の視界
  C        前面/背面カメラ
  R        解像度パネル
  S        表示中の映像を画像として保存 (画像/Quenvale)
  Ctrl+R   表示中の映像の録画を開始/停止 (ビデオ/Quenvale)
  P        仮想カメラのオン/オフ: 表示中の映像を PipeWire カメラとして提供
  F1       このアプリについて
  Enter    全画面表示のオン/オフ
  Esc      終了
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>余分な引数「%1」があります。使えるオプション: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>解像度「%1」が正しくありません。幅x高さ をどちらも 0 より大きい値で指定してください (例: 640x480、1280x720、1920x1080。カメラの最も近い解像度が使われます)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>カメラが見つかりません。
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>撮影設定がありません</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>カメラ %1 はありません。%2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>「%1」に当てはまるカメラが複数あります。%2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>カメラ「%1」はありません。%2</translation>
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
        <translation>名前|番号</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>幅x高さ</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 fps)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>起動時から、表示中の映像を PipeWire カメラとして他のプログラムに提供します (ウィンドウで P を押すのと同じです)。</translation>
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
        <translation>%1 (赤外線)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>オプション:</translation>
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
        <translation>この秒のファイル名はすべて使用済みです</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>画像がありません</translation>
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
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>カメラは他のプログラムで使用中です</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale にはカメラの使用が許可されていません</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>カメラの接続が切れました</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>カメラを起動できませんでした</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>このカメラの映像形式には対応していません</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>カメラから映像が届かなくなりました</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>カメラを利用できません</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>カメラ: 幅 = %1、高さ = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>前面/背面カメラ</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>前面カメラと背面カメラを切り替えます。</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>前面/背面カメラ (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>カメラのオン/オフ</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>カメラのオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>カメラのオン/オフ (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>撮影解像度の選択を開きます。</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>解像度 (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>ヘビの視界/人の視界</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>動きだけを映すヘビの視界と、人の視界を切り替えます。</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>ヘビ/人の視界 (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Quenvale について説明します。</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>このアプリについて (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>動物の中には、たとえば多くの種類のヘビのように、視力の弱いものがいます。それでもその目は動きを捉えることに長けています。ヘビはじっと動かない生き物のそばを素通りすることが知られています。</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>このプログラムはヘビの目の見え方を再現し、動きを止めたあなたの姿がなぜヘビには見えなくなるのかを示します。</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Enter で全画面表示になります。</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Ctrl+R を押すと見ているものを録画し、もう一度押すと停止します。</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Esc でプログラムを終了します。</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Quenvale チームが</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>ヘビが世界をどう見ているか</translation>
    </message>
    <message>
        <source>for</source>
        <translation>知りたいすべての人のために</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>作りました。</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>録画できませんでした: フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>録画できませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>録画できませんでした: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>動画を %1 に保存しました</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>録画を停止しました: ディスクがいっぱいです。停止までの動画は %1 に保存されています</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>録画を停止しました: %1。停止までの動画は %2 に保存されています</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>カメラがオフです: 録画するにはカメラをオンにしてください。</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>録画中 %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>カメラの映像です。ヘビの視界は動くものだけを、人の視界は通常の映像を映します。クリックするとアイコンを表示し、パネルが開いていれば閉じます。S で画像を保存、Ctrl+R で動画を録画します。</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>撮影解像度を選びます。左端が最小です。矢印キーでつまみを動かし、OK で適用、映像をクリックするとキャンセルします。</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>つまみの位置の解像度</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>つまみの位置にある解像度の幅と高さです。</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>解像度の選択</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>下のスライダーのつまみの位置の解像度を表示します。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>選んだ解像度を適用します。</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Quenvale について</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Quenvale の説明です。映像をクリックすると閉じます。</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Quenvale からのメッセージです。しばらくすると消えます。</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>カメラの映像をヘビが見るように映します。Space: カメラのオン/オフ、V: ヘビ/人の視界、C: 前面/背面カメラ、R: 解像度、F1: このアプリについて、S: 画像を保存、Ctrl+R: 動画を録画、P: 仮想カメラ、Enter: 全画面表示、Esc: 終了。</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>カメラがオフです: 画像を保存するにはカメラをオンにしてください。</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>画像を %1 に保存しました</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>画像を保存できませんでした: フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>画像を保存できませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>画像を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>P を押すと、映像をカメラとして他のプログラムに提供します。</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>仮想カメラが停止しました: PipeWire が動作しなくなりました</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>仮想カメラには PipeWire が必要ですが、動作していません</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>仮想カメラが停止しました: PipeWire によって削除されました</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire が仮想カメラを拒否しました</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>仮想カメラをオフにしました</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale モーションカメラ</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale モーションカメラ %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>仮想カメラをオンにしました: 他のプログラムで「%1」をカメラとして選べます</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>カメラはオフです</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>カメラが再び接続されました</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>映像がありません</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>エンコーダーが起動しませんでした</translation>
    </message>
</context>
</TS>
