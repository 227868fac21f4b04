<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>Informazioni su Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revisione:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisione: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Aggiungi pagine</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; quando si aggiunge una pagina, tutte le pagine successive vengono riordinate. Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Prima della pagina</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Dopo la pagina</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Tra i due lati della pagina</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>All&apos;inizio del libro</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>Alla fine del libro</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Aggiungi una pagina vuota</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>Impossibile salvare il libro in %1.</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>Impossibile salvare il libro. Verificare che sia possibile scrivere nella cartella %1, quindi salvare di nuovo.</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Il libro contiene modifiche non salvate.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>Impossibile creare il nuovo libro in %1.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Apri libro</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>File OPF (*.opf);;File QUIB (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Se sono state salvate modifiche al libro su questo computer, aprire il file OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Apertura di %1...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un carattere digitato nel percorso non è supportato. Evitare la punteggiatura e altri caratteri speciali.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Impossibile aprire questo libro</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Impossibile aprire questo libro. Non è stato creato con %1.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Il libro supera la dimensione massima di 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Rimuovere pagine o ridurre le dimensioni delle immagini per continuare a generare il libro.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>La memoria del computer è quasi esaurita.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Chiudere altre applicazioni o aumentare la memoria di sistema.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Salva per la pubblicazione</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>Ebook (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>Il libro non è stato generato perché non è stato possibile salvarlo.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Attendere. Generazione del libro in corso.</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>Impossibile avviare il compilatore di libri; la console ne indica il motivo.</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>il compilatore di libri ha segnalato un errore.</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>il libro compilato %1 non è presente.</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>il libro compilato %1 è meno recente della generazione.</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>non è stato possibile salvarlo in %1.</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>Il libro non è stato generato: %1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Convalida del libro ...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Pubblicazione su Velbin:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Il libro è pronto per JXN, il servizio di autopubblicazione di Velbin, all&apos;indirizzo &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. La pubblicazione richiede tre passaggi:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Accedere a JXN con il proprio account Marvok o crearne uno.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. Aggiungere un nuovo titolo: inserire i dati del libro, caricare il libro e la copertina, scegliere i territori in cui verrà venduto e pubblicarlo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Raggiungere i lettori con gli strumenti di marketing di Velbin e consultare i programmi per royalty, prestiti e promozioni.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;Gli editori che già collaborano con Velbin inviano i loro libri tramite il portale fornitori all&apos;indirizzo &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>Memoria insufficiente per generazione e anteprima</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>Impossibile salvare il libro: %1

Le modifiche vengono mantenute; salvare di nuovo dopo aver risolto il problema.</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>La modifica dell&apos;HTML di %1 non è XHTML ben formato e non è stata salvata.</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>Le modifiche dell&apos;HTML di %1 non sono XHTML ben formato e non sono state salvate.</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>La pagina è stata salvata nella sua ultima versione ben formata. È possibile tornare a correggere la modifica nella vista HTML, oppure scartarla e continuare.</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>Le pagine sono state salvate nella loro ultima versione ben formata. È possibile tornare a correggere le modifiche nella vista HTML, oppure scartarle e continuare.</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>Torna alla modifica</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>Scarta e continua</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>Il libro non è stato generato perché il programma non legge questi file del libro e il compilatore di libri non li includerebbe.</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>Pagine:
%1
È possibile eliminare una pagina di questo tipo nella gestione pagine, oppure correggerne il file e riaprire il libro.</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>Fogli di stile:
%1
È possibile correggere un foglio di stile di questo tipo fuori dal programma (un file normale nella cartella del libro, non più grande di %2) e poi riaprire il libro.</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>Immagini:
%1
È possibile eliminare la pagina che mostra un&apos;immagine di questo tipo nella gestione pagine, oppure correggere il file dell&apos;immagine e riaprire il libro.</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>Il libro non è stato generato perché il programma non mostra queste pagine per intero e il compilatore di libri non le includerebbe.</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Sommario</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Errore sconosciuto durante l&apos;impostazione del percorso della cartella: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Accesso a %1 negato</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un carattere digitato nel percorso non è supportato. Evitare la punteggiatura e altri caratteri speciali.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 deve esistere</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>Nuovo libro</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Gestione pagine</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Impostazioni pagina</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Visualizzazione elenco</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Visualizzazione icone</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Aggiungi pagine</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Aggiungi pagine personalizzate</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Aggiungi pagina vuota...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Aggiungi pagina vuota</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Impostazioni metadati</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni rilevamento vignette</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doppia pagina</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Imposta come doppia pagina</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Pagine affiancate</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Imposta come pagine affiancate</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Imposta tutto come doppia pagina</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Imposta tutto come pagine affiancate</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>È possibile creare doppie pagine o pagine affiancate facendo clic sul pulsante «Impostazioni pagina».</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Le pagine sono state importate correttamente&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Per arricchire il libro con pop-up di testo, usare i pulsanti &lt;b&gt;Aggiungi pop-up&lt;/b&gt; e &lt;b&gt;Aggiungi testo&lt;/b&gt; nella barra degli strumenti Testo.</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>Ora è possibile creare viste vignetta Velbin. Per aggiungere una vista vignetta, fare clic con il pulsante destro del mouse in un punto qualsiasi di un&apos;immagine e scegliere «Nuova vignetta Velbin».</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Una o più immagini sono state ignorate perché potrebbero essere danneggiate:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Una o più immagini sono state ignorate perché sono più piccole di %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Aggiunta delle pagine ...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Impossibile copiare l&apos;immagine di copertina!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Elimina pagina e salva</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Eliminazione della selezione e aggiornamento del libro...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Aggiunta di una pagina vuota...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>Impossibile copiare il sommario %1 nel libro. Il libro mantiene il sommario precedente.</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>L&apos;importazione è stata annullata. Non è stata aggiunta nessuna pagina.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>Eliminare le pagine selezionate?</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
Una o più immagini sono state ignorate perché hanno più di %n milione di pixel:

%1</numerusform>
            <numerusform>
Una o più immagini sono state ignorate perché hanno più di %n milioni di pixel:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>L&apos;importazione è stata annullata. È stata aggiunta %n pagina su %1.</numerusform>
            <numerusform>L&apos;importazione è stata annullata. Sono state aggiunte %n pagine su %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>L&apos;immagine %1 è stata ignorata: %2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Non è stato aggiunto nulla: le pagine dopo quel punto sposterebbero i loro lati attraverso %1, che non viene letta (%2). È possibile aggiungere le pagine alla fine del libro oppure eliminare prima %1.</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>Non è stato aggiunto nulla: il lato destro di %1 si sposterebbe dietro le nuove pagine, ma %1 non viene letta (%2). È possibile aggiungere le pagine altrove oppure eliminare prima %1.</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Non è stato aggiunto nulla: un numero dispari di lati aggiunti in quel punto sposterebbe i lati delle pagine successive attraverso %1, che non viene letta (%2), e quanti lati danno questi file si sa solo dopo averli letti. È possibile aggiungere le pagine alla fine del libro oppure eliminare prima %1.</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>La modifica della modalità può degradare le immagini. Continuare?</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadati e impostazioni</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>Troppo lungo per essere modificato qui (%n carattere): il libro mantiene questo testo così com&apos;è.</numerusform>
            <numerusform>Troppo lungo per essere modificato qui (%n caratteri): il libro mantiene questo testo così com&apos;è.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifica CSS</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Impossibile salvare questi fogli di stile:
%1

Le modifiche vengono mantenute in questa finestra di dialogo.</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1 (fuori dal libro)</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Questi fogli di stile non vengono salvati:
%1

Le modifiche vengono mantenute in questa finestra di dialogo.</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crea un nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Copertina e pagine</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>È il momento di aggiungere copertina e pagine. Selezionare una delle opzioni seguenti:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>Importare l&apos;intero libro, copertina inclusa, da un PDF.</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>La prima pagina del PDF diventerà la copertina del libro.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>Importare la copertina da un file immagine separato.</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> Dopodiché sarà possibile iniziare ad aggiungere pagine.</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Scegli immagine di copertina...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Sostituisci immagine di copertina...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Crea libro da PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Scegli immagine di copertina...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Impossibile leggere l&apos;immagine: il file immagine selezionato potrebbe essere danneggiato. L&apos;immagine di copertina non è stata aggiornata. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Copertina: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Sostituisci immagine di copertina...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importazione delle immagini da %1 &lt;br/&gt; Attendere, l&apos;operazione potrebbe richiedere del tempo...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Impossibile creare il libro perché il PDF selezionato ha una sola pagina. Fare clic su OK per usare la pagina del PDF come copertina del libro. Fare clic su Annulla per scegliere un altro PDF per il libro.</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>Il PDF selezionato non può essere importato e potrebbe essere danneggiato. Selezionare un altro PDF.</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Ora è possibile iniziare ad aggiungere pagine al libro. Le pagine possono provenire da file immagine o da un file PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;SUGGERIMENTO&lt;/b&gt;: se si selezionano più immagini, vengono aggiunte in ordine alfabetico per nome file. Per risultati ottimali, numerare le immagini in sequenza (immagine 01, immagine 02 e così via).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossibile aprire %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>L&apos;immagine %1 non è stata usata come immagine di copertina: %2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Rileva vignette</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Rileva vignette automaticamente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni rilevamento vignette</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>Ordina vignette</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordina vignette</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Trascina area sensibile</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Regolazione automatica vista vignetta</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostra/nascondi proprietà</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Modifica vignetta</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Imposta fattore di ingrandimento</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostra vignetta</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifica CSS</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Questa pagina non è stata creata con %1, quindi il rilevamento delle vignette comporterà la perdita di alcune informazioni. L&apos;immagine verrà mantenuta.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Il rilevamento delle vignette è già stato eseguito su questa pagina.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Scartare tutte queste vignette?</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra degli strumenti Fumetto</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Rilevamento delle vignette...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>Impossibile rilevare le vignette: non è stato possibile leggere l&apos;immagine della pagina.</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>Nessuna vignetta trovata in questa pagina.</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importa fumetto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Ulteriori informazioni</translation>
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
        <translation>contiene un markup che non è una pagina (un disegno, un feed, una trasformazione o simili), che non viene dato a nessuna pagina di un libro</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>non è né un&apos;immagine, né un font, né un foglio di stile che il programma legge</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>scritto in %1, non verrebbe riletto come lo stesso testo</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>la codifica in cui viene scritto, %1, non può contenere %2: è possibile scriverli come sequenze di escape CSS (ad esempio %3) oppure ometterli</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>contiene un&apos;immagine o un font, non il testo di un foglio di stile</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>contiene un carattere zero, che non è testo</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>alcuni dei suoi byte non sono testo in %1, la codifica in cui viene letto, e un salvataggio li modificherebbe</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;: il file verrà salvato dopo l&apos;eliminazione della pagina e l&apos;azione non potrà essere annullata.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Elimina definitivamente il file</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>Eliminare la pagina selezionata?</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>La pagina selezionata fa parte di pagine affiancate, con due immagini della pagina disposte una accanto all&apos;altra. Eliminare entrambi i lati o uno solo?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Entrambi i lati</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Solo il lato sinistro</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Solo il lato destro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  il file verrà salvato dopo l&apos;eliminazione della pagina e l&apos;azione non potrà essere annullata.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Elimina pagina e salva</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  quando si elimina un lato di pagine affiancate, tutte le pagine successive vengono riordinate. Questa azione non può essere annullata. Per recuperare la pagina sarà necessario importarla di nuovo.</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Impossibile mostrare questa pagina: il suo markup non è leggibile come XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Impossibile mostrare la pagina %1: il suo markup non è leggibile come XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>Impossibile mostrare la pagina %1 così com&apos;è: il suo HTML non è XHTML ben formato (riga %2, colonna %3: %4). Correggerlo nella vista HTML; fino ad allora la pagina mantiene la sua ultima versione ben formata.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>La pagina %1 non viene mostrata: %2. Il libro la conserva così com&apos;è, al suo posto; è possibile eliminarla nella gestione pagine oppure correggerne il file e riaprire il libro.</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>La pagina %1 non viene mostrata, quindi i suoi fogli di stile non vengono modificati: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1 fornisce %n immagine in linea, nel suo markup; il programma non mostra un&apos;immagine fornita così e al suo posto mostra il suo segno di immagine non mostrata.</numerusform>
            <numerusform>%1 fornisce %n immagini in linea, nel suo markup; il programma non mostra un&apos;immagine fornita così e al suo posto mostra il suo segno di immagine non mostrata.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>Impossibile trovare il file %1.</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>Nessun programma su questo computer è riuscito ad aprire il file %1.</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>È possibile aprirlo con un programma a scelta.</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>Nessun programma su questo computer è riuscito ad aprire %1.</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>È possibile aprire l&apos;indirizzo in un programma a scelta.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>File OPF NON trovato in %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Impossibile aprire container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Impossibile aprire il file EPUB. %1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>La voce di archivio %1 non è stata estratta: non è un nome file relativo sicuro.</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>Impossibile estrarre la voce di archivio %1.</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>La voce di archivio %1 compare più volte: è stata estratta solo la prima copia.</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>Impossibile estrarre alcuni file in %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>Impossibile aprire il file EPUB. %1 non contiene alcuna copia utilizzabile di %2, necessaria al libro.</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>File estratti correttamente in %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>Impossibile aprire il file EPUB. %1 non viene decompresso: %2.</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1 non viene mostrata: %2. Il libro la conserva così com&apos;è.</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>il file è troppo grande (%1); il programma non legge file di questo tipo più grandi di %2</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>i suoi elementi sono annidati troppo in profondità; il programma non legge file i cui elementi sono annidati per più di %n livello</numerusform>
            <numerusform>i suoi elementi sono annidati troppo in profondità; il programma non legge file i cui elementi sono annidati per più di %n livelli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1 è di sola lettura: il salvataggio non lo sostituisce.</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1 si trova fuori dalla cartella del libro: il salvataggio non vi scrive.</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Errore: %1 non trovato!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Errore: non è un libro a impaginazione fissa</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Avviso: %1 non trovato!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 è impostato su %2</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gestione font</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Aggiorna l&apos;elenco dei font incorporati nel libro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Applica le modifiche</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Font alternativo</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controlli di gestione font</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>Il foglio di stile %1 è mancante; i suoi font non sono elencati.</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Nessuna modifica</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Aggiornamento dell&apos;elenco dei font...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>Il foglio di stile %1 si trova fuori dalla cartella del libro e non è stato modificato.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>Il foglio di stile %1 è mancante; è stato ignorato.</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>Impossibile scrivere il foglio di stile %1; non è stato modificato.</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>Impossibile salvare il documento del pacchetto.</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentativo di aggiungere un file di font non valido: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>Impossibile leggere la pagina %1; i font che utilizza potrebbero mancare dall&apos;elenco.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>Il foglio di stile %1 non viene letto: %2. I suoi font non sono elencati e la gestione font lo lascia invariato.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>Il foglio di stile %1 non viene letto: %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>Con la modifica il foglio di stile %1 supererebbe ciò che il programma legge: %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>Con la modifica il foglio di stile %1 non può essere scritto: %2. Non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Dimensione del font</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumenta dimensione del font</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Riduci dimensione del font</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>Impossibile mostrare %1 così com&apos;è: il suo HTML non è XHTML ben formato (riga %2, colonna %3: %4). Il testo resta nella vista HTML per poterlo correggere; fino ad allora la pagina mantiene la sua ultima versione ben formata.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>La pagina %1 non viene mostrata: %2. Il libro la conserva così com&apos;è.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>La copia di %1 in %2 è stata interrotta (%3) e rimossa.</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>I file indicati dalla pagina %1 non vengono copiati: %2.</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>Selezionare un&apos;immagine e fare clic sul pulsante «Sostituisci immagine» per sostituirla    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Gestione immagini</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>È possibile sostituire solo le immagini all&apos;interno della cartella del libro.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Scegli l&apos;immagine sostitutiva</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Immagini (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Questa immagine ha una risoluzione troppo alta. Sostituirla con un&apos;immagine di risoluzione inferiore a 1200 x 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Questa immagine ha proporzioni diverse da quelle dell&apos;immagine originale. Potrebbero verificarsi problemi. Continuare comunque?</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>Impossibile leggere l&apos;immagine %1: %2. Scegliere un altro file immagine.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1 è visualizzata, ma non può essere modificata: la modifica del programma non è partita su di essa.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Aggiungi testo alla pagina</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Aggiungi pop-up</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Aggiungi pop-up alla pagina</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Elimina pop-up</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Elimina pop-up e testo</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Elimina testo</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Crea pop-up</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Rileva testo automaticamente</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Rileva il testo nel pop-up</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifica CSS</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>L&apos;editor di pagina non è riuscito a restituire la pagina %1; la pagina resta invariata.</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Crea sulla pagina un riquadro che i lettori toccano due volte per aprire un pop-up di testo. Il pop-up contiene testo più grande, per una lettura più agevole sui dispositivi più piccoli.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Per aggiungere testo al pop-up, fare clic sul pulsante «Visualizza pop-up».</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Specificare una cartella vuota.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crea un nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Dettagli del libro</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Inserire i dettagli del libro:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obbligatorio</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editore:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>In quale lingua è il libro?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selezionare la lingua del libro</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Dove salvare il libro?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Selezionare la cartella per il libro per bambini</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>La lingua del libro determina i valori predefiniti di varie impostazioni del libro.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Un carattere digitato non è supportato nel titolo di un libro. Il carattere è stato rimosso.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadati e impostazioni</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Dettagli del libro</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Orientamento e impaginazione del libro</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Immagine di copertina</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Due immagini affiancate</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Un&apos;immagine alla volta</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crea un nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Impaginazione del libro</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Il libro ha orientamento orizzontale o verticale?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>Come visualizzare le immagini della pagina su un Velbin?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Su quale lato mettere la prima immagine della pagina?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Aggiungi testo alla pagina</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Aggiungi pop-up</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Aggiungi pop-up alla pagina</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Giustifica</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaziano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norvegese (bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretone</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisone</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frisone settentrionale</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frisone orientale</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandese</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Lussemburghese</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Mannese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norvegese (nynorsk)</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romancio</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scozzese</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaelico scozzese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandese</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallese</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzale</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Imposta ingrandimento</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Livello di ingrandimento della vignetta</translation>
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
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Progettazione</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Anteprima HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Fumetti</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modalità dispositivo</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Anteprima del libro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra degli strumenti File</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra degli strumenti Visualizza</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nuovo fumetto...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Nuovo libro per bambini...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Apri ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Salva per la pubblicazione...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Salva per la pubblicazione</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Chiudi libro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Gestione pagine</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Mostra/nascondi gestione pagine</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostra/nascondi console</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vista HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Mostra/nascondi vista HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostra/nascondi anteprima</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>Vista verticale</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vista verticale</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>Vista orizzontale</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vista orizzontale</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni rilevamento vignette</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>Rileva vignette Velbin in tutte le pagine</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Aggiungi font</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Crea anteprima del libro...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Crea anteprima del libro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida per l&apos;utente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>Informazioni su Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Invia metriche di utilizzo</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Attiva o disattiva l&apos;invio delle metriche di utilizzo</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>Il rilevamento delle vignette rimuoverà tutte le vignette Velbin esistenti nel libro. Continuare?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Rilevamento delle vignette...</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>File di font (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>Feedback su %1 - %2</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Applicazione: %1 

 Ogni feedback è sempre gradito.

 Se si segnala un problema con l&apos;applicazione, descrivere i passaggi eseguiti quando si è verificato il problema.</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>Impossibile avviare un programma di posta per inviare il feedback a %1.</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>Scrivere direttamente a quell&apos;indirizzo.</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>Il font %1 non è stato aggiunto: %2. Nel libro non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra degli strumenti Manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Specificare una cartella vuota.</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crea un nuovo libro</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadati e impostazioni</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadati e immagine di copertina</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titolo *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autore *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Immagine di copertina *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Dove salvare il nuovo libro?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Posizione *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Sommario HTML</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Spessore del bordo</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Colore del bordo</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Vignette Velbin</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Movimento delle vignette virtuali</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Vignette virtuali</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Il titolo è obbligatorio!</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>L&apos;autore è obbligatorio!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Specificare un&apos;immagine di copertina</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Colore non valido!</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>È necessaria un&apos;immagine di copertina. Sarà possibile cambiarla in seguito.</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Scegli immagine di copertina</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Scegli sommario HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Selezionare la cartella per il fumetto</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVVISO: gli stili del bordo funzionano solo con le pagine create con %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossibile aprire %1: non è un file normale.</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>il file non può essere aperto</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1 alla riga %2, colonna %3</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Errore di analisi OPF: %1 alla riga %2, colonna %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Impossibile aprire %1. Nessun OPF valido trovato.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>La cartella %1 esiste già e non è vuota, quindi il libro non vi è stato copiato: è stato aperto da %2.</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>Impossibile copiare il libro in %1: è stato aperto da %2.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossibile aprire %1: non è un file normale.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra degli strumenti Pagina</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Proprietà pagina</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Modificare per cambiare l&apos;ordine delle pagine</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Modificare per cambiare il nome della pagina nell&apos;NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selezionare per cambiare le proprietà della pagina nello Spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Pagina predefinita</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Pagine affiancate – sinistra</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Pagine affiancate – destra</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doppia pagina – sinistra</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doppia pagina – destra</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni rilevamento vignette</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Sostituisci l&apos;impostazione del libro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Escludi dal rilevamento vignette</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margine sinistro:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margine destro</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margine superiore</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margine inferiore</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Unisci rettangoli sovrapposti</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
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
        <translation>Gestione vignette</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Elimina vignetta</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Elimina tutte le vignette</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controlli di gestione vignette</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Elimina vista vignetta e testo</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>Numero vignetta: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Elimina vignetta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Eliminare tutte le vignette?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Elimina tutte le vignette</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>Eliminare questa vignetta?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>Crea un nuovo libro</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Selezione vignette</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In quale lingua è il libro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Consigliato) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>Creare viste vignetta Velbin?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Non bloccato</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Qual è l&apos;orientamento del libro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>Qual è la direzione di sfoglio del libro?</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Quali sono le dimensioni della tela del libro (risoluzione originale)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Sì  (Questa funzione richiede almeno 2 GB di RAM)</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Aggiungere immagini HD? </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selezionare la lingua del libro</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>La lingua del libro determina i valori predefiniti di varie impostazioni del libro.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Per la direzione di sfoglio, selezionare «Da sinistra a destra» o «Da destra a sinistra» in base alla direzione in cui i lettori devono sfogliare le pagine.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La risoluzione originale corrisponde alle dimensioni complete dell&apos;immagine. I valori predefiniti sono larghezza: 1200 px, altezza: 1920 px. &lt;br/&gt;Il valore massimo consentito per entrambe le impostazioni è 1920 px. Se le immagini sono più larghe o più alte di 1920 px, inserire valori ridotti che rispettino le proporzioni delle immagini. Velbin manterrà le proporzioni del libro in base ai valori inseriti.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Consente di usare immagini HD quando si aggiungono pagine al libro Velbin. Questa funzione richiede almeno 2 GB di RAM</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vista vignetta:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Area attiva:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra degli strumenti Vignetta</translation>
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
        <translation>larghezza (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>altezza (px):</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>Non è possibile aprire libri: una parte di Storiola manca o non può essere caricata (%1). Senza di essa, un&apos;immagine di un libro potrebbe far leggere a Storiola file al di fuori del libro. Reinstallare Storiola.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>è vuota</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>è un file di icona; il programma legge solo immagini in formato PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>è un disegno SVG; il programma legge solo immagini in formato PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>è un&apos;immagine WebP; il programma legge solo immagini in formato PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>è un documento PDF; il programma legge solo immagini in formato PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>è in un altro formato; il programma legge solo immagini in formato PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>non può essere aperta</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>è troppo grande (%1); il programma non legge immagini più grandi di %2</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>si trova fuori dalla cartella del libro</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>misura %1 × %2; il programma non usa immagini della pagina di più di %n milione di pixel</numerusform>
            <numerusform>misura %1 × %2; il programma non usa immagini della pagina di più di %n milioni di pixel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>Aprire un libro con: Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>Impossibile visualizzare questo libro. %1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>Questo libro non ha pagine.</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>Questa pagina non ha un&apos;immagine.</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>L&apos;immagine di questa pagina non è leggibile.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>L&apos;immagine di questa pagina non viene mostrata: %1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>Questa pagina non viene mostrata: %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letta</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>%n immagine in linea della pagina non mostrata</numerusform>
            <numerusform>%n immagini in linea della pagina non mostrate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nuova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuovo stile</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Elimina l&apos;elemento corrente</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra degli strumenti Proprietà</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Classi</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nuova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuovo stile</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Libro per bambini</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS specifico della pagina</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Inizia ad aggiungere pagine</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Annullare l&apos;operazione?</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Errore interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Errore: origine non trovata in %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Errore: origine non trovata!</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Apertura del Quib: </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quib aperto: %1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>si trova fuori dalla cartella del libro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>il suo foglio di stile %1 si trova fuori dalla cartella del libro</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>il suo foglio di stile %1 non è un file normale</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>il suo foglio di stile %1 non viene letto: %2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>occuperebbe %1 così come lo scrive il programma; il programma non legge alcun file di questo tipo più grande di %2</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>è scritto in %1; il programma legge un file di questo tipo solo in UTF-8 o UTF-16</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>il suo tipo di documento dichiara entità o attributi propri, che il programma non legge in un file di questo tipo</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>la sua dichiarazione indica la codifica %1, che non legge i suoi stessi primi byte; il programma non legge un file del genere</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>fornisce in linea qualcosa che non è un&apos;immagine che il programma legge</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>indica un&apos;istruzione di foglio di stile (xml-stylesheet), che il programma non applica a nessuna pagina</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra degli strumenti Testo formattato</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Famiglia di font</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Altezza riga</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Spaziatura lettere</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Inserisci immagini</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>File immagine (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>Impossibile copiare l&apos;immagine %1 nel libro, quindi non è stata inserita.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossibile aprire %1: non è un file normale.</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Attendere. Un&apos;immagine è ancora in fase di elaborazione.</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Inserire una parola chiave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>è una pagina, e il programma non mostra nessuna pagina all&apos;interno di un&apos;altra</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>misura %1 × %2; il programma non mostra immagini di più di %n milione di pixel</numerusform>
            <numerusform>misura %1 × %2; il programma non mostra immagini di più di %n milioni di pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>la sua intestazione non indica alcuna dimensione; il programma non mostra immagini di cui non può contare i pixel</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nome categoria</translation>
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
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>Il libro non contiene i file sorgente.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>Impossibile creare una cartella temporanea.</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>Impossibile leggere i file sorgente del libro.</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>I file sorgente del libro non sono un archivio ZIP.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>I file sorgente del libro contengono una voce non sicura: %1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>Impossibile estrarre i file sorgente del libro.</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>I file sorgente del libro sono danneggiati.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>I file sorgente del libro contengono %1, che una volta decompresso supera %2, il massimo che il programma accetta per un file di questo tipo.</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>Una volta decompressi, i file sorgente del libro superano in totale %1.</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>si trova fuori dalla cartella del libro</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Modifica vista vignetta</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>Rilevamento del testo nell&apos;area sensibile...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Risultato del rilevamento del testo</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Genera pop-up automaticamente</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>Impossibile rilevare il testo: il programma di riconoscimento del testo (%1) non è stato trovato.</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>Impossibile rilevare il testo: nessuna cartella temporanea.</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>Impossibile rilevare il testo: non è stato possibile scrivere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>Impossibile rilevare il testo: %1 non si è avviato (%2).</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>Impossibile rilevare il testo: %1 non è riuscito (%2).</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>codice di uscita %1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>Impossibile rilevare il testo: %1 non ha scritto alcun risultato.</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>Nessun testo rilevato nell&apos;area sensibile.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>si è bloccato</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>Tempo scaduto per il rilevamento del testo: %1 non ha terminato entro %n secondo. Questo non significa che l&apos;area non contenga testo; riprovare quando il computer è meno occupato o con un&apos;area sensibile più piccola.</numerusform>
            <numerusform>Tempo scaduto per il rilevamento del testo: %1 non ha terminato entro %n secondi. Questo non significa che l&apos;area non contenga testo; riprovare quando il computer è meno occupato o con un&apos;area sensibile più piccola.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crea un nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Per iniziare</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Impossibile trovare il file: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Impossibile recuperare le informazioni del file: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Impossibile aprire il file: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Errore durante la chiusura del file: </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>Impossibile creare il file: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Impossibile scrivere il file: </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>Scrittura al di fuori della cartella di destinazione rifiutata: </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>Voce di archivio non sicura ignorata: </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Impossibile creare la cartella: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Impossibile creare la cartella %1 in %2</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Estrazione del file %1 non riuscita!</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>La dimensione del file differisce da quella registrata nell&apos;archivio: </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>La voce di archivio compare più volte, viene usata solo la prima copia: </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>Decompressione interrotta: una volta decompresso, %1 supera in totale %2.</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>Decompressione interrotta: %1 contiene %2, che una volta decompresso supera %3, il massimo che il programma accetta per un file di questo tipo.</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>una volta decompressi, i suoi file superano in totale %1</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>la sua voce %1 supera %2 una volta decompressa, il massimo che il programma accetta per un file di questo tipo</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Risultati della convalida</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Impossibile ridimensionare o copiare l&apos;immagine di copertina!</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>Impossibile aprire il libro %1: il file non esiste.</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>Impossibile aprire il libro %1: %2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>L&apos;ultimo salvataggio di questo libro è stato interrotto prima di modificare qualsiasi file. Il libro si apre com&apos;era prima di quel salvataggio; il suo registro %1 è stato rimosso.</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>Il registro di salvataggio %1 non può provenire da un salvataggio di questo libro. È stato rimosso senza modificare alcun file.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>%n voce del registro di salvataggio indicava un file esterno al libro o nessun file di un salvataggio; è stata ignorata.</numerusform>
            <numerusform>%n voci del registro di salvataggio indicavano file esterni al libro o nessun file di un salvataggio; sono state ignorate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>È stato rimosso %n file temporaneo lasciato da un salvataggio interrotto.</numerusform>
            <numerusform>Sono stati rimossi %n file temporanei lasciati da un salvataggio interrotto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>Impossibile aprire il libro %1: non è un file normale.</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>L&apos;ultimo salvataggio di questo libro è stato interrotto mentre metteva i suoi file al loro posto. È stato ora completato dal suo registro %1: %n file è stato messo al suo posto ora; file che aveva messo al loro posto prima dell&apos;interruzione: %2; file rimossi: %3.</numerusform>
            <numerusform>L&apos;ultimo salvataggio di questo libro è stato interrotto mentre metteva i suoi file al loro posto. È stato ora completato dal suo registro %1: %n file sono stati messi al loro posto ora; file che aveva messo al loro posto prima dell&apos;interruzione: %2; file rimossi: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>Impossibile aprire il libro %1: non è stato possibile leggere il suo pacchetto (%2).</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>File CSS di sola lettura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>File non accessibile o inesistente!</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>Questo foglio di stile si trova fuori dalla cartella del libro e non viene mostrato.</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>Questo foglio di stile non viene mostrato: %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>Impossibile salvare il foglio di stile del libro; il libro mantiene le modifiche non salvate</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>Il foglio di stile del libro non è stato salvato, perché il programma non lo rileggerebbe: %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Impossibile caricare la pagina %1</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Impossibile leggere la pagina %1</translation>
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
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVVISO: risoluzione originale non valida</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>Impossibile salvare completamente il libro; il libro mantiene le modifiche non salvate</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>Impossibile leggere il file di navigazione %1 (%2). È stato ricreato a partire dalle pagine del libro; salvare il libro per sostituire il file illeggibile.</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>Impossibile salvare la pagina %1: non è stato possibile ottenerne il markup.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Il registro del libro %1 è un collegamento o si trova fuori dalla cartella del libro, quindi il libro non scrive un registro proprio; il registro del programma contiene tutto.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Il registro del libro %1 non è un file normale, quindi il libro non scrive un registro proprio; il registro del programma contiene tutto.</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>si trova fuori dalla cartella del libro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1 è stata salvata nella sua ultima versione ben formata: la modifica del suo HTML non è XHTML ben formato (riga %2, colonna %3: %4). Correggerla nella vista HTML, quindi salvare di nuovo.</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>Impossibile leggere l&apos;immagine della pagina convertita %1; il libro non è stato salvato.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>%n voce dell&apos;ordine delle pagine del libro indica una pagina già elencata ed è stata tralasciata, perché ogni pagina sia elencata una sola volta: %1</numerusform>
            <numerusform>%n voci dell&apos;ordine delle pagine del libro indicano una pagina già elencata e sono state tralasciate, perché ogni pagina sia elencata una sola volta: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>il foglio di stile dei font %1 del libro non viene letto: %2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>con esso il foglio di stile dei font %1 del libro supererebbe ciò che il programma legge: %2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>La pagina %1 non viene mostrata: %2. Il libro la conserva così com&apos;è, al suo posto; non può essere generato finché la pagina non viene corretta o eliminata.</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>non è un font TrueType o OpenType che il programma legge</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>Il foglio di stile %1 del libro non viene letto: %2. Il libro lo conserva così com&apos;è, al suo posto, e le sue pagine vengono mostrate senza di esso; il libro non può essere generato finché il foglio di stile non viene corretto e il libro riaperto.</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>Il sommario %1 non viene letto: %2. Il libro lo conserva così com&apos;è, al suo posto.</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>Il file di navigazione %1 non è stato salvato: %2. Nessun file del libro è stato scritto.</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>Il pacchetto %1 non è stato salvato: %2. Nessun file del libro è stato scritto.</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1 in %2: %3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>il foglio di stile dei font %1 del libro non può accogliere la sua regola: %2</translation>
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
        <translation>Il compilatore di libri si è arrestato in modo imprevisto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Impossibile salvare il file nella posizione specificata. Salvato in %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Impossibile leggere l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Impossibile salvare l&apos;immagine originale: %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Impossibile salvare l&apos;immagine ridimensionata: %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Impossibile caricare %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Ridimensionamento dell&apos;immagine non riuscito</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Impossibile salvare la miniatura ridimensionata di %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1 ha più di %n milione di pixel: non può fare da immagine della pagina</numerusform>
            <numerusform>%1 ha più di %n milioni di pixel: non può fare da immagine della pagina</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>larghezza e altezza sono sconosciute</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>Impossibile copiare il file selezionato nella sua nuova posizione; l&apos;immagine non è stata sostituita.</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>L&apos;immagine è stata sostituita, ma non è stato possibile rimuovere la sua vecchia miniatura.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Immagini (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1 non è stata spostata: non è stato possibile leggere le sue caselle di testo</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>I lati della pagina non sono stati spostati: %1.</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>Lo spostamento dei lati della pagina si è interrotto a %1: %2.</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>Nessuna pagina è stata modificata.</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>Impossibile stabilire se %1 è vuota: %2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>Impossibile leggere le caselle di testo di %1: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>L&apos;editor di pagina non ha restituito un contenuto di pagina utilizzabile; %1 mantiene le sue caselle di testo.</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>L&apos;immagine della pagina %1 è in un formato che i dispositivi di lettura non mostrano; la pagina ora mostra %2, creata a partire da essa. Salvare il libro per mantenere la modifica.</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Impossibile leggere la pagina %1</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Impossibile caricare la pagina %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>l&apos;editor di pagina dei libri per bambini non è disponibile</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>la pagina %1 non è stata aperta per la modifica</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>la pagina %1 non è stata caricata in tempo</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>lo script della pagina non è riuscito (%1)</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>impossibile caricare la pagina %1</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>l&apos;editor di pagina non ha restituito alcun contenuto di pagina per %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>nel suo HTML manca l&apos;elemento che mostra l&apos;immagine del lato destro (quello con id &quot;%1&quot; e classe &quot;%2&quot;) e non c&apos;è un posto sicuro in cui crearlo</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>nel suo HTML manca l&apos;elemento che mostra l&apos;immagine del lato sinistro (quello con id &quot;%1&quot; e classe &quot;%2&quot;) e non c&apos;è un posto sicuro in cui crearlo</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>la pagina non viene letta (%1)</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Il file immagine non esiste: %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>Il foglio di stile della pagina %1 fa riferimento a %2, che si trova fuori dalla cartella del libro; viene lasciato così com&apos;è</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>Il foglio di stile %1 non è un file normale e non è stato letto</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>Il foglio di stile %1 è troppo grande (%2) e non è stato letto</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>L&apos;immagine %1 non viene mostrata: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Contenuto della miniatura mancante</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Impossibile ottenere la miniatura </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Ridimensionamento della miniatura non riuscito</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Impossibile leggere la pagina %1</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Estrazione delle immagini dal PDF non riuscita</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>Impossibile salvare la pagina %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>Impossibile salvare il foglio di stile della pagina %1</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>La pagina %1 non viene letta, quindi non viene scritta: %2.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1 non è stata salvata: %2. È necessario accorciarla; fino ad allora le modifiche restano nel libro, non salvate.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>Il foglio di stile di %1 non è stato salvato: %2. È necessario accorciarlo; fino ad allora le modifiche restano nel libro, non salvate.</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1 è stata salvata come XHTML: il suo file conteneva HTML, che il programma legge e scrive come XHTML.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>Il foglio di stile di %1 non è stato salvato: %2. Fino ad allora le modifiche restano nel libro, non salvate.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importazione dell&apos;immagine %1 ...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Elaborazione delle pagine...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Pulizia...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importazione delle immagini da %1 &lt;br/&gt; Attendere, l&apos;operazione potrebbe richiedere del tempo...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Errore durante l&apos;importazione del PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Errore durante l&apos;importazione del TIFF %1</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Elaborazione della pagina %1 di %2: %3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>Elaborazione dell&apos;immagine %1 di %2</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Il file immagine non esiste: %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossibile aprire %1: non è un file normale.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>la pagina è vuota</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>il primo elemento non è l&apos;elemento html di XHTML</translation>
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
        <translation>%1 carica %2 nel suo markup: %3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1 carica %2 nel foglio di stile %3: %4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>È possibile togliere dal markup di una pagina ciò che carica, nella vista HTML, oppure eliminare la pagina nella gestione pagine.</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>È possibile togliere da un foglio di stile ciò che carica con Modifica CSS, che elenca i fogli di stile della pagina mostrata (il suo come CSS specifico della pagina), oppure eliminare nella gestione pagine la pagina che lo collega.</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>È possibile correggere nella vista HTML una pagina che il programma non mostra per intero, oppure eliminarla nella gestione pagine.</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Estrazione delle immagini dal TIFF non riuscita</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>È disponibile un aggiornamento per %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Installare questo aggiornamento? Verrà chiesto di salvare i libri aperti.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>Impossibile avviare il programma di installazione dell&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>È possibile avviarlo manualmente dopo la chiusura di %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Pagina affiancata o doppia pagina corrispondente non trovata. [ %1 ] torna a essere una pagina singola.</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>Impossibile trovare Velbin Previewer sul computer. Per installarlo, visitare &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; Se Velbin Previewer è installato, specificarne il percorso con il comando Preferenze e riprovare.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Apri un libro esistente...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Crea un nuovo libro per bambini...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>Libri illustrati, pagina dopo pagina</translation>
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
