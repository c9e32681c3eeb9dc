<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Checkin</name>
    <message>
        <source>Brenlowick - Checkin</source>
        <translation>Brenlowick - Rückgabe</translation>
    </message>
    <message>
        <source>Checkin date:</source>
        <translation>Rückgabedatum:</translation>
    </message>
    <message>
        <source>Choose another check-in date, up to a month back.</source>
        <translation>Ein anderes Rückgabedatum wählen, bis zu einem Monat zurück.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation>Exemplar-Barcode:</translation>
    </message>
    <message>
        <source>Scan each item to check it in on the check-in date shown above.</source>
        <translation>Jedes Exemplar scannen, um es zum oben gezeigten Rückgabedatum zurückzunehmen.</translation>
    </message>
    <message>
        <source>Each item checked in, with its check-in date.</source>
        <translation>Jedes zurückgenommene Exemplar mit seinem Rückgabedatum.</translation>
    </message>
    <message>
        <source>Items checked in</source>
        <translation>Zurückgenommene Exemplare</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Zurück zum Hauptmenü.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>CheckinDateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation>Brenlowick - Datumswahl</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>1 Day Ago</source>
        <translation>Vor 1 Tag</translation>
    </message>
    <message>
        <source>2 Days Ago</source>
        <translation>Vor 2 Tagen</translation>
    </message>
    <message>
        <source>3 Days Ago</source>
        <translation>Vor 3 Tagen</translation>
    </message>
    <message>
        <source>4 Days Ago</source>
        <translation>Vor 4 Tagen</translation>
    </message>
    <message>
        <source>5 Days Ago</source>
        <translation>Vor 5 Tagen</translation>
    </message>
    <message>
        <source>6 Days Ago</source>
        <translation>Vor 6 Tagen</translation>
    </message>
    <message>
        <source>1 Week Ago</source>
        <translation>Vor 1 Woche</translation>
    </message>
    <message>
        <source>2 Weeks Ago</source>
        <translation>Vor 2 Wochen</translation>
    </message>
    <message>
        <source>3 Weeks Ago</source>
        <translation>Vor 3 Wochen</translation>
    </message>
    <message>
        <source>1 Month Ago</source>
        <translation>Vor 1 Monat</translation>
    </message>
    <message>
        <source>Take the chosen check-in date.</source>
        <translation>Das gewählte Rückgabedatum übernehmen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Items scanned now are checked in as of %1.</source>
        <translation>Jetzt gescannte Exemplare werden mit Datum %1 zurückgenommen.</translation>
    </message>
