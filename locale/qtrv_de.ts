<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>Über Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revision:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revision: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;Hinweis:&lt;/b&gt; Wenn Sie eine Seite hinzufügen, werden alle folgenden Seiten neu nummeriert. Sie können diese Aktion nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Vor der Seite</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Nach der Seite</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Zwischen den beiden Hälften der Seite</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>Am Anfang des Buchs</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>Am Ende des Buchs</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Leere Seite hinzufügen</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>Das Buch konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>Ihr Buch konnte nicht gespeichert werden. Prüfen Sie, ob in den Ordner %1 geschrieben werden kann, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Ihr Buch enthält ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>Das neue Buch konnte nicht in %1 angelegt werden.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Buch öffnen</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>OPF-Dateien (*.opf);;QUIB-Dateien (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Wenn Sie Änderungen an Ihrem Buch auf diesem Computer gespeichert haben, öffnen Sie bitte die OPF-Datei.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Ein eingegebenes Zeichen wird im Pfad nicht unterstützt. Bitte vermeiden Sie Satzzeichen und andere Sonderzeichen.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Dieses Buch kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Dieses Buch kann nicht geöffnet werden. Es wurde nicht mit %1 erstellt.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Ihr Buch überschreitet die maximale Buchgröße von 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Entfernen Sie Seiten oder verkleinern Sie Bilder, um Ihr Buch erstellen zu können.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>Der Arbeitsspeicher Ihres Computers wird knapp.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Schließen Sie andere Anwendungen oder erweitern Sie den Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Zum Veröffentlichen speichern</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>E-Books (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>Das Buch wurde nicht erstellt, weil es nicht gespeichert werden konnte.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Bitte warten. Ihr Buch wird erstellt.</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>Der Buchcompiler konnte nicht gestartet werden; die Konsole nennt den Grund.</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>der Buchcompiler hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>das erstellte Buch %1 fehlt.</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>das erstellte Buch %1 ist älter als der aktuelle Erstellungsvorgang.</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>es konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>Das Buch wurde nicht erstellt: %1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Buch wird geprüft ...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Bei Velbin veröffentlichen:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Ihr Buch ist bereit für JXN, den Self-Publishing-Dienst von Velbin unter &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Die Veröffentlichung erfolgt in drei Schritten:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Melden Sie sich mit Ihrem Marvok-Konto bei JXN an oder legen Sie ein Konto an.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. Fügen Sie einen neuen Titel hinzu: Geben Sie die Angaben zu Ihrem Buch ein, laden Sie das Buch und seinen Umschlag hoch, wählen Sie die Gebiete aus, in denen es verkauft wird, und veröffentlichen Sie es.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Erreichen Sie Leser mit den Marketingwerkzeugen von Velbin und informieren Sie sich über die Programme für Tantiemen, Ausleihe und Werbeaktionen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;Verlage, die bereits mit Velbin zusammenarbeiten, reichen ihre Bücher über das Verlagsportal unter &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; ein.&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>Nicht genügend Arbeitsspeicher zum Erstellen und für die Vorschau</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>Ihr Buch konnte nicht gespeichert werden: %1

Ihre Änderungen bleiben erhalten; speichern Sie erneut, sobald dies behoben ist.</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>Ihre Änderung am HTML von %1 ist kein wohlgeformtes XHTML und wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>Ihre Änderungen am HTML von %1 sind kein wohlgeformtes XHTML und wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>Die Seite wurde in ihrer letzten wohlgeformten Fassung gespeichert. Kehren Sie zurück, um Ihre Änderung in der HTML-Ansicht zu korrigieren, oder verwerfen Sie sie und fahren Sie fort.</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>Die Seiten wurden in ihrer letzten wohlgeformten Fassung gespeichert. Kehren Sie zurück, um Ihre Änderungen in der HTML-Ansicht zu korrigieren, oder verwerfen Sie sie und fahren Sie fort.</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>Zurück zur Änderung</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>Verwerfen und fortfahren</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>Das Buch wurde nicht erstellt, weil das Programm diese Dateien des Buchs nicht liest und der Buchcompiler sie nicht packen würde.</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>Seiten:
%1
Löschen Sie eine solche Seite in der Seitenverwaltung, oder reparieren Sie ihre Datei und öffnen Sie das Buch erneut.</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>Stylesheets:
%1
Reparieren Sie ein solches Stylesheet außerhalb des Programms (eine gewöhnliche Datei im Buchordner, nicht größer als %2) und öffnen Sie das Buch dann erneut.</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>Bilder:
%1
Löschen Sie die Seite, die ein solches Bild zeigt, in der Seitenverwaltung, oder reparieren Sie die Datei des Bildes und öffnen Sie das Buch erneut.</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>Das Buch wurde nicht erstellt, weil das Programm diese Seiten nicht vollständig zeigt und der Buchcompiler sie nicht packen würde.</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Unbekannter Fehler beim Festlegen des Ordnerpfads: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Zugriff auf %1 verweigert</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Ein eingegebenes Zeichen wird im Pfad nicht unterstützt. Bitte vermeiden Sie Satzzeichen und andere Sonderzeichen.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 muss vorhanden sein</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>Neues Buch</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Seitenverwaltung</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Seiteneinstellungen</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Symbolansicht</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Benutzerdefinierte Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Leere Seite hinzufügen...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Leere Seite hinzufügen</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Metadaten-Einstellungen</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doppelseite</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Als Doppelseite festlegen</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Gegenüberliegende Seiten</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Als gegenüberliegende Seiten festlegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Alle als Doppelseite festlegen</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Alle als gegenüberliegende Seiten festlegen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Über die Schaltfläche „Seiteneinstellungen“ können Sie Doppelseiten oder gegenüberliegende Seiten anlegen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Ihre Seiten wurden erfolgreich importiert&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Um Ihr Buch mit Text-Pop-ups zu ergänzen, verwenden Sie die Schaltflächen &lt;b&gt;Pop-up hinzufügen&lt;/b&gt; und &lt;b&gt;Text hinzufügen&lt;/b&gt; in der Textwerkzeugleiste.</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>Sie können jetzt Velbin-Panelansichten anlegen. Um eine Panelansicht hinzuzufügen, klicken Sie mit der rechten Maustaste auf eine beliebige Stelle eines Bildes und wählen Sie „Neues Velbin-Panel“.</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Ein oder mehrere Bilder wurden übersprungen, weil sie beschädigt sein könnten:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Ein oder mehrere Bilder wurden übersprungen, weil sie kleiner als %1x%2 sind: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Seiten werden hinzugefügt ...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Das Umschlagbild konnte nicht kopiert werden!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Seite löschen und speichern</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Auswahl wird gelöscht und das Buch aktualisiert...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Leere Seite wird hinzugefügt...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>Das Inhaltsverzeichnis %1 konnte nicht in das Buch kopiert werden. Das Buch behält sein bisheriges Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>Der Import wurde abgebrochen. Es wurden keine Seiten hinzugefügt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>Möchten Sie die ausgewählten Seiten wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
Ein oder mehrere Bilder wurden übersprungen, weil sie mehr als %n Million Pixel haben:

%1</numerusform>
            <numerusform>
Ein oder mehrere Bilder wurden übersprungen, weil sie mehr als %n Millionen Pixel haben:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>Der Import wurde abgebrochen. %n Seite von %1 wurde hinzugefügt.</numerusform>
            <numerusform>Der Import wurde abgebrochen. %n Seiten von %1 wurden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>Das Bild %1 wurde übersprungen: %2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Es wurde nichts hinzugefügt: Die Seiten nach dieser Stelle würden ihre Hälften über %1 verschieben, die nicht gelesen wird (%2). Fügen Sie die Seiten am Ende des Buchs hinzu, oder löschen Sie zuerst %1.</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>Es wurde nichts hinzugefügt: Die rechte Hälfte von %1 würde hinter die neuen Seiten rücken, aber %1 wird nicht gelesen (%2). Fügen Sie die Seiten an anderer Stelle hinzu, oder löschen Sie zuerst %1.</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Es wurde nichts hinzugefügt: Eine ungerade Zahl dort hinzugefügter Hälften würde die Hälften der Seiten nach dieser Stelle über %1 verschieben, die nicht gelesen wird (%2), und wie viele Hälften diese Dateien ergeben, zeigt sich erst beim Lesen. Fügen Sie die Seiten am Ende des Buchs hinzu, oder löschen Sie zuerst %1.</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Das Ändern des Modus kann die Bildqualität verschlechtern. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadaten &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>Zu lang, um hier bearbeitet zu werden (%n Zeichen): Das Buch behält diesen Text unverändert.</numerusform>
            <numerusform>Zu lang, um hier bearbeitet zu werden (%n Zeichen): Das Buch behält diesen Text unverändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bearbeiten</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Diese Stylesheets konnten nicht gespeichert werden:
%1

Ihre Änderungen bleiben in diesem Dialog erhalten.</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1 (außerhalb des Buchs)</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Diese Stylesheets werden nicht gespeichert:
%1

Ihre Änderungen bleiben in diesem Dialog erhalten.</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Neues Kinderbuch erstellen</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Umschlag und Seiten</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Jetzt fügen Sie Umschlag und Seiten hinzu. Wählen Sie eine der folgenden Möglichkeiten:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>Das ganze Buch einschließlich Umschlag aus einer PDF-Datei importieren.</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>Die erste Seite der PDF-Datei wird der Umschlag Ihres Buchs.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>Den Umschlag aus einer eigenen Bilddatei importieren.</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> Danach können Sie Seiten hinzufügen.</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Umschlagbild auswählen...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Umschlagbild ersetzen...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Buch aus PDF erstellen...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Umschlagbild auswählen...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Das Bild konnte nicht gelesen werden – die ausgewählte Bilddatei ist möglicherweise beschädigt. Das Umschlagbild wurde nicht geändert. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Umschlag: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Umschlagbild ersetzen...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Bilder aus %1 werden importiert &lt;br/&gt; Bitte warten, dies kann eine Weile dauern...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Ihr Buch kann nicht erstellt werden, weil die ausgewählte PDF-Datei nur eine Seite hat. Klicken Sie auf „OK“, wenn Sie die PDF-Seite als Umschlag verwenden möchten. Klicken Sie auf „Abbrechen“, wenn Sie eine andere PDF-Datei für Ihr Buch auswählen möchten.</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>Die ausgewählte PDF-Datei kann nicht importiert werden und ist möglicherweise beschädigt. Bitte wählen Sie eine andere PDF-Datei.</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Sie können jetzt Seiten zu Ihrem Buch hinzufügen. Seiten können aus Bilddateien oder aus einer PDF-Datei stammen. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIPP&lt;/b&gt;: Wenn Sie mehrere Bilder auswählen, werden sie alphabetisch nach Dateinamen hinzugefügt. Am besten nummerieren Sie Ihre Bilder fortlaufend (Bild 01, Bild 02 usw.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>Das Bild %1 wurde nicht als Umschlagbild übernommen: %2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Panels erkennen</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Panels automatisch erkennen</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>Panels sortieren</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Panels sortieren</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Tippbereich ziehen</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Panelansicht automatisch anpassen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Eigenschaften ein-/ausblenden</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Panel bearbeiten</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Vergrößerungsfaktor festlegen</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Panel anzeigen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bearbeiten</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Diese Seite wurde nicht mit %1 erstellt, daher gehen beim Erkennen der Panels einige Informationen verloren. Ihr Bild bleibt erhalten.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Auf dieser Seite wurden bereits Panels erkannt.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Möchten Sie all diese verwerfen?</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Comic-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panels werden erkannt...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>Panels konnten nicht erkannt werden: Das Seitenbild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>Auf dieser Seite wurden keine Panels gefunden.</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Comic importieren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
</context>
<context>
    <name>ContentGate</name>
    <message>
        <source>it holds markup that is no page (a drawing, a feed, a transform or the like), which no page of a book is given</source>
        <translation>sie enthält Markup, das keine Seite ist (eine Zeichnung, einen Feed, eine Transformation oder Ähnliches), und keiner Seite eines Buchs wird so etwas gegeben</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>es ist weder ein Bild noch eine Schrift noch ein Stylesheet, das das Programm liest</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>in %1 geschrieben, würde es nicht als derselbe Text zurückgelesen</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>die Kodierung, in der es geschrieben wird, %1, kann %2 nicht darstellen: Schreiben Sie diese Zeichen als CSS-Escapes (etwa %3) oder lassen Sie sie weg</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>es enthält ein Bild oder eine Schrift, nicht den Text eines Stylesheets</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>es enthält ein Nullzeichen, das kein Text ist</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>einige seiner Bytes sind kein Text in %1, der Kodierung, in der es gelesen wird, und ein Speichern würde sie ändern</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;: Ihre Datei wird nach dem Löschen der Seite gespeichert; Sie können die Aktion nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Datei endgültig löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>Möchten Sie die ausgewählte Seite wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>Die ausgewählte Seite besteht aus gegenüberliegenden Seiten mit zwei nebeneinander platzierten Seitenbildern. Möchten Sie beide Hälften oder nur eine Hälfte löschen?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Beide Hälften</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Nur die linke Hälfte</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Nur die rechte Hälfte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;:  Ihre Datei wird nach dem Löschen der Seite gespeichert; Sie können die Aktion nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Seite löschen und speichern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;:  Wenn Sie eine Hälfte gegenüberliegender Seiten löschen, werden alle folgenden Seiten neu nummeriert. Sie können diese Aktion nicht rückgängig machen. Um die Seite wiederherzustellen, müssen Sie sie erneut importieren.</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Diese Seite kann nicht angezeigt werden: Das Markup der Seite konnte nicht als XHTML gelesen werden.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Die Seite %1 kann nicht angezeigt werden: Das Markup der Seite konnte nicht als XHTML gelesen werden.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>Die Seite %1 kann so nicht angezeigt werden: Das HTML ist kein wohlgeformtes XHTML (Zeile %2, Spalte %3: %4). Korrigieren Sie es in der HTML-Ansicht; bis dahin behält die Seite ihre letzte wohlgeformte Fassung.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>Die Seite %1 wird nicht angezeigt: %2. Das Buch behält sie unverändert an ihrer Stelle; löschen Sie sie in der Seitenverwaltung, oder reparieren Sie ihre Datei und öffnen Sie das Buch erneut.</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>Die Seite %1 wird nicht angezeigt, daher werden ihre Stylesheets nicht bearbeitet: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1 gibt %n Bild inline in seinem Markup an; das Programm zeigt ein so angegebenes Bild nicht und zeigt an seiner Stelle sein Zeichen für ein nicht gezeigtes Bild.</numerusform>
            <numerusform>%1 gibt %n Bilder inline in seinem Markup an; das Programm zeigt ein so angegebenes Bild nicht und zeigt an seiner Stelle sein Zeichen für ein nicht gezeigtes Bild.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>Die Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>Kein Programm auf diesem Computer konnte die Datei %1 öffnen.</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>Sie können sie selbst mit einem Programm Ihrer Wahl öffnen.</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>Kein Programm auf diesem Computer konnte %1 öffnen.</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>Sie können die Adresse selbst in einem Programm Ihrer Wahl öffnen.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF-Datei in %1 NICHT gefunden</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>container.xml kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>EPUB-Datei kann nicht geöffnet werden. %1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>Archiveintrag %1 wurde nicht entpackt: Er ist kein sicherer relativer Dateiname.</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>Archiveintrag %1 konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>Archiveintrag %1 kommt mehrfach vor: Nur seine erste Kopie wurde entpackt.</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>Einige Dateien konnten nicht nach %1 entpackt werden</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>EPUB-Datei kann nicht geöffnet werden. %1 enthält keine verwendbare Kopie von %2, die das Buch benötigt.</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>Dateien erfolgreich nach %1 entpackt</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>EPUB-Datei kann nicht geöffnet werden. %1 wird nicht entpackt: %2.</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1 wird nicht angezeigt: %2. Das Buch behält sie unverändert.</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>die Datei ist zu groß (%1); das Programm liest keine Datei dieser Art, die größer als %2 ist</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>die Elemente der Datei sind zu tief verschachtelt; das Programm liest keine Datei, deren Elemente mehr als %n Ebene tief verschachtelt sind</numerusform>
            <numerusform>die Elemente der Datei sind zu tief verschachtelt; das Programm liest keine Datei, deren Elemente mehr als %n Ebenen tief verschachtelt sind</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1 ist schreibgeschützt: Das Speichern ersetzt die Datei nicht.</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1 liegt außerhalb des Buchordners: Das Speichern schreibt nicht dorthin.</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Fehler: %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Fehler: Kein Buch mit festem Layout</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Warnung: %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 ist auf %2 gesetzt</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Schriftverwaltung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Liste der im Buch eingebetteten Schriften aktualisieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen anwenden</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Ersatzschrift</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Steuerelemente der Schriftverwaltung</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>Das Stylesheet %1 fehlt; seine Schriften werden nicht aufgeführt.</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Liste der Schriften wird aktualisiert...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>Das Stylesheet %1 liegt außerhalb des Buchordners und wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>Das Stylesheet %1 fehlt; übersprungen.</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>Das Stylesheet %1 konnte nicht geschrieben werden; es bleibt unverändert.</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>Das Paketdokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Versuch, eine ungültige Schriftdatei hinzuzufügen: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>Die Seite %1 konnte nicht gelesen werden; die von ihr verwendeten Schriften fehlen möglicherweise in der Liste.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>Das Stylesheet %1 wird nicht gelesen: %2. Seine Schriften werden nicht aufgeführt, und die Schriftverwaltung lässt es unverändert.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>Das Stylesheet %1 wird nicht gelesen: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>Mit der Änderung würde das Stylesheet %1 größer, als das Programm liest: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>es konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>Mit der Änderung kann das Stylesheet %1 nicht geschrieben werden: %2. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Schrift verkleinern</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>%1 kann so nicht angezeigt werden: Das HTML ist kein wohlgeformtes XHTML (Zeile %2, Spalte %3: %4). Ihr Text bleibt in der HTML-Ansicht, damit Sie ihn korrigieren können; bis dahin behält die Seite ihre letzte wohlgeformte Fassung.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>Die Seite %1 wird nicht angezeigt: %2. Das Buch behält sie unverändert.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>Die Kopie von %1 nach %2 wurde abgebrochen (%3) und entfernt.</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>Die Dateien, die die Seite %1 nennt, werden nicht kopiert: %2.</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>Wählen Sie ein Bild aus und klicken Sie auf „Bild ersetzen“, um es zu ersetzen    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Bildverwaltung</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>Nur Bilder im Buchordner können ersetzt werden.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Bild zum Ersetzen auswählen</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Bilder (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Dieses Bild hat eine zu hohe Auflösung. Ersetzen Sie es durch ein Bild mit einer Auflösung unter 1200 x 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Dieses Bild hat ein anderes Seitenverhältnis als das ursprüngliche Bild. Das kann zu Problemen führen. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2. Wählen Sie eine andere Bilddatei.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1 wird angezeigt, kann aber nicht bearbeitet werden: Die Bearbeitung des Programms ist darauf nicht gestartet.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Text zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Pop-up hinzufügen</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Pop-up zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Pop-up löschen</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Pop-up und Text löschen</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Text löschen</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Pop-up erstellen</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Text automatisch erkennen</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Text im Pop-up erkennen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bearbeiten</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>Der Seiteneditor konnte die Seite %1 nicht zurückgeben; die Seite bleibt unverändert.</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Damit wird auf der Seite ein Feld angelegt, das Ihre Leser doppelt antippen, um ein Text-Pop-up zu öffnen. Das Pop-up zeigt größeren Text, der auf kleineren Geräten leichter zu lesen ist.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Um dem Pop-up Text hinzuzufügen, klicken Sie auf die Schaltfläche „Pop-up anzeigen“.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Bitte geben Sie einen leeren Ordner an.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Neues Kinderbuch erstellen</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Angaben zu Ihrem Buch</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Machen Sie Angaben zu Ihrem Buch:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>erforderlich</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Verlag:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>In welcher Sprache ist Ihr Buch?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Bitte wählen Sie die Sprache des Buchs</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Wo möchten Sie Ihr Buch speichern?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Ordner für das Kinderbuch auswählen</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>Die Sprache Ihres Buchs bestimmt die Voreinstellungen für verschiedene Bucheinstellungen.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Ein eingegebenes Zeichen wird im Buchtitel nicht unterstützt. Das Zeichen wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadaten &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Angaben zum Buch</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Ausrichtung &amp; Layout</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Umschlagbild</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Zwei Bilder nebeneinander</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Jeweils ein Bild</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Neues Kinderbuch erstellen</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Layout des Buchs wählen</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Ist Ihr Buch im Querformat oder im Hochformat?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>Wie sollen Ihre Seitenbilder auf einem Velbin angezeigt werden?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Soll Ihr erstes Seitenbild auf der rechten oder auf der linken Seite stehen?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Text zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Pop-up hinzufügen</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Pop-up zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Blocksatz</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Elsässisch</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretonisch</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Kornisch</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Friesisch</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Nordfriesisch</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Ostfriesisch</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irisch</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgisch</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norwegisch (Nynorsk)</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Rätoromanisch</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Schottisch-Gälisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisch</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzalisch</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Vergrößerung festlegen</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Vergrößerungsstufe des Panels</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125 %</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>250%</source>
        <translation>250 %</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML-Vorschau</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Gerätemodus</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Buchvorschau</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Datei-Werkzeugleiste</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Ansicht-Werkzeugleiste</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Neues Comicbuch...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Neues Kinderbuch...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Neues Kinderbuch</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Öffnen ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Zum Veröffentlichen speichern...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Zum Veröffentlichen speichern</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Buch schließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Seitenverwaltung</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Seitenverwaltung ein-/ausblenden</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Konsole ein-/ausblenden</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML-Ansicht</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTML-Ansicht ein-/ausblenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>Hochformatansicht</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Hochformatansicht</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>Querformatansicht</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Querformatansicht</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>Velbin-Panels auf allen Seiten erkennen</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Schrift hinzufügen</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Buchvorschau erstellen...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Buchvorschau erstellen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>Über Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Nutzungsdaten senden</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Senden von Nutzungsdaten ein- und ausschalten</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>Beim Erkennen der Panels werden alle vorhandenen Velbin-Panels im ganzen Buch entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panels werden erkannt...</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>Schriftdateien (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Feedback</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Anwendung: %1 

 Wir freuen uns immer über Ihr Feedback.

 Wenn Sie ein Problem mit der Anwendung melden, beschreiben Sie bitte die Schritte, die zu dem Problem geführt haben.</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden, um Ihr Feedback an %1 zu senden.</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>Bitte schreiben Sie selbst an diese Adresse.</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>Die Schrift %1 wurde nicht hinzugefügt: %2. Am Buch wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Manga-Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Bitte geben Sie einen leeren Ordner an.</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Neues Buch erstellen</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadaten &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadaten und Umschlagbild</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autor *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Umschlagbild *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Wo möchten Sie Ihr neues Buch speichern?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Speicherort *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML-Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Velbin-Panels</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Bewegung der virtuellen Panels</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Virtuelle Panels</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Der Titel ist erforderlich!</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Der Autor ist erforderlich!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Bitte geben Sie ein Umschlagbild an</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Ungültige Farbe!</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Ein Umschlagbild ist erforderlich. Sie können das Umschlagbild später noch ändern.</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Umschlagbild auswählen</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML-Inhaltsverzeichnis auswählen</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Ordner für den Comic auswählen</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>WARNUNG: Rahmenstile funktionieren nur bei Seiten, die mit %1 erstellt wurden</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1 in Zeile %2, Spalte %3</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF-Analysefehler: %1 in Zeile %2, Spalte %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>%1 konnte nicht geöffnet werden. Keine gültige OPF-Datei gefunden.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>Der Ordner %1 ist bereits vorhanden und nicht leer, daher wurde das Buch nicht dorthin kopiert: Es wurde aus %2 geöffnet.</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>Das Buch konnte nicht nach %1 kopiert werden: Es wurde aus %2 geöffnet.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Seiten-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Seiteneigenschaft</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Bearbeiten, um die Seitenreihenfolge zu ändern</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Bearbeiten, um den Seitennamen im NCX zu ändern</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Auswählen, um die Seiteneigenschaften im Spine zu ändern</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standardseite</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Gegenüberliegende Seite links</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Gegenüberliegende Seite rechts</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doppelseite – links</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doppelseite – rechts</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Einstellung auf Buchebene überschreiben</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Von der Panelerkennung ausschließen</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Überlappende Rechtecke zusammenführen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Panelverwaltung</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Panel löschen</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle Panels löschen</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Steuerelemente der Panelverwaltung</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Panelansicht und Text löschen</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>Panelnummer: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Panel löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Möchten Sie wirklich alle Panels löschen?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle Panels löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>Möchten Sie dieses Panel wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>Neues Buch erstellen</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Panelauswahl</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In welcher Sprache ist Ihr Buch?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Empfohlen) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>Möchten Sie Velbin-Panelansichten anlegen?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Nicht gesperrt</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Welche Ausrichtung hat Ihr Buch?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>In welche Richtung wird in Ihrem Buch geblättert?</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Welche Leinwandgröße hat Ihr Buch (Originalauflösung)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Ja  (Für diese Funktion sind mindestens 2 GB RAM erforderlich)</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Möchten Sie HD-Bilder hinzufügen? </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Bitte wählen Sie die Sprache des Buchs</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>Die Sprache Ihres Buchs bestimmt die Voreinstellungen für verschiedene Bucheinstellungen.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Wählen Sie als Blätterrichtung „Von links nach rechts“ oder „Von rechts nach links“, je nachdem, in welche Richtung Ihre Leser die Seiten umblättern sollen.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>Die Originalauflösung gibt die vollen Abmessungen des Bildes an. Die Standardwerte sind Breite: 1200 px, Höhe: 1920 px. &lt;br/&gt;Der größte zulässige Wert ist für beide Angaben 1920 px. Wenn Ihre Bilder breiter oder höher als 1920 px sind, geben Sie bitte verkleinerte Werte im richtigen Seitenverhältnis Ihrer Bilder ein. Velbin behält das Seitenverhältnis Ihres Buchs gemäß Ihren Werten bei.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Damit können Sie beim Hinzufügen von Seiten zu Ihrem Velbin-Buch HD-Bilder verwenden. Für diese Funktion sind mindestens 2 GB RAM erforderlich</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Panelansicht:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Aktiver Bereich:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Panel-Werkzeugleiste</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x (px):</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y (px):</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>Breite (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>Höhe (px):</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>Bücher können nicht geöffnet werden: Ein Teil von Storiola fehlt oder kann nicht geladen werden (%1). Ohne ihn könnte ein Bild in einem Buch Storiola dazu bringen, Dateien außerhalb des Buchs zu lesen. Bitte installieren Sie Storiola erneut.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es ist eine Symboldatei; das Programm liest nur Bilder in den Formaten PNG, JPEG, TIFF, PPM, BMP und GIF</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es ist eine SVG-Zeichnung; das Programm liest nur Bilder in den Formaten PNG, JPEG, TIFF, PPM, BMP und GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es ist ein WebP-Bild; das Programm liest nur Bilder in den Formaten PNG, JPEG, TIFF, PPM, BMP und GIF</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es ist ein PDF-Dokument; das Programm liest nur Bilder in den Formaten PNG, JPEG, TIFF, PPM, BMP und GIF</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es hat ein anderes Format; das Programm liest nur Bilder in den Formaten PNG, JPEG, TIFF, PPM, BMP und GIF</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>es lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>es ist zu groß (%1); das Programm liest kein Bild, das größer als %2 ist</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>es liegt außerhalb des Buchordners</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>es misst %1 × %2; das Programm übernimmt kein Seitenbild mit mehr als %n Million Pixel</numerusform>
            <numerusform>es misst %1 × %2; das Programm übernimmt kein Seitenbild mit mehr als %n Millionen Pixel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>Ein Buch öffnen mit: Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>Dieses Buch kann nicht angezeigt werden. %1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>Dieses Buch hat keine Seiten.</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>Diese Seite hat kein Bild.</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>Das Bild dieser Seite ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>Das Bild dieser Seite wird nicht angezeigt: %1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>Diese Seite wird nicht angezeigt: %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>%n inline angegebenes Bild der Seite nicht gezeigt</numerusform>
            <numerusform>%n inline angegebene Bilder der Seite nicht gezeigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Löscht das aktuelle Element</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Eigenschaften-Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Kinderbuch</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>Seitenspezifisches CSS</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Möchten Sie wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Interner Fehler: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Fehler: Quelle in %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Fehler: Quelle nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Quib wird geöffnet: </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quib geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>sie liegt außerhalb des Buchordners</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>ihr Stylesheet %1 liegt außerhalb des Buchordners</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>ihr Stylesheet %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>ihr Stylesheet %1 wird nicht gelesen: %2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>so, wie das Programm sie schreibt, würde sie %1 belegen; das Programm liest keine Datei dieser Art, die größer als %2 ist</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>sie ist in %1 geschrieben; das Programm liest eine Datei dieser Art nur in UTF-8 oder UTF-16</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>sein Dokumenttyp deklariert eigene Entitäten oder Attribute, die das Programm in einer Datei dieser Art nicht liest</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>seine Deklaration nennt die Kodierung %1, die seine eigenen ersten Bytes nicht liest; das Programm liest keine solche Datei</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>sie gibt inline etwas an, das kein Bild ist, das das Programm liest</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>sie nennt eine Stylesheet-Anweisung (xml-stylesheet), die das Programm auf keine Seite anwendet</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Werkzeugleiste für formatierten Text</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Bilder einfügen</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Bilddateien (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>Das Bild %1 konnte nicht in das Buch kopiert werden und wurde daher nicht eingefügt.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Bitte warten. Ein Bild wird noch verarbeitet.</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>sie ist eine Seite, und das Programm zeigt keine Seite in einer anderen</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>es misst %1 × %2; das Programm zeigt kein Bild mit mehr als %n Million Pixel</numerusform>
            <numerusform>es misst %1 × %2; das Programm zeigt kein Bild mit mehr als %n Millionen Pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>sein Kopf nennt keine Größe; das Programm zeigt kein Bild, dessen Pixel es nicht zählen kann</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Velbin Previewer</source>
        <translation>Velbin Previewer</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>Das Buch enthält keine Quelldateien.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>Es konnte kein temporärer Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>Die Quelldateien des Buches können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>Die Quelldateien des Buches sind kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>Die Quelldateien des Buches enthalten einen unsicheren Eintrag: %1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>Die Quelldateien des Buches können nicht entpackt werden.</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>Die Quelldateien des Buches sind beschädigt.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>Die Quelldateien des Buches enthalten %1, das entpackt mehr als %2 ergibt, das Höchste, was das Programm von einer Datei dieser Art annimmt.</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>Die Quelldateien des Buches ergeben entpackt insgesamt mehr als %1.</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>es liegt außerhalb des Buchordners</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Panelansicht bearbeiten</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>Text im Tippbereich wird erkannt...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Ergebnis der Texterkennung</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Pop-up automatisch erzeugen</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>Text konnte nicht erkannt werden: Das Texterkennungsprogramm (%1) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>Text konnte nicht erkannt werden: kein temporärer Ordner.</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>Text konnte nicht erkannt werden: Das Bild konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>Text konnte nicht erkannt werden: %1 ist nicht gestartet (%2).</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>Text konnte nicht erkannt werden: %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>Text konnte nicht erkannt werden: %1 hat kein Ergebnis geschrieben.</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>Im Tippbereich wurde kein Text erkannt.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>es ist abgestürzt</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>Die Texterkennung hat zu lange gedauert: %1 wurde nicht innerhalb von %n Sekunde fertig. Das heißt nicht, dass der Bereich keinen Text enthält; versuchen Sie es erneut, wenn der Computer weniger ausgelastet ist, oder mit einem kleineren Tippbereich.</numerusform>
            <numerusform>Die Texterkennung hat zu lange gedauert: %1 wurde nicht innerhalb von %n Sekunden fertig. Das heißt nicht, dass der Bereich keinen Text enthält; versuchen Sie es erneut, wenn der Computer weniger ausgelastet ist, oder mit einem kleineren Tippbereich.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Neues Kinderbuch erstellen</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Dateiinformationen können nicht abgerufen werden: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Datei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Fehler beim Schließen der Datei: </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>Datei kann nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Datei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>Schreiben außerhalb des Zielordners verweigert: </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>Unsicherer Archiveintrag übersprungen: </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Ordner kann nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Ordner %1 kann nicht unter %2 angelegt werden</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Entpacken der Datei %1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>Dateigröße weicht von der Angabe im Archiv ab: </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>Archiveintrag kommt mehrfach vor, nur seine erste Kopie wird verwendet: </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>Entpacken abgebrochen: %1 ergibt entpackt insgesamt mehr als %2.</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>Entpacken abgebrochen: %1 enthält %2, das entpackt mehr als %3 ergibt, das Höchste, was das Programm von einer Datei dieser Art annimmt.</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>die Dateien darin ergeben entpackt insgesamt mehr als %1</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>der Eintrag %1 darin ergibt entpackt mehr als %2, das Höchste, was das Programm von einer Datei dieser Art annimmt</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Prüfergebnisse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Das Umschlagbild konnte nicht skaliert oder kopiert werden!</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>Das Buch %1 kann nicht geöffnet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>Das Buch %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>Das letzte Speichern dieses Buchs wurde unterbrochen, bevor es eine Datei geändert hat. Das Buch wird so geöffnet, wie es vor diesem Speichern war; sein Protokoll %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>Das Speicherprotokoll %1 kann nicht von einem Speichern dieses Buchs stammen. Es wurde entfernt, ohne eine Datei zu ändern.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>%n Eintrag des Speicherprotokolls nannte eine Datei außerhalb des Buchs oder keine Datei eines Speicherns; er wurde übergangen.</numerusform>
            <numerusform>%n Einträge des Speicherprotokolls nannten Dateien außerhalb des Buchs oder keine Datei eines Speicherns; sie wurden übergangen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>%n temporäre Datei, die ein unterbrochenes Speichern hinterlassen hatte, wurde entfernt.</numerusform>
            <numerusform>%n temporäre Dateien, die ein unterbrochenes Speichern hinterlassen hatte, wurden entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>Das Buch %1 kann nicht geöffnet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>Das letzte Speichern dieses Buchs wurde unterbrochen, während es seine Dateien an ihren Platz brachte. Es wurde jetzt anhand seines Protokolls %1 abgeschlossen: %n Datei wurde jetzt an ihren Platz gebracht; Dateien, die es vor der Unterbrechung an ihren Platz gebracht hatte: %2; entfernte Dateien: %3.</numerusform>
            <numerusform>Das letzte Speichern dieses Buchs wurde unterbrochen, während es seine Dateien an ihren Platz brachte. Es wurde jetzt anhand seines Protokolls %1 abgeschlossen: %n Dateien wurden jetzt an ihren Platz gebracht; Dateien, die es vor der Unterbrechung an ihren Platz gebracht hatte: %2; entfernte Dateien: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>Das Buch %1 kann nicht geöffnet werden: Sein Paket konnte nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Schreibgeschützte CSS-Datei!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Datei nicht zugänglich oder nicht vorhanden!</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>Dieses Stylesheet liegt außerhalb des Buchordners und wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>Dieses Stylesheet wird nicht angezeigt: %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>Das Stylesheet des Buchs konnte nicht gespeichert werden; das Buch behält seine ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>Das Stylesheet des Buchs wurde nicht gespeichert, weil das Programm es nicht wieder lesen würde: %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Seite %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Seite %1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Seite-%1</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>WARNUNG: Ungültige Originalauflösung</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>Das Buch konnte nicht vollständig gespeichert werden; es behält seine ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>Die Navigationsdatei %1 konnte nicht gelesen werden (%2). Sie wurde aus den Seiten des Buchs neu erstellt; speichern Sie das Buch, um die unlesbare Datei zu ersetzen.</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>Seite %1 konnte nicht gespeichert werden: Das Markup der Seite war nicht zu erhalten.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Das Buchprotokoll %1 ist ein Link oder liegt außerhalb des Buchordners; daher schreibt das Buch kein eigenes Protokoll. Das Protokoll des Programms enthält alles.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Das Buchprotokoll %1 ist keine gewöhnliche Datei; daher schreibt das Buch kein eigenes Protokoll. Das Protokoll des Programms enthält alles.</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>sie liegt außerhalb des Buchordners</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1 wurde in der letzten wohlgeformten Fassung gespeichert: Ihre Änderung am HTML ist kein wohlgeformtes XHTML (Zeile %2, Spalte %3: %4). Korrigieren Sie sie in der HTML-Ansicht und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>Das umgewandelte Seitenbild %1 konnte nicht gelesen werden; das Buch wurde nicht gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>%n Eintrag der Seitenfolge des Buchs nennt eine schon aufgeführte Seite und wurde ausgelassen, damit jede Seite nur einmal aufgeführt ist: %1</numerusform>
            <numerusform>%n Einträge der Seitenfolge des Buchs nennen eine schon aufgeführte Seite und wurden ausgelassen, damit jede Seite nur einmal aufgeführt ist: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>das Schrift-Stylesheet %1 des Buchs wird nicht gelesen: %2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>damit würde das Schrift-Stylesheet %1 des Buchs größer, als das Programm liest: %2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>es konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>Die Seite %1 wird nicht angezeigt: %2. Das Buch behält sie unverändert an ihrer Stelle; es kann erst erstellt werden, wenn die Seite repariert oder gelöscht ist.</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>es ist keine TrueType- oder OpenType-Schrift, die das Programm liest</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>Das Stylesheet %1 des Buchs wird nicht gelesen: %2. Das Buch behält es unverändert an seiner Stelle, und seine Seiten werden ohne es angezeigt; das Buch kann erst erstellt werden, wenn das Stylesheet repariert und das Buch erneut geöffnet ist.</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>Das Inhaltsverzeichnis %1 wird nicht gelesen: %2. Das Buch behält es unverändert an seiner Stelle.</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>Die Navigationsdatei %1 wurde nicht gespeichert: %2. Es wurde keine Datei des Buchs geschrieben.</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>Das Paket %1 wurde nicht gespeichert: %2. Es wurde keine Datei des Buchs geschrieben.</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1 auf %2: %3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>das Schrift-Stylesheet %1 des Buchs kann ihre Regel nicht aufnehmen: %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A page of the book by the name the page list shows (&quot;Page-2&quot;), its file, and why the program does not read it.</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Velbin::Grevlin::GrevlinBuilder</name>
    <message>
        <source>The book compiler stopped unexpectedly.</source>
        <translation>Der Buchcompiler wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Die Datei konnte nicht am angegebenen Ort gespeichert werden. Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Originalbild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Skaliertes Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Laden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Skalieren des Bildes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Skalierte Miniatur von %1 konnte nicht gespeichert werden</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1 hat mehr als %n Million Pixel und wird nicht als Seitenbild übernommen</numerusform>
            <numerusform>%1 hat mehr als %n Millionen Pixel und wird nicht als Seitenbild übernommen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>Breite und Höhe sind unbekannt</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>Die ausgewählte Datei kann nicht an ihren neuen Ort kopiert werden; das Bild wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>Das Bild wurde ersetzt, aber seine alte Miniatur konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Bilder (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1 wurde nicht verschoben: seine Textfelder konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>Die Seitenhälften wurden nicht verschoben: %1.</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>Das Verschieben der Seitenhälften wurde bei %1 angehalten: %2.</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>Keine Seite wurde geändert.</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>Es konnte nicht festgestellt werden, ob %1 leer ist: %2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>Die Textfelder von %1 konnten nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>Der Seiteneditor hat keinen verwendbaren Seiteninhalt zurückgegeben; %1 behält seine Textfelder.</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>Das Seitenbild %1 hat ein Format, das die Lesegeräte nicht anzeigen; die Seite zeigt jetzt das daraus erstellte %2. Speichern Sie das Buch, um die Änderung zu behalten.</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Seite %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Seite %1 konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>der Seiteneditor für Kinderbücher ist nicht verfügbar</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>Seite %1 konnte nicht zum Bearbeiten geöffnet werden</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>Seite %1 wurde nicht rechtzeitig geladen</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>das Seitenskript ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>Seite %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>der Seiteneditor hat keinen Seiteninhalt für %1 zurückgegeben</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>ihrem HTML fehlt das Element, das das Bild der rechten Hälfte zeigt (eines mit der ID „%1“ und der Klasse „%2“), und es bietet keinen sicheren Platz, um es anzulegen</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>ihrem HTML fehlt das Element, das das Bild der linken Hälfte zeigt (eines mit der ID „%1“ und der Klasse „%2“), und es bietet keinen sicheren Platz, um es anzulegen</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>die Seite wird nicht gelesen (%1)</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Bilddatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>Das Seiten-Stylesheet %1 verweist auf %2, das außerhalb des Buchordners liegt; es bleibt unverändert</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>Das Stylesheet %1 ist keine gewöhnliche Datei und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>Das Stylesheet %1 ist zu groß (%2) und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>Das Bild %1 wird nicht angezeigt: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Inhalt für die Miniatur fehlt</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Miniatur konnte nicht erzeugt werden </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Skalieren der Miniatur fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Seite %1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Extrahieren der PDF-Bilder fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>Seite %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>Seiten-Stylesheet %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>Die Seite %1 wird nicht gelesen und daher nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1 wurde nicht gespeichert: %2. Kürzen Sie sie; bis dahin bleiben Ihre Änderungen ungespeichert im Buch.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>Das Stylesheet von %1 wurde nicht gespeichert: %2. Kürzen Sie es; bis dahin bleiben Ihre Änderungen ungespeichert im Buch.</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1 wurde als XHTML gespeichert: Die Datei enthielt HTML, das das Programm als XHTML liest und schreibt.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>Das Stylesheet von %1 wurde nicht gespeichert: %2. Bis dahin bleiben Ihre Änderungen ungespeichert im Buch.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Bild %1 wird importiert ...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Seiten werden verarbeitet...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Aufräumen...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Bilder aus %1 werden importiert &lt;br/&gt; Bitte warten, dies kann eine Weile dauern...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Fehler beim Importieren der PDF-Datei %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Fehler beim Importieren der TIFF-Datei %1</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Seite %1 von %2 wird verarbeitet: %3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>Bild %1 von %2 wird verarbeitet</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Bilddatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>die Seite ist leer</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>das erste Element ist nicht das XHTML-Element „html“</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoadsCheck</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A page of the book by the name the page list shows (&quot;Page-2&quot;), then its file.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 loads %2 in its markup: %3</source>
        <extracomment>A page, what it loads, why: the load is in the page&apos;s own markup.</extracomment>
        <translation>%1 lädt %2 in ihrem Markup: %3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1 lädt %2 im Stylesheet %3: %4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>Entfernen Sie in der HTML-Ansicht aus dem Markup einer Seite, was es lädt, oder löschen Sie die Seite in der Seitenverwaltung.</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>Entfernen Sie mit „CSS bearbeiten“ aus einem Stylesheet, was es lädt (der Dialog listet die Stylesheets der gezeigten Seite auf, ihr eigenes als „Seitenspezifisches CSS“), oder löschen Sie die Seite, die es einbindet, in der Seitenverwaltung.</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>Korrigieren Sie eine Seite, die das Programm nicht vollständig zeigt, in der HTML-Ansicht, oder löschen Sie sie in der Seitenverwaltung.</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Extrahieren der TIFF-Bilder fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Ein Update für %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Möchten Sie dieses Update installieren? Sie werden aufgefordert, Ihre geöffneten Bücher zu speichern.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>Das Installationsprogramm des Updates konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>Sie können es selbst starten, sobald %1 beendet ist.</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Zugehörige gegenüberliegende Seite oder Doppelseite nicht gefunden. [ %1 ] wird auf Einzelseite zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>Velbin Previewer wurde auf Ihrem Computer nicht gefunden. Wenn Sie ihn installieren müssen, besuchen Sie bitte &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; Wenn Velbin Previewer installiert ist, geben Sie seinen Speicherort über den Befehl „Programmeinstellungen“ an und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Vorhandenes Buch öffnen...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Neues Kinderbuch erstellen...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>Bilderbücher, Seite für Seite</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
</TS>
