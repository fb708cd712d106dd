<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>CommandLine</name>
    <message>
        <source>no camera is connected</source>
        <extracomment>After &quot;no camera 3;&quot; in a command-line error.</extracomment>
        <translation>कोई कैमरा जुड़ा नहीं है</translation>
    </message>
    <message>
        <source>choose one of: </source>
        <extracomment>Followed by the cameras, as 0 &quot;USB Webcam&quot;, 1 &quot;Integrated Camera&quot;.</extracomment>
        <translation>इनमें से एक चुनें: </translation>
    </message>
    <message>
        <source>--camera needs a value: a camera&apos;s NAME or INDEX (see --list-cameras)</source>
        <extracomment>NAME and INDEX as in the option&apos;s description.</extracomment>
        <translation>--camera को एक मान चाहिए: कैमरे का नाम या संख्या (देखें --list-cameras)</translation>
    </message>
    <message>
        <source>Quenvale shows a camera&apos;s picture the way a snake sees it: only what moves.</source>
        <translation>Quenvale कैमरे की तस्वीर वैसे दिखाता है जैसे साँप उसे देखता है: केवल वही जो हिलता है।</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>यह सहायता दिखाएँ और बाहर निकलें।</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>संस्करण दिखाएँ और बाहर निकलें।</translation>
    </message>
    <message>
        <source>List each camera&apos;s name and capture settings, then exit.</source>
        <translation>हर कैमरे का नाम और कैप्चर सेटिंग्स सूचीबद्ध करें, फिर बाहर निकलें।</translation>
    </message>
    <message>
        <source>The camera that &quot;front&quot; selects, by name or by its number in --list-cameras.</source>
        <extracomment>&quot;front&quot; is the front camera, as against the back one; NAME and INDEX stand for the value.</extracomment>
        <translation>वह कैमरा जिसे “सामने” का कैमरा माना जाए: उसके नाम से या --list-cameras में उसकी संख्या से।</translation>
    </message>
    <message>
        <source>Capture at the camera&apos;s resolution nearest to WxH, e.g. 1280x720.</source>
        <extracomment>WxH stands for the value, width x height.</extracomment>
        <translation>कैमरे के उस रिज़ॉल्यूशन पर कैप्चर करें जो चौड़ाईxऊँचाई के सबसे पास हो, जैसे 1280x720।</translation>
    </message>
    <message>
        <source>Start in the human view (the plain picture).</source>
        <translation>मानव दृश्य (सामान्य तस्वीर) में शुरू करें।</translation>
    </message>
    <message>
        <source>Start in full screen mode.</source>
        <translation>पूर्ण स्क्रीन मोड में शुरू करें।</translation>
    </message>
    <message>
        <source>Turn the camera on at launch.</source>
        <translation>शुरू होते ही कैमरा चालू करें।</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the option given, %2 the list of options, which stays as it is.</extracomment>
        <translation>अज्ञात विकल्प “%1”; विकल्प ये हैं: %2</translation>
    </message>
    <message>
        <source>--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720</source>
        <extracomment>WIDTHxHEIGHT stands for the value, as 1280x720.</extracomment>
        <translation>--resolution को एक मान चाहिए: चौड़ाईxऊँचाई, जैसे 1280x720</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name; [options] as Qt&apos;s own help text names them.</extracomment>
        <translation>उपयोग: %1 [विकल्प]</translation>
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
विंडो में कुंजियाँ:
  Space    कैमरा चालू या बंद
  V        साँप दृश्य या मानव दृश्य
  C        सामने या पीछे का कैमरा
  R        रिज़ॉल्यूशन पैनल
  S        दिखाई जा रही तस्वीर सहेजें (चित्र/Quenvale)
  Ctrl+R   दिखाई जा रही तस्वीर का वीडियो रिकॉर्ड करना शुरू या बंद करें (वीडियो/Quenvale)
  P        वर्चुअल कैमरा चालू या बंद: दिखाई जा रही तस्वीर PipeWire कैमरे के रूप में
  F1       परिचय
  Enter    पूर्ण स्क्रीन चालू या बंद
  Esc      बाहर निकलें