</context>
<context>
    <name>CheckinReserve</name>
    <message>
        <source>Brenlowick - Check in Reserve</source>
        <translation>Brenlowick - Rückgabe Reserve</translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation>Exemplar-Barcode:</translation>
    </message>
    <message>
        <source>Scan each reserve item to check it in.</source>
        <translation>Jedes Reserve-Exemplar scannen, um es zurückzunehmen.</translation>
    </message>
    <message>
        <source>Each reserve item checked in.</source>
        <translation>Jedes zurückgenommene Reserve-Exemplar.</translation>
    </message>
    <message>
        <source>Reserve items checked in</source>
        <translation>Zurückgenommene Reserve-Exemplare</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Zurück zum Hauptmenü.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>Checkout</name>
    <message>
        <source>Brenlowick - Checkout</source>
        <translation>Brenlowick - Ausleihe</translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation>Eine Woche (</translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation>Zwei Wochen (</translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation>Drei Wochen (</translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation>Ein Monat (</translation>
    </message>
    <message>
        <source>Special (   /   /   )</source>
        <translation>Sonder (   /   /   )</translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation>Das besondere Rückgabedatum wählen.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation>Leserausweis scannen:</translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation>Den Ausweis des Lesers scannen oder seinen Barcode eingeben und Enter drücken.</translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation>Leser:</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Exemplar scannen:</translation>
    </message>
    <message>
        <source>Scan each item to check it out to this patron, due on the date chosen above.</source>
        <translation>Jedes Exemplar scannen, um es an diesen Leser auszuleihen, fällig zum oben gewählten Datum.</translation>
    </message>
    <message>
        <source>Each item checked out to this patron, with its due date.</source>
        <translation>Jedes an diesen Leser ausgeliehene Exemplar mit seinem Fälligkeitsdatum.</translation>
    </message>
    <message>
        <source>Items checked out</source>
        <translation>Ausgeliehene Exemplare</translation>
    </message>
    <message>
        <source>Finish this patron&apos;s receipt and make the screen ready for the next patron.</source>
        <translation>Die Quittung dieses Lesers abschließen und den Bildschirm für den nächsten Leser bereitmachen.</translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation>&amp;Nächster Leser</translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation>Diesen Leser abschließen und zurück zum Hauptmenü.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>CheckoutReserve</name>
    <message>
        <source>Brenlowick - Reserves</source>
        <translation>Brenlowick - Reserve</translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation>Leserausweis scannen:</translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation>Den Ausweis des Lesers scannen oder seinen Barcode eingeben und Enter drücken.</translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation>Leser:</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Exemplar scannen:</translation>
    </message>
    <message>
        <source>Scan each reserve item to check it out to this patron.</source>
        <translation>Jedes Reserve-Exemplar scannen, um es an diesen Leser auszuleihen.</translation>
    </message>
    <message>
        <source>Each reserve item checked out to this patron.</source>
        <translation>Jedes an diesen Leser ausgeliehene Reserve-Exemplar.</translation>
    </message>
    <message>
        <source>Reserve items checked out</source>
        <translation>Ausgeliehene Reserve-Exemplare</translation>
    </message>
    <message>
        <source>Make the screen ready for the next patron.</source>
        <translation>Den Bildschirm für den nächsten Leser bereitmachen.</translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation>&amp;Nächster Leser</translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation>Diesen Leser abschließen und zurück zum Hauptmenü.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Brenlowick</source>
        <translation>Brenlowick</translation>
    </message>
    <message>
        <source>Check &amp;Out</source>
        <translation>&amp;Ausleihe</translation>
    </message>
    <message>
        <source>Check &amp;In</source>
        <translation>&amp;Rückgabe</translation>
    </message>
    <message>
        <source>&amp;Renew</source>
        <translation>&amp;Verlängerung</translation>
    </message>
    <message>
        <source>Check Out Reser&amp;ves</source>
        <translation>Reserve aus&amp;leihen</translation>
    </message>
    <message>
        <source>Check I&amp;n Reserves</source>
        <translation>Reserve-Rück&amp;gabe</translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation>Leser a&amp;nlegen</translation>
    </message>
    <message>
        <source>Save the settings and end the program.</source>
        <translation>Die Einstellungen speichern und das Programm beenden.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Print Checkout Receipt</source>
        <translation>Beleg: Ausleihe</translation>
    </message>
    <message>
        <source>Print Checkin Receipt</source>
        <translation>Beleg: Rückgabe</translation>
    </message>
    <message>
        <source>Print Renewal Receipt</source>
        <translation>Beleg: Verlängerung</translation>
    </message>
    <message>
        <source>Current Date: </source>
        <translation>Heutiges Datum: </translation>
    </message>
</context>
<context>
    <name>CreateUser</name>
    <message>
        <source>Brenlowick - Add New Patron</source>
        <translation>Brenlowick - Neuer Leser</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>M.I.:</source>
        <translation>Init.:</translation>
    </message>
    <message>
        <source>Middle initial</source>
        <translation>Initiale des zweiten Vornamens</translation>
    </message>
    <message>
        <source>New Barcode:</source>
        <translation>Neuer Barcode:</translation>
    </message>
    <message>
        <source>Scan the new patron&apos;s card, or type its barcode.</source>
        <translation>Den Ausweis des neuen Lesers scannen oder seinen Barcode eingeben.</translation>
    </message>
    <message>
        <source>Patron&apos;s User Profile:</source>
        <translation>Benutzerprofil des Lesers:</translation>
    </message>
    <message>
        <source>Register the new patron in the log.</source>
        <translation>Den neuen Leser im Protokoll eintragen.</translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation>Leser a&amp;nlegen</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Zurück zum Hauptmenü.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Add or remove user profiles.</source>
        <translation>Benutzerprofile hinzufügen oder entfernen.</translation>
    </message>
    <message>
        <source>&amp;Edit Profile List</source>
        <translation>&amp;Profile bearbeiten</translation>
    </message>
</context>
<context>
    <name>DateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation>Brenlowick - Datumswahl</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>4 Days</source>
        <translation>4 Tage</translation>
    </message>
    <message>
        <source>5 Days</source>
        <translation>5 Tage</translation>
    </message>
    <message>
        <source>6 Days</source>
        <translation>6 Tage</translation>
    </message>
    <message>
        <source>5 Weeks</source>
        <translation>5 Wochen</translation>
    </message>
    <message>
        <source>6 Weeks</source>
        <translation>6 Wochen</translation>
    </message>
    <message>
        <source>7 Weeks</source>
        <translation>7 Wochen</translation>
    </message>
    <message>
        <source>2 Months</source>
        <translation>2 Monate</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>4 Months</source>
        <translation>4 Monate</translation>
    </message>
    <message>
        <source>5 Months</source>
        <translation>5 Monate</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Take the chosen span as the special due date.</source>
        <translation>Die gewählte Frist als besonderes Rückgabedatum übernehmen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The special due date becomes %1.</source>
        <translation>Das besondere Rückgabedatum wird der %1.</translation>
    </message>
</context>
<context>
    <name>DueDateOptions</name>
    <message>
        <source>Items scanned now are due on %1.</source>
        <translation>Jetzt gescannte Exemplare sind am %1 fällig.</translation>
    </message>
</context>
<context>
    <name>EditList</name>
    <message>
        <source>Brenlowick - List Editor</source>
        <translation>Brenlowick - Listeneditor</translation>
    </message>
    <message>
        <source>Type a code of capitals, digits, - and _, then Add.</source>
        <translation>Einen Code aus Großbuchstaben, Ziffern, - und _ eingeben, dann Hinzufügen.</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>The codes of the list in alphabetical order; select one to remove it.</source>
        <translation>Die Codes der Liste in alphabetischer Reihenfolge; einen wählen, um ihn zu entfernen.</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Finish editing the list.</source>
        <translation>Die Bearbeitung der Liste abschließen.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>LibChooser</name>
    <message>
        <source>Library Chooser</source>
        <translation>Bibliothekswahl</translation>
    </message>
    <message>
        <source>Select your library policy:</source>
        <translation>Ausleihregel wählen:</translation>
    </message>
    <message>
        <source>Confirm the library policy and open the main menu.</source>
        <translation>Die Ausleihregel bestätigen und das Hauptmenü öffnen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>End the program.</source>
        <translation>Das Programm beenden.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Add or remove library policies.</source>
        <translation>Ausleihregeln hinzufügen oder entfernen.</translation>
    </message>
    <message>
        <source>Edit &amp;Library List</source>
        <translation>&amp;Liste bearbeiten</translation>
    </message>
</context>
<context>
    <name>MessageTexts</name>
    <message>
        <source>Patron %1 is blocked.

Check out to this patron anyway?</source>
        <comment>blockedPatron</comment>
        <translation>Leser %1 ist gesperrt.

Trotzdem an diesen Leser ausleihen?</translation>
    </message>
    <message>
        <source>Patron %1 is blocked: %2

Check out to this patron anyway?</source>
        <comment>blockedPatronWithReason</comment>
        <translation>Leser %1 ist gesperrt: %2

Trotzdem an diesen Leser ausleihen?</translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron.

Add patron anyway?</source>
        <comment>blockedNewPatron</comment>
        <translation>Barcode %1 gehört einem gesperrten Leser.

Leser trotzdem anlegen?</translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron: %2

Add patron anyway?</source>
        <comment>blockedNewPatronWithReason</comment>
        <translation>Barcode %1 gehört einem gesperrten Leser: %2

Leser trotzdem anlegen?</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 could not be read: %2

Patrons are not checked against it until it can be read.</source>
        <comment>blockListUnreadable</comment>
        <translation>Die Liste der gesperrten Leser %1 konnte nicht gelesen werden: %2

Leser werden nicht mit ihr abgeglichen, bis sie gelesen werden kann.</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has lines that cannot be used. Lines skipped: %2.

The first is line %3 (%4):
%5

The rest of the list is in use.</source>
        <comment>blockListLinesSkipped</comment>
        <translation>Die Liste der gesperrten Leser %1 hat unbrauchbare Zeilen. Übersprungene Zeilen: %2.

Die erste ist Zeile %3 (%4):
%5

Der Rest der Liste wird verwendet.</translation>
    </message>
    <message>
        <source>no barcode</source>
        <comment>blockListEmptyBarcode</comment>
        <translation>kein Barcode</translation>
    </message>
    <message>
        <source>a control character in the barcode</source>
        <comment>blockListControlCharacter</comment>
        <translation>ein Steuerzeichen im Barcode</translation>
    </message>
    <message>
        <source>not a valid patron barcode</source>
        <comment>blockListInvalidBarcode</comment>
        <translation>kein gültiger Leser-Barcode</translation>
    </message>
    <message>
        <source>Brenlowick)</source>
        <comment>logInUseTitle</comment>
        <translation>Brenlowick)</translation>
    </message>
    <message>
        <source>Transaction could not be completed: Logfile is in use by someone else.

Please wait a few seconds then retry the transaction.</source>
        <comment>logInUse</comment>
        <translation>Die Buchung konnte nicht ausgeführt werden: Die Protokolldatei wird gerade von jemand anderem verwendet.

Bitte einige Sekunden warten und die Buchung wiederholen.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the record holds characters that cannot be written to the log file.

Nothing was written.</source>
        <comment>logRecordNotWritable</comment>
        <translation>Die Buchung konnte nicht ausgeführt werden: Der Datensatz enthält Zeichen, die nicht in die Protokolldatei geschrieben werden können.

Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be opened (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotOpened</comment>
        <translation>Die Buchung konnte nicht ausgeführt werden: Die Protokolldatei %1 konnte nicht geöffnet werden (%2).

Es wurde nichts geschrieben. Bitte das Protokolllaufwerk prüfen und die Buchung wiederholen.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log drive %1 is no longer reachable.

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logDriveGone</comment>
        <translation>Die Buchung konnte nicht ausgeführt werden: Das Protokolllaufwerk %1 ist nicht mehr erreichbar.

Es wurde nichts geschrieben. Bitte das Protokolllaufwerk prüfen und die Buchung wiederholen.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 is damaged (%2).

The record may not have been written whole. Please check the log file before the next transaction.</source>
        <comment>logDamaged</comment>
        <translation>Die Buchung konnte nicht ausgeführt werden: Die Protokolldatei %1 ist beschädigt (%2).

Der Datensatz wurde womöglich nicht vollständig geschrieben. Bitte die Protokolldatei vor der nächsten Buchung prüfen.</translation>
    </message>
    <message>
        <source>the drive %1 cannot be reached</source>
        <comment>logReasonNoDrive</comment>
        <translation>das Laufwerk %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>no line end in its last 64 KiB</source>
        <comment>logReasonNoLineEnd</comment>
        <translation>kein Zeilenende in den letzten 64 KiB</translation>
    </message>
    <message>
        <source>a failed write could not be taken back: %1</source>
        <comment>logReasonNotTakenBack</comment>
        <translation>ein fehlgeschlagener Schreibvorgang konnte nicht zurückgenommen werden: %1</translation>
    </message>
    <message>
        <source>Specified drive ( %1 ) could not be accessed.<byte value="xd"/><byte value="xd"/>Use C:\ instead? (No will end the program.)</source>
        <comment>logDriveQuestion</comment>
        <translation>Auf das angegebene Laufwerk ( %1 ) konnte nicht zugegriffen werden.<byte value="xd"/><byte value="xd"/>Stattdessen C:\ verwenden? (Nein beendet das Programm.)</translation>
    </message>
    <message>
        <source>There is an existing log file from %1.  Append to existing file?</source>
        <comment>logExistingQuestion</comment>
        <translation>Es gibt eine Protokolldatei vom %1.  An die vorhandene Datei anhängen?</translation>
    </message>
    <message>
        <source>The log file could not be archived: %1.

New records will be added to the existing log file.</source>
        <comment>logNotArchived</comment>
        <translation>Die Protokolldatei konnte nicht archiviert werden: %1.

Neue Datensätze werden an die vorhandene Protokolldatei angehängt.</translation>
    </message>
    <message>
        <source>every archive name for %1 is taken</source>
        <comment>logArchiveNamesTaken</comment>
        <translation>jeder Archivname für %1 ist vergeben</translation>
    </message>
    <message>
        <source>The receipt could not be printed: %1

Every transaction is still recorded in the log. Later receipts are printed as soon as the printer works again; this message is not repeated.</source>
        <comment>receiptNotPrinted</comment>
        <translation>Die Quittung konnte nicht gedruckt werden: %1

Jede Buchung ist weiterhin im Protokoll erfasst. Spätere Quittungen werden gedruckt, sobald der Drucker wieder funktioniert; diese Meldung wird nicht wiederholt.</translation>
    </message>
    <message>
        <source>Brenlowick is already running.</source>
        <comment>alreadyRunning</comment>
        <translation>Brenlowick läuft bereits.</translation>
    </message>
    <message>
        <source>Brenlowick cannot start: it could not check whether another copy is running, because its lock file %1 could not be opened (%2).</source>
        <comment>instanceNotChecked</comment>
        <translation>Brenlowick kann nicht starten: Es konnte nicht prüfen, ob bereits eine andere Kopie läuft, weil seine Sperrdatei %1 nicht geöffnet werden konnte (%2).</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.

The file will be left untouched: this run neither reads nor writes it.

Start on default settings?</source>
        <comment>settingsUnreadable</comment>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2.

Die Datei bleibt unberührt: Dieser Lauf liest und schreibt sie nicht.

Mit Standardeinstellungen starten?</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <comment>settingsFileIsFolder</comment>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large for a settings file</source>
        <comment>settingsFileTooLarge</comment>
        <translation>sie ist größer als 1 MiB, zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>it holds a NUL byte, so it is not a settings text</source>
        <comment>settingsFileHasNul</comment>
        <translation>sie enthält ein NUL-Byte und ist daher kein Einstellungstext</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; settings files are Windows-1252 or UTF-8 text</source>
        <comment>settingsFileUtf16</comment>
        <translation>sie ist als UTF-16-Text gespeichert; Einstellungsdateien sind Windows-1252- oder UTF-8-Text</translation>
    </message>
    <message>
        <source>it is marked as UTF-8 text but is not UTF-8</source>
        <comment>settingsFileBadUtf8</comment>
        <translation>sie ist als UTF-8-Text gekennzeichnet, ist aber kein UTF-8</translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file keeps the settings it held before.</source>
        <comment>settingsNotSaved</comment>
        <translation>Die Einstellungen konnten nicht in der Einstellungsdatei %1 gespeichert werden: %2.

Die Datei behält die Einstellungen, die sie vorher hatte.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be written in Windows-1252</source>
        <comment>settingsCharacterNotWritable</comment>
        <translation>das Zeichen &quot;%1&quot; kann nicht in Windows-1252 geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be added: the list would be longer than the %2 characters that the settings file keeps.

Remove a code that is no longer used first.</source>
        <comment>listTooLong</comment>
        <translation>%1 kann nicht hinzugefügt werden: Die Liste wäre länger als die %2 Zeichen, die die Einstellungsdatei aufnimmt.

Zuerst einen nicht mehr verwendeten Code entfernen.</translation>
    </message>
    <message>
        <source>The settings file holds more codes in this list than the %1 characters a list keeps. These codes were not shown, and this change drops them from the settings file: %2

Change the list anyway?</source>
        <comment>listDropsCodes</comment>
        <translation>Die Einstellungsdatei enthält in dieser Liste mehr Codes als die %1 Zeichen, die eine Liste aufnimmt. Diese Codes wurden nicht angezeigt, und diese Änderung entfernt sie aus der Einstellungsdatei: %2

Die Liste trotzdem ändern?</translation>
    </message>
    <message>
        <source>The receipt header has %1 characters; the settings file keeps at most %2, so it would not come back whole at the next start.

Shorten the header.</source>
        <comment>headerTooLong</comment>
        <translation>Der Quittungskopf hat %1 Zeichen; die Einstellungsdatei nimmt höchstens %2 auf, sodass er beim nächsten Start nicht vollständig zurückkäme.

Den Kopf kürzen.</translation>
    </message>
    <message>
        <source>The receipt header begins or ends with a blank, or is enclosed in quotes, which the settings file does not keep.

Remove them from the header.</source>
        <comment>headerLosesEdges</comment>
        <translation>Der Quittungskopf beginnt oder endet mit einem Leerzeichen oder steht in Anführungszeichen, was die Einstellungsdatei nicht behält.

Diese aus dem Kopf entfernen.</translation>
    </message>
    <message>
        <source>The date and time of this station are %1.

The newest record in the log was written at %2 by station %3.

Please check the date and time of this station before any transaction.</source>
        <comment>clockBehindLog</comment>
        <translation>Datum und Uhrzeit dieser Station sind %1.

Der neueste Datensatz im Protokoll wurde am %2 von Station %3 geschrieben.

Bitte vor jeder Buchung Datum und Uhrzeit dieser Station prüfen.</translation>
    </message>
    <message>
        <source>Brenlowick</source>
        <comment>messageTitle</comment>
        <translation>Brenlowick</translation>
    </message>
    <message>
        <source>Station Library is: %1</source>
        <comment>stationLibraryQuestion</comment>
        <translation>Ausleihregel der Station: %1</translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program?</source>
        <comment>exitQuestion</comment>
        <translation>Möchten Sie das Programm Brenlowick beenden?</translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program without saving any changed settings?</source>
        <comment>exitWithoutSavingQuestion</comment>
        <translation>Möchten Sie das Programm Brenlowick beenden, ohne geänderte Einstellungen zu speichern?</translation>
    </message>
    <message>
        <source>The list must contain at least one policy.</source>
        <comment>listNeedsEntry</comment>
        <translation>Die Liste muss mindestens eine Regel enthalten.</translation>
    </message>
    <message>
        <source>%1 is not a valid barcode.</source>
        <comment>invalidBarcode</comment>
        <translation>%1 ist kein gültiger Barcode.</translation>
    </message>
    <message>
        <source>You have already checked that item out to this patron.  Check it out to this patron again?</source>
        <comment>checkOutAgainQuestion</comment>
        <translation>Sie haben dieses Exemplar bereits an diesen Leser ausgeliehen.  Noch einmal an diesen Leser ausleihen?</translation>
    </message>
    <message>
        <source>You have already checked in that item during this session.  Check it in again?</source>
        <comment>checkInAgainQuestion</comment>
        <translation>Sie haben dieses Exemplar in dieser Sitzung bereits zurückgenommen.  Noch einmal zurücknehmen?</translation>
    </message>
    <message>
        <source>You have already renewed that item during this session.  Renew it again?</source>
        <comment>renewAgainQuestion</comment>
        <translation>Sie haben dieses Exemplar in dieser Sitzung bereits verlängert.  Noch einmal verlängern?</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsCharacter</comment>
        <translation>%1 enthält &quot;%2&quot;, das nicht ins Protokoll geschrieben werden kann. Bitte korrigieren.</translation>
    </message>
    <message>
        <source>%1 holds a control character, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsControl</comment>
        <translation>%1 enthält ein Steuerzeichen, das nicht ins Protokoll geschrieben werden kann. Bitte korrigieren.</translation>
    </message>
    <message>
        <source>The last name</source>
        <comment>patronLastNameEntry</comment>
        <translation>Der Nachname</translation>
    </message>
    <message>
        <source>The first name</source>
        <comment>patronFirstNameEntry</comment>
        <translation>Der Vorname</translation>
    </message>
    <message>
        <source>The middle initial</source>
        <comment>patronMiddleInitialEntry</comment>
        <translation>Die Initiale</translation>
    </message>
    <message>
        <source>The barcode</source>
        <comment>patronBarcodeEntry</comment>
        <translation>Der Barcode</translation>
    </message>
    <message>
        <source>You have entered a barcode as a name.  Add patron anyway?</source>
        <comment>nameLooksLikeBarcode</comment>
        <translation>Sie haben einen Barcode als Namen eingegeben.  Leser trotzdem anlegen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.</source>
        <comment>invalidUserBarcode</comment>
        <translation>&quot;%1&quot; ist kein gültiger Leser-Barcode.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.

Last Name &amp; First Name are required fields.</source>
        <comment>invalidUserBarcodeNamesRequired</comment>
        <translation>&quot;%1&quot; ist kein gültiger Leser-Barcode.

Nachname und Vorname sind Pflichtfelder.</translation>
    </message>
    <message>
        <source>Last Name &amp; First Name are required fields</source>
        <comment>namesRequired</comment>
        <translation>Nachname und Vorname sind Pflichtfelder</translation>
    </message>
    <message>
        <source>Patron Added.</source>
        <comment>patronAdded</comment>
        <translation>Leser angelegt.</translation>
    </message>
    <message>
        <source>there is no default printer</source>
        <comment>printerNone</comment>
        <translation>es gibt keinen Standarddrucker</translation>
    </message>
    <message>
        <source>the printer %1 could not be opened</source>
        <comment>printerNotOpened</comment>
        <translation>der Drucker %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the print job could not be finished</source>
        <comment>printJobNotFinished</comment>
        <translation>der Druckauftrag konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <comment>printReasonUnknown</comment>
        <translation>unbekannter Grund</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>fileNotRegular</comment>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file was replaced while it was being opened</source>
        <comment>fileReplacedWhileOpening</comment>
        <translation>die Datei wurde beim Öffnen ersetzt</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <comment>fileEndedEarly</comment>
        <translation>die Datei endete zu früh</translation>
    </message>
    <message>
        <source>only part of the line could be written</source>
        <comment>lineWrittenInPart</comment>
        <translation>nur ein Teil der Zeile konnte geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <comment>lockFileNotOrdinary</comment>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>File too large</source>
        <comment>blockListTooLarge</comment>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has no line that can be used. Lines skipped: %2.

The first is line %3 (%4):
%5

No patron is checked against it.</source>
        <comment>blockListNoLineUsable</comment>
        <translation>Die Liste der gesperrten Leser %1 hat keine brauchbare Zeile. Übersprungene Zeilen: %2.

Die erste ist Zeile %3 (%4):
%5

Kein Leser wird mit ihr abgeglichen.</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 holds no patron.

No patron is checked against it.</source>
        <comment>blockListEmpty</comment>
        <translation>Die Liste der gesperrten Leser %1 enthält keinen Leser.

Kein Leser wird mit ihr abgeglichen.</translation>
    </message>
    <message>
        <source>The list of blocked patrons on the log drive %1 cannot be reached. Patrons are checked against this station&apos;s copy of it, %2, made %3.

A patron blocked since then is not on it.</source>
        <comment>blockListCopyInUse</comment>
        <translation>Die Liste der gesperrten Leser auf dem Protokolllaufwerk %1 ist nicht erreichbar. Leser werden mit der Kopie dieser Station abgeglichen: %2, erstellt am %3.

Ein seitdem gesperrter Leser steht nicht darauf.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be written (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotWritten</comment>
        <translation>Die Buchung konnte nicht ausgeführt werden: Die Protokolldatei %1 konnte nicht geschrieben werden (%2).

Es wurde nichts geschrieben. Bitte das Protokolllaufwerk prüfen und die Buchung wiederholen.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 ends in an unfinished line (%2).

Nothing was written. The unfinished line needs the system librarian: please call the librarian before the next transaction.</source>
        <comment>logUnfinishedLine</comment>
        <translation>Die Buchung konnte nicht ausgeführt werden: Die Protokolldatei %1 endet mit einer unvollständigen Zeile (%2).

Es wurde nichts geschrieben. Um die unvollständige Zeile muss sich der Systembibliothekar kümmern: Bitte ihn vor der nächsten Buchung rufen.</translation>
    </message>
    <message>
        <source>it could not be moved to %1: %2</source>
        <comment>logReasonTornNotSetAside</comment>
        <translation>sie konnte nicht nach %1 verschoben werden: %2</translation>
    </message>
    <message>
        <source>it was copied to %1 but could not be cut off: %2</source>
        <comment>logReasonTornNotCut</comment>
        <translation>sie wurde nach %1 kopiert, konnte aber nicht abgeschnitten werden: %2</translation>
    </message>
    <message>
        <source>This station&apos;s own log %1 on drive C: holds records, the last written %2. This run writes to the log drive as set.

Tell the system librarian, so that the records on drive C: are collected at the end of the outage.</source>
        <comment>logStationLogHoldsRecords</comment>
        <translation>Das eigene Protokoll dieser Station, %1 auf Laufwerk C:, enthält Datensätze; der letzte wurde am %2 geschrieben. Dieser Lauf schreibt auf das eingestellte Protokolllaufwerk.

Bitte den Systembibliothekar verständigen, damit die Datensätze auf Laufwerk C: am Ende des Ausfalls eingesammelt werden.</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <comment>settingsFileNotRegular</comment>
        <translation>sie ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>it is a link that points to a file that does not exist (%1)</source>
        <comment>settingsFileDanglingLink</comment>
        <translation>sie ist ein Link auf eine Datei, die nicht existiert (%1)</translation>
    </message>
    <message>
        <source>it holds no [Default] section, so no settings</source>
        <comment>settingsFileNoSettings</comment>
        <translation>sie enthält keinen Abschnitt [Default] und daher keine Einstellungen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be created: %2.

The settings of this run will not be there at the next start.</source>
        <comment>settingsNotCreated</comment>
        <translation>Die Einstellungsdatei %1 konnte nicht angelegt werden: %2.

Die Einstellungen dieses Laufs sind beim nächsten Start nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file may be damaged. Please check %1 before the program is started again.</source>
        <comment>settingsMayBeDamaged</comment>
        <translation>Die Einstellungen konnten nicht in der Einstellungsdatei %1 gespeichert werden: %2.

Die Datei ist womöglich beschädigt. Bitte %1 prüfen, bevor das Programm wieder gestartet wird.</translation>
    </message>
    <message>
        <source>Waiting for the log drive %1 ...

%2 seconds so far.</source>
        <comment>logDriveWaiting</comment>
        <translation>Warten auf das Protokolllaufwerk %1 ...

Bisher %2 Sekunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code: a code keeps only the letters A to Z, digits, &quot;-&quot; and &quot;_&quot;, and this one has none of them.

Remove it from the list.</source>
        <comment>listEntryNotACode</comment>
        <translation>&quot;%1&quot; ist kein Code: Ein Code behält nur die Buchstaben A bis Z, Ziffern, &quot;-&quot; und &quot;_&quot;, und dieser enthält keines davon.

Den Eintrag aus der Liste entfernen.</translation>
    </message>
</context>
<context>
    <name>Renew</name>
    <message>
        <source>Brenlowick - Renew</source>
        <translation>Brenlowick - Verlängerung</translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation>Eine Woche (</translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation>Zwei Wochen (</translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation>Drei Wochen (</translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation>Ein Monat (</translation>
    </message>
    <message>
        <source>Special (   /   /    )</source>
        <translation>Sonder (   /   /    )</translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation>Das besondere Rückgabedatum wählen.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Exemplar scannen:</translation>
    </message>
    <message>
        <source>Scan each item to renew it, due on the date chosen above.</source>
        <translation>Jedes Exemplar scannen, um es zu verlängern, fällig zum oben gewählten Datum.</translation>
    </message>
    <message>
        <source>Each item renewed, with its new due date.</source>
        <translation>Jedes verlängerte Exemplar mit seinem neuen Fälligkeitsdatum.</translation>
    </message>
    <message>
        <source>Items renewed</source>
        <translation>Verlängerte Exemplare</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Zurück zum Hauptmenü.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>SettingEdit</name>
    <message>
        <source>Brenlowick - Edit Settings</source>
        <translation>Brenlowick - Einstellungen</translation>
    </message>
    <message>
        <source>Station Number:</source>
        <translation>Stationsnummer:</translation>
    </message>
    <message>
        <source>Station User:</source>
        <translation>Stationsbenutzer:</translation>
    </message>
    <message>
        <source>List Editing:</source>
        <translation>Listen bearbeiten:</translation>
    </message>
    <message>
        <source>Enable Library &amp;&amp; User Profile list editing</source>
        <translation>Listen bearbeiten erlauben</translation>
    </message>
    <message>
        <source>Library Policies:</source>
        <translation>Ausleihregeln:</translation>
    </message>
    <message>
        <source>Edit &amp;Libraries</source>
        <translation>&amp;Bibliotheken bearbeiten</translation>
    </message>
    <message>
        <source>User Profiles:</source>
        <translation>Benutzerprofile:</translation>
    </message>
    <message>
        <source>Edit &amp;User Profiles</source>
        <translation>&amp;Profile bearbeiten</translation>
    </message>
    <message>
        <source>Check Digits:</source>
        <translation>Prüfziffern:</translation>
    </message>
    <message>
        <source>Verify initial  &amp;&amp; final check digits</source>
        <translation>Erste und letzte Prüfziffer prüfen</translation>
    </message>
    <message>
        <source>Patron Code:</source>
        <translation>Lesercode:</translation>
    </message>
    <message>
        <source>Item Code:</source>
        <translation>Exemplarcode:</translation>
    </message>
    <message>
        <source>Receipt Header:</source>
        <translation>Quittungskopf:</translation>
    </message>
    <message>
        <source>( ¶ indicates that the previous line is the last line. )</source>
        <translation>( ¶ bedeutet, dass die vorige Zeile die letzte ist. )</translation>
    </message>
    <message>
        <source>One header line per line of text; the line holding ¶ ends the header.</source>
        <translation>Eine Kopfzeile pro Textzeile; die Zeile mit ¶ beendet den Kopf.</translation>
    </message>
    <message>
        <source>Lines to feed after receipt:</source>
        <translation>Vorschubzeilen:</translation>
    </message>
    <message>
        <source>Receipt Printing:</source>
        <translation>Quittungsdruck:</translation>
    </message>
    <message>
        <source>Print receipts as data is entered</source>
        <translation>Quittung bei Eingabe drucken</translation>
    </message>
    <message>
        <source>Log is on Drive:</source>
        <translation>Protokoll auf Laufwerk:</translation>
    </message>
    <message>
        <source>Edit Properties:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Display this window on next startup</source>
        <translation>Beim nächsten Start zeigen</translation>
    </message>
    <message>
        <source>Put back the settings this window was opened with.</source>
        <translation>Die Einstellungen zurücksetzen, mit denen dieses Fenster geöffnet wurde.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Take these settings and go on to the library chooser.</source>
        <translation>Diese Einstellungen übernehmen und zur Bibliothekswahl weitergehen.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
</TS>
