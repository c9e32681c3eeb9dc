<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Checkin</name>
    <message>
        <source>Brenlowick - Checkin</source>
        <translation>Brenlowick - Devolución</translation>
    </message>
    <message>
        <source>Checkin date:</source>
        <translation>Fecha de devolución:</translation>
    </message>
    <message>
        <source>Choose another check-in date, up to a month back.</source>
        <translation>Elegir otra fecha de devolución, hasta un mes atrás.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation>Código del ejemplar:</translation>
    </message>
    <message>
        <source>Scan each item to check it in on the check-in date shown above.</source>
        <translation>Escanear cada ejemplar para devolverlo en la fecha de devolución indicada arriba.</translation>
    </message>
    <message>
        <source>Each item checked in, with its check-in date.</source>
        <translation>Cada ejemplar devuelto, con su fecha de devolución.</translation>
    </message>
    <message>
        <source>Items checked in</source>
        <translation>Ejemplares devueltos</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Volver al menú principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminar</translation>
    </message>
</context>
<context>
    <name>CheckinDateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation>Brenlowick - Elegir fecha</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>1 Day Ago</source>
        <translation>Hace 1 día</translation>
    </message>
    <message>
        <source>2 Days Ago</source>
        <translation>Hace 2 días</translation>
    </message>
    <message>
        <source>3 Days Ago</source>
        <translation>Hace 3 días</translation>
    </message>
    <message>
        <source>4 Days Ago</source>
        <translation>Hace 4 días</translation>
    </message>
    <message>
        <source>5 Days Ago</source>
        <translation>Hace 5 días</translation>
    </message>
    <message>
        <source>6 Days Ago</source>
        <translation>Hace 6 días</translation>
    </message>
    <message>
        <source>1 Week Ago</source>
        <translation>Hace 1 semana</translation>
    </message>
    <message>
        <source>2 Weeks Ago</source>
        <translation>Hace 2 semanas</translation>
    </message>
    <message>
        <source>3 Weeks Ago</source>
        <translation>Hace 3 semanas</translation>
    </message>
    <message>
        <source>1 Month Ago</source>
        <translation>Hace 1 mes</translation>
    </message>
    <message>
        <source>Take the chosen check-in date.</source>
        <translation>Tomar la fecha de devolución elegida.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Items scanned now are checked in as of %1.</source>
        <translation>Los ejemplares escaneados ahora se devuelven con fecha %1.</translation>
    </message>
</context>
<context>
    <name>CheckinReserve</name>
    <message>
        <source>Brenlowick - Check in Reserve</source>
        <translation>Brenlowick - Devolución de reservas</translation>
    </message>
    <message>
        <source>Copy Barcode:</source>
        <translation>Código del ejemplar:</translation>
    </message>
    <message>
        <source>Scan each reserve item to check it in.</source>
        <translation>Escanear cada ejemplar de reserva para devolverlo.</translation>
    </message>
    <message>
        <source>Each reserve item checked in.</source>
        <translation>Cada ejemplar de reserva devuelto.</translation>
    </message>
    <message>
        <source>Reserve items checked in</source>
        <translation>Ejemplares de reserva devueltos</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Volver al menú principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminar</translation>
    </message>