</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the options are: %2</source>
        <extracomment>%1 is the argument given, %2 the list of options, which stays as it is.</extracomment>
        <translation>अनपेक्षित तर्क “%1”; विकल्प ये हैं: %2</translation>
    </message>
    <message>
        <source>bad resolution &quot;%1&quot;; give WIDTHxHEIGHT with both above 0, e.g. 640x480, 1280x720 or 1920x1080 (the camera&apos;s nearest is used)</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>अमान्य रिज़ॉल्यूशन “%1”; चौड़ाईxऊँचाई दें, दोनों 0 से अधिक, जैसे 640x480, 1280x720 या 1920x1080 (कैमरे का सबसे नज़दीकी रिज़ॉल्यूशन उपयोग होगा)</translation>
    </message>
    <message>
        <source>No camera found.
</source>
        <translation>कोई कैमरा नहीं मिला।
</translation>
    </message>
    <message>
        <source>no capture settings</source>
        <translation>कोई कैप्चर सेटिंग नहीं</translation>
    </message>
    <message>
        <source>no camera %1; %2</source>
        <extracomment>%1 is the number given, %2 the cameras there are.</extracomment>
        <translation>कैमरा %1 नहीं है; %2</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; fits more than one camera; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>“%1” एक से अधिक कैमरों से मेल खाता है; %2</translation>
    </message>
    <message>
        <source>no camera &quot;%1&quot;; %2</source>
        <extracomment>%1 is the name given, %2 the cameras there are.</extracomment>
        <translation>कैमरा “%1” नहीं है; %2</translation>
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
        <translation>नाम|संख्या</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --resolution in --help, as &lt;WxH&gt;: width x height, shortened as your language does; the option&apos;s text names it so.</extracomment>
        <translation>चौड़ाईxऊँचाई</translation>
    </message>
    <message>
        <source>%1 (%2 fps)</source>
        <extracomment>In --list-cameras: %1 is a size as 1280x720, %2 its frame rates, as 30, 15; fps as your language writes frames per second.</extracomment>
        <translation>%1 (%2 fps)</translation>
    </message>
    <message>
        <source>Offer the picture shown to other programs as a PipeWire camera from launch on, as P does in the window.</source>
        <extracomment>P is the key in the window and stays.</extracomment>
        <translation>शुरू से ही दिखाई जा रही तस्वीर को अन्य प्रोग्रामों को PipeWire कैमरे के रूप में दें, जैसे विंडो में P करता है।</translation>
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
        <translation>%1 (इन्फ्रारेड)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <extracomment>As Qt&apos;s own translation writes it where Qt has one (qt6-translations-l10n); the usage line&apos;s [options] names them so.</extracomment>
        <translation>विकल्प:</translation>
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
        <translation>इस सेकंड के सभी फ़ाइल नाम पहले से लिए जा चुके हैं</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>Why a picture was not saved, after &quot;Picture not saved:&quot;.</extracomment>
        <translation>कोई तस्वीर नहीं</translation>
    </message>
