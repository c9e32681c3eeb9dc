<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Checkin</name>
    <message>
        <source>Brenlowick - Checkin</source>
        <translation>Brenlowick - Innemen</translation>
    </message>
    <message>
        <source>Checkin date:</source>
        <translation>Innamedatum:</translation>
    </message>
    <message>
        <source>Choose another check-in date, up to a month back.</source>
        <translation>Een andere innamedatum kiezen, tot een maand terug.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation>Barcode exemplaar:</translation>
    </message>
    <message>
        <source>Scan each item to check it in on the check-in date shown above.</source>
        <translation>Elk exemplaar scannen om het in te nemen op de innamedatum hierboven.</translation>
    </message>
    <message>
        <source>Each item checked in, with its check-in date.</source>
        <translation>Elk ingenomen exemplaar, met zijn innamedatum.</translation>
    </message>
    <message>
        <source>Items checked in</source>
        <translation>Ingenomen exemplaren</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Terug naar het hoofdmenu.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
</context>
<context>
    <name>CheckinDateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation>Brenlowick - Datumkeuze</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>1 Day Ago</source>
        <translation>1 dag terug</translation>
    </message>
    <message>
        <source>2 Days Ago</source>
        <translation>2 dagen terug</translation>
    </message>
    <message>
        <source>3 Days Ago</source>
        <translation>3 dagen terug</translation>
    </message>
    <message>
        <source>4 Days Ago</source>
        <translation>4 dagen terug</translation>
    </message>
    <message>
        <source>5 Days Ago</source>
        <translation>5 dagen terug</translation>
    </message>
    <message>
        <source>6 Days Ago</source>
        <translation>6 dagen terug</translation>
    </message>
    <message>
        <source>1 Week Ago</source>
        <translation>1 week terug</translation>
    </message>
    <message>
        <source>2 Weeks Ago</source>
        <translation>2 weken terug</translation>
    </message>
    <message>
        <source>3 Weeks Ago</source>
        <translation>3 weken terug</translation>
    </message>
    <message>
        <source>1 Month Ago</source>
        <translation>1 maand terug</translation>
    </message>
    <message>
        <source>Take the chosen check-in date.</source>
        <translation>De gekozen innamedatum nemen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Items scanned now are checked in as of %1.</source>
        <translation>Nu gescande exemplaren worden ingenomen per %1.</translation>
    </message>
</context>
<context>
    <name>CheckinReserve</name>
    <message>
        <source>Brenlowick - Check in Reserve</source>
        <translation>Brenlowick - Reserve innemen</translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation>Barcode exemplaar:</translation>
    </message>
    <message>
        <source>Scan each reserve item to check it in.</source>
        <translation>Elk reserve-exemplaar scannen om het in te nemen.</translation>
    </message>
    <message>
        <source>Each reserve item checked in.</source>
        <translation>Elk ingenomen reserve-exemplaar.</translation>
    </message>
    <message>
        <source>Reserve items checked in</source>
        <translation>Ingenomen reserve-exemplaren</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Terug naar het hoofdmenu.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
