<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>tidak ada kamera yang tersambung</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>pilih salah satu: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera memerlukan nilai: NAMA atau NOMOR kamera (lihat --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale menampilkan gambar kamera seperti yang dilihat ular: hanya yang bergerak.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Tampilkan bantuan ini lalu keluar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Tampilkan versi lalu keluar.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Tampilkan nama dan pengaturan tangkapan setiap kamera, lalu keluar.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Kamera yang dipakai sebagai kamera “depan”: menurut nama atau nomornya di --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Tangkap pada resolusi kamera yang paling dekat dengan LxT, mis. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Mulai dalam tampilan manusia (gambar biasa).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Mulai dalam mode layar penuh.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Nyalakan kamera saat mulai.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>opsi tak dikenal “%1”; opsi yang ada: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution memerlukan nilai: LEBARxTINGGI, mis. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Penggunaan: %1 [opsi]</translation>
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
Tombol di jendela:
  Space    nyalakan atau matikan kamera
  V        tampilan ular atau tampilan manusia
  C        kamera depan atau belakang
  R        panel resolusi
  S        simpan gambar yang ditampilkan (Gambar/Quenvale)
  Ctrl+R   mulai atau hentikan perekaman video dari gambar yang ditampilkan (Video/Quenvale)
  P        nyalakan atau matikan kamera virtual: gambar yang ditampilkan sebagai kamera PipeWire
  F1       tentang
  Enter    aktifkan atau nonaktifkan layar penuh
  Esc      keluar
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>argumen tak terduga “%1”; opsi yang ada: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>resolusi tidak valid “%1”; berikan LEBARxTINGGI dengan keduanya di atas 0, mis. 640x480, 1280x720 atau 1920x1080 (resolusi terdekat yang dimiliki kamera akan dipakai)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Tidak ada kamera yang ditemukan.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>tidak ada pengaturan tangkapan</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>tidak ada kamera %1; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>“%1” cocok dengan lebih dari satu kamera; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>tidak ada kamera “%1”; %2</translation>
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
        <translation>NAMA|NOMOR</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>LxT</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 fps)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Tawarkan gambar yang ditampilkan ke program lain sebagai kamera PipeWire sejak awal, seperti tombol P di jendela.</translation>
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
        <translation>%1 (inframerah)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Opsi:</translation>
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
        <translation>semua nama untuk detik ini sudah terpakai</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>tidak ada gambar</translation>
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
        <translation>Tidak ada kamera yang ditemukan</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Kamera sedang dipakai oleh program lain</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale tidak diizinkan memakai kamera</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Sambungan kamera terputus</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Kamera tidak dapat dimulai</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Format gambar kamera ini tidak didukung</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Kamera berhenti mengirim gambar</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Kamera tidak tersedia</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Kamera: lebar = %1, tinggi = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Kamera depan atau belakang</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Beralih antara kamera depan dan kamera belakang.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Kamera depan/belakang (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Nyalakan atau matikan kamera</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Menyalakan atau mematikan kamera.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Kamera nyala/mati (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolusi</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Membuka pemilih resolusi tangkapan.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Resolusi (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Tampilan ular atau manusia</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Beralih antara tampilan ular, yang hanya menampilkan gerakan, dan tampilan manusia.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Tampilan ular/manusia (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Menjelaskan apa itu Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Tentang (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Beberapa hewan, misalnya banyak spesies ular, memiliki penglihatan yang buruk, tetapi mata mereka tetap paling peka terhadap gerakan. Ular diketahui bisa melewati begitu saja makhluk yang tidak bergerak.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Program ini meniru penglihatan mata ular dan menunjukkan mengapa ular tidak bisa melihat Anda saat Anda berhenti bergerak.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Tekan Enter untuk mode layar penuh.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Tekan Ctrl+R untuk merekam video dari apa yang Anda lihat, dan tekan lagi untuk berhenti.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Tekan Esc untuk keluar dari program.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Dibuat oleh</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>tim Quenvale,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>untuk</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>semua orang yang ingin tahu bagaimana ular melihat dunia.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Video gagal direkam: folder %1 tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Video gagal direkam: disk penuh.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Video gagal direkam: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Video disimpan ke %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Perekaman berhenti: disk penuh. Video hingga saat itu tersimpan di %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Perekaman berhenti: %1. Video hingga saat itu tersimpan di %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Kamera tidak menyala: nyalakan kamera untuk merekam.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Merekam %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Gambar kamera. Tampilan ular hanya menampilkan yang bergerak, tampilan manusia menampilkan gambar biasa. Klik untuk menampilkan ikon atau menutup panel. S menyimpan gambar, Ctrl+R merekam video.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Memilih resolusi tangkapan, yang terkecil di kiri. Tombol panah menggesernya, OK menerapkannya, klik pada gambar membatalkan.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Resolusi di bawah penggeser</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Lebar dan tinggi resolusi tempat penggeser berada.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Pemilih resolusi</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Menampilkan resolusi pada posisi penggeser di bilah bawah.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Menerapkan resolusi yang dipilih.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Tentang Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Apa itu Quenvale. Klik gambar untuk menutupnya.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Pesan dari Quenvale; akan memudar setelah beberapa saat.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Menampilkan gambar kamera seperti yang dilihat ular. Space: nyalakan atau matikan kamera, V: tampilan, C: kamera depan atau belakang, R: resolusi, F1: tentang, S: simpan gambar, Ctrl+R: rekam video, P: kamera virtual, Enter: layar penuh, Esc: keluar.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Kamera tidak menyala: nyalakan kamera untuk menyimpan gambar.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Gambar disimpan ke %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Gambar gagal disimpan: folder %1 tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Gambar gagal disimpan: disk penuh.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Gambar gagal disimpan: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Tekan P untuk menawarkan gambar ke program lain sebagai kamera.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Kamera virtual berhenti: PipeWire tidak lagi berjalan</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Kamera virtual memerlukan PipeWire, tetapi PipeWire tidak berjalan</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Kamera virtual berhenti: PipeWire melepaskannya</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire menolak kamera virtual</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Kamera virtual dimatikan</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Kamera gerak Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Kamera virtual menyala: program lain kini dapat memilih “%1” sebagai kameranya</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Kamera mati</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Kamera tersambung kembali</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Kamera gerak Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>tidak ada gambar</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>enkoder tidak dapat dimulai</translation>
    </message>
</context>
</TS>
