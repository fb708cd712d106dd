<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>δεν είναι συνδεδεμένη καμία κάμερα</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>επιλέξτε μία από: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>το --camera χρειάζεται μια τιμή: ΟΝΟΜΑ ή ΑΡΙΘΜΟΣ κάμερας (δείτε το --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Το Quenvale δείχνει την εικόνα μιας κάμερας όπως τη βλέπει ένα φίδι: μόνο ό,τι κινείται.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Εμφάνιση αυτής της βοήθειας και έξοδος.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Εμφάνιση της έκδοσης και έξοδος.</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>Εμφάνιση του ονόματος και των ρυθμίσεων λήψης κάθε κάμερας και έξοδος.</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>Η κάμερα που θεωρείται μπροστινή, με το όνομά της ή με τον αριθμό της στο --list-cameras.</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>Λήψη στην ανάλυση της κάμερας που είναι πλησιέστερη στο ΠxΥ, π.χ. 1280x720.</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>Έναρξη στην ανθρώπινη προβολή (την απλή εικόνα).</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>Έναρξη σε λειτουργία πλήρους οθόνης.</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>Ενεργοποίηση της κάμερας κατά την εκκίνηση.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>άγνωστη επιλογή «%1»· οι επιλογές είναι: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>το --resolution χρειάζεται μια τιμή: ΠΛΑΤΟΣxΥΨΟΣ, π.χ. 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>Χρήση: %1 [επιλογές]</translation>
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
Πλήκτρα στο παράθυρο:
  Space    ενεργοποίηση ή απενεργοποίηση της κάμερας
  V        προβολή φιδιού ή ανθρώπινη προβολή
  C        μπροστινή ή πίσω κάμερα
  R        πίνακας ανάλυσης
  S        αποθήκευση της εικόνας που εμφανίζεται (Εικόνες/Quenvale)
  Ctrl+R   έναρξη ή διακοπή εγγραφής βίντεο της εικόνας που εμφανίζεται (Βίντεο/Quenvale)
  P        ενεργοποίηση ή απενεργοποίηση της εικονικής κάμερας: η εικόνα που εμφανίζεται ως κάμερα PipeWire
  F1       περί
  Enter    εναλλαγή πλήρους οθόνης
  Esc      έξοδος
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>μη αναμενόμενο όρισμα «%1»· οι επιλογές είναι: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>μη έγκυρη ανάλυση «%1»· δώστε ΠΛΑΤΟΣxΥΨΟΣ, και τα δύο πάνω από 0, π.χ. 640x480, 1280x720 ή 1920x1080 (χρησιμοποιείται η πλησιέστερη ανάλυση της κάμερας)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>Δεν βρέθηκε κάμερα.
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>καμία ρύθμιση λήψης</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>δεν υπάρχει κάμερα %1· %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>το «%1» ταιριάζει σε περισσότερες από μία κάμερες· %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>δεν υπάρχει κάμερα «%1»· %2</translation>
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
        <translation>ΟΝΟΜΑ|ΑΡΙΘΜΟΣ</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>ΠxΥ</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 καρέ/δευτ.)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>Διάθεση της εικόνας που εμφανίζεται σε άλλα προγράμματα ως κάμερα PipeWire από την εκκίνηση, όπως κάνει το P στο παράθυρο.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>frame rates</comment>
        <extracomment>Joins frame rates in --list-cameras, as 30, 29.97, 15: %1 the rates so far, %2 the next. Where your language writes 29,97, a separator that is not a comma, as 30; 29,97; 15.</extracomment>
        <translation>%1· %2</translation>
    </message>
    <message>
        <source>%1 (infrared)</source>
        <extracomment>In --list-cameras, after a camera&apos;s name: the camera sees infrared light only (the grey one that laptops use for face login), so it is never chosen by itself.</extracomment>
        <translation>%1 (υπέρυθρη)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>Επιλογές:</translation>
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
        <translation>έχουν ήδη χρησιμοποιηθεί όλα τα ονόματα αρχείων για αυτό το δευτερόλεπτο</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>καμία εικόνα</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>Δεν βρέθηκε κάμερα</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>Η κάμερα χρησιμοποιείται από άλλο πρόγραμμα</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Το Quenvale δεν έχει άδεια να χρησιμοποιήσει την κάμερα</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>Η κάμερα αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση της κάμερας</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>Η μορφή εικόνας αυτής της κάμερας δεν υποστηρίζεται</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>Η κάμερα σταμάτησε να στέλνει εικόνες</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>Η κάμερα δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>Κάμερα: πλάτος = %1, ύψος = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>Μπροστινή ή πίσω κάμερα</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>Εναλλάσσει μεταξύ μπροστινής και πίσω κάμερας.</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>Μπροστινή/πίσω κάμερα (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>Ενεργοποίηση ή απενεργοποίηση κάμερας</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>Ενεργοποιεί ή απενεργοποιεί την κάμερα.</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>Ενεργοποίηση/απενεργοποίηση κάμερας (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>Ανοίγει την επιλογή της ανάλυσης λήψης.</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>Ανάλυση (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>Προβολή φιδιού ή ανθρώπινη</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>Εναλλάσσει μεταξύ της προβολής φιδιού, που δείχνει μόνο την κίνηση, και της ανθρώπινης προβολής.</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>Προβολή φιδιού/ανθρώπινη (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Περί</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>Εξηγεί τι είναι το Quenvale.</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Περί (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>Μερικά ζώα, όπως πολλά είδη φιδιών, βλέπουν άσχημα, όμως τα μάτια τους εντοπίζουν ακόμα καλύτερα απ&apos; όλα την κίνηση. Είναι γνωστό ότι τα φίδια περνούν γλιστρώντας δίπλα από πλάσματα που μένουν ακίνητα.</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>Το πρόγραμμα προσομοιώνει την όραση του ματιού του φιδιού και δείχνει γιατί το φίδι δεν σας βλέπει όταν σταματήσετε να κινείστε.</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>Πατήστε Enter για πλήρη οθόνη.</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>Πατήστε Ctrl+R για εγγραφή βίντεο όσων βλέπετε και ξανά για διακοπή.</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>Πατήστε Esc για έξοδο από το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>Δημιουργήθηκε από</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>την ομάδα του Quenvale,</translation>
    </message>
    <message>
        <source>for</source>
        <translation>για</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>όσους αναρωτιούνται πώς βλέπει ένα φίδι τον κόσμο.</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Το βίντεο δεν καταγράφηκε: δεν είναι δυνατή η εγγραφή στον φάκελο %1.</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>Το βίντεο δεν καταγράφηκε: ο δίσκος είναι γεμάτος.</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Το βίντεο δεν καταγράφηκε: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Το βίντεο αποθηκεύτηκε στο %1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Η εγγραφή σταμάτησε: ο δίσκος είναι γεμάτος. Το βίντεο ως εκείνη τη στιγμή βρίσκεται στο %1</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>Η εγγραφή σταμάτησε: %1. Το βίντεο ως εκείνη τη στιγμή βρίσκεται στο %2</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>Η κάμερα είναι απενεργοποιημένη: ενεργοποιήστε την για εγγραφή.</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>Εγγραφή %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>Η εικόνα της κάμερας. Η προβολή φιδιού δείχνει μόνο ό,τι κινείται, η ανθρώπινη την απλή εικόνα. Ένα κλικ εμφανίζει τα εικονίδια ή κλείνει έναν πίνακα. Το S αποθηκεύει την εικόνα, το Ctrl+R καταγράφει βίντεο.</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>Επιλέγει την ανάλυση λήψης, η μικρότερη αριστερά. Τα πλήκτρα βέλους μετακινούν τον δρομέα, το Εντάξει την εφαρμόζει, ένα κλικ στην εικόνα ακυρώνει.</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>Ανάλυση κάτω από τον δρομέα</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>Το πλάτος και το ύψος της ανάλυσης όπου βρίσκεται ο δρομέας.</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>Επιλογή ανάλυσης</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>Δείχνει την ανάλυση όπου βρίσκεται ο δρομέας της μπάρας από κάτω.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>Εφαρμόζει την επιλεγμένη ανάλυση.</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Περί Quenvale</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Τι είναι το Quenvale. Ένα κλικ στην εικόνα κλείνει το κείμενο.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Ένα μήνυμα από το Quenvale· σβήνει μετά από λίγο.</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>Δείχνει την εικόνα της κάμερας όπως τη βλέπει ένα φίδι. Space: ενεργοποίηση ή απενεργοποίηση κάμερας, V: προβολή, C: μπροστινή ή πίσω κάμερα, R: ανάλυση, F1: περί, S: αποθήκευση εικόνας, Ctrl+R: εγγραφή βίντεο, P: εικονική κάμερα, Enter: πλήρης οθόνη, Esc: έξοδος.</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>Η κάμερα είναι απενεργοποιημένη: ενεργοποιήστε την για να αποθηκεύσετε μια εικόνα.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Η εικόνα αποθηκεύτηκε στο %1</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Η εικόνα δεν αποθηκεύτηκε: δεν είναι δυνατή η εγγραφή στον φάκελο %1.</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>Η εικόνα δεν αποθηκεύτηκε: ο δίσκος είναι γεμάτος.</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>Η εικόνα δεν αποθηκεύτηκε: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>Πατήστε P για να διαθέσετε την εικόνα σε άλλα προγράμματα ως κάμερα.</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>Η εικονική κάμερα σταμάτησε: το PipeWire δεν εκτελείται πια</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>Η εικονική κάμερα χρειάζεται το PipeWire, που δεν εκτελείται</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>Η εικονική κάμερα σταμάτησε: το PipeWire την αφαίρεσε</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>Το PipeWire απέρριψε την εικονική κάμερα</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>Εικονική κάμερα ανενεργή</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Κάμερα κίνησης Quenvale</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>Εικονική κάμερα ενεργή: άλλα προγράμματα μπορούν τώρα να επιλέξουν την «%1» ως κάμερά τους</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>Η κάμερα είναι απενεργοποιημένη</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>Η κάμερα επανασυνδέθηκε</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Κάμερα κίνησης Quenvale %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>καμία εικόνα</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>ο κωδικοποιητής δεν ξεκίνησε</translation>
    </message>
</context>
</TS>