</context>
<context>
    <name>Checkout</name>
    <message>
        <source>Brenlowick - Checkout</source>
        <translation>Brenlowick - Uitlenen</translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation>Eén week (</translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation>Twee weken (</translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation>Drie weken (</translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation>Eén maand (</translation>
    </message>
    <message>
        <source>Special (   /   /   )</source>
        <translation>Speciaal (   /   /   )</translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation>De speciale vervaldatum kiezen.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation>Lenerspas scannen:</translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation>De pas van de lener scannen, of de barcode typen en op Enter drukken.</translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation>Lener:</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Exemplaar scannen:</translation>
    </message>
    <message>
        <source>Scan each item to check it out to this patron, due on the date chosen above.</source>
        <translation>Elk exemplaar scannen om het aan deze lener uit te lenen, in te leveren op de datum hierboven.</translation>
    </message>
    <message>
        <source>Each item checked out to this patron, with its due date.</source>
        <translation>Elk exemplaar dat aan deze lener is uitgeleend, met zijn vervaldatum.</translation>
    </message>
    <message>
        <source>Items checked out</source>
        <translation>Uitgeleende exemplaren</translation>
    </message>
    <message>
        <source>Finish this patron&apos;s receipt and make the screen ready for the next patron.</source>
        <translation>De bon van deze lener afronden en het scherm klaarmaken voor de volgende lener.</translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation>&amp;Volgende lener</translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation>Deze lener afronden en terug naar het hoofdmenu.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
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
        <translation>Lenerspas scannen:</translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation>De pas van de lener scannen, of de barcode typen en op Enter drukken.</translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation>Lener:</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Exemplaar scannen:</translation>
    </message>
    <message>
        <source>Scan each reserve item to check it out to this patron.</source>
        <translation>Elk reserve-exemplaar scannen om het aan deze lener uit te lenen.</translation>
    </message>
    <message>
        <source>Each reserve item checked out to this patron.</source>
        <translation>Elk reserve-exemplaar dat aan deze lener is uitgeleend.</translation>
    </message>
    <message>
        <source>Reserve items checked out</source>
        <translation>Uitgeleende reserve-exemplaren</translation>
    </message>
    <message>
        <source>Make the screen ready for the next patron.</source>
        <translation>Het scherm klaarmaken voor de volgende lener.</translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation>&amp;Volgende lener</translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation>Deze lener afronden en terug naar het hoofdmenu.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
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
        <translation>&amp;Uitlenen</translation>
    </message>
    <message>
        <source>Check &amp;In</source>
        <translation>&amp;Innemen</translation>
    </message>
    <message>
        <source>&amp;Renew</source>
        <translation>&amp;Verlengen</translation>
    </message>
    <message>
        <source>Check Out Reser&amp;ves</source>
        <translation>Reserve ui&amp;tlenen</translation>
    </message>
    <message>
        <source>Check I&amp;n Reserves</source>
        <translation>Reserve inne&amp;men</translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation>&amp;Lener toevoegen</translation>
    </message>
    <message>
        <source>Save the settings and end the program.</source>
        <translation>De instellingen opslaan en het programma afsluiten.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Print Checkout Receipt</source>
        <translation>Bon bij uitlenen</translation>
    </message>
    <message>
        <source>Print Checkin Receipt</source>
        <translation>Bon bij innemen</translation>
    </message>
    <message>
        <source>Print Renewal Receipt</source>
        <translation>Bon bij verlengen</translation>
    </message>
    <message>
        <source>Current Date: </source>
        <translation>Huidige datum: </translation>
    </message>
</context>
<context>
    <name>CreateUser</name>
    <message>
        <source>Brenlowick - Add New Patron</source>
        <translation>Brenlowick - Nieuwe lener</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Achternaam:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source>M.I.:</source>
        <translation>Tussenl.:</translation>
    </message>
    <message>
        <source>Middle initial</source>
        <translation>Initiaal van de tweede voornaam</translation>
    </message>
    <message>
        <source>New Barcode:</source>
        <translation>Nieuwe barcode:</translation>
    </message>
    <message>
        <source>Scan the new patron&apos;s card, or type its barcode.</source>
        <translation>De pas van de nieuwe lener scannen, of de barcode typen.</translation>
    </message>
    <message>
        <source>Patron&apos;s User Profile:</source>
        <translation>Profiel van de lener:</translation>
    </message>
    <message>
        <source>Register the new patron in the log.</source>
        <translation>De nieuwe lener in het logboek inschrijven.</translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation>&amp;Lener toevoegen</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Terug naar het hoofdmenu.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Add or remove user profiles.</source>
        <translation>Lenersprofielen toevoegen of verwijderen.</translation>
    </message>
    <message>
        <source>&amp;Edit Profile List</source>
        <translation>&amp;Profielen bewerken</translation>
    </message>
</context>
<context>
    <name>DateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation>Brenlowick - Datumkeuze</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 dagen</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 dagen</translation>
    </message>
    <message>
        <source>4 Days</source>
        <translation>4 dagen</translation>
    </message>
    <message>
        <source>5 Days</source>
        <translation>5 dagen</translation>
    </message>
    <message>
        <source>6 Days</source>
        <translation>6 dagen</translation>
    </message>
    <message>
        <source>5 Weeks</source>
        <translation>5 weken</translation>
    </message>
    <message>
        <source>6 Weeks</source>
        <translation>6 weken</translation>
    </message>
    <message>
        <source>7 Weeks</source>
        <translation>7 weken</translation>
    </message>
    <message>
        <source>2 Months</source>
        <translation>2 maanden</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 maanden</translation>
    </message>
    <message>
        <source>4 Months</source>
        <translation>4 maanden</translation>
    </message>
    <message>
        <source>5 Months</source>
        <translation>5 maanden</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 maanden</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 jaar</translation>
    </message>
    <message>
        <source>Take the chosen span as the special due date.</source>
        <translation>De gekozen termijn als speciale vervaldatum nemen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The special due date becomes %1.</source>
        <translation>De speciale vervaldatum wordt %1.</translation>
    </message>
</context>
<context>
    <name>DueDateOptions</name>
    <message>
        <source>Items scanned now are due on %1.</source>
        <translation>Nu gescande exemplaren moeten terug op %1.</translation>
    </message>
</context>
<context>
    <name>EditList</name>
    <message>
        <source>Brenlowick - List Editor</source>
        <translation>Brenlowick - Lijsteditor</translation>
    </message>
    <message>
        <source>Type a code of capitals, digits, - and _, then Add.</source>
        <translation>Een code van hoofdletters, cijfers, - en _ typen, dan Toevoegen.</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nieuwe code</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>The codes of the list in alphabetical order; select one to remove it.</source>
        <translation>De codes van de lijst op alfabetische volgorde; kies er een om hem te verwijderen.</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Finish editing the list.</source>
        <translation>Het bewerken van de lijst afronden.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
</context>
<context>
    <name>LibChooser</name>
    <message>
        <source>Library Chooser</source>
        <translation>Bibliotheekkeuze</translation>
    </message>
    <message>
        <source>Select your library policy:</source>
        <translation>Beleid kiezen:</translation>
    </message>
    <message>
        <source>Confirm the library policy and open the main menu.</source>
        <translation>Het uitleenbeleid bevestigen en het hoofdmenu openen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>End the program.</source>
        <translation>Het programma afsluiten.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Add or remove library policies.</source>
        <translation>Uitleenbeleid toevoegen of verwijderen.</translation>
    </message>
    <message>
        <source>Edit &amp;Library List</source>
        <translation>&amp;Lijst bewerken</translation>
    </message>
</context>
<context>
    <name>MessageTexts</name>
    <message>
        <source>Patron %1 is blocked.

Check out to this patron anyway?</source>
        <comment>blockedPatron</comment>
        <translation>Lener %1 is geblokkeerd.

Toch aan deze lener uitlenen?</translation>
    </message>
    <message>
        <source>Patron %1 is blocked: %2

Check out to this patron anyway?</source>
        <comment>blockedPatronWithReason</comment>
        <translation>Lener %1 is geblokkeerd: %2

Toch aan deze lener uitlenen?</translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron.

Add patron anyway?</source>
        <comment>blockedNewPatron</comment>
        <translation>Barcode %1 hoort bij een geblokkeerde lener.

Lener toch toevoegen?</translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron: %2

Add patron anyway?</source>
        <comment>blockedNewPatronWithReason</comment>
        <translation>Barcode %1 hoort bij een geblokkeerde lener: %2

Lener toch toevoegen?</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 could not be read: %2

Patrons are not checked against it until it can be read.</source>
        <comment>blockListUnreadable</comment>
        <translation>De lijst van geblokkeerde leners %1 kon niet worden gelezen: %2

Leners worden er niet aan getoetst tot hij kan worden gelezen.</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has lines that cannot be used. Lines skipped: %2.

The first is line %3 (%4):
%5

The rest of the list is in use.</source>
        <comment>blockListLinesSkipped</comment>
        <translation>De lijst van geblokkeerde leners %1 heeft onbruikbare regels. Overgeslagen regels: %2.

De eerste is regel %3 (%4):
%5

De rest van de lijst wordt gebruikt.</translation>
    </message>
    <message>
        <source>no barcode</source>
        <comment>blockListEmptyBarcode</comment>
        <translation>geen barcode</translation>
    </message>
    <message>
        <source>a control character in the barcode</source>
        <comment>blockListControlCharacter</comment>
        <translation>een stuurteken in de barcode</translation>
    </message>
    <message>
        <source>not a valid patron barcode</source>
        <comment>blockListInvalidBarcode</comment>
        <translation>geen geldige lenersbarcode</translation>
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
        <translation>De transactie kon niet worden voltooid: het logbestand is in gebruik door iemand anders.

Wacht een paar seconden en herhaal dan de transactie.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the record holds characters that cannot be written to the log file.

Nothing was written.</source>
        <comment>logRecordNotWritable</comment>
        <translation>De transactie kon niet worden voltooid: het record bevat tekens die niet in het logbestand kunnen worden geschreven.

Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be opened (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotOpened</comment>
        <translation>De transactie kon niet worden voltooid: het logbestand %1 kon niet worden geopend (%2).

Er is niets geschreven. Controleer het logstation en herhaal dan de transactie.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log drive %1 is no longer reachable.

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logDriveGone</comment>
        <translation>De transactie kon niet worden voltooid: het logstation %1 is niet meer bereikbaar.

Er is niets geschreven. Controleer het logstation en herhaal dan de transactie.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 is damaged (%2).

The record may not have been written whole. Please check the log file before the next transaction.</source>
        <comment>logDamaged</comment>
        <translation>De transactie kon niet worden voltooid: het logbestand %1 is beschadigd (%2).

Het record is misschien niet volledig geschreven. Controleer het logbestand voor de volgende transactie.</translation>
    </message>
    <message>
        <source>the drive %1 cannot be reached</source>
        <comment>logReasonNoDrive</comment>
        <translation>het station %1 is niet bereikbaar</translation>
    </message>
    <message>
        <source>no line end in its last 64 KiB</source>
        <comment>logReasonNoLineEnd</comment>
        <translation>geen regeleinde in de laatste 64 KiB</translation>
    </message>
    <message>
        <source>a failed write could not be taken back: %1</source>
        <comment>logReasonNotTakenBack</comment>
        <translation>een mislukte schrijfactie kon niet worden teruggedraaid: %1</translation>
    </message>
    <message>
        <source>Specified drive ( %1 ) could not be accessed.<byte value="xd"/><byte value="xd"/>Use C:\ instead? (No will end the program.)</source>
        <comment>logDriveQuestion</comment>
        <translation>Het opgegeven station ( %1 ) is niet toegankelijk.<byte value="xd"/><byte value="xd"/>C:\ gebruiken? (Nee sluit het programma af.)</translation>
    </message>
    <message>
        <source>There is an existing log file from %1.  Append to existing file?</source>
        <comment>logExistingQuestion</comment>
        <translation>Er is een logbestand van %1.  Aan het bestaande bestand toevoegen?</translation>
    </message>
    <message>
        <source>The log file could not be archived: %1.

New records will be added to the existing log file.</source>
        <comment>logNotArchived</comment>
        <translation>Het logbestand kon niet worden gearchiveerd: %1.

Nieuwe records worden aan het bestaande logbestand toegevoegd.</translation>
    </message>
    <message>
        <source>every archive name for %1 is taken</source>
        <comment>logArchiveNamesTaken</comment>
        <translation>elke archiefnaam voor %1 is bezet</translation>
    </message>
    <message>
        <source>The receipt could not be printed: %1

Every transaction is still recorded in the log. Later receipts are printed as soon as the printer works again; this message is not repeated.</source>
        <comment>receiptNotPrinted</comment>
        <translation>De bon kon niet worden afgedrukt: %1

Elke transactie staat nog steeds in het logbestand. Latere bonnen worden afgedrukt zodra de printer weer werkt; deze melding wordt niet herhaald.</translation>
    </message>
    <message>
        <source>Brenlowick is already running.</source>
        <comment>alreadyRunning</comment>
        <translation>Brenlowick draait al.</translation>
    </message>
    <message>
        <source>Brenlowick cannot start: it could not check whether another copy is running, because its lock file %1 could not be opened (%2).</source>
        <comment>instanceNotChecked</comment>
        <translation>Brenlowick kan niet starten: het kon niet nagaan of er al een andere kopie draait, omdat zijn vergrendelbestand %1 niet kon worden geopend (%2).</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.

The file will be left untouched: this run neither reads nor writes it.

Start on default settings?</source>
        <comment>settingsUnreadable</comment>
        <translation>Het instellingenbestand %1 kon niet worden gelezen: %2.

Het bestand blijft onaangeroerd: deze sessie leest noch schrijft het.

Starten met standaardinstellingen?</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <comment>settingsFileIsFolder</comment>
        <translation>er staat een map op zijn plaats</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large for a settings file</source>
        <comment>settingsFileTooLarge</comment>
        <translation>het is groter dan 1 MiB, te groot voor een instellingenbestand</translation>
    </message>
    <message>
        <source>it holds a NUL byte, so it is not a settings text</source>
        <comment>settingsFileHasNul</comment>
        <translation>het bevat een NUL-byte en is dus geen instellingentekst</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; settings files are Windows-1252 or UTF-8 text</source>
        <comment>settingsFileUtf16</comment>
        <translation>het is opgeslagen als UTF-16-tekst; instellingenbestanden zijn Windows-1252- of UTF-8-tekst</translation>
    </message>
    <message>
        <source>it is marked as UTF-8 text but is not UTF-8</source>
        <comment>settingsFileBadUtf8</comment>
        <translation>het is gemarkeerd als UTF-8-tekst maar is geen UTF-8</translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file keeps the settings it held before.</source>
        <comment>settingsNotSaved</comment>
        <translation>De instellingen konden niet in het instellingenbestand %1 worden opgeslagen: %2.

Het bestand houdt de instellingen die het eerder had.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be written in Windows-1252</source>
        <comment>settingsCharacterNotWritable</comment>
        <translation>het teken &quot;%1&quot; kan niet in Windows-1252 worden geschreven</translation>
    </message>
    <message>
        <source>%1 cannot be added: the list would be longer than the %2 characters that the settings file keeps.

Remove a code that is no longer used first.</source>
        <comment>listTooLong</comment>
        <translation>%1 kan niet worden toegevoegd: de lijst zou langer worden dan de %2 tekens die het instellingenbestand bewaart.

Verwijder eerst een code die niet meer wordt gebruikt.</translation>
    </message>
    <message>
        <source>The settings file holds more codes in this list than the %1 characters a list keeps. These codes were not shown, and this change drops them from the settings file: %2

Change the list anyway?</source>
        <comment>listDropsCodes</comment>
        <translation>Het instellingenbestand bevat in deze lijst meer codes dan de %1 tekens die een lijst bewaart. Deze codes werden niet getoond, en deze wijziging verwijdert ze uit het instellingenbestand: %2

De lijst toch wijzigen?</translation>
    </message>
    <message>
        <source>The receipt header has %1 characters; the settings file keeps at most %2, so it would not come back whole at the next start.

Shorten the header.</source>
        <comment>headerTooLong</comment>
        <translation>De koptekst van de bon heeft %1 tekens; het instellingenbestand bewaart er hoogstens %2, dus hij zou bij de volgende start niet volledig terugkomen.

Kort de koptekst in.</translation>
    </message>
    <message>
        <source>The receipt header begins or ends with a blank, or is enclosed in quotes, which the settings file does not keep.

Remove them from the header.</source>
        <comment>headerLosesEdges</comment>
        <translation>De koptekst van de bon begint of eindigt met een spatie, of staat tussen aanhalingstekens, wat het instellingenbestand niet bewaart.

Verwijder die uit de koptekst.</translation>
    </message>
    <message>
        <source>The date and time of this station are %1.

The newest record in the log was written at %2 by station %3.

Please check the date and time of this station before any transaction.</source>
        <comment>clockBehindLog</comment>
        <translation>De datum en tijd van dit station zijn %1.

Het nieuwste record in het logbestand is op %2 geschreven door station %3.

Controleer de datum en tijd van dit station voor elke transactie.</translation>
    </message>
    <message>
        <source>Brenlowick</source>
        <comment>messageTitle</comment>
        <translation>Brenlowick</translation>
    </message>
    <message>
        <source>Station Library is: %1</source>
        <comment>stationLibraryQuestion</comment>
        <translation>Beleid van het station: %1</translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program?</source>
        <comment>exitQuestion</comment>
        <translation>Wilt u het programma Brenlowick afsluiten?</translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program without saving any changed settings?</source>
        <comment>exitWithoutSavingQuestion</comment>
        <translation>Wilt u het programma Brenlowick afsluiten zonder gewijzigde instellingen op te slaan?</translation>
    </message>
    <message>
        <source>The list must contain at least one policy.</source>
        <comment>listNeedsEntry</comment>
        <translation>De lijst moet minstens één beleid bevatten.</translation>
    </message>
    <message>
        <source>%1 is not a valid barcode.</source>
        <comment>invalidBarcode</comment>
        <translation>%1 is geen geldige barcode.</translation>
    </message>
    <message>
        <source>You have already checked that item out to this patron.  Check it out to this patron again?</source>
        <comment>checkOutAgainQuestion</comment>
        <translation>U hebt dat exemplaar al aan deze lener uitgeleend.  Het opnieuw aan deze lener uitlenen?</translation>
    </message>
    <message>
        <source>You have already checked in that item during this session.  Check it in again?</source>
        <comment>checkInAgainQuestion</comment>
        <translation>U hebt dat exemplaar in deze sessie al ingenomen.  Het opnieuw innemen?</translation>
    </message>
    <message>
        <source>You have already renewed that item during this session.  Renew it again?</source>
        <comment>renewAgainQuestion</comment>
        <translation>U hebt dat exemplaar in deze sessie al verlengd.  Het opnieuw verlengen?</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsCharacter</comment>
        <translation>%1 bevat &quot;%2&quot;, dat niet in het logbestand kan worden geschreven. Corrigeer dit.</translation>
    </message>
    <message>
        <source>%1 holds a control character, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsControl</comment>
        <translation>%1 bevat een stuurteken, dat niet in het logbestand kan worden geschreven. Corrigeer dit.</translation>
    </message>
    <message>
        <source>The last name</source>
        <comment>patronLastNameEntry</comment>
        <translation>De achternaam</translation>
    </message>
    <message>
        <source>The first name</source>
        <comment>patronFirstNameEntry</comment>
        <translation>De voornaam</translation>
    </message>
    <message>
        <source>The middle initial</source>
        <comment>patronMiddleInitialEntry</comment>
        <translation>De tussenletter</translation>
    </message>
    <message>
        <source>The barcode</source>
        <comment>patronBarcodeEntry</comment>
        <translation>De barcode</translation>
    </message>
    <message>
        <source>You have entered a barcode as a name.  Add patron anyway?</source>
        <comment>nameLooksLikeBarcode</comment>
        <translation>U hebt een barcode als naam ingevoerd.  Lener toch toevoegen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.</source>
        <comment>invalidUserBarcode</comment>
        <translation>&quot;%1&quot; is geen geldige lenersbarcode.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.

Last Name &amp; First Name are required fields.</source>
        <comment>invalidUserBarcodeNamesRequired</comment>
        <translation>&quot;%1&quot; is geen geldige lenersbarcode.

Achternaam en voornaam zijn verplicht.</translation>
    </message>
    <message>
        <source>Last Name &amp; First Name are required fields</source>
        <comment>namesRequired</comment>
        <translation>Achternaam en voornaam zijn verplicht</translation>
    </message>
    <message>
        <source>Patron Added.</source>
        <comment>patronAdded</comment>
        <translation>Lener toegevoegd.</translation>
    </message>
    <message>
        <source>there is no default printer</source>
        <comment>printerNone</comment>
        <translation>er is geen standaardprinter</translation>
    </message>
    <message>
        <source>the printer %1 could not be opened</source>
        <comment>printerNotOpened</comment>
        <translation>de printer %1 kon niet worden geopend</translation>
    </message>
    <message>
        <source>the print job could not be finished</source>
        <comment>printJobNotFinished</comment>
        <translation>de afdruktaak kon niet worden voltooid</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <comment>printReasonUnknown</comment>
        <translation>onbekende reden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>fileNotRegular</comment>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file was replaced while it was being opened</source>
        <comment>fileReplacedWhileOpening</comment>
        <translation>het bestand werd vervangen terwijl het werd geopend</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <comment>fileEndedEarly</comment>
        <translation>het bestand eindigde te vroeg</translation>
    </message>
    <message>
        <source>only part of the line could be written</source>
        <comment>lineWrittenInPart</comment>
        <translation>slechts een deel van de regel kon worden geschreven</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <comment>lockFileNotOrdinary</comment>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>File too large</source>
        <comment>blockListTooLarge</comment>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has no line that can be used. Lines skipped: %2.

The first is line %3 (%4):
%5

No patron is checked against it.</source>
        <comment>blockListNoLineUsable</comment>
        <translation>De lijst van geblokkeerde leners %1 heeft geen bruikbare regel. Overgeslagen regels: %2.

De eerste is regel %3 (%4):
%5

Geen enkele lener wordt eraan getoetst.</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 holds no patron.

No patron is checked against it.</source>
        <comment>blockListEmpty</comment>
        <translation>De lijst van geblokkeerde leners %1 bevat geen enkele lener.

Geen enkele lener wordt eraan getoetst.</translation>
    </message>
    <message>
        <source>The list of blocked patrons on the log drive %1 cannot be reached. Patrons are checked against this station&apos;s copy of it, %2, made %3.

A patron blocked since then is not on it.</source>
        <comment>blockListCopyInUse</comment>
        <translation>De lijst van geblokkeerde leners op het logstation %1 is niet bereikbaar. Leners worden getoetst aan de kopie van dit station, %2, gemaakt op %3.

Een lener die sindsdien is geblokkeerd, staat er niet op.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be written (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotWritten</comment>
        <translation>De transactie kon niet worden voltooid: het logbestand %1 kon niet worden geschreven (%2).

Er is niets geschreven. Controleer het logstation en herhaal dan de transactie.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 ends in an unfinished line (%2).

Nothing was written. The unfinished line needs the system librarian: please call the librarian before the next transaction.</source>
        <comment>logUnfinishedLine</comment>
        <translation>De transactie kon niet worden voltooid: het logbestand %1 eindigt op een onvolledige regel (%2).

Er is niets geschreven. De onvolledige regel moet door de systeembibliothecaris worden afgehandeld: roep deze erbij voor de volgende transactie.</translation>
    </message>
    <message>
        <source>it could not be moved to %1: %2</source>
        <comment>logReasonTornNotSetAside</comment>
        <translation>hij kon niet naar %1 worden verplaatst: %2</translation>
    </message>
    <message>
        <source>it was copied to %1 but could not be cut off: %2</source>
        <comment>logReasonTornNotCut</comment>
        <translation>hij is naar %1 gekopieerd maar kon niet worden afgeknipt: %2</translation>
    </message>
    <message>
        <source>This station&apos;s own log %1 on drive C: holds records, the last written %2. This run writes to the log drive as set.

Tell the system librarian, so that the records on drive C: are collected at the end of the outage.</source>
        <comment>logStationLogHoldsRecords</comment>
        <translation>Het eigen logbestand van dit station, %1 op station C:, bevat records; het laatste is geschreven op %2. Deze sessie schrijft naar het ingestelde logstation.

Waarschuw de systeembibliothecaris, zodat de records op station C: aan het einde van de storing worden opgehaald.</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <comment>settingsFileNotRegular</comment>
        <translation>het is geen gewoon bestand maar een pipe, een apparaat of een socket</translation>
    </message>
    <message>
        <source>it is a link that points to a file that does not exist (%1)</source>
        <comment>settingsFileDanglingLink</comment>
        <translation>het is een koppeling naar een bestand dat niet bestaat (%1)</translation>
    </message>
    <message>
        <source>it holds no [Default] section, so no settings</source>
        <comment>settingsFileNoSettings</comment>
        <translation>het bevat geen sectie [Default] en dus geen instellingen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be created: %2.

The settings of this run will not be there at the next start.</source>
        <comment>settingsNotCreated</comment>
        <translation>Het instellingenbestand %1 kon niet worden aangemaakt: %2.

De instellingen van deze sessie zijn er bij de volgende start niet meer.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file may be damaged. Please check %1 before the program is started again.</source>
        <comment>settingsMayBeDamaged</comment>
        <translation>De instellingen konden niet in het instellingenbestand %1 worden opgeslagen: %2.

Het bestand is misschien beschadigd. Controleer %1 voordat het programma opnieuw wordt gestart.</translation>
    </message>
    <message>
        <source>Waiting for the log drive %1 ...

%2 seconds so far.</source>
        <comment>logDriveWaiting</comment>
        <translation>Wachten op het logstation %1 ...

Tot nu toe %2 seconden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code: a code keeps only the letters A to Z, digits, &quot;-&quot; and &quot;_&quot;, and this one has none of them.

Remove it from the list.</source>
        <comment>listEntryNotACode</comment>
        <translation>&quot;%1&quot; is geen code: een code behoudt alleen de letters A tot en met Z, cijfers, &quot;-&quot; en &quot;_&quot;, en deze bevat er geen enkele.

Verwijder hem uit de lijst.</translation>
    </message>
</context>
<context>
    <name>Renew</name>
    <message>
        <source>Brenlowick - Renew</source>
        <translation>Brenlowick - Verlengen</translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation>Eén week (</translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation>Twee weken (</translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation>Drie weken (</translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation>Eén maand (</translation>
    </message>
    <message>
        <source>Special (   /   /    )</source>
        <translation>Speciaal (   /   /    )</translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation>De speciale vervaldatum kiezen.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Exemplaar scannen:</translation>
    </message>
    <message>
        <source>Scan each item to renew it, due on the date chosen above.</source>
        <translation>Elk exemplaar scannen om het te verlengen, in te leveren op de datum hierboven.</translation>
    </message>
    <message>
        <source>Each item renewed, with its new due date.</source>
        <translation>Elk verlengd exemplaar, met zijn nieuwe vervaldatum.</translation>
    </message>
    <message>
        <source>Items renewed</source>
        <translation>Verlengde exemplaren</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Terug naar het hoofdmenu.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
</context>
<context>
    <name>SettingEdit</name>
    <message>
        <source>Brenlowick - Edit Settings</source>
        <translation>Brenlowick - Instellingen</translation>
    </message>
    <message>
        <source>Station Number:</source>
        <translation>Stationsnummer:</translation>
    </message>
    <message>
        <source>Station User:</source>
        <translation>Stationsgebruiker:</translation>
    </message>
    <message>
        <source>List Editing:</source>
        <translation>Lijsten bewerken:</translation>
    </message>
    <message>
        <source>Enable Library &amp;&amp; User Profile list editing</source>
        <translation>Lijsten bewerken toestaan</translation>
    </message>
    <message>
        <source>Library Policies:</source>
        <translation>Uitleenbeleid:</translation>
    </message>
    <message>
        <source>Edit &amp;Libraries</source>
        <translation>&amp;Bibliotheken bewerken</translation>
    </message>
    <message>
        <source>User Profiles:</source>
        <translation>Lenersprofielen:</translation>
    </message>
    <message>
        <source>Edit &amp;User Profiles</source>
        <translation>&amp;Profielen bewerken</translation>
    </message>
    <message>
        <source>Check Digits:</source>
        <translation>Controlecijfers:</translation>
    </message>
    <message>
        <source>Verify initial  &amp;&amp; final check digits</source>
        <translation>Controlecijfers nagaan</translation>
    </message>
    <message>
        <source>Patron Code:</source>
        <translation>Lenerscode:</translation>
    </message>
    <message>
        <source>Item Code:</source>
        <translation>Exemplaarcode:</translation>
    </message>
    <message>
        <source>Receipt Header:</source>
        <translation>Koptekst bon:</translation>
    </message>
    <message>
        <source>( ¶ indicates that the previous line is the last line. )</source>
        <translation>( ¶ geeft aan dat de vorige regel de laatste is. )</translation>
    </message>
    <message>
        <source>One header line per line of text; the line holding ¶ ends the header.</source>
        <translation>Eén kopregel per tekstregel; de regel met ¶ beëindigt de koptekst.</translation>
    </message>
    <message>
        <source>Lines to feed after receipt:</source>
        <translation>Doorvoer na bon:</translation>
    </message>
    <message>
        <source>Receipt Printing:</source>
        <translation>Bonnen afdrukken:</translation>
    </message>
    <message>
        <source>Print receipts as data is entered</source>
        <translation>Bonnen afdrukken tijdens invoer</translation>
    </message>
    <message>
        <source>Log is on Drive:</source>
        <translation>Logbestand op station:</translation>
    </message>
    <message>
        <source>Edit Properties:</source>
        <translation>Instellingen:</translation>
    </message>
    <message>
        <source>Display this window on next startup</source>
        <translation>Tonen bij de volgende start</translation>
    </message>
    <message>
        <source>Put back the settings this window was opened with.</source>
        <translation>De instellingen terugzetten waarmee dit venster werd geopend.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Take these settings and go on to the library chooser.</source>
        <translation>Deze instellingen nemen en verdergaan naar de bibliotheekkeuze.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepteren</translation>
    </message>
</context>
</TS>
