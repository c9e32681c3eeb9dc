<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Checkin</name>
    <message>
        <source>Brenlowick - Checkin</source>
        <translation>Brenlowick - Retour</translation>
    </message>
    <message>
        <source>Checkin date:</source>
        <translation>Date de retour :</translation>
    </message>
    <message>
        <source>Choose another check-in date, up to a month back.</source>
        <translation>Choisir une autre date de retour, jusqu&apos;à un mois en arrière.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation>Exemplaire :</translation>
    </message>
    <message>
        <source>Scan each item to check it in on the check-in date shown above.</source>
        <translation>Scanner chaque exemplaire pour le retourner à la date de retour indiquée ci-dessus.</translation>
    </message>
    <message>
        <source>Each item checked in, with its check-in date.</source>
        <translation>Chaque exemplaire retourné, avec sa date de retour.</translation>
    </message>
    <message>
        <source>Items checked in</source>
        <translation>Exemplaires retournés</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Revenir au menu principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CheckinDateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation>Brenlowick - Choix de la date</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>1 Day Ago</source>
        <translation>Il y a 1 jour</translation>
    </message>
    <message>
        <source>2 Days Ago</source>
        <translation>Il y a 2 jours</translation>
    </message>
    <message>
        <source>3 Days Ago</source>
        <translation>Il y a 3 jours</translation>
    </message>
    <message>
        <source>4 Days Ago</source>
        <translation>Il y a 4 jours</translation>
    </message>
    <message>
        <source>5 Days Ago</source>
        <translation>Il y a 5 jours</translation>
    </message>
    <message>
        <source>6 Days Ago</source>
        <translation>Il y a 6 jours</translation>
    </message>
    <message>
        <source>1 Week Ago</source>
        <translation>Il y a 1 semaine</translation>
    </message>
    <message>
        <source>2 Weeks Ago</source>
        <translation>Il y a 2 semaines</translation>
    </message>
    <message>
        <source>3 Weeks Ago</source>
        <translation>Il y a 3 semaines</translation>
    </message>
    <message>
        <source>1 Month Ago</source>
        <translation>Il y a 1 mois</translation>
    </message>
    <message>
        <source>Take the chosen check-in date.</source>
        <translation>Prendre la date de retour choisie.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Items scanned now are checked in as of %1.</source>
        <translation>Les exemplaires scannés maintenant sont retournés au %1.</translation>
    </message>
