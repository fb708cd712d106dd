<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>没有连接摄像头</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>请从以下摄像头中选择：</translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera 需要一个值：摄像头的名称或编号（参见 --list-cameras）</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale 以蛇的视角显示摄像头画面：只显示运动的物体。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>列出每个摄像头的名称和采集设置，然后退出。</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>指定用作前置摄像头的摄像头：名称或 --list-cameras 中的编号。</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>以摄像头最接近 宽x高 的分辨率采集，例如 1280x720。</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>以人眼视图（普通画面）启动。</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>以全屏模式启动。</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>启动时打开摄像头。</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>未知选项“%1”；可用选项：%2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution 需要一个值：宽x高，例如 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>用法：%1 [选项]</translation>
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
窗口中的按键：
  空格     打开或关闭摄像头
  V        蛇眼视图或人眼视图
  C        前置或后置摄像头
  R        分辨率面板
  S        保存当前显示的画面（图片/Quenvale）
  Ctrl+R   开始或停止录制当前显示画面的视频（视频/Quenvale）
  P        打开或关闭虚拟摄像头：将显示的画面作为 PipeWire 摄像头提供
  F1       关于
  回车     打开或关闭全屏
  Esc      退出
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>多余的参数“%1”；可用选项：%2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>分辨率“%1”无效；请按 宽x高 给出，两者均大于 0，例如 640x480、1280x720 或 1920x1080（将使用摄像头最接近的分辨率）</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>未找到摄像头。
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>没有采集设置</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>没有摄像头 %1；%2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>“%1”与多个摄像头匹配；%2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>没有摄像头“%1”；%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>名称|编号</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>宽x高</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1（%2 帧/秒）</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>从启动起就将显示的画面作为 PipeWire 摄像头提供给其他程序，与在窗口中按 P 相同。</translation>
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
        <translation>%1（红外）</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>选项：</translation>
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
        <translation>这一秒的所有文件名都已被占用</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>没有画面</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>确定</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>未找到摄像头</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>摄像头正被其他程序使用</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale 无权使用摄像头</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>摄像头已断开连接</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>无法启动摄像头</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>不支持此摄像头的画面格式</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>摄像头已停止发送画面</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>摄像头不可用</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>摄像头：宽度 = %1，高度 = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>前置或后置摄像头</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>在前置和后置摄像头之间切换。</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>前置/后置摄像头（C）</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>打开或关闭摄像头</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>打开或关闭摄像头。</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>打开/关闭摄像头（空格）</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>打开采集分辨率选择面板。</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>分辨率（R）</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>蛇眼或人眼视图</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>在只显示运动的蛇眼视图和人眼视图之间切换。</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>蛇眼/人眼视图（V）</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>介绍 Quenvale。</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>关于（F1）</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>有些动物，例如许多种蛇，视力很差，但它们的眼睛很善于察觉运动。众所周知，蛇会从一动不动的生物身旁滑过。</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>本程序模拟蛇眼的视觉，展示为什么你一停止移动，蛇就看不见你。</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>按回车键进入全屏模式。</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>按 Ctrl+R 将你看到的画面录制成视频，再按一次停止录制。</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>按 Esc 退出程序。</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>由</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>Quenvale 团队</translation>
    </message>
    <message>
        <source>for</source>
        <translation>为所有好奇</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>蛇如何看世界的人制作。</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>视频未录制：无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>视频未录制：磁盘已满。</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>视频未录制：%1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>视频已保存到 %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>录制已停止：磁盘已满。已录制的部分保存在 %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>录制已停止：%1。已录制的部分保存在 %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>摄像头未打开：请先打开摄像头再录制。</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>正在录制 %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>摄像头画面。蛇眼视图只显示运动的物体，人眼视图显示普通画面。单击可显示图标或关闭面板。S 保存图片，Ctrl+R 录制视频。</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>选择采集分辨率，最小的在左边。方向键移动滑块，“确定”应用，单击画面取消。</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>滑块所在的分辨率</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>滑块所在分辨率的宽度和高度。</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>分辨率选择</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>显示下方滑动条滑块所在的分辨率。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>应用所选的分辨率。</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>关于 Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>介绍 Quenvale。单击画面可关闭。</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>来自 Quenvale 的消息；片刻后自动消失。</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>以蛇的视角显示摄像头画面。空格：打开或关闭摄像头，V：蛇眼或人眼视图，C：前置或后置摄像头，R：分辨率，F1：关于，S：保存图片，Ctrl+R：录制视频，P：虚拟摄像头，回车：全屏，Esc：退出。</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>摄像头未打开：请先打开摄像头再保存图片。</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>图片已保存到 %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>图片未保存：无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>图片未保存：磁盘已满。</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>图片未保存：%1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>按 P 将画面作为摄像头提供给其他程序。</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>虚拟摄像头已停止：PipeWire 已不再运行</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>虚拟摄像头需要 PipeWire，但它没有运行</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>虚拟摄像头已停止：PipeWire 移除了它</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire 拒绝了虚拟摄像头</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>虚拟摄像头已关闭</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale 蛇眼摄像头</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale 蛇眼摄像头 %1</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>虚拟摄像头已打开：其他程序现在可以选择“%1”作为摄像头</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>摄像头已关闭</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>摄像头已重新连接</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>没有画面</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>编码器未能启动</translation>
    </message>
</context>
</TS>
