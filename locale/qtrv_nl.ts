<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>Over Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revisie:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisie: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Pagina toevoegen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;Opmerking:&lt;/b&gt; Als u een pagina toevoegt, worden alle volgende pagina&apos;s opnieuw gerangschikt. U kunt deze actie niet ongedaan maken.</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Vóór pagina</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Na pagina</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Tussen de twee kanten van de pagina</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>Aan het begin van het boek</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>Aan het einde van het boek</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Een lege pagina toevoegen</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>Het boek kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>Uw boek kon niet worden opgeslagen. Controleer of er in de map %1 kan worden geschreven en sla daarna opnieuw op.</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Uw boek bevat niet-opgeslagen wijzigingen.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Wilt u uw wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>Het nieuwe boek kon niet worden gemaakt in %1.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Boek openen</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>OPF-bestanden (*.opf);;QUIB-bestanden (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Als u op deze computer wijzigingen in uw boek hebt opgeslagen, opent u het OPF-bestand.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wordt geopend...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Een teken dat u in het pad hebt getypt, wordt niet ondersteund. Vermijd leestekens en andere speciale tekens.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Kan dit boek niet openen</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Kan dit boek niet openen. Het is niet gemaakt met %1.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Uw boek overschrijdt de maximale boekgrootte van 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Verwijder pagina&apos;s of verklein afbeeldingen om verder te gaan met het genereren van uw boek.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>Uw computer heeft bijna geen geheugen meer.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Sluit andere toepassingen of breid het systeemgeheugen uit.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Opslaan voor publicatie</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>E-books (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>Het boek is niet gegenereerd, omdat het niet kon worden opgeslagen.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Even geduld. Uw boek wordt gegenereerd.</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>De boekcompiler kon niet worden gestart; de console vermeldt waarom.</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>de boekcompiler heeft een fout gemeld.</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>het gegenereerde boek %1 ontbreekt.</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>het gegenereerde boek %1 is ouder dan het begin van het genereren.</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>het kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>Het boek is niet gegenereerd: %1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validatie</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Boek wordt gevalideerd ...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publiceren bij Velbin:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Uw boek is klaar voor JXN, de selfpublishingdienst van Velbin op &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publiceren gaat in drie stappen:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Meld u bij JXN aan met uw Marvok-account of maak een account aan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. Voeg een nieuwe titel toe: voer de gegevens van uw boek in, upload het boek en de omslag, kies de gebieden waar het wordt verkocht en publiceer het.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Bereik lezers met de marketingtools van Velbin en bekijk de programma&apos;s voor royalty&apos;s, uitlenen en promoties.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;Uitgevers die al met Velbin samenwerken, leveren hun boeken aan via het leveranciersportaal op &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>Onvoldoende geheugen voor genereren en voorbeeld</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>Uw boek kon niet worden opgeslagen: %1

Uw wijzigingen blijven bewaard; sla opnieuw op zodra dit is verholpen.</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>Uw wijziging van de HTML van %1 is geen welgevormde XHTML en is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>Uw wijzigingen van de HTML van %1 zijn geen welgevormde XHTML en zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>De pagina is opgeslagen in haar laatste welgevormde versie. Ga terug om uw wijziging in de HTML-weergave te corrigeren, of verwerp deze en ga door.</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>De pagina&apos;s zijn opgeslagen in hun laatste welgevormde versie. Ga terug om uw wijzigingen in de HTML-weergave te corrigeren, of verwerp ze en ga door.</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>Terug naar bewerken</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>Verwerpen en doorgaan</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>Het boek is niet gegenereerd, omdat het programma deze bestanden van het boek niet leest en de boekcompiler ze niet zou verpakken.</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>Pagina&apos;s:
%1
Verwijder zo&apos;n pagina in het paginabeheer, of herstel het bestand ervan en open het boek opnieuw.</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>Stylesheets:
%1
Herstel zo&apos;n stylesheet buiten het programma (een gewoon bestand in de boekmap, niet groter dan %2) en open het boek daarna opnieuw.</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>Afbeeldingen:
%1
Verwijder de pagina die zo&apos;n afbeelding toont in het paginabeheer, of herstel het bestand van de afbeelding en open het boek opnieuw.</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>Het boek is niet gegenereerd, omdat het programma deze pagina&apos;s niet volledig toont en de boekcompiler ze niet zou verpakken.</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Inhoudsopgave</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Onbekende fout bij het instellen van het mappad: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Geen toegang tot %1</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Een teken dat u in het pad hebt getypt, wordt niet ondersteund. Vermijd leestekens en andere speciale tekens.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 moet bestaan</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>Nieuw boek</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Paginabeheer</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Pagina-instellingen</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Pictogramweergave</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Aangepaste pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Lege pagina toevoegen...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Lege pagina toevoegen</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metagegevens</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Instellingen voor metagegevens</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen voor paneeldetectie</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Dubbele pagina</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Instellen als dubbele pagina</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Tegenoverliggende pagina&apos;s</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Instellen als tegenoverliggende pagina&apos;s</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Alle instellen als dubbele pagina</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Alle instellen als tegenoverliggende pagina&apos;s</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>U kunt dubbele pagina&apos;s of tegenoverliggende pagina&apos;s maken door op de knop “Pagina-instellingen” te klikken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Uw pagina&apos;s zijn geïmporteerd&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Gebruik de knoppen &lt;b&gt;Pop-up toevoegen&lt;/b&gt; en &lt;b&gt;Tekst toevoegen&lt;/b&gt; op de werkbalk Tekst om uw boek te verrijken met tekstpop-ups.</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>U kunt nu Velbin-paneelweergaven maken. Als u een paneelweergave wilt toevoegen, klikt u met de rechtermuisknop ergens op een afbeelding en kiest u “Nieuw Velbin-paneel”.</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Eén of meer afbeeldingen zijn overgeslagen omdat ze mogelijk beschadigd zijn:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Eén of meer afbeeldingen zijn overgeslagen omdat ze kleiner zijn dan %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Pagina&apos;s worden toegevoegd ...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>De omslagafbeelding kon niet worden gekopieerd!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Pagina verwijderen en opslaan</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>De selectie wordt verwijderd en het boek wordt bijgewerkt...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Lege pagina wordt toegevoegd...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>De inhoudsopgave %1 kon niet naar het boek worden gekopieerd. Het boek behoudt zijn vorige inhoudsopgave.</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>Het importeren is geannuleerd. Er zijn geen pagina&apos;s toegevoegd.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>Weet u zeker dat u de geselecteerde pagina&apos;s wilt verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
Eén of meer afbeeldingen zijn overgeslagen omdat ze meer dan %n miljoen pixels hebben:

%1</numerusform>
            <numerusform>
Eén of meer afbeeldingen zijn overgeslagen omdat ze meer dan %n miljoen pixels hebben:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>Het importeren is geannuleerd. %n pagina van %1 is toegevoegd.</numerusform>
            <numerusform>Het importeren is geannuleerd. %n pagina&apos;s van %1 zijn toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>Afbeelding %1 is overgeslagen: %2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Er is niets toegevoegd: de pagina&apos;s na die plaats zouden hun kanten via %1 verschuiven, die niet wordt gelezen (%2). Voeg de pagina&apos;s toe aan het einde van het boek, of verwijder eerst %1.</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>Er is niets toegevoegd: de rechterkant van %1 zou achter de nieuwe pagina&apos;s komen, maar %1 wordt niet gelezen (%2). Voeg de pagina&apos;s ergens anders toe, of verwijder eerst %1.</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Er is niets toegevoegd: een oneven aantal kanten dat daar wordt toegevoegd, zou de kanten van de pagina&apos;s na die plaats via %1 verschuiven, die niet wordt gelezen (%2), en hoeveel kanten deze bestanden opleveren, is pas bekend als ze gelezen zijn. Voeg de pagina&apos;s toe aan het einde van het boek, of verwijder eerst %1.</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Als u de modus wijzigt, kan de kwaliteit van de afbeeldingen afnemen. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metagegevens en instellingen</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panelen</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metagegevens</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>Te lang om hier te bewerken (%n teken): het boek houdt deze tekst zoals hij is.</numerusform>
            <numerusform>Te lang om hier te bewerken (%n tekens): het boek houdt deze tekst zoals hij is.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bewerken</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Deze stylesheets konden niet worden opgeslagen:
%1

Uw wijzigingen blijven bewaard in dit dialoogvenster.</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1 (buiten het boek)</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Deze stylesheets worden niet opgeslagen:
%1

Uw wijzigingen blijven bewaard in dit dialoogvenster.</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Een nieuw kinderboek maken</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Omslag en pagina&apos;s</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Het is tijd om uw omslag en pagina&apos;s toe te voegen. Kies een van de volgende opties:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>Uw hele boek, inclusief de omslag, importeren uit een PDF.</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>De eerste pagina van de PDF wordt de omslag van uw boek.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>Uw omslag importeren uit een apart afbeeldingsbestand.</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> Daarna kunt u pagina&apos;s gaan toevoegen.</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Omslagafbeelding kiezen...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Omslagafbeelding vervangen...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Boek maken van PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Omslagafbeelding kiezen...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>De afbeelding kan niet worden gelezen - het geselecteerde afbeeldingsbestand is mogelijk beschadigd. De omslagafbeelding is niet bijgewerkt. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Omslag: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Omslagafbeelding vervangen...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Afbeeldingen worden geïmporteerd uit %1 &lt;br/&gt; Even geduld, dit kan enige tijd duren...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Uw boek kan niet worden gemaakt, omdat de geselecteerde PDF maar één pagina heeft. Klik op “OK” als u de PDF-pagina als omslag van uw boek wilt gebruiken. Klik op “Annuleren” als u een andere PDF voor uw boek wilt kiezen.</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>De geselecteerde PDF kan niet worden geïmporteerd en is mogelijk beschadigd. Selecteer een andere PDF.</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;U kunt nu pagina&apos;s aan uw boek toevoegen. Pagina&apos;s kunnen afkomstig zijn uit afbeeldingsbestanden of uit een PDF-bestand. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: Als u meerdere afbeeldingen selecteert, worden ze in alfabetische volgorde van bestandsnaam toegevoegd. Nummer uw afbeeldingen voor het beste resultaat opeenvolgend (afbeelding 01, afbeelding 02 enz.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Kan %1 niet openen: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>Afbeelding %1 is niet als omslagafbeelding gebruikt: %2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Panelen detecteren</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Panelen automatisch detecteren</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen voor paneeldetectie</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>Panelen sorteren</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Panelen sorteren</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Tikgebied slepen</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Paneelweergave automatisch aanpassen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Eigenschappen tonen/verbergen</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Paneel bewerken</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Vergrotingsfactor instellen</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Paneel weergeven</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bewerken</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Deze pagina is niet gemaakt met %1; bij het detecteren van panelen gaat daarom informatie verloren. Uw afbeelding blijft behouden.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Op deze pagina zijn al panelen gedetecteerd.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Wilt u deze allemaal verwerpen?</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Werkbalk Stripboek</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panelen worden gedetecteerd...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>Panelen konden niet worden gedetecteerd: de pagina-afbeelding kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>Er zijn geen panelen gevonden op deze pagina.</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Stripboek importeren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Pagina verwijderen</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>ContentGate</name>
    <message>
        <source>it holds markup that is no page (a drawing, a feed, a transform or the like), which no page of a book is given</source>
        <translation>het bevat opmaak die geen pagina is (een tekening, een feed, een transformatie of iets dergelijks), die aan geen enkele pagina van een boek wordt gegeven</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>het is geen afbeelding, lettertype of stylesheet dat het programma leest</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>geschreven in %1 zou hij niet als dezelfde tekst worden teruggelezen</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>de codering waarin hij wordt geschreven, %1, kan %2 niet bevatten: schrijf ze als CSS-escapes (zoals %3) of laat ze weg</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>hij bevat een afbeelding of lettertype, niet de tekst van een stylesheet</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>hij bevat een nulteken, dat geen tekst is</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>sommige bytes ervan zijn geen tekst in %1, de codering waarin hij wordt gelezen, en opslaan zou ze wijzigen</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Opmerking&lt;/b&gt;: Uw bestand wordt na het verwijderen van de pagina opgeslagen en u kunt de actie niet ongedaan maken.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Bestand definitief verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>Weet u zeker dat u de geselecteerde pagina wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Pagina verwijderen</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>De geselecteerde pagina bestaat uit tegenoverliggende pagina&apos;s, met twee pagina-afbeeldingen naast elkaar. Wilt u beide kanten verwijderen of maar één kant?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Beide kanten</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Alleen de linkerkant</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Alleen de rechterkant</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Opmerking&lt;/b&gt;:  Uw bestand wordt na het verwijderen van de pagina opgeslagen en u kunt de actie niet ongedaan maken.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Pagina verwijderen en opslaan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Opmerking&lt;/b&gt;:  Als u één kant van tegenoverliggende pagina&apos;s verwijdert, worden alle volgende pagina&apos;s opnieuw gerangschikt. U kunt deze actie niet ongedaan maken. Als u de pagina wilt terughalen, moet u deze opnieuw importeren.</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Deze pagina kan niet worden weergegeven: de opmaak kon niet als XHTML worden gelezen.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>De pagina %1 kan niet worden weergegeven: de opmaak kon niet als XHTML worden gelezen.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>De pagina %1 kan niet worden weergegeven zoals ze is: de HTML is geen welgevormde XHTML (regel %2, kolom %3: %4). Corrigeer dit in de HTML-weergave; tot dan behoudt de pagina haar laatste welgevormde versie.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>De pagina %1 wordt niet weergegeven: %2. Het boek behoudt haar ongewijzigd op haar plaats; verwijder haar in het paginabeheer, of herstel het bestand en open het boek opnieuw.</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>De pagina %1 wordt niet weergegeven, dus haar stylesheets worden niet bewerkt: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1 geeft %n afbeelding inline, in de opmaak; het programma toont een zo gegeven afbeelding niet en toont op haar plaats zijn teken voor een niet getoonde afbeelding.</numerusform>
            <numerusform>%1 geeft %n afbeeldingen inline, in de opmaak; het programma toont een zo gegeven afbeelding niet en toont op haar plaats zijn teken voor een niet getoonde afbeelding.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>Het bestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>Geen enkel programma op deze computer kon het bestand %1 openen.</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>U kunt het zelf openen met een programma naar keuze.</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>Geen enkel programma op deze computer kon %1 openen.</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>U kunt het adres zelf openen in een programma naar keuze.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Dit niet meer weergeven</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF-bestand NIET gevonden in %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Kan container.xml niet openen</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Kan EPUB-bestand niet openen. %1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>Archiefitem %1 is niet uitgepakt: het is geen veilige relatieve bestandsnaam.</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>Archiefitem %1 kon niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>Archiefitem %1 komt meer dan eens voor: alleen het eerste exemplaar is uitgepakt.</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>Sommige bestanden konden niet worden uitgepakt naar %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>Kan EPUB-bestand niet openen. %1 bevat geen bruikbaar exemplaar van %2, dat het boek nodig heeft.</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>Bestanden uitgepakt naar %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>Kan EPUB-bestand niet openen. %1 wordt niet uitgepakt: %2.</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1 wordt niet weergegeven: %2. Het boek behoudt haar ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>het bestand is te groot (%1); het programma leest geen bestanden van deze soort groter dan %2</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>de elementen zijn te diep genest; het programma leest geen bestanden waarvan de elementen meer dan %n niveau diep genest zijn</numerusform>
            <numerusform>de elementen zijn te diep genest; het programma leest geen bestanden waarvan de elementen meer dan %n niveaus diep genest zijn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1 is alleen-lezen: het opslaan vervangt het bestand niet.</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1 ligt buiten de boekmap: het opslaan schrijft daar niet.</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Fout: %1 niet gevonden!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Fout: geen boek met vaste indeling</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Waarschuwing: %1 niet gevonden!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 is ingesteld op %2</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Lettertypebeheer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Lijst met in het boek ingesloten lettertypen vernieuwen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Vervangend lettertype</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Bedieningselementen van lettertypebeheer</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>De stylesheet %1 ontbreekt; de lettertypen ervan worden niet weergegeven.</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Geen wijziging</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Lijst met lettertypen wordt vernieuwd...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>De stylesheet %1 staat buiten de boekmap en is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>De stylesheet %1 ontbreekt; overgeslagen.</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>De stylesheet %1 kon niet worden geschreven; deze is ongewijzigd.</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>Het pakketdocument kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Poging om ongeldig lettertypebestand %1 toe te voegen</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>De pagina %1 kon niet worden gelezen; de lettertypen die ze gebruikt, ontbreken mogelijk in de lijst.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>De stylesheet %1 wordt niet gelezen: %2. De lettertypen ervan worden niet weergegeven, en het lettertypebeheer laat de stylesheet zoals hij is.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>De stylesheet %1 wordt niet gelezen: %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>Met de wijziging zou de stylesheet %1 groter worden dan het programma leest: %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>hij kon niet worden gelezen</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>Met de wijziging kan de stylesheet %1 niet worden geschreven: %2. Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Tekengrootte vergroten</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Tekengrootte verkleinen</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>%1 kan niet worden weergegeven zoals ze is: de HTML is geen welgevormde XHTML (regel %2, kolom %3: %4). Uw tekst blijft in de HTML-weergave staan zodat u hem kunt corrigeren; tot dan behoudt de pagina haar laatste welgevormde versie.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>De pagina %1 wordt niet weergegeven: %2. Het boek behoudt haar ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>Het kopiëren van %1 naar %2 is onderbroken (%3); de kopie is verwijderd.</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>De bestanden die de pagina %1 noemt, worden niet gekopieerd: %2.</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>Selecteer een afbeelding en klik op de knop “Afbeelding vervangen” om de afbeelding te vervangen    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Afbeelding vervangen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Afbeeldingenbeheer</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>Alleen afbeeldingen in de boekmap kunnen worden vervangen.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Vervangende afbeelding kiezen</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Afbeeldingen (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Deze afbeelding heeft een te hoge resolutie. Vervang de afbeelding door een afbeelding met een resolutie lager dan 1200 x 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Deze afbeelding heeft een andere hoogte-breedteverhouding dan de oorspronkelijke afbeelding. Dit kan problemen veroorzaken. Wilt u toch doorgaan?</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>De afbeelding %1 kan niet worden gelezen: %2. Kies een ander afbeeldingsbestand.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1 wordt getoond, maar kan niet worden bewerkt: het bewerken van het programma is er niet op gestart.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Tekst aan pagina toevoegen</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Pop-up toevoegen</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Pop-up aan pagina toevoegen</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Pop-up verwijderen</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Pop-up en tekst verwijderen</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Tekst verwijderen</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Pop-up maken</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Tekst automatisch herkennen</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Tekst in pop-up herkennen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bewerken</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>De pagina-editor kon pagina %1 niet teruggeven; de pagina is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Hiermee maakt u een vak op de pagina waarop uw lezers dubbeltikken om een tekstpop-up te openen. De pop-up bevat grotere tekst, zodat deze op kleinere apparaten beter leesbaar is.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Klik op de knop “Pop-up bekijken” om tekst aan de pop-up toe te voegen.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Geef een lege map op.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Een nieuw kinderboek maken</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Boekgegevens</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Geef gegevens over uw boek op:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>verplicht</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Uitgever:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optioneel</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>In welke taal is uw boek geschreven?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selecteer de taal van het boek</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Waar wilt u uw boek opslaan?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Map voor kinderboek selecteren</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>De taal van uw boek bepaalt de standaardwaarden van verschillende boekinstellingen.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Een teken dat u hebt getypt, wordt niet ondersteund in een boektitel. Het teken is verwijderd.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metagegevens en instellingen</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Boekgegevens</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Oriëntatie en indeling van het boek</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Omslagafbeelding</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Twee afbeeldingen naast elkaar</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Eén afbeelding tegelijk</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Een nieuw kinderboek maken</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Indeling van het boek</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Is uw boek liggend of staand?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>Hoe wilt u uw pagina-afbeeldingen weergeven op een Velbin?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Wilt u uw eerste pagina-afbeelding aan de rechterkant of aan de linkerkant?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Tekst aan pagina toevoegen</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Pop-up toevoegen</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Pop-up aan pagina toevoegen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Uitvullen</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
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
        <translation>Elzassisch</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Noors (Bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretons</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornisch</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsicaans</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Fries</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Noord-Fries</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Oost-Fries</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Iers</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgs</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Noors (Nynorsk)</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Reto-Romaans</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Schots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Schots-Gaelisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>IJslands</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provençaals</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Vergroting instellen</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Vergrotingsniveau van paneel</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>250%</source>
        <translation>250%</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Ontwerp</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML-voorbeeld</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Bewerken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Strips</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Apparaatmodus</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>Boek&amp;voorbeeld</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Werkbalk Bestand</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Werkbalk Beeld</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nieuw stripboek...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Nieuw kinderboek...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Nieuw kinderboek</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Opslaan voor publicatie...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Opslaan voor publicatie</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Boek sluiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Paginabeheer</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Paginabeheer tonen/verbergen</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Console tonen/verbergen</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML-weergave</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTML-weergave tonen/verbergen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Voorbeeld tonen/verbergen</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>Staande weergave</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Staande weergave</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>Liggende weergave</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Liggende weergave</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen voor paneeldetectie</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>Velbin-panelen detecteren op alle pagina&apos;s</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Lettertype toevoegen</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Boekvoorbeeld maken...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Boekvoorbeeld maken</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>Over Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback sturen</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Gebruiksstatistieken versturen</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Versturen van gebruiksstatistieken in- of uitschakelen</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkbalken</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>Bij het detecteren van panelen worden alle bestaande Velbin-panelen in het hele boek verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panelen worden gedetecteerd...</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>Lettertypebestanden (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Feedback</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Toepassing: %1 

 Wij stellen uw feedback altijd op prijs.

 Als u een probleem met de toepassing meldt, beschrijf dan de stappen die u uitvoerde toen het probleem optrad.</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>Er kon geen e-mailprogramma worden gestart om uw feedback naar %1 te sturen.</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>Schrijf zelf naar dat adres.</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>Het lettertype %1 is niet toegevoegd: %2. Er is niets aan het boek gewijzigd.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Werkbalk Manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Geef een lege map op.</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Een nieuw boek maken</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metagegevens en instellingen</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metagegevens en omslagafbeelding</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Auteur *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Omslagafbeelding *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Waar wilt u uw nieuwe boek opslaan?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Locatie *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML-inhoudsopgave</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Randbreedte</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randkleur</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Velbin-panelen</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Beweging van virtuele panelen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Virtuele panelen</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Titel is verplicht!</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Auteur is verplicht!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Geef een omslagafbeelding op</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Ongeldige kleur!</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Een omslagafbeelding is verplicht. U kunt de omslagafbeelding later nog wijzigen.</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Omslagafbeelding kiezen</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML-inhoudsopgave kiezen</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Map voor stripboek selecteren</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>WAARSCHUWING: randstijlen werken alleen op pagina&apos;s die met %1 zijn gemaakt</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Kan %1 niet openen: het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>het bestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1 op regel %2, kolom %3</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF-parseerfout: %1 op regel %2 in kolom %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Kan %1 niet openen. Geen geldig OPF gevonden.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>De map %1 bestaat al en is niet leeg, dus het boek is daar niet naartoe gekopieerd: het is geopend vanuit %2.</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>Het boek kon niet naar %1 worden gekopieerd: het is geopend vanuit %2.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Kan %1 niet openen: het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Werkbalk Pagina</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Pagina-eigenschap</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Bewerken om de paginavolgorde te wijzigen</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Bewerken om de paginanaam in de NCX te wijzigen</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selecteren om pagina-eigenschappen in de spine te wijzigen</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standaardpagina</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Tegenoverliggende pagina links</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Tegenoverliggende pagina rechts</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Dubbele pagina - links</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Dubbele pagina - rechts</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen voor paneeldetectie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Instelling op boekniveau overschrijven</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Uitsluiten van paneeldetectie</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Linkermarge:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Rechtermarge</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Bovenmarge</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Ondermarge</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Overlappende rechthoeken samenvoegen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Paneelbeheer</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Paneel verwijderen</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle panelen verwijderen</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Bedieningselementen van paneelbeheer</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Paneelweergave en tekst verwijderen</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>Paneelnummer: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Paneel verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Weet u zeker dat u alle panelen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle panelen verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>Weet u zeker dat u dit paneel wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>Een nieuw boek maken</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Paneelselectie</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In welke taal is uw boek geschreven?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Aanbevolen) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>Wilt u Velbin-paneelweergaven maken?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Niet vergrendeld</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Wat is de oriëntatie van uw boek?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Links naar rechts</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Rechts naar links</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>Wat is de bladerrichting van uw boek?</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Wat is de canvasgrootte van uw boek (oorspronkelijke resolutie)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>b:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>h:</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Ja  (voor deze functie is minimaal 2 GB RAM vereist)</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Wilt u HD-afbeeldingen toevoegen? </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selecteer de taal van het boek</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>De taal van uw boek bepaalt de standaardwaarden van verschillende boekinstellingen.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Kies als bladerrichting “Links naar rechts” of “Rechts naar links”, afhankelijk van de richting waarin uw lezers de pagina&apos;s moeten omslaan.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>De oorspronkelijke resolutie geeft de volledige afmetingen van de afbeelding weer. De standaardwaarden zijn breedte: 1200 px, hoogte: 1920 px. &lt;br/&gt;De maximaal toegestane waarde voor beide instellingen is 1920 px. Als de afbeeldingen breder of hoger zijn dan 1920 px, voer dan verkleinde waarden in met de juiste hoogte-breedteverhouding van uw afbeeldingen. Velbin behoudt de hoogte-breedteverhouding van uw boek op basis van de waarden die u invoert.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Hiermee kunt u HD-afbeeldingen gebruiken wanneer u pagina&apos;s aan uw Velbin-boek toevoegt. Voor deze functie is minimaal 2 GB RAM vereist</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Paneelweergave:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Actief gebied:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Werkbalk Paneel</translation>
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
        <translation>breedte (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>hoogte (px):</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>Boeken kunnen niet worden geopend: een deel van Storiola ontbreekt of kan niet worden geladen (%1). Zonder dit deel kan een afbeelding in een boek Storiola bestanden buiten het boek laten lezen. Installeer Storiola opnieuw.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>ze is leeg</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>het is een pictogrambestand; het programma leest alleen afbeeldingen in PNG, JPEG, TIFF, PPM, BMP en GIF</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>het is een SVG-tekening; het programma leest alleen afbeeldingen in PNG, JPEG, TIFF, PPM, BMP en GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>het is een WebP-afbeelding; het programma leest alleen afbeeldingen in PNG, JPEG, TIFF, PPM, BMP en GIF</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>het is een PDF-document; het programma leest alleen afbeeldingen in PNG, JPEG, TIFF, PPM, BMP en GIF</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>ze heeft een andere indeling; het programma leest alleen afbeeldingen in PNG, JPEG, TIFF, PPM, BMP en GIF</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>ze kan niet worden geopend</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>ze is te groot (%1); het programma leest geen afbeeldingen groter dan %2</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>ze ligt buiten de boekmap</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>ze meet %1 × %2; het programma gebruikt geen pagina-afbeeldingen van meer dan %n miljoen pixels</numerusform>
            <numerusform>ze meet %1 × %2; het programma gebruikt geen pagina-afbeeldingen van meer dan %n miljoen pixels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>Een boek openen met: Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>Dit boek kan niet worden weergegeven. %1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>Dit boek heeft geen pagina&apos;s.</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>Deze pagina heeft geen afbeelding.</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>De afbeelding van deze pagina is onleesbaar.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>De afbeelding van deze pagina wordt niet getoond: %1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>Deze pagina wordt niet getoond: %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ze kan niet worden gelezen</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>%n inline gegeven afbeelding van de pagina niet getoond</numerusform>
            <numerusform>%n inline gegeven afbeeldingen van de pagina niet getoond</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nieuwe klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nieuwe stijl</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Verwijdert het huidige item</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschap</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Werkbalk Eigenschappen</translation>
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
        <translation>Stijlen</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nieuwe klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nieuwe stijl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>Stripboek</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Kinderboek</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>Paginaspecifieke CSS</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Weet u zeker dat u wilt annuleren?</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Interne fout: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Fout: bron niet gevonden in %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Fout: bron niet gevonden!</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Quib wordt geopend: </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quib geopend: %1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>het ligt buiten de boekmap</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>haar stylesheet %1 ligt buiten de map van het boek</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>haar stylesheet %1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>haar stylesheet %1 wordt niet gelezen: %2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>zoals het programma het schrijft, zou het %1 innemen; het programma leest geen bestand van deze soort dat groter is dan %2</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>het is geschreven in %1; het programma leest een bestand van deze soort alleen in UTF-8 of UTF-16</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>het documenttype declareert eigen entiteiten of attributen, die het programma in een bestand van deze soort niet leest</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>de declaratie ervan noemt de codering %1, die de eigen eerste bytes niet leest; het programma leest zo&apos;n bestand niet</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>ze geeft inline iets dat geen afbeelding is die het programma leest</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>ze noemt een stylesheet-instructie (xml-stylesheet), die het programma op geen enkele pagina toepast</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Werkbalk Opgemaakte tekst</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Lettertypefamilie</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Regelhoogte</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Letterafstand</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Afbeeldingen invoegen</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Afbeeldingsbestanden (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>De afbeelding %1 kon niet naar het boek worden gekopieerd en is daarom niet ingevoegd.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Kan %1 niet openen: het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Even geduld. Er wordt nog een afbeelding verwerkt.</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Trefwoord invoeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>het is een pagina, en het programma toont geen pagina binnen een andere</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>ze meet %1 × %2; het programma toont geen afbeeldingen van meer dan %n miljoen pixels</numerusform>
            <numerusform>ze meet %1 × %2; het programma toont geen afbeeldingen van meer dan %n miljoen pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>haar kop geeft geen grootte; het programma toont geen afbeeldingen waarvan het de pixels niet kan tellen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Categorienaam</translation>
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
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>Het boek bevat geen bronbestanden.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>Er kon geen tijdelijke map worden gemaakt.</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>De bronbestanden van het boek kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>De bronbestanden van het boek vormen geen zip-archief.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>De bronbestanden van het boek bevatten een onveilig item: %1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>De bronbestanden van het boek kunnen niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>De bronbestanden van het boek zijn beschadigd.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>De bronbestanden van het boek bevatten %1, dat uitgepakt groter is dan %2, het meeste dat het programma van een bestand van die soort aanneemt.</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>Uitgepakt zijn de bronbestanden van het boek samen groter dan %1.</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>ze ligt buiten de boekmap</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Paneelweergave bewerken</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>Tekst in het tikgebied wordt herkend...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Resultaat van tekstherkenning</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Pop-up automatisch genereren</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>Tekst kon niet worden herkend: het tekstherkenningsprogramma (%1) is niet gevonden.</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>Tekst kon niet worden herkend: geen tijdelijke map.</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>Tekst kon niet worden herkend: de afbeelding kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>Tekst kon niet worden herkend: %1 is niet gestart (%2).</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>Tekst kon niet worden herkend: %1 is mislukt (%2).</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>afsluitcode %1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>Tekst kon niet worden herkend: %1 heeft geen resultaat geschreven.</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>Er is geen tekst herkend in het tikgebied.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>het is gecrasht</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>De tekstherkenning duurde te lang: %1 was niet binnen %n seconde klaar. Dit betekent niet dat het gebied geen tekst bevat; probeer het opnieuw wanneer de computer minder druk is, of met een kleiner tikgebied.</numerusform>
            <numerusform>De tekstherkenning duurde te lang: %1 was niet binnen %n seconden klaar. Dit betekent niet dat het gebied geen tekst bevat; probeer het opnieuw wanneer de computer minder druk is, of met een kleiner tikgebied.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Een nieuw kinderboek maken</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Aan de slag</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Kan bestand niet vinden: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Kan bestandsinformatie niet ophalen: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Kan bestand niet openen: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Fout bij het sluiten van bestand: </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>Kan bestand niet maken: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Kan bestand niet schrijven: </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>Schrijven buiten de uitvoermap geweigerd: </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>Onveilig archiefitem overgeslagen: </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Kan map niet maken: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Kan map %1 niet maken in %2</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Uitpakken van bestand %1 mislukt!</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>Bestandsgrootte wijkt af van de gegevens in het archief: </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>Archiefitem komt meer dan eens voor, alleen het eerste exemplaar wordt gebruikt: </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>Uitpakken gestopt: uitgepakt is %1 samen groter dan %2.</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>Uitpakken gestopt: %1 bevat %2, dat uitgepakt groter is dan %3, het meeste dat het programma van een bestand van die soort aanneemt.</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>uitgepakt zijn de bestanden erin samen groter dan %1</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>het item %1 erin is uitgepakt groter dan %2, het meeste dat het programma van een bestand van die soort aanneemt</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Validatieresultaten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Bestandsnaam</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>De omslagafbeelding kon niet worden geschaald of gekopieerd!</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>Het boek %1 kan niet worden geopend: dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>Het boek %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>De laatste keer dat dit boek werd opgeslagen, is het opslaan onderbroken voordat er een bestand was gewijzigd. Het boek wordt geopend zoals het vóór die keer was; het logboek %1 is verwijderd.</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>Het opslaglogboek %1 kan niet afkomstig zijn van het opslaan van dit boek. Het is verwijderd zonder een bestand te wijzigen.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>%n regel van het opslaglogboek noemde een bestand buiten het boek of geen bestand van een opslag; deze is genegeerd.</numerusform>
            <numerusform>%n regels van het opslaglogboek noemden bestanden buiten het boek of geen bestand van een opslag; ze zijn genegeerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>%n tijdelijk bestand van een onderbroken opslag is verwijderd.</numerusform>
            <numerusform>%n tijdelijke bestanden van een onderbroken opslag zijn verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>Het boek %1 kan niet worden geopend: het is geen gewoon bestand.</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>Het opslaan van dit boek is de laatste keer onderbroken terwijl de bestanden op hun plaats werden gezet. Het is nu voltooid aan de hand van het logboek %1: %n bestand is nu op zijn plaats gezet; bestanden die al vóór de onderbreking op hun plaats waren gezet: %2; verwijderde bestanden: %3.</numerusform>
            <numerusform>Het opslaan van dit boek is de laatste keer onderbroken terwijl de bestanden op hun plaats werden gezet. Het is nu voltooid aan de hand van het logboek %1: %n bestanden zijn nu op hun plaats gezet; bestanden die al vóór de onderbreking op hun plaats waren gezet: %2; verwijderde bestanden: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>Het boek %1 kan niet worden geopend: het pakket kon niet worden gelezen (%2).</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Alleen-lezen CSS-bestand!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Bestand is niet toegankelijk of bestaat niet!</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>Deze stylesheet ligt buiten de boekmap en wordt niet getoond.</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>Deze stylesheet wordt niet weergegeven: %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>De stylesheet van het boek kon niet worden opgeslagen; het boek behoudt de niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>De stylesheet van het boek is niet opgeslagen, omdat het programma hem niet opnieuw zou lezen: %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Pagina %1 kon niet worden geladen</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Pagina %1 kon niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Pagina-%1</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>WAARSCHUWING: ongeldige oorspronkelijke resolutie</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>Het boek kon niet volledig worden opgeslagen; het behoudt de niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>Het navigatiebestand %1 kon niet worden gelezen (%2). Het is opnieuw gemaakt uit de pagina&apos;s van het boek; sla het boek op om het onleesbare bestand te vervangen.</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>Pagina %1 kon niet worden opgeslagen: de opmaakcode kon niet worden verkregen.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Het logboek van het boek %1 is een koppeling of ligt buiten de boekmap; het boek schrijft daarom geen eigen logboek. Het logboek van het programma bevat alles.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Het logboek van het boek %1 is geen gewoon bestand; het boek schrijft daarom geen eigen logboek. Het logboek van het programma bevat alles.</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>het ligt buiten de boekmap</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1 is opgeslagen in haar laatste welgevormde versie: uw wijziging van de HTML is geen welgevormde XHTML (regel %2, kolom %3: %4). Corrigeer deze in de HTML-weergave en sla daarna opnieuw op.</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>De omgezette pagina-afbeelding %1 kon niet worden gelezen; het boek is niet opgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>%n vermelding in de paginavolgorde van het boek noemt een pagina die al vermeld is en is weggelaten, zodat elke pagina één keer vermeld wordt: %1</numerusform>
            <numerusform>%n vermeldingen in de paginavolgorde van het boek noemen een pagina die al vermeld is en zijn weggelaten, zodat elke pagina één keer vermeld wordt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>de lettertypestylesheet %1 van het boek wordt niet gelezen: %2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>daarmee zou de lettertypestylesheet %1 van het boek groter worden dan het programma leest: %2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>het kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>De pagina %1 wordt niet weergegeven: %2. Het boek behoudt haar ongewijzigd op haar plaats; het kan pas worden gegenereerd als de pagina is hersteld of verwijderd.</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>het is geen TrueType- of OpenType-lettertype dat het programma leest</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>De stylesheet %1 van het boek wordt niet gelezen: %2. Het boek behoudt hem ongewijzigd op zijn plaats, en de pagina&apos;s worden zonder hem weergegeven; het boek kan pas worden gegenereerd als de stylesheet is hersteld en het boek opnieuw is geopend.</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>De inhoudsopgave %1 wordt niet gelezen: %2. Het boek behoudt haar ongewijzigd op haar plaats.</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>Het navigatiebestand %1 is niet opgeslagen: %2. Er is geen bestand van het boek geschreven.</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>Het pakket %1 is niet opgeslagen: %2. Er is geen bestand van het boek geschreven.</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1 op %2: %3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>de lettertypestylesheet %1 van het boek kan de regel ervan niet bevatten: %2</translation>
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
        <translation>De boekcompiler is onverwacht gestopt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Het bestand kon niet op de opgegeven locatie worden opgeslagen. Opgeslagen in %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Afbeelding kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Opslaan van oorspronkelijke afbeelding %1 mislukt</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Opslaan van geschaalde afbeelding %1 mislukt</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Laden van %1 mislukt</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Schalen van afbeelding mislukt</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Opslaan van geschaalde miniatuur van %1 mislukt</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1 heeft meer dan %n miljoen pixels en wordt niet als pagina-afbeelding gebruikt</numerusform>
            <numerusform>%1 heeft meer dan %n miljoen pixels en wordt niet als pagina-afbeelding gebruikt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>de breedte en hoogte zijn onbekend</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>Kan het geselecteerde bestand niet naar de nieuwe locatie kopiëren; de afbeelding is niet vervangen.</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>De afbeelding is vervangen, maar de oude miniatuur kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1 is niet verplaatst: de tekstvakken ervan konden niet worden gelezen</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>De paginakanten zijn niet verplaatst: %1.</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>Het verplaatsen van de paginakanten is gestopt bij %1: %2.</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>Er is geen pagina gewijzigd.</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>Kan niet bepalen of %1 leeg is: %2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>De tekstvakken van %1 konden niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>De pagina-editor heeft geen bruikbare pagina-inhoud teruggegeven; %1 behoudt de tekstvakken.</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>De pagina-afbeelding %1 heeft een indeling die de leesapparaten niet tonen; de pagina toont nu %2, die ervan is gemaakt. Sla het boek op om de wijziging te bewaren.</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Pagina %1 kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Pagina %1 kon niet worden geladen</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>de pagina-editor voor kinderboeken is niet beschikbaar</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>pagina %1 kon niet worden geopend om te bewerken</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>pagina %1 is niet op tijd geladen</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>het paginascript is mislukt (%1)</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>pagina %1 kon niet worden geladen</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>de pagina-editor heeft geen pagina-inhoud voor %1 teruggegeven</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>de HTML mist het element dat de afbeelding van de rechterkant toont (een met de id &quot;%1&quot; en de klasse &quot;%2&quot;) en biedt geen veilige plaats om het te maken</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>de HTML mist het element dat de afbeelding van de linkerkant toont (een met de id &quot;%1&quot; en de klasse &quot;%2&quot;) en biedt geen veilige plaats om het te maken</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>de pagina wordt niet gelezen (%1)</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Afbeeldingsbestand bestaat niet: %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>Pagina-stylesheet %1 verwijst naar %2, dat buiten de boekmap ligt; de verwijzing blijft ongewijzigd</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>Stylesheet %1 is geen gewoon bestand en is niet gelezen</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>Stylesheet %1 is te groot (%2) en is niet gelezen</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>Afbeelding %1 wordt niet getoond: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Inhoud voor miniatuur ontbreekt</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Ophalen van miniatuur mislukt </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Schalen van miniatuur mislukt</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Pagina %1 kon niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Extraheren van PDF-afbeeldingen mislukt</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>Pagina %1 kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>Paginastylesheet %1 kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>De pagina %1 wordt niet gelezen en daarom niet geschreven: %2.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1 is niet opgeslagen: %2. Maak haar korter; tot dan blijven uw wijzigingen onopgeslagen in het boek.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>De stylesheet van %1 is niet opgeslagen: %2. Maak hem korter; tot dan blijven uw wijzigingen onopgeslagen in het boek.</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1 is opgeslagen als XHTML: het bestand bevatte HTML, dat het programma als XHTML leest en schrijft.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>De stylesheet van %1 is niet opgeslagen: %2. Tot dan blijven uw wijzigingen onopgeslagen in het boek.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Afbeelding %1 wordt geïmporteerd ...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Pagina&apos;s worden verwerkt...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Opruimen...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Afbeeldingen worden geïmporteerd uit %1 &lt;br/&gt; Even geduld, dit kan enige tijd duren...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Fout bij het importeren van PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Fout bij het importeren van TIFF %1</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Pagina %1 van %2 wordt verwerkt: %3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>Afbeelding %1 van %2 wordt verwerkt</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Afbeeldingsbestand bestaat niet: %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Kan %1 niet openen: het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>de pagina is leeg</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>het eerste element is niet het html-element van XHTML</translation>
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
        <translation>%1 laadt %2 in de eigen markup: %3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1 laadt %2 in de stylesheet %3: %4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>Haal in de HTML-weergave uit de markup van een pagina weg wat ze laadt, of verwijder de pagina in het paginabeheer.</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>Haal met CSS bewerken uit een stylesheet weg wat die laadt (het venster toont de stylesheets van de getoonde pagina, haar eigen als Paginaspecifieke CSS), of verwijder in het paginabeheer de pagina die de stylesheet koppelt.</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>Herstel in de HTML-weergave een pagina die het programma niet volledig toont, of verwijder haar in het paginabeheer.</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Extraheren van TIFF-afbeeldingen mislukt</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Er is een update voor %1 beschikbaar.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Wilt u deze update installeren? U wordt gevraagd uw geopende boeken op te slaan.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>Het installatieprogramma van de update kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>U kunt het zelf starten zodra %1 is afgesloten.</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Bijbehorende tegenoverliggende of dubbele pagina niet gevonden. [ %1 ] wordt teruggezet naar een enkele pagina.</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>Velbin Previewer is niet gevonden op uw computer. Als u het programma moet installeren, gaat u naar &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; Als Velbin Previewer al is geïnstalleerd, geeft u de locatie op met de opdracht “Voorkeuren” en probeert u het opnieuw.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Bestaand boek openen...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Nieuw kinderboek maken...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>Prentenboeken, pagina voor pagina</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
</context>
</TS>
