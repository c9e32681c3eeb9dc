<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Checkin</name>
    <message>
        <source>Brenlowick - Checkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkin date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another check-in date, up to a month back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan each item to check it in on the check-in date shown above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each item checked in, with its check-in date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items checked in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckinDateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Day Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Days Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Days Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Days Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Days Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Days Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Week Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Weeks Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Weeks Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Month Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the chosen check-in date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items scanned now are checked in as of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckinReserve</name>
    <message>
        <source>Brenlowick - Check in Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan each reserve item to check it in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each reserve item checked in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve items checked in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Checkout</name>
    <message>
        <source>Brenlowick - Checkout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special (   /   /   )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan each item to check it out to this patron, due on the date chosen above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each item checked out to this patron, with its due date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items checked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish this patron&apos;s receipt and make the screen ready for the next patron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckoutReserve</name>
    <message>
        <source>Brenlowick - Reserves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan each reserve item to check it out to this patron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each reserve item checked out to this patron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve items checked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the screen ready for the next patron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Brenlowick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Renew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Out Reser&amp;ves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check I&amp;n Reserves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the settings and end the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Checkout Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Checkin Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Renewal Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Date: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateUser</name>
    <message>
        <source>Brenlowick - Add New Patron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.I.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the new patron&apos;s card, or type its barcode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patron&apos;s User Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register the new patron in the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or remove user profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Profile List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the chosen span as the special due date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The special due date becomes %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DueDateOptions</name>
    <message>
        <source>Items scanned now are due on %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditList</name>
    <message>
        <source>Brenlowick - List Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a code of capitals, digits, - and _, then Add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The codes of the list in alphabetical order; select one to remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish editing the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibChooser</name>
    <message>
        <source>Library Chooser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your library policy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the library policy and open the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or remove library policies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Library List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageTexts</name>
    <message>
        <source>Patron %1 is blocked.

Check out to this patron anyway?</source>
        <comment>blockedPatron</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patron %1 is blocked: %2

Check out to this patron anyway?</source>
        <comment>blockedPatronWithReason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron.

Add patron anyway?</source>
        <comment>blockedNewPatron</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron: %2

Add patron anyway?</source>
        <comment>blockedNewPatronWithReason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 could not be read: %2

Patrons are not checked against it until it can be read.</source>
        <comment>blockListUnreadable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has lines that cannot be used. Lines skipped: %2.

The first is line %3 (%4):
%5

The rest of the list is in use.</source>
        <comment>blockListLinesSkipped</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no barcode</source>
        <comment>blockListEmptyBarcode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control character in the barcode</source>
        <comment>blockListControlCharacter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a valid patron barcode</source>
        <comment>blockListInvalidBarcode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenlowick)</source>
        <comment>logInUseTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction could not be completed: Logfile is in use by someone else.

Please wait a few seconds then retry the transaction.</source>
        <comment>logInUse</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction could not be completed: the record holds characters that cannot be written to the log file.