</context>
<context>
    <name>Checkout</name>
    <message>
        <source>Brenlowick - Checkout</source>
        <translation>Brenlowick - Préstamo</translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation>Una semana (</translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation>Dos semanas (</translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation>Tres semanas (</translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation>Un mes (</translation>
    </message>
    <message>
        <source>Special (   /   /   )</source>
        <translation>Especial (   /   /   )</translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation>Elegir la fecha de vencimiento especial.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation>Escanear carné de usuario:</translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation>Escanear el carné del usuario, o escribir su código y pulsar Intro.</translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Escanear ejemplar:</translation>
    </message>
    <message>
        <source>Scan each item to check it out to this patron, due on the date chosen above.</source>
        <translation>Escanear cada ejemplar para prestarlo a este usuario, con vencimiento en la fecha elegida arriba.</translation>
    </message>
    <message>
        <source>Each item checked out to this patron, with its due date.</source>
        <translation>Cada ejemplar prestado a este usuario, con su fecha de vencimiento.</translation>
    </message>
    <message>
        <source>Items checked out</source>
        <translation>Ejemplares prestados</translation>
    </message>
    <message>
        <source>Finish this patron&apos;s receipt and make the screen ready for the next patron.</source>
        <translation>Terminar el recibo de este usuario y preparar la pantalla para el siguiente.</translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation>&amp;Siguiente usuario</translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation>Terminar con este usuario y volver al menú principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminar</translation>
    </message>
</context>
<context>
    <name>CheckoutReserve</name>
    <message>
        <source>Brenlowick - Reserves</source>
        <translation>Brenlowick - Reservas</translation>
    </message>
    <message>
        <source>Scan Patron Barcode:</source>
        <translation>Escanear carné de usuario:</translation>
    </message>
    <message>
        <source>Scan the patron&apos;s card, or type its barcode and press Enter.</source>
        <translation>Escanear el carné del usuario, o escribir su código y pulsar Intro.</translation>
    </message>
    <message>
        <source>Patron:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Escanear ejemplar:</translation>
    </message>
    <message>
        <source>Scan each reserve item to check it out to this patron.</source>
        <translation>Escanear cada ejemplar de reserva para prestarlo a este usuario.</translation>
    </message>
    <message>
        <source>Each reserve item checked out to this patron.</source>
        <translation>Cada ejemplar de reserva prestado a este usuario.</translation>
    </message>
    <message>
        <source>Reserve items checked out</source>
        <translation>Ejemplares de reserva prestados</translation>
    </message>
    <message>
        <source>Make the screen ready for the next patron.</source>
        <translation>Preparar la pantalla para el siguiente usuario.</translation>
    </message>
    <message>
        <source>&amp;Next Patron</source>
        <translation>&amp;Siguiente usuario</translation>
    </message>
    <message>
        <source>Finish this patron and go back to the main menu.</source>
        <translation>Terminar con este usuario y volver al menú principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminar</translation>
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
        <translation>&amp;Préstamo</translation>
    </message>
    <message>
        <source>Check &amp;In</source>
        <translation>&amp;Devolución</translation>
    </message>
    <message>
        <source>&amp;Renew</source>
        <translation>&amp;Renovación</translation>
    </message>
    <message>
        <source>Check Out Reser&amp;ves</source>
        <translation>Préstamo de reser&amp;vas</translation>
    </message>
    <message>
        <source>Check I&amp;n Reserves</source>
        <translation>Dev&amp;olución de reservas</translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation>Añadir &amp;usuario</translation>
    </message>
    <message>
        <source>Save the settings and end the program.</source>
        <translation>Guardar la configuración y salir del programa.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Print Checkout Receipt</source>
        <translation>Recibo de préstamo</translation>
    </message>
    <message>
        <source>Print Checkin Receipt</source>
        <translation>Recibo de devolución</translation>
    </message>
    <message>
        <source>Print Renewal Receipt</source>
        <translation>Recibo de renovación</translation>
    </message>
    <message>
        <source>Current Date: </source>
        <translation>Fecha actual: </translation>
    </message>
</context>
<context>
    <name>CreateUser</name>
    <message>
        <source>Brenlowick - Add New Patron</source>
        <translation>Brenlowick - Nuevo usuario</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>M.I.:</source>
        <translation>Inic.:</translation>
    </message>
    <message>
        <source>Middle initial</source>
        <translation>Inicial del segundo nombre</translation>
    </message>
    <message>
        <source>New Barcode:</source>
        <translation>Nuevo código:</translation>
    </message>
    <message>
        <source>Scan the new patron&apos;s card, or type its barcode.</source>
        <translation>Escanear el carné del nuevo usuario, o escribir su código.</translation>
    </message>
    <message>
        <source>Patron&apos;s User Profile:</source>
        <translation>Perfil del usuario:</translation>
    </message>
    <message>
        <source>Register the new patron in the log.</source>
        <translation>Registrar el nuevo usuario en el registro.</translation>
    </message>
    <message>
        <source>Add &amp;Patron</source>
        <translation>Añadir &amp;usuario</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Volver al menú principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Add or remove user profiles.</source>
        <translation>Añadir o quitar perfiles de usuario.</translation>
    </message>
    <message>
        <source>&amp;Edit Profile List</source>
        <translation>Editar &amp;perfiles</translation>
    </message>
</context>
<context>
    <name>DateChooser</name>
    <message>
        <source>Brenlowick - Date Chooser</source>
        <translation>Brenlowick - Elegir fecha</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 días</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 días</translation>
    </message>
    <message>
        <source>4 Days</source>
        <translation>4 días</translation>
    </message>
    <message>
        <source>5 Days</source>
        <translation>5 días</translation>
    </message>
    <message>
        <source>6 Days</source>
        <translation>6 días</translation>
    </message>
    <message>
        <source>5 Weeks</source>
        <translation>5 semanas</translation>
    </message>
    <message>
        <source>6 Weeks</source>
        <translation>6 semanas</translation>
    </message>
    <message>
        <source>7 Weeks</source>
        <translation>7 semanas</translation>
    </message>
    <message>
        <source>2 Months</source>
        <translation>2 meses</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>4 Months</source>
        <translation>4 meses</translation>
    </message>
    <message>
        <source>5 Months</source>
        <translation>5 meses</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>Take the chosen span as the special due date.</source>
        <translation>Tomar el plazo elegido como fecha de vencimiento especial.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The special due date becomes %1.</source>
        <translation>La fecha de vencimiento especial pasa a ser el %1.</translation>
    </message>
</context>
<context>
    <name>DueDateOptions</name>
    <message>
        <source>Items scanned now are due on %1.</source>
        <translation>Los ejemplares escaneados ahora vencen el %1.</translation>
    </message>
</context>
<context>
    <name>EditList</name>
    <message>
        <source>Brenlowick - List Editor</source>
        <translation>Brenlowick - Editor de listas</translation>
    </message>
    <message>
        <source>Type a code of capitals, digits, - and _, then Add.</source>
        <translation>Escribir un código de mayúsculas, cifras, - y _, y luego Añadir.</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nuevo código</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>The codes of the list in alphabetical order; select one to remove it.</source>
        <translation>Los códigos de la lista en orden alfabético; elegir uno para quitarlo.</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Códigos</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Finish editing the list.</source>
        <translation>Terminar la edición de la lista.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminar</translation>
    </message>
</context>
<context>
    <name>LibChooser</name>
    <message>
        <source>Library Chooser</source>
        <translation>Elegir biblioteca</translation>
    </message>
    <message>
        <source>Select your library policy:</source>
        <translation>Elegir la política de la biblioteca:</translation>
    </message>
    <message>
        <source>Confirm the library policy and open the main menu.</source>
        <translation>Confirmar la política de préstamo y abrir el menú principal.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>End the program.</source>
        <translation>Salir del programa.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Add or remove library policies.</source>
        <translation>Añadir o quitar políticas de préstamo.</translation>
    </message>
    <message>
        <source>Edit &amp;Library List</source>
        <translation>Editar &amp;lista</translation>
    </message>
</context>
<context>
    <name>MessageTexts</name>
    <message>
        <source>Patron %1 is blocked.

Check out to this patron anyway?</source>
        <comment>blockedPatron</comment>
        <translation>El usuario %1 está bloqueado.

¿Prestar a este usuario de todos modos?</translation>
    </message>
    <message>
        <source>Patron %1 is blocked: %2

Check out to this patron anyway?</source>
        <comment>blockedPatronWithReason</comment>
        <translation>El usuario %1 está bloqueado: %2

¿Prestar a este usuario de todos modos?</translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron.

Add patron anyway?</source>
        <comment>blockedNewPatron</comment>
        <translation>El código %1 es el de un usuario bloqueado.

¿Añadir el usuario de todos modos?</translation>
    </message>
    <message>
        <source>Barcode %1 is that of a blocked patron: %2

Add patron anyway?</source>
        <comment>blockedNewPatronWithReason</comment>
        <translation>El código %1 es el de un usuario bloqueado: %2

¿Añadir el usuario de todos modos?</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 could not be read: %2

Patrons are not checked against it until it can be read.</source>
        <comment>blockListUnreadable</comment>
        <translation>No se pudo leer la lista de usuarios bloqueados %1: %2

Los usuarios no se comprueban con ella hasta que pueda leerse.</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has lines that cannot be used. Lines skipped: %2.

The first is line %3 (%4):
%5

The rest of the list is in use.</source>
        <comment>blockListLinesSkipped</comment>
        <translation>La lista de usuarios bloqueados %1 tiene líneas que no se pueden usar. Líneas omitidas: %2.

La primera es la línea %3 (%4):
%5

El resto de la lista se usa.</translation>
    </message>
    <message>
        <source>no barcode</source>
        <comment>blockListEmptyBarcode</comment>
        <translation>sin código</translation>
    </message>
    <message>
        <source>a control character in the barcode</source>
        <comment>blockListControlCharacter</comment>
        <translation>un carácter de control en el código</translation>
    </message>
    <message>
        <source>not a valid patron barcode</source>
        <comment>blockListInvalidBarcode</comment>
        <translation>no es un código de usuario válido</translation>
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
        <translation>No se pudo completar la transacción: otra persona está usando el archivo de registro.

Espere unos segundos y repita la transacción.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the record holds characters that cannot be written to the log file.

Nothing was written.</source>
        <comment>logRecordNotWritable</comment>
        <translation>No se pudo completar la transacción: el registro contiene caracteres que no se pueden escribir en el archivo de registro.

No se escribió nada.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be opened (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotOpened</comment>
        <translation>No se pudo completar la transacción: no se pudo abrir el archivo de registro %1 (%2).

No se escribió nada. Compruebe la unidad del registro y repita la transacción.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log drive %1 is no longer reachable.

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logDriveGone</comment>
        <translation>No se pudo completar la transacción: la unidad del registro %1 ya no está accesible.

No se escribió nada. Compruebe la unidad del registro y repita la transacción.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 is damaged (%2).

The record may not have been written whole. Please check the log file before the next transaction.</source>
        <comment>logDamaged</comment>
        <translation>No se pudo completar la transacción: el archivo de registro %1 está dañado (%2).

Puede que el registro no se haya escrito entero. Compruebe el archivo de registro antes de la próxima transacción.</translation>
    </message>
    <message>
        <source>the drive %1 cannot be reached</source>
        <comment>logReasonNoDrive</comment>
        <translation>la unidad %1 no está accesible</translation>
    </message>
    <message>
        <source>no line end in its last 64 KiB</source>
        <comment>logReasonNoLineEnd</comment>
        <translation>no hay fin de línea en sus últimos 64 KiB</translation>
    </message>
    <message>
        <source>a failed write could not be taken back: %1</source>
        <comment>logReasonNotTakenBack</comment>
        <translation>no se pudo deshacer una escritura fallida: %1</translation>
    </message>
    <message>
        <source>Specified drive ( %1 ) could not be accessed.<byte value="xd"/><byte value="xd"/>Use C:\ instead? (No will end the program.)</source>
        <comment>logDriveQuestion</comment>
        <translation>No se pudo acceder a la unidad indicada ( %1 ).<byte value="xd"/><byte value="xd"/>¿Usar C:\ en su lugar? (No cierra el programa.)</translation>
    </message>
    <message>
        <source>There is an existing log file from %1.  Append to existing file?</source>
        <comment>logExistingQuestion</comment>
        <translation>Existe un archivo de registro del %1.  ¿Añadir al archivo existente?</translation>
    </message>
    <message>
        <source>The log file could not be archived: %1.

New records will be added to the existing log file.</source>
        <comment>logNotArchived</comment>
        <translation>No se pudo archivar el archivo de registro: %1.

Los nuevos registros se añadirán al archivo de registro existente.</translation>
    </message>
    <message>
        <source>every archive name for %1 is taken</source>
        <comment>logArchiveNamesTaken</comment>
        <translation>todos los nombres de archivo para %1 están ocupados</translation>
    </message>
    <message>
        <source>The receipt could not be printed: %1

Every transaction is still recorded in the log. Later receipts are printed as soon as the printer works again; this message is not repeated.</source>
        <comment>receiptNotPrinted</comment>
        <translation>No se pudo imprimir el recibo: %1

Cada transacción sigue registrada en el registro. Los recibos siguientes se imprimen en cuanto la impresora vuelva a funcionar; este mensaje no se repite.</translation>
    </message>
    <message>
        <source>Brenlowick is already running.</source>
        <comment>alreadyRunning</comment>
        <translation>Brenlowick ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Brenlowick cannot start: it could not check whether another copy is running, because its lock file %1 could not be opened (%2).</source>
        <comment>instanceNotChecked</comment>
        <translation>Brenlowick no puede iniciarse: no pudo comprobar si otra copia se está ejecutando, porque no se pudo abrir su archivo de bloqueo %1 (%2).</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.

The file will be left untouched: this run neither reads nor writes it.

Start on default settings?</source>
        <comment>settingsUnreadable</comment>
        <translation>No se pudo leer el archivo de configuración %1: %2.

El archivo no se tocará: esta ejecución no lo lee ni lo escribe.

¿Iniciar con la configuración predeterminada?</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <comment>settingsFileIsFolder</comment>
        <translation>hay una carpeta en su lugar</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large for a settings file</source>
        <comment>settingsFileTooLarge</comment>
        <translation>es mayor de 1 MiB, demasiado para un archivo de configuración</translation>
    </message>
    <message>
        <source>it holds a NUL byte, so it is not a settings text</source>
        <comment>settingsFileHasNul</comment>
        <translation>contiene un byte NUL, así que no es un texto de configuración</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; settings files are Windows-1252 or UTF-8 text</source>
        <comment>settingsFileUtf16</comment>
        <translation>está guardado como texto UTF-16; los archivos de configuración son texto Windows-1252 o UTF-8</translation>
    </message>
    <message>
        <source>it is marked as UTF-8 text but is not UTF-8</source>
        <comment>settingsFileBadUtf8</comment>
        <translation>está marcado como texto UTF-8 pero no es UTF-8</translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file keeps the settings it held before.</source>
        <comment>settingsNotSaved</comment>
        <translation>No se pudo guardar la configuración en el archivo de configuración %1: %2.

El archivo conserva la configuración que tenía antes.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be written in Windows-1252</source>
        <comment>settingsCharacterNotWritable</comment>
        <translation>el carácter «%1» no se puede escribir en Windows-1252</translation>
    </message>
    <message>
        <source>%1 cannot be added: the list would be longer than the %2 characters that the settings file keeps.

Remove a code that is no longer used first.</source>
        <comment>listTooLong</comment>
        <translation>%1 no se puede añadir: la lista superaría los %2 caracteres que guarda el archivo de configuración.

Quite primero un código que ya no se use.</translation>
    </message>
    <message>
        <source>The settings file holds more codes in this list than the %1 characters a list keeps. These codes were not shown, and this change drops them from the settings file: %2

Change the list anyway?</source>
        <comment>listDropsCodes</comment>
        <translation>El archivo de configuración tiene en esta lista más códigos que los %1 caracteres que guarda una lista. Estos códigos no se mostraron, y este cambio los quita del archivo de configuración: %2

¿Cambiar la lista de todos modos?</translation>
    </message>
    <message>
        <source>The receipt header has %1 characters; the settings file keeps at most %2, so it would not come back whole at the next start.

Shorten the header.</source>
        <comment>headerTooLong</comment>
        <translation>La cabecera del recibo tiene %1 caracteres; el archivo de configuración guarda como máximo %2, así que no volvería entera en el próximo inicio.

Acorte la cabecera.</translation>
    </message>
    <message>
        <source>The receipt header begins or ends with a blank, or is enclosed in quotes, which the settings file does not keep.

Remove them from the header.</source>
        <comment>headerLosesEdges</comment>
        <translation>La cabecera del recibo empieza o termina con un espacio, o va entre comillas, lo que el archivo de configuración no conserva.

Quítelos de la cabecera.</translation>
    </message>
    <message>
        <source>The date and time of this station are %1.

The newest record in the log was written at %2 by station %3.

Please check the date and time of this station before any transaction.</source>
        <comment>clockBehindLog</comment>
        <translation>La fecha y hora de este puesto son %1.

El registro más reciente se escribió el %2 desde el puesto %3.

Compruebe la fecha y hora de este puesto antes de cualquier transacción.</translation>
    </message>
    <message>
        <source>Brenlowick</source>
        <comment>messageTitle</comment>
        <translation>Brenlowick</translation>
    </message>
    <message>
        <source>Station Library is: %1</source>
        <comment>stationLibraryQuestion</comment>
        <translation>Política del puesto: %1</translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program?</source>
        <comment>exitQuestion</comment>
        <translation>¿Desea salir del programa Brenlowick?</translation>
    </message>
    <message>
        <source>Do you want to exit the Brenlowick program without saving any changed settings?</source>
        <comment>exitWithoutSavingQuestion</comment>
        <translation>¿Desea salir del programa Brenlowick sin guardar la configuración cambiada?</translation>
    </message>
    <message>
        <source>The list must contain at least one policy.</source>
        <comment>listNeedsEntry</comment>
        <translation>La lista debe contener al menos una política.</translation>
    </message>
    <message>
        <source>%1 is not a valid barcode.</source>
        <comment>invalidBarcode</comment>
        <translation>%1 no es un código válido.</translation>
    </message>
    <message>
        <source>You have already checked that item out to this patron.  Check it out to this patron again?</source>
        <comment>checkOutAgainQuestion</comment>
        <translation>Ya ha prestado ese ejemplar a este usuario.  ¿Prestarlo de nuevo a este usuario?</translation>
    </message>
    <message>
        <source>You have already checked in that item during this session.  Check it in again?</source>
        <comment>checkInAgainQuestion</comment>
        <translation>Ya ha devuelto ese ejemplar en esta sesión.  ¿Devolverlo de nuevo?</translation>
    </message>
    <message>
        <source>You have already renewed that item during this session.  Renew it again?</source>
        <comment>renewAgainQuestion</comment>
        <translation>Ya ha renovado ese ejemplar en esta sesión.  ¿Renovarlo de nuevo?</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsCharacter</comment>
        <translation>%1 contiene «%2», que no se puede escribir en el registro. Corríjalo.</translation>
    </message>
    <message>
        <source>%1 holds a control character, which cannot be written to the log. Please correct it.</source>
        <comment>patronEntryHoldsControl</comment>
        <translation>%1 contiene un carácter de control, que no se puede escribir en el registro. Corríjalo.</translation>
    </message>
    <message>
        <source>The last name</source>
        <comment>patronLastNameEntry</comment>
        <translation>El apellido</translation>
    </message>
    <message>
        <source>The first name</source>
        <comment>patronFirstNameEntry</comment>
        <translation>El nombre</translation>
    </message>
    <message>
        <source>The middle initial</source>
        <comment>patronMiddleInitialEntry</comment>
        <translation>La inicial</translation>
    </message>
    <message>
        <source>The barcode</source>
        <comment>patronBarcodeEntry</comment>
        <translation>El código</translation>
    </message>
    <message>
        <source>You have entered a barcode as a name.  Add patron anyway?</source>
        <comment>nameLooksLikeBarcode</comment>
        <translation>Ha escrito un código como nombre.  ¿Añadir el usuario de todos modos?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.</source>
        <comment>invalidUserBarcode</comment>
        <translation>«%1» no es un código de usuario válido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid user barcode.

Last Name &amp; First Name are required fields.</source>
        <comment>invalidUserBarcodeNamesRequired</comment>
        <translation>«%1» no es un código de usuario válido.

El apellido y el nombre son obligatorios.</translation>
    </message>
    <message>
        <source>Last Name &amp; First Name are required fields</source>
        <comment>namesRequired</comment>
        <translation>El apellido y el nombre son obligatorios</translation>
    </message>
    <message>
        <source>Patron Added.</source>
        <comment>patronAdded</comment>
        <translation>Usuario añadido.</translation>
    </message>
    <message>
        <source>there is no default printer</source>
        <comment>printerNone</comment>
        <translation>no hay impresora predeterminada</translation>
    </message>
    <message>
        <source>the printer %1 could not be opened</source>
        <comment>printerNotOpened</comment>
        <translation>no se pudo abrir la impresora %1</translation>
    </message>
    <message>
        <source>the print job could not be finished</source>
        <comment>printJobNotFinished</comment>
        <translation>no se pudo terminar el trabajo de impresión</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <comment>printReasonUnknown</comment>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>fileNotRegular</comment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file was replaced while it was being opened</source>
        <comment>fileReplacedWhileOpening</comment>
        <translation>el archivo se sustituyó mientras se abría</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <comment>fileEndedEarly</comment>
        <translation>el archivo terminó antes de tiempo</translation>
    </message>
    <message>
        <source>only part of the line could be written</source>
        <comment>lineWrittenInPart</comment>
        <translation>solo se pudo escribir parte de la línea</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <comment>lockFileNotOrdinary</comment>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>File too large</source>
        <comment>blockListTooLarge</comment>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 has no line that can be used. Lines skipped: %2.

The first is line %3 (%4):
%5

No patron is checked against it.</source>
        <comment>blockListNoLineUsable</comment>
        <translation>La lista de usuarios bloqueados %1 no tiene ninguna línea que se pueda usar. Líneas omitidas: %2.

La primera es la línea %3 (%4):
%5

Ningún usuario se comprueba con ella.</translation>
    </message>
    <message>
        <source>The list of blocked patrons %1 holds no patron.

No patron is checked against it.</source>
        <comment>blockListEmpty</comment>
        <translation>La lista de usuarios bloqueados %1 no contiene ningún usuario.

Ningún usuario se comprueba con ella.</translation>
    </message>
    <message>
        <source>The list of blocked patrons on the log drive %1 cannot be reached. Patrons are checked against this station&apos;s copy of it, %2, made %3.

A patron blocked since then is not on it.</source>
        <comment>blockListCopyInUse</comment>
        <translation>La lista de usuarios bloqueados en la unidad del registro %1 no está accesible. Los usuarios se comprueban con la copia de este puesto, %2, hecha el %3.

Un usuario bloqueado desde entonces no figura en ella.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 could not be written (%2).

Nothing was written. Please check the log drive, then retry the transaction.</source>
        <comment>logNotWritten</comment>
        <translation>No se pudo completar la transacción: no se pudo escribir el archivo de registro %1 (%2).

No se escribió nada. Compruebe la unidad del registro y repita la transacción.</translation>
    </message>
    <message>
        <source>Transaction could not be completed: the log file %1 ends in an unfinished line (%2).

Nothing was written. The unfinished line needs the system librarian: please call the librarian before the next transaction.</source>
        <comment>logUnfinishedLine</comment>
        <translation>No se pudo completar la transacción: el archivo de registro %1 termina en una línea incompleta (%2).

No se escribió nada. La línea incompleta requiere al bibliotecario responsable del sistema: llámelo antes de la próxima transacción.</translation>
    </message>
    <message>
        <source>it could not be moved to %1: %2</source>
        <comment>logReasonTornNotSetAside</comment>
        <translation>no se pudo mover a %1: %2</translation>
    </message>
    <message>
        <source>it was copied to %1 but could not be cut off: %2</source>
        <comment>logReasonTornNotCut</comment>
        <translation>se copió a %1 pero no se pudo cortar: %2</translation>
    </message>
    <message>
        <source>This station&apos;s own log %1 on drive C: holds records, the last written %2. This run writes to the log drive as set.

Tell the system librarian, so that the records on drive C: are collected at the end of the outage.</source>
        <comment>logStationLogHoldsRecords</comment>
        <translation>El archivo de registro propio de este puesto, %1 en la unidad C:, contiene registros; el último se escribió el %2. Esta ejecución escribe en la unidad del registro configurada.

Avise al bibliotecario responsable del sistema, para que los registros de la unidad C: se recojan al final de la interrupción.</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <comment>settingsFileNotRegular</comment>
        <translation>no es un archivo normal sino una tubería, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>it is a link that points to a file that does not exist (%1)</source>
        <comment>settingsFileDanglingLink</comment>
        <translation>es un enlace que apunta a un archivo que no existe (%1)</translation>
    </message>
    <message>
        <source>it holds no [Default] section, so no settings</source>
        <comment>settingsFileNoSettings</comment>
        <translation>no contiene la sección [Default], así que no tiene configuración</translation>
    </message>
    <message>
        <source>The settings file %1 could not be created: %2.

The settings of this run will not be there at the next start.</source>
        <comment>settingsNotCreated</comment>
        <translation>No se pudo crear el archivo de configuración %1: %2.

La configuración de esta ejecución no estará en el próximo inicio.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the settings file %1: %2.

The file may be damaged. Please check %1 before the program is started again.</source>
        <comment>settingsMayBeDamaged</comment>
        <translation>No se pudo guardar la configuración en el archivo de configuración %1: %2.

Puede que el archivo esté dañado. Compruebe %1 antes de volver a iniciar el programa.</translation>
    </message>
    <message>
        <source>Waiting for the log drive %1 ...

%2 seconds so far.</source>
        <comment>logDriveWaiting</comment>
        <translation>Esperando la unidad del registro %1 ...

%2 segundos hasta ahora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code: a code keeps only the letters A to Z, digits, &quot;-&quot; and &quot;_&quot;, and this one has none of them.

Remove it from the list.</source>
        <comment>listEntryNotACode</comment>
        <translation>«%1» no es un código: un código solo conserva las letras de la A a la Z, los dígitos, «-» y «_», y este no tiene ninguno de ellos.

Quítelo de la lista.</translation>
    </message>
</context>
<context>
    <name>Renew</name>
    <message>
        <source>Brenlowick - Renew</source>
        <translation>Brenlowick - Renovación</translation>
    </message>
    <message>
        <source>One Week (</source>
        <translation>Una semana (</translation>
    </message>
    <message>
        <source>Two Weeks (</source>
        <translation>Dos semanas (</translation>
    </message>
    <message>
        <source>Three Weeks (</source>
        <translation>Tres semanas (</translation>
    </message>
    <message>
        <source>One Month (</source>
        <translation>Un mes (</translation>
    </message>
    <message>
        <source>Special (   /   /    )</source>
        <translation>Especial (   /   /    )</translation>
    </message>
    <message>
        <source>Choose the special due date.</source>
        <translation>Elegir la fecha de vencimiento especial.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Scan Copy Barcode:</source>
        <translation>Escanear ejemplar:</translation>
    </message>
    <message>
        <source>Scan each item to renew it, due on the date chosen above.</source>
        <translation>Escanear cada ejemplar para renovarlo, con vencimiento en la fecha elegida arriba.</translation>
    </message>
    <message>
        <source>Each item renewed, with its new due date.</source>
        <translation>Cada ejemplar renovado, con su nueva fecha de vencimiento.</translation>
    </message>
    <message>
        <source>Items renewed</source>
        <translation>Ejemplares renovados</translation>
    </message>
    <message>
        <source>Go back to the main menu.</source>
        <translation>Volver al menú principal.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminar</translation>
    </message>
</context>
<context>
    <name>SettingEdit</name>
    <message>
        <source>Brenlowick - Edit Settings</source>
        <translation>Brenlowick - Configuración</translation>
    </message>
    <message>
        <source>Station Number:</source>
        <translation>Número de puesto:</translation>
    </message>
    <message>
        <source>Station User:</source>
        <translation>Usuario del puesto:</translation>
    </message>
    <message>
        <source>List Editing:</source>
        <translation>Editar listas:</translation>
    </message>
    <message>
        <source>Enable Library &amp;&amp; User Profile list editing</source>
        <translation>Permitir editar las listas</translation>
    </message>
    <message>
        <source>Library Policies:</source>
        <translation>Políticas de préstamo:</translation>
    </message>
    <message>
        <source>Edit &amp;Libraries</source>
        <translation>Editar &amp;bibliotecas</translation>
    </message>
    <message>
        <source>User Profiles:</source>
        <translation>Perfiles de usuario:</translation>
    </message>
    <message>
        <source>Edit &amp;User Profiles</source>
        <translation>Editar &amp;perfiles</translation>
    </message>
    <message>
        <source>Check Digits:</source>
        <translation>Dígitos de control:</translation>
    </message>
    <message>
        <source>Verify initial  &amp;&amp; final check digits</source>
        <translation>Verificar dígitos de control</translation>
    </message>
    <message>
        <source>Patron Code:</source>
        <translation>Código de usuario:</translation>
    </message>
    <message>
        <source>Item Code:</source>
        <translation>Código de ejemplar:</translation>
    </message>
    <message>
        <source>Receipt Header:</source>
        <translation>Cabecera del recibo:</translation>
    </message>
    <message>
        <source>( ¶ indicates that the previous line is the last line. )</source>
        <translation>( ¶ indica que la línea anterior es la última. )</translation>
    </message>
    <message>
        <source>One header line per line of text; the line holding ¶ ends the header.</source>
        <translation>Una línea de cabecera por línea de texto; la línea con ¶ termina la cabecera.</translation>
    </message>
    <message>
        <source>Lines to feed after receipt:</source>
        <translation>Avance tras recibo:</translation>
    </message>
    <message>
        <source>Receipt Printing:</source>
        <translation>Impresión de recibos:</translation>
    </message>
    <message>
        <source>Print receipts as data is entered</source>
        <translation>Imprimir al introducir datos</translation>
    </message>
    <message>
        <source>Log is on Drive:</source>
        <translation>Registro en la unidad:</translation>
    </message>
    <message>
        <source>Edit Properties:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Display this window on next startup</source>
        <translation>Mostrar en el próximo inicio</translation>
    </message>
    <message>
        <source>Put back the settings this window was opened with.</source>
        <translation>Restaurar la configuración con la que se abrió esta ventana.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Take these settings and go on to the library chooser.</source>
        <translation>Tomar esta configuración y pasar a elegir la biblioteca.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
</TS>