</context>
<context>
    <name>TQuenvaleMainForm</name>
    <message>
        <source>OK</source>
        <comment>Applies the chosen resolution; a button of about 80 pixels</comment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>No camera found</source>
        <extracomment>Said in the callout over the camera icon, which wraps its lines.</extracomment>
        <translation>कोई कैमरा नहीं मिला</translation>
    </message>
    <message>
        <source>The camera is in use by another program</source>
        <translation>कैमरा किसी अन्य प्रोग्राम द्वारा उपयोग में है</translation>
    </message>
    <message>
        <source>Quenvale is not allowed to use the camera</source>
        <translation>Quenvale को कैमरा उपयोग करने की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>The camera was disconnected</source>
        <translation>कैमरा डिस्कनेक्ट हो गया</translation>
    </message>
    <message>
        <source>The camera could not be started</source>
        <translation>कैमरा शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>This camera&apos;s picture format is not supported</source>
        <translation>इस कैमरे की तस्वीर का प्रारूप समर्थित नहीं है</translation>
    </message>
    <message>
        <source>The camera stopped sending pictures</source>
        <translation>कैमरे ने तस्वीरें भेजना बंद कर दिया</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide.</extracomment>
        <translation>कैमरा उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <extracomment>In the resolution panel&apos;s one-line label, about 270 pixels wide: %1 and %2 are pixels.</extracomment>
        <translation>कैमरा: चौड़ाई = %1, ऊँचाई = %2</translation>
    </message>
    <message>
        <source>Front or back camera</source>
        <translation>सामने या पीछे का कैमरा</translation>
    </message>
    <message>
        <source>Switches between the front and the back camera.</source>
        <translation>सामने और पीछे के कैमरे के बीच बदलता है।</translation>
    </message>
    <message>
        <source>Front/back camera (C)</source>
        <extracomment>Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes it.</extracomment>
        <translation>सामने/पीछे का कैमरा (C)</translation>
    </message>
    <message>
        <source>Camera on or off</source>
        <translation>कैमरा चालू या बंद</translation>
    </message>
    <message>
        <source>Turns the camera on or off.</source>
        <translation>कैमरा चालू या बंद करता है।</translation>
    </message>
    <message>
        <source>Camera on/off (Space)</source>
        <translation>कैमरा चालू/बंद (Space)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Opens the chooser of the capture resolution.</source>
        <translation>कैप्चर रिज़ॉल्यूशन चुनने वाला पैनल खोलता है।</translation>
    </message>
    <message>
        <source>Resolution (R)</source>
        <translation>रिज़ॉल्यूशन (R)</translation>
    </message>
    <message>
        <source>Snake or human view</source>
        <translation>साँप या मानव दृश्य</translation>
    </message>
    <message>
        <source>Switches between snake view, which shows only movement, and human view.</source>
        <translation>साँप दृश्य, जो केवल हलचल दिखाता है, और मानव दृश्य के बीच बदलता है।</translation>
    </message>
    <message>
        <source>Snake/human view (V)</source>
        <translation>साँप/मानव दृश्य (V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Tells what Quenvale is about.</source>
        <translation>बताता है कि Quenvale क्या है।</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>परिचय (F1)</translation>
    </message>
    <message>
        <source>Some animals, like for example many species of snakes, have poor eyesight, however their eyes are still best at detecting movement. Snakes have been known to glide past creatures that remain motionless.</source>
        <extracomment>The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the length of the English.</extracomment>
        <translation>कुछ जानवर, जैसे साँपों की कई प्रजातियाँ, ठीक से नहीं देख पाते, फिर भी उनकी आँखें हलचल को सबसे अच्छी तरह पकड़ती हैं। देखा गया है कि साँप स्थिर जीवों के पास से सरककर निकल जाते हैं।</translation>
    </message>
    <message>
        <source>The program simulates vision of the snake eye and demonstrates why the snake is unable to see you when you have stopped moving.</source>
        <translation>यह प्रोग्राम साँप की आँख की दृष्टि की नकल करता है और दिखाता है कि आपके रुकते ही साँप आपको क्यों नहीं देख पाता।</translation>
    </message>
    <message>
        <source>Press Enter for full screen mode.</source>
        <extracomment>Enter, Ctrl+R and Esc as the desktop writes these keys in your language.</extracomment>
        <translation>पूर्ण स्क्रीन मोड के लिए Enter दबाएँ।</translation>
    </message>
    <message>
        <source>Press Ctrl+R to record a video of what you see, and again to stop.</source>
        <translation>जो आप देख रहे हैं उसका वीडियो रिकॉर्ड करने के लिए Ctrl+R दबाएँ, रोकने के लिए फिर से दबाएँ।</translation>
    </message>
    <message>
        <source>Press Esc to exit program.</source>
        <translation>प्रोग्राम से बाहर निकलने के लिए Esc दबाएँ।</translation>
    </message>
    <message>
        <source>Made by</source>
        <extracomment>This line and the next three are one sentence, one short part a line: &quot;Made by / the Quenvale team, / for / everyone curious how a snake sees the world.&quot; Reorder the parts as your language needs.</extracomment>
        <translation>साँप दुनिया को कैसे देखता है,</translation>
    </message>
    <message>
        <source>the Quenvale team,</source>
        <translation>यह जानने को उत्सुक सभी लोगों के</translation>
    </message>
    <message>
        <source>for</source>
        <translation>लिए</translation>
    </message>
    <message>
        <source>everyone curious how a snake sees the world.</source>
        <translation>Quenvale टीम द्वारा बनाया गया।</translation>
    </message>
    <message>
        <source>Video not recorded: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>वीडियो रिकॉर्ड नहीं हुआ: फ़ोल्डर %1 में लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Video not recorded: the disk is full.</source>
        <translation>वीडियो रिकॉर्ड नहीं हुआ: डिस्क भर गई है।</translation>
    </message>
    <message>
        <source>Video not recorded: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>वीडियो रिकॉर्ड नहीं हुआ: %1</translation>
    </message>
    <message>
        <source>Video saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>वीडियो %1 में सहेजा गया</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full. The video up to then is in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>रिकॉर्डिंग रुक गई: डिस्क भर गई है। तब तक का वीडियो %1 में है</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The video up to then is in %2</source>
        <extracomment>%1 is the reason, as the system gives it; %2 the file&apos;s path.</extracomment>
        <translation>रिकॉर्डिंग रुक गई: %1। तब तक का वीडियो %2 में है</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to record.</source>
        <translation>कैमरा बंद है: रिकॉर्ड करने के लिए कैमरा चालू करें।</translation>
    </message>
    <message>
        <source>Recording %1:%2</source>
        <extracomment>A running count of the time recorded: %1 minutes, %2 seconds, as in &quot;Recording 1:05&quot;.</extracomment>
        <translation>रिकॉर्डिंग %1:%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages in one callout: %1 why the camera stopped, %2 where the video went.</extracomment>
        <translation>%1। %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>तस्वीर</translation>
    </message>
    <message>
        <source>The camera picture. Snake view shows only what moves, human view the plain picture. Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a video.</source>
        <translation>कैमरे की तस्वीर। साँप दृश्य केवल हिलने वाली चीज़ें दिखाता है, मानव दृश्य सामान्य तस्वीर। आइकन दिखाने या पैनल बंद करने के लिए क्लिक करें। S तस्वीर सहेजता है, Ctrl+R वीडियो रिकॉर्ड करता है।</translation>
    </message>
    <message>
        <source>Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies it, a click on the picture cancels.</source>
        <translation>कैप्चर रिज़ॉल्यूशन चुनता है, सबसे छोटा बाईं ओर। तीर कुंजियाँ इसे खिसकाती हैं, “ठीक है” इसे लागू करता है, तस्वीर पर क्लिक रद्द करता है।</translation>
    </message>
    <message>
        <source>Resolution under the thumb</source>
        <translation>स्लाइडर जिस पर है, वह रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>The width and height of the resolution the thumb is on.</source>
        <translation>स्लाइडर जिस रिज़ॉल्यूशन पर है उसकी चौड़ाई और ऊँचाई।</translation>
    </message>
    <message>
        <source>Resolution chooser</source>
        <translation>रिज़ॉल्यूशन चयनकर्ता</translation>
    </message>
    <message>
        <source>Shows the resolution under the thumb of the track bar below.</source>
        <translation>नीचे की पट्टी का स्लाइडर जिस रिज़ॉल्यूशन पर है, उसे दिखाता है।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Applies the chosen resolution.</source>
        <translation>चुना गया रिज़ॉल्यूशन लागू करता है।</translation>
    </message>
    <message>
        <source>About Quenvale</source>
        <translation>Quenvale का परिचय</translation>
    </message>
    <message>
        <source>What Quenvale is about. Click the picture to close it.</source>
        <translation>Quenvale के बारे में। बंद करने के लिए तस्वीर पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>A message from Quenvale; it fades after a while.</source>
        <translation>Quenvale का एक संदेश; यह कुछ देर बाद ओझल हो जाता है।</translation>
    </message>
    <message>
        <source>Shows the camera picture the way a snake sees it. Space: camera on or off, V: view, C: front or back camera, R: resolution, F1: about, S: save the picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit.</source>
        <extracomment>Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters V, C, R, S, P and F1 are the keys themselves and stay.</extracomment>
        <translation>कैमरे की तस्वीर वैसे दिखाता है जैसे साँप उसे देखता है। Space: कैमरा चालू या बंद, V: दृश्य, C: सामने या पीछे का कैमरा, R: रिज़ॉल्यूशन, F1: परिचय, S: तस्वीर सहेजें, Ctrl+R: वीडियो रिकॉर्ड करें, P: वर्चुअल कैमरा, Enter: पूर्ण स्क्रीन, Esc: बाहर निकलें।</translation>
    </message>
    <message>
        <source>No camera running: turn the camera on to save a picture.</source>
        <translation>कैमरा बंद है: तस्वीर सहेजने के लिए कैमरा चालू करें।</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>तस्वीर %1 में सहेजी गई</translation>
    </message>
    <message>
        <source>Picture not saved: the folder %1 cannot be written to.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>तस्वीर नहीं सहेजी गई: फ़ोल्डर %1 में लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Picture not saved: the disk is full.</source>
        <translation>तस्वीर नहीं सहेजी गई: डिस्क भर गई है।</translation>
    </message>
    <message>
        <source>Picture not saved: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>तस्वीर नहीं सहेजी गई: %1</translation>
    </message>
    <message>
        <source>Press P to offer the picture to other programs as a camera.</source>
        <extracomment>P is the key and stays; keep the line short, the panel has a fixed size.</extracomment>
        <translation>तस्वीर को अन्य प्रोग्रामों को कैमरे के रूप में देने के लिए P दबाएँ।</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire is no longer running</source>
        <extracomment>Said in the callout when PipeWire, the desktop&apos;s media service, went away.</extracomment>
        <translation>वर्चुअल कैमरा रुक गया: PipeWire अब नहीं चल रहा है</translation>
    </message>
    <message>
        <source>The virtual camera needs PipeWire, which is not running</source>
        <extracomment>Said in the callout after P; PipeWire is the desktop&apos;s media service.</extracomment>
        <translation>वर्चुअल कैमरे को PipeWire चाहिए, जो नहीं चल रहा है</translation>
    </message>
    <message>
        <source>The virtual camera stopped: PipeWire dropped it</source>
        <extracomment>Said in the callout when PipeWire ended the virtual camera while it ran.</extracomment>
        <translation>वर्चुअल कैमरा रुक गया: PipeWire ने उसे हटा दिया</translation>
    </message>
    <message>
        <source>PipeWire refused the virtual camera</source>
        <extracomment>Said in the callout after P, when PipeWire runs but would not take the camera.</extracomment>
        <translation>PipeWire ने वर्चुअल कैमरा अस्वीकार कर दिया</translation>
    </message>
    <message>
        <source>Virtual camera off</source>
        <extracomment>Said in the callout when P stops the virtual camera.</extracomment>
        <translation>वर्चुअल कैमरा बंद</translation>
    </message>
    <message>
        <source>Quenvale motion camera</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera menus.</extracomment>
        <translation>Quenvale मोशन कैमरा</translation>
    </message>
    <message>
        <source>Virtual camera on: other programs can now choose “%1” as their camera</source>
        <extracomment>%1 is the virtual camera&apos;s name as other programs list it, &quot;Quenvale motion camera&quot;.</extracomment>
        <translation>वर्चुअल कैमरा चालू: अन्य प्रोग्राम अब “%1” को अपने कैमरे के रूप में चुन सकते हैं</translation>
    </message>
    <message>
        <source>The camera is off</source>
        <extracomment>On the card that the virtual camera shows other programs while there is no picture.</extracomment>
        <translation>कैमरा बंद है</translation>
    </message>
    <message>
        <source>The camera is back</source>
        <extracomment>Said in the callout over the camera icon when the camera that was unplugged is plugged in again and starts by itself.</extracomment>
        <translation>कैमरा फिर से कनेक्ट हो गया</translation>
    </message>
    <message>
        <source>Quenvale motion camera %1</source>
        <extracomment>The virtual camera&apos;s name in other programs&apos; camera lists when another Quenvale window already offers one; %1 is a number from 2 up.</extracomment>
        <translation>Quenvale मोशन कैमरा %1</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>no picture</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>कोई तस्वीर नहीं</translation>
    </message>
    <message>
        <source>the encoder did not start</source>
        <extracomment>Why a video was not recorded, after &quot;Video not recorded:&quot;.</extracomment>
        <translation>एनकोडर शुरू नहीं हुआ</translation>
    </message>
</context>
</TS>