</context>
<context>
    <name>CheckinReserve</name>
    <message>
        <source>Brenlowick - Check in Reserve</source>
        <translation>Brenlowick - Retour réserve</translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation>Exemplaire :</translation>
    </message>
    <message>
        <source>Scan each reserve item to check it in.</source>
        <translation>Scanner chaque exemplaire de la réserve pour le retourner.</translation>
    </message>
    <message>
        <source>Each reserve item checked in.</source>
        <translation>Chaque exemplaire de la réserve retourné.</translation>
    </message>
    <message>
        <source>Reserve items checked in</source>
        <translation>Exemplaires de la réserve retournés</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Revenir au menu principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>Checkout</name>
    <message>
        <source>Brenlowick - Checkout</source>
        <translation>Brenlowick - Prêt</translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation>Une semaine (</translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation>Deux semaines (</translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation>Trois semaines (</translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation>Un mois (</translation>
    </message>
    <message>
        <source>Special (   /   /   )</source>
        <translation>Spécial (   /   /   )</translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation>Choisir la date de retour spéciale.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation>Scanner la carte lecteur :</translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation>Scanner la carte du lecteur, ou taper son code-barres et appuyer sur Entrée.</translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation>Lecteur :</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Scanner l&apos;exemplaire :</translation>
    </message>
    <message>
        <source>Scan each item to check it out to this patron, due on the date chosen above.</source>
        <translation>Scanner chaque exemplaire pour le prêter à ce lecteur, à rendre à la date choisie ci-dessus.</translation>
    </message>
    <message>
        <source>Each item checked out to this patron, with its due date.</source>
        <translation>Chaque exemplaire prêté à ce lecteur, avec sa date de retour prévue.</translation>
    </message>
    <message>
        <source>Items checked out</source>
        <translation>Exemplaires prêtés</translation>
    </message>
    <message>
        <source>Finish this patron&apos;s receipt and make the screen ready for the next patron.</source>
        <translation>Terminer le reçu de ce lecteur et préparer l&apos;écran pour le lecteur suivant.</translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation>Lecteur &amp;suivant</translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation>Terminer ce lecteur et revenir au menu principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CheckoutReserve</name>
    <message>
        <source>Brenlowick - Reserves</source>
        <translation>Brenlowick - Réserve</translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation>Scanner la carte lecteur :</translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation>Scanner la carte du lecteur, ou taper son code-barres et appuyer sur Entrée.</translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation>Lecteur :</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Scanner l&apos;exemplaire :</translation>
    </message>
    <message>
        <source>Scan each reserve item to check it out to this patron.</source>
        <translation>Scanner chaque exemplaire de la réserve pour le prêter à ce lecteur.</translation>
    </message>
    <message>
        <source>Each reserve item checked out to this patron.</source>
        <translation>Chaque exemplaire de la réserve prêté à ce lecteur.</translation>
    </message>
    <message>
        <source>Reserve items checked out</source>
        <translation>Exemplaires de la réserve prêtés</translation>
    </message>
    <message>
        <source>Make the screen ready for the next patron.</source>
        <translation>Préparer l&apos;écran pour le lecteur suivant.</translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation>Lecteur &amp;suivant</translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation>Terminer ce lecteur et revenir au menu principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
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
        <translation>&amp;Prêt</translation>
    </message>
    <message>
        <source>Check &amp;In</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Renew</source>
        <translation>Pro&amp;longation</translation>
    </message>
    <message>
        <source>Check Out Reser&amp;ves</source>
        <translation>Prêt de ré&amp;serve</translation>
    </message>
    <message>
        <source>Check I&amp;n Reserves</source>
        <translation>Retour de réser&amp;ve</translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation>Ajouter un lec&amp;teur</translation>
    </message>
    <message>
        <source>Save the settings and end the program.</source>
        <translation>Enregistrer les réglages et quitter le programme.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Print Checkout Receipt</source>
        <translation>Reçu de prêt</translation>
    </message>
    <message>
        <source>Print Checkin Receipt</source>
        <translation>Reçu de retour</translation>
    </message>
    <message>
        <source>Print Renewal Receipt</source>
        <translation>Reçu de prolongation</translation>
    </message>
    <message>
        <source>Current Date: </source>
        <translation>Date du jour : </translation>
    </message>
</context>
<context>
    <name>CreateUser</name>
    <message>
        <source>Brenlowick - Add New Patron</source>
        <translation>Brenlowick - Nouveau lecteur</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>M.I.:</source>
        <translation>Init. :</translation>
    </message>
    <message>
        <source>Middle initial</source>
        <translation>Initiale du deuxième prénom</translation>
    </message>
    <message>
        <source>New Barcode:</source>
        <translation>Nouveau code :</translation>
    </message>
    <message>
        <source>Scan the new patron&apos;s card, or type its barcode.</source>
        <translation>Scanner la carte du nouveau lecteur, ou taper son code-barres.</translation>
    </message>
    <message>
        <source>Patron&apos;s User Profile:</source>
        <translation>Profil du lecteur :</translation>
    </message>
    <message>
        <source>Register the new patron in the log.</source>
        <translation>Inscrire le nouveau lecteur dans le journal.</translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation>Ajouter un lec&amp;teur</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Revenir au menu principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Add or remove user profiles.</source>
        <translation>Ajouter ou retirer des profils de lecteur.</translation>
    </message>
    <message>
        <source>&amp;Edit Profile List</source>
        <translation>Modifier les &amp;profils</translation>
    </message>
</context>
<context>
    <name>DateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation>Brenlowick - Choix de la date</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 jours</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>4 Days</source>
        <translation>4 jours</translation>
    </message>
    <message>
        <source>5 Days</source>
        <translation>5 jours</translation>
    </message>
    <message>
        <source>6 Days</source>
        <translation>6 jours</translation>
    </message>
    <message>
        <source>5 Weeks</source>
        <translation>5 semaines</translation>
    </message>
    <message>
        <source>6 Weeks</source>
        <translation>6 semaines</translation>
    </message>
    <message>
        <source>7 Weeks</source>
        <translation>7 semaines</translation>
    </message>
    <message>
        <source>2 Months</source>
        <translation>2 mois</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>4 Months</source>
        <translation>4 mois</translation>
    </message>
    <message>
        <source>5 Months</source>
        <translation>5 mois</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Take the chosen span as the special due date.</source>
        <translation>Prendre la durée choisie comme date de retour spéciale.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The special due date becomes %1.</source>
        <translation>La date de retour spéciale devient le %1.</translation>
    </message>
</context>
<context>
    <name>DueDateOptions</name>
    <message>
        <source>Items scanned now are due on %1.</source>
        <translation>Les exemplaires scannés maintenant sont à rendre le %1.</translation>
    </message>
</context>
<context>
    <name>EditList</name>
    <message>
        <source>Brenlowick - List Editor</source>
        <translation>Brenlowick - Éditeur de liste</translation>
    </message>
    <message>
        <source>Type a code of capitals, digits, - and _, then Add.</source>
        <translation>Taper un code en majuscules, chiffres, - et _, puis Ajouter.</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nouveau code</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>The codes of the list in alphabetical order; select one to remove it.</source>
        <translation>Les codes de la liste par ordre alphabétique ; en choisir un pour le retirer.</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Finish editing the list.</source>
        <translation>Terminer la modification de la liste.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>LibChooser</name>
    <message>
        <source>Library Chooser</source>
        <translation>Choix de la bibliothèque</translation>
    </message>
    <message>
        <source>Select your library policy:</source>
        <translation>Règle de prêt :</translation>
    </message>
    <message>
        <source>Confirm the library policy and open the main menu.</source>
        <translation>Confirmer la règle de prêt et ouvrir le menu principal.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>End the program.</source>
        <translation>Quitter le programme.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Add or remove library policies.</source>
        <translation>Ajouter ou retirer des règles de prêt.</translation>
    </message>
    <message>
        <source>Edit &amp;Library List</source>
        <translation>Modifier la &amp;liste</translation>
    </message>
</context>
<context>
    <name>MessageTexts</name>
    <message>
        <source>Patron %1 is blocked.

Check out to this patron anyway?</source>
        <comment>blockedPatron</comment>
        <translation>Le lecteur %1 est bloqué.

Prêter quand même à ce lecteur ?</translation>
    </message>
    <message>
        <source>Patron %1 is blocked: %2

Check out to this patron anyway?</source>
        <comment>blockedPatronWithReason</comment>
        <translation>Le lecteur %1 est bloqué : %2

Prêter quand même à ce lecteur ?</translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron.

Add patron anyway?</source>
        <comment>blockedNewPatron</comment>
        <translation>Le code-barres %1 est celui d&apos;un lecteur bloqué.

Ajouter le lecteur quand même ?</translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron: %2

Add patron anyway?</source>
        <comment>blockedNewPatronWithReason</comment>
        <translation>Le code-barres %1 est celui d&apos;un lecteur bloqué : %2

Ajouter le lecteur quand même ?</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 could not be read: %2

Patrons are not checked against it until it can be read.</source>
        <comment>blockListUnreadable</comment>
        <translation>La liste des lecteurs bloqués %1 n&apos;a pas pu être lue : %2

Les lecteurs ne sont pas vérifiés avec elle tant qu&apos;elle ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has lines that cannot be used. Lines skipped: %2.

The first is line %3 (%4):
%5

The rest of the list is in use.</source>
        <comment>blockListLinesSkipped</comment>
        <translation>La liste des lecteurs bloqués %1 a des lignes inutilisables. Lignes ignorées : %2.

La première est la ligne %3 (%4) :
%5

Le reste de la liste est utilisé.</translation>
    </message>
    <message>
        <source>no barcode</source>
        <comment>blockListEmptyBarcode</comment>
        <translation>pas de code-barres</translation>
    </message>
    <message>
        <source>a control character in the barcode</source>
        <comment>blockListControlCharacter</comment>
        <translation>un caractère de contrôle dans le code-barres</translation>
    </message>
    <message>
        <source>not a valid patron barcode</source>
        <comment>blockListInvalidBarcode</comment>
        <translation>pas un code-barres de lecteur valide</translation>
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
        <translation>La transaction n&apos;a pas pu être effectuée : le journal est utilisé par quelqu&apos;un d&apos;autre.

Veuillez attendre quelques secondes puis refaire la transaction.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the record holds characters that cannot be written to the log file.

Nothing was written.</source>
        <comment>logRecordNotWritable</comment>
        <translation>La transaction n&apos;a pas pu être effectuée : l&apos;enregistrement contient des caractères qui ne peuvent pas être écrits dans le journal.

Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be opened (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotOpened</comment>
        <translation>La transaction n&apos;a pas pu être effectuée : le journal %1 n&apos;a pas pu être ouvert (%2).

Rien n&apos;a été écrit. Veuillez vérifier le lecteur du journal, puis refaire la transaction.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log drive %1 is no longer reachable.

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logDriveGone</comment>
        <translation>La transaction n&apos;a pas pu être effectuée : le lecteur du journal %1 n&apos;est plus accessible.

Rien n&apos;a été écrit. Veuillez vérifier le lecteur du journal, puis refaire la transaction.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 is damaged (%2).

The record may not have been written whole. Please check the log file before the next transaction.</source>
        <comment>logDamaged</comment>
        <translation>La transaction n&apos;a pas pu être effectuée : le journal %1 est endommagé (%2).

L&apos;enregistrement n&apos;a peut-être pas été écrit en entier. Veuillez vérifier le journal avant la transaction suivante.</translation>
    </message>
    <message>
        <source>the drive %1 cannot be reached</source>
        <comment>logReasonNoDrive</comment>
        <translation>le lecteur %1 n&apos;est pas accessible</translation>
    </message>
    <message>
        <source>no line end in its last 64 KiB</source>
        <comment>logReasonNoLineEnd</comment>
        <translation>pas de fin de ligne dans ses derniers 64 Kio</translation>
    </message>
    <message>
        <source>a failed write could not be taken back: %1</source>
        <comment>logReasonNotTakenBack</comment>
        <translation>une écriture échouée n&apos;a pas pu être annulée : %1</translation>
    </message>
    <message>
        <source>Specified drive ( %1 ) could not be accessed.<byte value="xd"/><byte value="xd"/>Use C:\ instead? (No will end the program.)</source>
        <comment>logDriveQuestion</comment>
        <translation>Le lecteur indiqué ( %1 ) est inaccessible.<byte value="xd"/><byte value="xd"/>Utiliser C:\ à la place ? (Non quitte le programme.)</translation>
    </message>
    <message>
        <source>There is an existing log file from %1.  Append to existing file?</source>
        <comment>logExistingQuestion</comment>
        <translation>Il existe un journal du %1.  Ajouter au fichier existant ?</translation>
    </message>
    <message>
        <source>The log file could not be archived: %1.

New records will be added to the existing log file.</source>
        <comment>logNotArchived</comment>
        <translation>Le journal n&apos;a pas pu être archivé : %1.

Les nouveaux enregistrements seront ajoutés au journal existant.</translation>
    </message>
    <message>
        <source>every archive name for %1 is taken</source>
        <comment>logArchiveNamesTaken</comment>
        <translation>tous les noms d&apos;archive pour le %1 sont pris</translation>
    </message>
    <message>
        <source>The receipt could not be printed: %1

Every transaction is still recorded in the log. Later receipts are printed as soon as the printer works again; this message is not repeated.</source>
        <comment>receiptNotPrinted</comment>
        <translation>Le reçu n&apos;a pas pu être imprimé : %1

Chaque transaction reste enregistrée dans le journal. Les reçus suivants sont imprimés dès que l&apos;imprimante fonctionne de nouveau ; ce message n&apos;est pas répété.</translation>
    </message>
    <message>
        <source>Brenlowick is already running.</source>
        <comment>alreadyRunning</comment>
        <translation>Brenlowick est déjà lancé.</translation>
    </message>
    <message>
        <source>Brenlowick cannot start: it could not check whether another copy is running, because its lock file %1 could not be opened (%2).</source>
        <comment>instanceNotChecked</comment>
        <translation>Brenlowick ne peut pas démarrer : il n&apos;a pas pu vérifier si une autre copie est lancée, car son fichier de verrou %1 n&apos;a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.

The file will be left untouched: this run neither reads nor writes it.

Start on default settings?</source>
        <comment>settingsUnreadable</comment>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu : %2.

Le fichier reste intact : cette exécution ne le lit ni ne l&apos;écrit.

Démarrer avec les réglages par défaut ?</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <comment>settingsFileIsFolder</comment>
        <translation>un dossier se trouve à sa place</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large for a settings file</source>
        <comment>settingsFileTooLarge</comment>
        <translation>il dépasse 1 Mio, trop pour un fichier de réglages</translation>
    </message>
    <message>
        <source>it holds a NUL byte, so it is not a settings text</source>
        <comment>settingsFileHasNul</comment>
        <translation>il contient un octet NUL, ce n&apos;est donc pas un texte de réglages</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; settings files are Windows-1252 or UTF-8 text</source>
        <comment>settingsFileUtf16</comment>
        <translation>il est enregistré en texte UTF-16 ; les fichiers de réglages sont en texte Windows-1252 ou UTF-8</translation>
    </message>
    <message>
        <source>it is marked as UTF-8 text but is not UTF-8</source>
        <comment>settingsFileBadUtf8</comment>
        <translation>il est marqué comme texte UTF-8 mais n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file keeps the settings it held before.</source>
        <comment>settingsNotSaved</comment>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans le fichier de réglages %1 : %2.

Le fichier garde les réglages qu&apos;il avait.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be written in Windows-1252</source>
        <comment>settingsCharacterNotWritable</comment>
        <translation>le caractère « %1 » ne peut pas être écrit en Windows-1252</translation>
    </message>
    <message>
        <source>%1 cannot be added: the list would be longer than the %2 characters that the settings file keeps.

Remove a code that is no longer used first.</source>
        <comment>listTooLong</comment>
        <translation>%1 ne peut pas être ajouté : la liste dépasserait les %2 caractères que garde le fichier de réglages.

Retirez d&apos;abord un code qui ne sert plus.</translation>
    </message>
    <message>
        <source>The settings file holds more codes in this list than the %1 characters a list keeps. These codes were not shown, and this change drops them from the settings file: %2

Change the list anyway?</source>
        <comment>listDropsCodes</comment>
        <translation>Le fichier de réglages contient dans cette liste plus de codes que les %1 caractères qu&apos;une liste garde. Ces codes n&apos;ont pas été affichés, et cette modification les retire du fichier de réglages : %2

Modifier la liste quand même ?</translation>
    </message>
    <message>
        <source>The receipt header has %1 characters; the settings file keeps at most %2, so it would not come back whole at the next start.

Shorten the header.</source>
        <comment>headerTooLong</comment>
        <translation>L&apos;en-tête du reçu a %1 caractères ; le fichier de réglages en garde au plus %2, il ne reviendrait donc pas en entier au prochain démarrage.

Raccourcissez l&apos;en-tête.</translation>
    </message>
    <message>
        <source>The receipt header begins or ends with a blank, or is enclosed in quotes, which the settings file does not keep.

Remove them from the header.</source>
        <comment>headerLosesEdges</comment>
        <translation>L&apos;en-tête du reçu commence ou finit par un blanc, ou est entre guillemets, ce que le fichier de réglages ne garde pas.

Retirez-les de l&apos;en-tête.</translation>
    </message>
    <message>
        <source>The date and time of this station are %1.

The newest record in the log was written at %2 by station %3.

Please check the date and time of this station before any transaction.</source>
        <comment>clockBehindLog</comment>
        <translation>La date et l&apos;heure de ce poste sont %1.

L&apos;enregistrement le plus récent du journal a été écrit le %2 par le poste %3.

Veuillez vérifier la date et l&apos;heure de ce poste avant toute transaction.</translation>
    </message>
    <message>
        <source>Brenlowick</source>
        <comment>messageTitle</comment>
        <translation>Brenlowick</translation>
    </message>
    <message>
        <source>Station Library is: %1</source>
        <comment>stationLibraryQuestion</comment>
        <translation>Règle de prêt du poste : %1</translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program?</source>
        <comment>exitQuestion</comment>
        <translation>Voulez-vous quitter le programme Brenlowick ?</translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program without saving any changed settings?</source>
        <comment>exitWithoutSavingQuestion</comment>
        <translation>Voulez-vous quitter le programme Brenlowick sans enregistrer les réglages modifiés ?</translation>
    </message>
    <message>
        <source>The list must contain at least one policy.</source>
        <comment>listNeedsEntry</comment>
        <translation>La liste doit contenir au moins une règle.</translation>
    </message>
    <message>
        <source>%1 is not a valid barcode.</source>
        <comment>invalidBarcode</comment>
        <translation>%1 n&apos;est pas un code-barres valide.</translation>
    </message>
    <message>
        <source>You have already checked that item out to this patron.  Check it out to this patron again?</source>
        <comment>checkOutAgainQuestion</comment>
        <translation>Vous avez déjà prêté cet exemplaire à ce lecteur.  Le prêter de nouveau à ce lecteur ?</translation>
    </message>
    <message>
        <source>You have already checked in that item during this session.  Check it in again?</source>
        <comment>checkInAgainQuestion</comment>
        <translation>Vous avez déjà retourné cet exemplaire pendant cette session.  Le retourner de nouveau ?</translation>
    </message>
    <message>
        <source>You have already renewed that item during this session.  Renew it again?</source>
        <comment>renewAgainQuestion</comment>
        <translation>Vous avez déjà prolongé cet exemplaire pendant cette session.  Le prolonger de nouveau ?</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsCharacter</comment>
        <translation>%1 contient « %2 », qui ne peut pas être écrit dans le journal. Veuillez le corriger.</translation>
    </message>
    <message>
        <source>%1 holds a control character, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsControl</comment>
        <translation>%1 contient un caractère de contrôle, qui ne peut pas être écrit dans le journal. Veuillez le corriger.</translation>
    </message>
    <message>
        <source>The last name</source>
        <comment>patronLastNameEntry</comment>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>The first name</source>
        <comment>patronFirstNameEntry</comment>
        <translation>Le prénom</translation>
    </message>
    <message>
        <source>The middle initial</source>
        <comment>patronMiddleInitialEntry</comment>
        <translation>L&apos;initiale</translation>
    </message>
    <message>
        <source>The barcode</source>
        <comment>patronBarcodeEntry</comment>
        <translation>Le code-barres</translation>
    </message>
    <message>
        <source>You have entered a barcode as a name.  Add patron anyway?</source>
        <comment>nameLooksLikeBarcode</comment>
        <translation>Vous avez saisi un code-barres comme nom.  Ajouter le lecteur quand même ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.</source>
        <comment>invalidUserBarcode</comment>
        <translation>« %1 » n&apos;est pas un code-barres de lecteur valide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.

Last Name &amp; First Name are required fields.</source>
        <comment>invalidUserBarcodeNamesRequired</comment>
        <translation>« %1 » n&apos;est pas un code-barres de lecteur valide.

Le nom et le prénom sont obligatoires.</translation>
    </message>
    <message>
        <source>Last Name &amp; First Name are required fields</source>
        <comment>namesRequired</comment>
        <translation>Le nom et le prénom sont obligatoires</translation>
    </message>
    <message>
        <source>Patron Added.</source>
        <comment>patronAdded</comment>
        <translation>Lecteur ajouté.</translation>
    </message>
    <message>
        <source>there is no default printer</source>
        <comment>printerNone</comment>
        <translation>il n&apos;y a pas d&apos;imprimante par défaut</translation>
    </message>
    <message>
        <source>the printer %1 could not be opened</source>
        <comment>printerNotOpened</comment>
        <translation>l&apos;imprimante %1 n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <source>the print job could not be finished</source>
        <comment>printJobNotFinished</comment>
        <translation>la tâche d&apos;impression n&apos;a pas pu être terminée</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <comment>printReasonUnknown</comment>
        <translation>raison inconnue</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>fileNotRegular</comment>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file was replaced while it was being opened</source>
        <comment>fileReplacedWhileOpening</comment>
        <translation>le fichier a été remplacé pendant son ouverture</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <comment>fileEndedEarly</comment>
        <translation>le fichier s&apos;est terminé trop tôt</translation>
    </message>
    <message>
        <source>only part of the line could be written</source>
        <comment>lineWrittenInPart</comment>
        <translation>seule une partie de la ligne a pu être écrite</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <comment>lockFileNotOrdinary</comment>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>File too large</source>
        <comment>blockListTooLarge</comment>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has no line that can be used. Lines skipped: %2.

The first is line %3 (%4):
%5

No patron is checked against it.</source>
        <comment>blockListNoLineUsable</comment>
        <translation>La liste des lecteurs bloqués %1 n&apos;a aucune ligne utilisable. Lignes ignorées : %2.

La première est la ligne %3 (%4) :
%5

Aucun lecteur n&apos;est vérifié avec elle.</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 holds no patron.

No patron is checked against it.</source>
        <comment>blockListEmpty</comment>
        <translation>La liste des lecteurs bloqués %1 ne contient aucun lecteur.

Aucun lecteur n&apos;est vérifié avec elle.</translation>
    </message>
    <message>
        <source>The list of blocked patrons on the log drive %1 cannot be reached. Patrons are checked against this station&apos;s copy of it, %2, made %3.

A patron blocked since then is not on it.</source>
        <comment>blockListCopyInUse</comment>
        <translation>La liste des lecteurs bloqués sur le lecteur du journal %1 n&apos;est pas accessible. Les lecteurs sont vérifiés avec la copie qu&apos;en garde ce poste, %2, faite le %3.

Un lecteur bloqué depuis n&apos;y figure pas.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be written (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotWritten</comment>
        <translation>La transaction n&apos;a pas pu être effectuée : le journal %1 n&apos;a pas pu être écrit (%2).

Rien n&apos;a été écrit. Veuillez vérifier le lecteur du journal, puis refaire la transaction.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 ends in an unfinished line (%2).

Nothing was written. The unfinished line needs the system librarian: please call the librarian before the next transaction.</source>
        <comment>logUnfinishedLine</comment>
        <translation>La transaction n&apos;a pas pu être effectuée : le journal %1 se termine par une ligne inachevée (%2).

Rien n&apos;a été écrit. La ligne inachevée doit être traitée par le bibliothécaire responsable du système : veuillez l&apos;appeler avant la transaction suivante.</translation>
    </message>
    <message>
        <source>it could not be moved to %1: %2</source>
        <comment>logReasonTornNotSetAside</comment>
        <translation>elle n&apos;a pas pu être déplacée vers %1 : %2</translation>
    </message>
    <message>
        <source>it was copied to %1 but could not be cut off: %2</source>
        <comment>logReasonTornNotCut</comment>
        <translation>elle a été copiée dans %1 mais n&apos;a pas pu être coupée : %2</translation>
    </message>
    <message>
        <source>This station&apos;s own log %1 on drive C: holds records, the last written %2. This run writes to the log drive as set.

Tell the system librarian, so that the records on drive C: are collected at the end of the outage.</source>
        <comment>logStationLogHoldsRecords</comment>
        <translation>Le journal propre à ce poste, %1 sur le lecteur C:, contient des enregistrements ; le dernier a été écrit le %2. Cette exécution écrit sur le lecteur du journal indiqué dans les réglages.

Prévenez le bibliothécaire responsable du système, afin que les enregistrements du lecteur C: soient recueillis à la fin de la panne.</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <comment>settingsFileNotRegular</comment>
        <translation>ce n&apos;est pas un fichier ordinaire mais un tube, un périphérique ou un socket</translation>
    </message>
    <message>
        <source>it is a link that points to a file that does not exist (%1)</source>
        <comment>settingsFileDanglingLink</comment>
        <translation>c&apos;est un lien vers un fichier qui n&apos;existe pas (%1)</translation>
    </message>
    <message>
        <source>it holds no [Default] section, so no settings</source>
        <comment>settingsFileNoSettings</comment>
        <translation>il ne contient pas de section [Default], donc aucun réglage</translation>
    </message>
    <message>
        <source>The settings file %1 could not be created: %2.

The settings of this run will not be there at the next start.</source>
        <comment>settingsNotCreated</comment>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être créé : %2.

Les réglages de cette exécution ne seront plus là au prochain démarrage.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file may be damaged. Please check %1 before the program is started again.</source>
        <comment>settingsMayBeDamaged</comment>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans le fichier de réglages %1 : %2.

Le fichier est peut-être endommagé. Veuillez vérifier %1 avant de relancer le programme.</translation>
    </message>
    <message>
        <source>Waiting for the log drive %1 ...

%2 seconds so far.</source>
        <comment>logDriveWaiting</comment>
        <translation>En attente du lecteur du journal %1 ...

%2 secondes jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code: a code keeps only the letters A to Z, digits, &quot;-&quot; and &quot;_&quot;, and this one has none of them.

Remove it from the list.</source>
        <comment>listEntryNotACode</comment>
        <translation>« %1 » n&apos;est pas un code : un code ne garde que les lettres A à Z, les chiffres, « - » et « _ », et celui-ci n&apos;en contient aucun.

Retirez-le de la liste.</translation>
    </message>
</context>
<context>
    <name>Renew</name>
    <message>
        <source>Brenlowick - Renew</source>
        <translation>Brenlowick - Prolongation</translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation>Une semaine (</translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation>Deux semaines (</translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation>Trois semaines (</translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation>Un mois (</translation>
    </message>
    <message>
        <source>Special (   /   /    )</source>
        <translation>Spécial (   /   /    )</translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation>Choisir la date de retour spéciale.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Scanner l&apos;exemplaire :</translation>
    </message>
    <message>
        <source>Scan each item to renew it, due on the date chosen above.</source>
        <translation>Scanner chaque exemplaire pour le prolonger, à rendre à la date choisie ci-dessus.</translation>
    </message>
    <message>
        <source>Each item renewed, with its new due date.</source>
        <translation>Chaque exemplaire prolongé, avec sa nouvelle date de retour.</translation>
    </message>
    <message>
        <source>Items renewed</source>
        <translation>Exemplaires prolongés</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Revenir au menu principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>SettingEdit</name>
    <message>
        <source>Brenlowick - Edit Settings</source>
        <translation>Brenlowick - Réglages</translation>
    </message>
    <message>
        <source>Station Number:</source>
        <translation>Numéro du poste :</translation>
    </message>
    <message>
        <source>Station User:</source>
        <translation>Utilisateur du poste :</translation>
    </message>
    <message>
        <source>List Editing:</source>
        <translation>Modifier les listes :</translation>
    </message>
    <message>
        <source>Enable Library &amp;&amp; User Profile list editing</source>
        <translation>Autoriser la modification des listes</translation>
    </message>
    <message>
        <source>Library Policies:</source>
        <translation>Règles de prêt :</translation>
    </message>
    <message>
        <source>Edit &amp;Libraries</source>
        <translation>Modifier les &amp;bibliothèques</translation>
    </message>
    <message>
        <source>User Profiles:</source>
        <translation>Profils de lecteur :</translation>
    </message>
    <message>
        <source>Edit &amp;User Profiles</source>
        <translation>Modifier les &amp;profils</translation>
    </message>
    <message>
        <source>Check Digits:</source>
        <translation>Chiffres de contrôle :</translation>
    </message>
    <message>
        <source>Verify initial  &amp;&amp; final check digits</source>
        <translation>Vérifier les chiffres de contrôle</translation>
    </message>
    <message>
        <source>Patron Code:</source>
        <translation>Code lecteur :</translation>
    </message>
    <message>
        <source>Item Code:</source>
        <translation>Code exemplaire :</translation>
    </message>
    <message>
        <source>Receipt Header:</source>
        <translation>En-tête du reçu :</translation>
    </message>
    <message>
        <source>( ¶ indicates that the previous line is the last line. )</source>
        <translation>( ¶ indique que la ligne précédente est la dernière. )</translation>
    </message>
    <message>
        <source>One header line per line of text; the line holding ¶ ends the header.</source>
        <translation>Une ligne d&apos;en-tête par ligne de texte ; la ligne avec ¶ termine l&apos;en-tête.</translation>
    </message>
    <message>
        <source>Lines to feed after receipt:</source>
        <translation>Avance après reçu :</translation>
    </message>
    <message>
        <source>Receipt Printing:</source>
        <translation>Impression des reçus :</translation>
    </message>
    <message>
        <source>Print receipts as data is entered</source>
        <translation>Imprimer pendant la saisie</translation>
    </message>
    <message>
        <source>Log is on Drive:</source>
        <translation>Journal sur le lecteur :</translation>
    </message>
    <message>
        <source>Edit Properties:</source>
        <translation>Réglages :</translation>
    </message>
    <message>
        <source>Display this window on next startup</source>
        <translation>Afficher au prochain démarrage</translation>
    </message>
    <message>
        <source>Put back the settings this window was opened with.</source>
        <translation>Remettre les réglages avec lesquels cette fenêtre a été ouverte.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Take these settings and go on to the library chooser.</source>
        <translation>Prendre ces réglages et passer au choix de la bibliothèque.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
</context>
</TS>
