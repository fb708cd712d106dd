<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>không có camera nào được kết nối</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>hãy chọn một trong số: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera cần một giá trị: TÊN hoặc SỐ của camera (xem --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale hiển thị hình ảnh của camera theo cách một con rắn nhìn thấy: chỉ những gì chuyển động.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Hiện trợ giúp này rồi thoát.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Hiện phiên bản rồi thoát.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Liệt kê tên và thiết lập ghi hình của từng camera, rồi thoát.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Camera được coi là camera “trước”: theo tên hoặc theo số của nó trong --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Ghi hình ở độ phân giải của camera gần với RxC nhất, ví dụ 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Khởi động ở chế độ xem của người (hình ảnh bình thường).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Khởi động ở chế độ toàn màn hình.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Bật camera khi khởi động.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>tùy chọn không xác định “%1”; các tùy chọn là: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution cần một giá trị: RỘNGxCAO, ví dụ 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Cách dùng: %1 [tùy chọn]</translation>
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
Các phím trong cửa sổ:
  Space    bật hoặc tắt camera
  V        chế độ xem của rắn hoặc của người
  C        camera trước hoặc sau
  R        bảng độ phân giải
  S        lưu hình ảnh đang hiển thị (Ảnh/Quenvale)
  Ctrl+R   bắt đầu hoặc dừng quay video hình ảnh đang hiển thị (Video/Quenvale)
  P        bật hoặc tắt camera ảo: hình ảnh đang hiển thị thành một camera PipeWire
  F1       giới thiệu
  Enter    bật hoặc tắt toàn màn hình
  Esc      thoát
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>đối số không mong đợi “%1”; các tùy chọn là: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>độ phân giải không hợp lệ “%1”; hãy nhập RỘNGxCAO với cả hai lớn hơn 0, ví dụ 640x480, 1280x720 hoặc 1920x1080 (sẽ dùng độ phân giải gần nhất của camera)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Không tìm thấy camera.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>không có thiết lập ghi hình</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>không có camera %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>“%1” khớp với nhiều hơn một camera; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>không có camera “%1”; %2</translation>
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
        <translation>TÊN|SỐ</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>RxC</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 khung hình/giây)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Cung cấp hình ảnh đang hiển thị cho các chương trình khác dưới dạng camera PipeWire ngay từ khi khởi động, như phím P trong cửa sổ.</translation>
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
        <translation>%1 (hồng ngoại)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Tùy chọn:</translation>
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
        <translation>mọi tên cho giây này đều đã được dùng</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>không có hình ảnh</translation>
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
        <translation>Không tìm thấy camera</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Camera đang được một chương trình khác sử dụng</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale không được phép dùng camera</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Camera đã bị ngắt kết nối</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Không thể khởi động camera</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Định dạng hình ảnh của camera này không được hỗ trợ</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Camera đã ngừng gửi hình ảnh</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Camera không khả dụng</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Camera: rộng = %1, cao = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Camera trước hoặc sau</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Chuyển giữa camera trước và camera sau.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Camera trước/sau (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Bật hoặc tắt camera</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Bật hoặc tắt camera.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Bật/tắt camera (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Độ phân giải</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Mở bộ chọn độ phân giải ghi hình.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Độ phân giải (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Chế độ xem của rắn hoặc của người</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Chuyển giữa chế độ xem của rắn, chỉ hiện chuyển động, và chế độ xem của người.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Chế độ xem rắn/người (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Cho biết Quenvale là gì.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Giới thiệu (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Một số loài vật, chẳng hạn nhiều loài rắn, có thị lực kém, nhưng mắt chúng vẫn nhạy nhất với chuyển động. Người ta từng thấy rắn trườn ngang qua những con vật đứng yên.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Chương trình mô phỏng thị giác của mắt rắn và cho thấy vì sao rắn không thể thấy bạn khi bạn ngừng cử động.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Nhấn Enter để vào chế độ toàn màn hình.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Nhấn Ctrl+R để quay video những gì bạn thấy, nhấn lần nữa để dừng.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Nhấn Esc để thoát chương trình.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Phát triển bởi</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>nhóm Quenvale,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>dành cho</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>mọi người tò mò muốn biết rắn nhìn thế giới ra sao.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Không quay được video: không thể ghi vào thư mục %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Không quay được video: đĩa đã đầy.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Không quay được video: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Đã lưu video vào %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Đã dừng quay: đĩa đã đầy. Phần video đã quay được lưu tại %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Đã dừng quay: %1. Phần video đã quay được lưu tại %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Camera đang tắt: hãy bật camera để quay video.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Đang quay %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Hình ảnh từ camera. Chế độ xem của rắn chỉ hiện những gì chuyển động, chế độ xem của người hiện hình ảnh bình thường. Nhấp để hiện các biểu tượng hoặc đóng một bảng. S lưu hình ảnh, Ctrl+R quay video.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Chọn độ phân giải ghi hình, nhỏ nhất ở bên trái. Các phím mũi tên di chuyển thanh trượt, OK áp dụng, nhấp vào hình ảnh để hủy.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Độ phân giải tại thanh trượt</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Chiều rộng và chiều cao của độ phân giải mà thanh trượt đang chỉ.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Bộ chọn độ phân giải</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Hiện độ phân giải mà thanh trượt bên dưới đang chỉ.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Áp dụng độ phân giải đã chọn.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Giới thiệu Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Quenvale là gì. Nhấp vào hình ảnh để đóng.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Một thông báo từ Quenvale; nó sẽ mờ dần sau một lúc.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Hiển thị hình ảnh camera theo cách một con rắn nhìn thấy. Space: bật hoặc tắt camera, V: chế độ xem, C: camera trước hoặc sau, R: độ phân giải, F1: giới thiệu, S: lưu hình ảnh, Ctrl+R: quay video, P: camera ảo, Enter: toàn màn hình, Esc: thoát.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Camera đang tắt: hãy bật camera để lưu hình ảnh.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Đã lưu hình ảnh vào %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Không lưu được hình ảnh: không thể ghi vào thư mục %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Không lưu được hình ảnh: đĩa đã đầy.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Không lưu được hình ảnh: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Nhấn P để cung cấp hình ảnh cho các chương trình khác như một camera.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Camera ảo đã dừng: PipeWire không còn chạy</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Camera ảo cần PipeWire, nhưng PipeWire không chạy</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Camera ảo đã dừng: PipeWire đã gỡ bỏ nó</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire đã từ chối camera ảo</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Đã tắt camera ảo</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Camera chuyển động Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Đã bật camera ảo: các chương trình khác giờ có thể chọn “%1” làm camera</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Camera đang tắt</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Camera đã được kết nối lại</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Camera chuyển động Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>không có hình ảnh</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>bộ mã hóa không khởi động được</translation>
    </message>
</context>
</TS>
