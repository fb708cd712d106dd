<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>yhtään kameraa ei ole kytketty</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>valitse jokin näistä: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera tarvitsee arvon: kameran NIMI tai NUMERO (katso --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale näyttää kameran kuvan niin kuin käärme sen näkee: vain sen, mikä liikkuu.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Näytä tämä ohje ja lopeta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Näytä versio ja lopeta.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Luettele kunkin kameran nimi ja kuvausasetukset ja lopeta sitten.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Mikä kamera on etukamera: sen nimi tai numero --list-cameras-luettelossa.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Kuvaa sillä kameran tarkkuudella, joka on lähimpänä arvoa LxK, esim. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Käynnistä ihmisnäkymässä (tavallinen kuva).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Käynnistä koko näytön tilassa.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Kytke kamera päälle käynnistettäessä.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>tuntematon valitsin ”%1”; valitsimet ovat: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution tarvitsee arvon: LEVEYSxKORKEUS, esim. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Käyttö: %1 [valitsimet]</translation>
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
Näppäimet ikkunassa:
  Välilyönti   kamera päälle tai pois
  V            käärmenäkymä tai ihmisnäkymä
  C            etu- tai takakamera
  R            tarkkuuspaneeli
  S            tallenna näytetty kuva (Kuvat/Quenvale)
  Ctrl+R       aloita tai lopeta videon nauhoitus näytetystä kuvasta (Videot/Quenvale)
  P            virtuaalikamera päälle tai pois: näytetty kuva PipeWire-kamerana
  F1           tietoja
  Enter        koko näyttö päälle tai pois
  Esc          lopeta
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>odottamaton argumentti ”%1”; valitsimet ovat: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>virheellinen tarkkuus ”%1”; anna LEVEYSxKORKEUS, molemmat yli 0, esim. 640x480, 1280x720 tai 1920x1080 (kameran lähintä tarkkuutta käytetään)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Kameraa ei löytynyt.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>ei kuvausasetuksia</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>kameraa %1 ei ole; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>”%1” sopii useampaan kuin yhteen kameraan; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>”%1” ei sovi mihinkään kameraan; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <extracomment>A camera in a list of choices: %1 is its number, %2 its name, in your language&apos;s quotes.</extracomment>
        <translation>%1 ”%2”</translation>
    </message>
    <message>
        <source>NAME|INDEX</source>
        <extracomment>The value of --camera in --help, as &lt;NAME|INDEX&gt;: a camera&apos;s name or its number. One word each, in capitals where the language has them; the option&apos;s texts name them so.</extracomment>
        <translation>NIMI|NUMERO</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>LxK</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 kuvaa/s)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Tarjoa näytetty kuva muille ohjelmille PipeWire-kamerana heti käynnistyksestä alkaen, kuten P tekee ikkunassa.</translation>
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
        <translation>%1 (infrapuna)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Valitsimet:</translation>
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
        <translation>kaikki tämän sekunnin nimet ovat jo käytössä</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>ei kuvaa</translation>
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
        <translation>Kameraa ei löytynyt</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Kamera on toisen ohjelman käytössä</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvalella ei ole lupaa käyttää kameraa</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Kameran yhteys katkesi</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Kameraa ei voitu käynnistää</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Tämän kameran kuvamuotoa ei tueta</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Kamera lakkasi lähettämästä kuvaa</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Kamera ei ole käytettävissä</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Kamera: leveys = %1, korkeus = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Etu- tai takakamera</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Vaihtaa etu- ja takakameran välillä.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Etu-/takakamera (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Kamera päälle tai pois</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Kytkee kameran päälle tai pois.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Kamera päälle/pois (Välilyönti)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Avaa kuvaustarkkuuden valinnan.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Tarkkuus (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Käärme- tai ihmisnäkymä</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Vaihtaa vain liikkeen näyttävän käärmenäkymän ja ihmisnäkymän välillä.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Käärme-/ihmisnäkymä (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Kertoo, mistä Quenvalessa on kyse.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Tietoja (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Joidenkin eläinten, kuten monien käärmelajien, näkö on heikko, mutta niiden silmät havaitsevat silti parhaiten liikkeen. Käärmeiden tiedetään liukuvan liikkumattomien eläinten ohi.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Ohjelma jäljittelee käärmeen silmän näköä ja näyttää, miksi käärme ei näe sinua, kun lakkaat liikkumasta.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Paina Enter siirtyäksesi koko näytön tilaan.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Paina Ctrl+R nauhoittaaksesi videon näkemästäsi ja uudelleen lopettaaksesi.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Paina Esc lopettaaksesi ohjelman.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Tehnyt</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>Quenvale-tiimi</translation>
    </message>
    <message>
        <source>for</source>
        <translation>kaikille,</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>joita kiinnostaa, miten käärme näkee maailman.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Videota ei nauhoitettu: kansioon %1 ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Videota ei nauhoitettu: levy on täynnä.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Videota ei nauhoitettu: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Video tallennettu: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Nauhoitus keskeytyi: levy on täynnä. Siihen asti nauhoitettu video: %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Nauhoitus keskeytyi: %1. Siihen asti nauhoitettu video: %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Kamera on pois päältä: kytke se päälle nauhoittaaksesi.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Nauhoitetaan %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Kameran kuva. Käärmenäkymä näyttää vain sen, mikä liikkuu, ihmisnäkymä tavallisen kuvan. Napsauta näyttääksesi kuvakkeet tai sulkeaksesi paneelin. S tallentaa kuvan, Ctrl+R nauhoittaa videon.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Valitsee kuvaustarkkuuden, pienin vasemmalla. Nuolinäppäimet siirtävät liukusäädintä, OK ottaa valinnan käyttöön, napsautus kuvaan peruu.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Tarkkuus liukusäätimen kohdalla</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Sen tarkkuuden leveys ja korkeus, jonka kohdalla liukusäädin on.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Tarkkuuden valinta</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Näyttää tarkkuuden, jonka kohdalla alla oleva liukusäädin on.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Ottaa valitun tarkkuuden käyttöön.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Tietoja Quenvalesta</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Mistä Quenvalessa on kyse. Napsauta kuvaa sulkeaksesi.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Viesti Quenvalelta; se häipyy hetken kuluttua.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Näyttää kameran kuvan niin kuin käärme sen näkee. Välilyönti: kamera päälle tai pois, V: näkymä, C: etu- tai takakamera, R: tarkkuus, F1: tietoja, S: tallenna kuva, Ctrl+R: nauhoita video, P: virtuaalikamera, Enter: koko näyttö, Esc: lopeta.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Kamera on pois päältä: kytke se päälle tallentaaksesi kuvan.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Kuva tallennettu: %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Kuvaa ei tallennettu: kansioon %1 ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Kuvaa ei tallennettu: levy on täynnä.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Kuvaa ei tallennettu: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Paina P tarjotaksesi kuvan muille ohjelmille kamerana.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Virtuaalikamera pysähtyi: PipeWire ei ole enää käynnissä</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Virtuaalikamera tarvitsee PipeWiren, joka ei ole käynnissä</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Virtuaalikamera pysähtyi: PipeWire poisti sen</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire hylkäsi virtuaalikameran</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Virtuaalikamera pois päältä</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale-liikekamera</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Virtuaalikamera päällä: muut ohjelmat voivat nyt valita kameraksi ”%1”</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Kamera on pois päältä</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Kameran yhteys palasi</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale-liikekamera %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>ei kuvaa</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>kooderi ei käynnistynyt</translation>
    </message>
</context>
</TS>