Nothing was written.</source>
        <comment>logRecordNotWritable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be opened (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotOpened</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file could not be written (%1).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotWritten</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log drive %1 is no longer reachable.

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logDriveGone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 is damaged (%2).

The record may not have been written whole. Please check the log file before the next transaction.</source>
        <comment>logDamaged</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drive %1 cannot be reached</source>
        <comment>logReasonNoDrive</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no line end in its last 64 KiB</source>
        <comment>logReasonNoLineEnd</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its unfinished last line could not be moved to %1: %2</source>
        <comment>logReasonTornNotSetAside</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its unfinished last line could not be cut off: %1</source>
        <comment>logReasonTornNotCut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a failed write could not be taken back: %1</source>
        <comment>logReasonNotTakenBack</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified drive ( %1 ) could not be accessed.<byte value="xd"/><byte value="xd"/>Use C:\ instead? (No will end the program.)</source>
        <comment>logDriveQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an existing log file from %1.  Append to existing file?</source>
        <comment>logExistingQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file could not be archived: %1.

New records will be added to the existing log file.</source>
        <comment>logNotArchived</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every archive name for %1 is taken</source>
        <comment>logArchiveNamesTaken</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receipt could not be printed: %1

Every transaction is still recorded in the log. Later receipts are printed as soon as the printer works again; this message is not repeated.</source>
        <comment>receiptNotPrinted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenlowick is already running.</source>
        <comment>alreadyRunning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenlowick cannot start: it could not check whether another copy is running, because its lock file %1 could not be opened (%2).</source>
        <comment>instanceNotChecked</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.

The file will be left untouched: this run neither reads nor writes it.

Start on default settings?</source>
        <comment>settingsUnreadable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <comment>settingsFileIsFolder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large for a settings file</source>
        <comment>settingsFileTooLarge</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a NUL byte, so it is not a settings text</source>
        <comment>settingsFileHasNul</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; settings files are Windows-1252 or UTF-8 text</source>
        <comment>settingsFileUtf16</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is marked as UTF-8 text but is not UTF-8</source>
        <comment>settingsFileBadUtf8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file keeps the settings it held before.</source>
        <comment>settingsNotSaved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be written in Windows-1252</source>
        <comment>settingsCharacterNotWritable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be added: the list would be longer than the %2 characters that the settings file keeps.

Remove a code that is no longer used first.</source>
        <comment>listTooLong</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file holds more codes in this list than the %1 characters a list keeps. These codes were not shown, and this change drops them from the settings file: %2

Change the list anyway?</source>
        <comment>listDropsCodes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receipt header has %1 characters; the settings file keeps at most %2, so it would not come back whole at the next start.

Shorten the header.</source>
        <comment>headerTooLong</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receipt header begins or ends with a blank, or is enclosed in quotes, which the settings file does not keep.

Remove them from the header.</source>
        <comment>headerLosesEdges</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date and time of this station are %1.

The newest record in the log was written at %2 by station %3.

Please check the date and time of this station before any transaction.</source>
        <comment>clockBehindLog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenlowick</source>
        <comment>messageTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Library is: %1</source>
        <comment>stationLibraryQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program?</source>
        <comment>exitQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program without saving any changed settings?</source>
        <comment>exitWithoutSavingQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list must contain at least one policy.</source>
        <comment>listNeedsEntry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid barcode.</source>
        <comment>invalidBarcode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have already checked that item out to this patron.  Check it out to this patron again?</source>
        <comment>checkOutAgainQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have already checked in that item during this session.  Check it in again?</source>
        <comment>checkInAgainQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have already renewed that item during this session.  Renew it again?</source>
        <comment>renewAgainQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsCharacter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a control character, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsControl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last name</source>
        <comment>patronLastNameEntry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first name</source>
        <comment>patronFirstNameEntry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The middle initial</source>
        <comment>patronMiddleInitialEntry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode</source>
        <comment>patronBarcodeEntry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered a barcode as a name.  Add patron anyway?</source>
        <comment>nameLooksLikeBarcode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.</source>
        <comment>invalidUserBarcode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.

Last Name &amp; First Name are required fields.</source>
        <comment>invalidUserBarcodeNamesRequired</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name &amp; First Name are required fields</source>
        <comment>namesRequired</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patron Added.</source>
        <comment>patronAdded</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no default printer</source>
        <comment>printerNone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer %1 could not be opened</source>
        <comment>printerNotOpened</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print job could not be finished</source>
        <comment>printJobNotFinished</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown reason</source>
        <comment>printReasonUnknown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>fileNotRegular</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was replaced while it was being opened</source>
        <comment>fileReplacedWhileOpening</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ended early</source>
        <comment>fileEndedEarly</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only part of the line could be written</source>
        <comment>lineWrittenInPart</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <comment>lockFileNotOrdinary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large</source>
        <comment>blockListTooLarge</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Renew</name>
    <message>
        <source>Brenlowick - Renew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special (   /   /    )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan each item to renew it, due on the date chosen above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each item renewed, with its new due date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items renewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingEdit</name>
    <message>
        <source>Brenlowick - Edit Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Editing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Library &amp;&amp; User Profile list editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Policies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Profiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;User Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Digits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify initial  &amp;&amp; final check digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patron Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt Header:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( ¶ indicates that the previous line is the last line. )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One header line per line of text; the line holding ¶ ends the header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to feed after receipt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt Printing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print receipts as data is entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log is on Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Properties:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display this window on next startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back the settings this window was opened with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take these settings and go on to the library chooser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
