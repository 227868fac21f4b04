<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>À propos de Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Révision&#xa0;:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Révision&#xa0;: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Ajouter des pages</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;Remarque&#xa0;:&lt;/b&gt; lorsque vous ajoutez une page, toutes les pages suivantes sont réorganisées. Vous ne pouvez pas annuler cette action.</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Avant la page</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Après la page</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Entre les deux côtés de la page</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>Au début du livre</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>À la fin du livre</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Ajouter une page vierge</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer le livre dans %1.</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>Impossible d&apos;enregistrer votre livre. Vérifiez que son dossier %1 est accessible en écriture, puis enregistrez-le de nouveau.</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Votre livre contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>Impossible de créer le nouveau livre dans %1.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Ouvrir le livre</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>Fichiers OPF (*.opf);;Fichiers QUIB (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Si vous avez enregistré des modifications de votre livre sur cet ordinateur, ouvrez le fichier OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un caractère saisi dans le chemin n&apos;est pas pris en charge. Évitez la ponctuation et les autres caractères spéciaux.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Impossible d&apos;ouvrir ce livre</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Impossible d&apos;ouvrir ce livre. Il n&apos;a pas été créé avec %1.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Votre livre dépasse la taille maximale de 650 Mo.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Supprimez des pages ou réduisez la taille des images pour continuer à générer votre livre.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>Votre ordinateur manque de mémoire.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Fermez d&apos;autres applications ou augmentez la mémoire du système.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Enregistrer pour publication</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>Livres numériques (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>Le livre n&apos;a pas été généré, car il n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Veuillez patienter. Génération de votre livre en cours.</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>Impossible de démarrer le compilateur de livres&#xa0;; la console en indique la raison.</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>le compilateur de livres a signalé un échec.</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>le livre compilé %1 est introuvable.</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>le livre compilé %1 est plus ancien que la génération.</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>il n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>Le livre n&apos;a pas été généré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validation du livre ...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publier sur Velbin&#xa0;:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Votre livre est prêt pour JXN, le service d&apos;autoédition de Velbin, à l&apos;adresse &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. La publication se fait en trois étapes&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Connectez-vous à JXN avec votre compte Marvok, ou créez-en un.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. Ajoutez un nouveau titre&#xa0;: saisissez les informations de votre livre, chargez le livre et sa couverture, choisissez les territoires où il sera vendu, puis publiez-le.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Touchez des lecteurs grâce aux outils marketing de Velbin et découvrez les programmes de droits d&apos;auteur, de prêt et de promotion.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;Les éditeurs qui travaillent déjà avec Velbin envoient leurs livres via le portail fournisseurs, à l&apos;adresse &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>Mémoire insuffisante pour la génération et l&apos;aperçu</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>Impossible d&apos;enregistrer votre livre&#xa0;: %1

Vos modifications sont conservées&#xa0;; enregistrez de nouveau une fois le problème réglé.</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>Votre modification du HTML de %1 n&apos;est pas du XHTML bien formé et n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>Vos modifications du HTML de %1 ne sont pas du XHTML bien formé et n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>La page a été enregistrée dans sa dernière version bien formée. Revenez corriger votre modification dans la vue HTML, ou abandonnez-la et continuez.</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>Les pages ont été enregistrées dans leur dernière version bien formée. Revenez corriger vos modifications dans la vue HTML, ou abandonnez-les et continuez.</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>Revenir à la modification</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>Abandonner et continuer</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>Le livre n&apos;a pas été généré, car le programme ne lit pas ces fichiers du livre et le compilateur de livres ne les empaquetterait pas.</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>Pages&#xa0;:
%1
Supprimez une telle page dans le gestionnaire de pages, ou réparez son fichier et rouvrez le livre.</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>Feuilles de style&#xa0;:
%1
Réparez une telle feuille de style hors du programme (un fichier ordinaire dans le dossier du livre, d&apos;au plus %2), puis rouvrez le livre.</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>Images&#xa0;:
%1
Supprimez la page qui montre une telle image dans le gestionnaire de pages, ou réparez le fichier de l&apos;image et rouvrez le livre.</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>Le livre n&apos;a pas été généré, car le programme n&apos;affiche pas ces pages en entier et le compilateur de livres ne les empaquetterait pas.</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Table des matières</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Erreur inconnue lors de la définition du chemin du dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Accès à %1 refusé</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un caractère saisi dans le chemin n&apos;est pas pris en charge. Évitez la ponctuation et les autres caractères spéciaux.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 doit exister</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>Nouveau livre</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Gestionnaire de pages</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Paramètres de la page</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Affichage en liste</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Affichage en icônes</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Ajouter des pages</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Ajouter des pages personnalisées</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Ajouter une page vierge...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Ajouter une page vierge</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Paramètres des métadonnées</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Paramètres de détection des cases</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Double page</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Définir comme double page</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Définir comme pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Tout définir comme double page</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Tout définir comme pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Vous pouvez créer des doubles pages ou des pages en vis-à-vis en cliquant sur le bouton «&#xa0;Paramètres de la page&#xa0;».</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Vos pages ont été importées&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Pour enrichir votre livre de bulles de texte, utilisez les boutons &lt;b&gt;Ajouter une bulle&lt;/b&gt; et &lt;b&gt;Ajouter du texte&lt;/b&gt; de la barre d&apos;outils Texte.</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>Vous pouvez maintenant créer des vues de case Velbin. Pour ajouter une vue de case, cliquez avec le bouton droit n&apos;importe où sur une image et choisissez «&#xa0;Nouvelle case Velbin&#xa0;».</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Une ou plusieurs images ont été ignorées, car elles sont peut-être endommagées&#xa0;:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Une ou plusieurs images ont été ignorées, car elles sont plus petites que %1x%2&#xa0;: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Ajout des pages ...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Impossible de copier l&apos;image de couverture&#xa0;!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Supprimer la page et enregistrer</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Suppression de la sélection et mise à jour du livre...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Ajout d&apos;une page vierge...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>La table des matières %1 n&apos;a pas pu être copiée dans le livre. Le livre conserve sa table des matières précédente.</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>L&apos;importation a été annulée. Aucune page n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>Voulez-vous vraiment supprimer les pages sélectionnées&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
Une ou plusieurs images ont été ignorées, car elles ont plus de %n million de pixels&#xa0;:

%1</numerusform>
            <numerusform>
Une ou plusieurs images ont été ignorées, car elles ont plus de %n millions de pixels&#xa0;:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>L&apos;importation a été annulée. %n page sur %1 a été ajoutée.</numerusform>
            <numerusform>L&apos;importation a été annulée. %n pages sur %1 ont été ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>L&apos;image %1 a été ignorée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Rien n&apos;a été ajouté&#xa0;: les pages suivant cet endroit déplaceraient leurs côtés à travers %1, qui n&apos;est pas lue (%2). Ajoutez les pages à la fin du livre, ou supprimez d&apos;abord %1.</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>Rien n&apos;a été ajouté&#xa0;: le côté droit de %1 se déplacerait derrière les nouvelles pages, mais %1 n&apos;est pas lue (%2). Ajoutez les pages ailleurs, ou supprimez d&apos;abord %1.</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Rien n&apos;a été ajouté&#xa0;: un nombre impair de côtés ajoutés à cet endroit déplacerait les côtés des pages suivantes à travers %1, qui n&apos;est pas lue (%2), et le nombre de côtés que donnent ces fichiers n&apos;est connu qu&apos;une fois qu&apos;ils sont lus. Ajoutez les pages à la fin du livre, ou supprimez d&apos;abord %1.</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Changer de mode peut dégrader les images. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Métadonnées et paramètres</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>Trop long pour être modifié ici (%n caractère)&#xa0;: le livre garde ce texte tel quel.</numerusform>
            <numerusform>Trop long pour être modifié ici (%n caractères)&#xa0;: le livre garde ce texte tel quel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifier le CSS</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Impossible d&apos;enregistrer ces feuilles de style&#xa0;:
%1

Vos modifications sont conservées dans cette boîte de dialogue.</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1 (hors du livre)</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Ces feuilles de style ne sont pas enregistrées&#xa0;:
%1

Vos modifications sont conservées dans cette boîte de dialogue.</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Créer un livre pour enfants</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Couverture et pages</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Il est temps d&apos;ajouter la couverture et les pages. Sélectionnez l&apos;une des options suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>Importer tout le livre, couverture comprise, depuis un PDF.</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>La première page du PDF sera la couverture de votre livre.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>Importer la couverture depuis un fichier image distinct.</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> Vous pourrez ensuite commencer à ajouter des pages.</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Choisir l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Remplacer l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Créer un livre à partir d&apos;un PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Choisir l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Impossible de lire l&apos;image&#xa0;: le fichier image sélectionné est peut-être endommagé. L&apos;image de couverture n&apos;a pas été mise à jour. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Couverture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Remplacer l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importation des images depuis %1 &lt;br/&gt; Veuillez patienter, cela peut prendre un certain temps...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Impossible de créer votre livre, car le PDF sélectionné ne contient qu&apos;une page. Cliquez sur OK pour utiliser la page du PDF comme couverture de votre livre. Cliquez sur Annuler pour choisir un autre PDF pour votre livre.</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>Le PDF sélectionné ne peut pas être importé et est peut-être endommagé. Sélectionnez un autre PDF.</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Vous pouvez maintenant commencer à ajouter des pages à votre livre. Les pages peuvent provenir de fichiers image ou d&apos;un fichier PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;ASTUCE&lt;/b&gt;&#xa0;: si vous sélectionnez plusieurs images, elles sont ajoutées par ordre alphabétique de nom de fichier. Pour de meilleurs résultats, numérotez vos images dans l&apos;ordre (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>L&apos;image %1 n&apos;a pas été retenue comme image de couverture&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Détecter les cases</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Détecter les cases automatiquement</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Paramètres de détection des cases</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>Trier les cases</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Trier les cases</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Faire glisser la zone tactile</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajustement automatique de la vue de case</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Afficher/masquer les propriétés</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Modifier la case</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Définir le facteur d&apos;agrandissement</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Afficher la case</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifier le CSS</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Cette page n&apos;a pas été créée avec %1&#xa0;: la détection des cases entraînera la perte de certaines informations. Votre image sera conservée.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>La détection des cases a déjà été effectuée sur cette page.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Voulez-vous abandonner toutes ces cases&#xa0;?</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barre d&apos;outils Bande dessinée</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Détection des cases...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>Impossible de détecter les cases&#xa0;: l&apos;image de la page n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>Aucune case n&apos;a été trouvée sur cette page.</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importer une bande dessinée</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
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
        <translation>il contient un balisage qui n&apos;est pas une page (un dessin, un flux, une transformation ou autre), qui n&apos;est donné à aucune page d&apos;un livre</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>ce n&apos;est ni une image, ni une police, ni une feuille de style que le programme lit</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>écrite en %1, elle ne serait pas relue comme le même texte</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>l&apos;encodage dans lequel elle est écrite, %1, ne peut pas contenir %2&#xa0;: écrivez-les sous forme d&apos;échappements CSS (par exemple %3) ou supprimez-les</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>elle contient une image ou une police, et non le texte d&apos;une feuille de style</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>elle contient un caractère nul, qui n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>certains de ses octets ne sont pas du texte en %1, l&apos;encodage dans lequel elle est lue, et un enregistrement les modifierait</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt;&#xa0;: votre fichier sera enregistré après la suppression de la page et vous ne pourrez pas annuler l&apos;action.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Supprimer définitivement le fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>Voulez-vous vraiment supprimer la page sélectionnée&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>La page sélectionnée fait partie de pages en vis-à-vis, avec deux images de page placées côte à côte. Voulez-vous supprimer les deux côtés ou un seul&#xa0;?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Les deux côtés</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Le côté gauche seulement</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Le côté droit seulement</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt;&#xa0;:  votre fichier sera enregistré après la suppression de la page et vous ne pourrez pas annuler l&apos;action.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Supprimer la page et enregistrer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt;&#xa0;:  lorsque vous supprimez un côté de pages en vis-à-vis, toutes les pages suivantes sont réorganisées. Vous ne pouvez pas annuler cette action. Pour récupérer la page, vous devrez l&apos;importer de nouveau.</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Cette page ne peut pas être affichée&#xa0;: son balisage n&apos;a pas pu être lu comme XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>La page %1 ne peut pas être affichée&#xa0;: son balisage n&apos;a pas pu être lu comme XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>La page %1 ne peut pas être affichée telle quelle&#xa0;: son HTML n&apos;est pas du XHTML bien formé (ligne %2, colonne %3&#xa0;: %4). Corrigez-le dans la vue HTML&#xa0;; d&apos;ici là, la page garde sa dernière version bien formée.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>La page %1 n&apos;est pas affichée&#xa0;: %2. Le livre la conserve telle quelle, à sa place&#xa0;; supprimez-la dans le gestionnaire de pages, ou réparez son fichier et rouvrez le livre.</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>La page %1 n&apos;est pas affichée, ses feuilles de style ne sont donc pas modifiées&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1 donne %n image en ligne, dans son balisage&#xa0;; le programme n&apos;affiche pas une image donnée ainsi et affiche à sa place son signe d&apos;image non affichée.</numerusform>
            <numerusform>%1 donne %n images en ligne, dans son balisage&#xa0;; le programme n&apos;affiche pas une image donnée ainsi et affiche à sa place son signe d&apos;image non affichée.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>Le fichier %1 est introuvable.</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>Vous pouvez l&apos;ouvrir vous-même avec le programme de votre choix.</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>Vous pouvez ouvrir l&apos;adresse vous-même dans le programme de votre choix.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Fichier OPF INTROUVABLE dans %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Impossible d&apos;ouvrir container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Impossible d&apos;ouvrir le fichier EPUB. %1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>L&apos;entrée d&apos;archive %1 n&apos;a pas été extraite&#xa0;: ce n&apos;est pas un nom de fichier relatif sûr.</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>Impossible d&apos;extraire l&apos;entrée d&apos;archive %1.</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>L&apos;entrée d&apos;archive %1 apparaît plusieurs fois&#xa0;: seule sa première copie a été extraite.</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>Certains fichiers n&apos;ont pas pu être extraits dans %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>Impossible d&apos;ouvrir le fichier EPUB. %1 ne contient aucune copie utilisable de %2, dont le livre a besoin.</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>Fichiers extraits dans %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier EPUB. %1 n&apos;est pas décompressé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1 n&apos;est pas affichée&#xa0;: %2. Le livre la conserve telle quelle.</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>le fichier est trop volumineux (%1)&#xa0;; le programme ne lit aucun fichier de ce type de plus de %2</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>ses éléments sont imbriqués trop profondément&#xa0;; le programme ne lit aucun fichier dont les éléments sont imbriqués sur plus de %n niveau</numerusform>
            <numerusform>ses éléments sont imbriqués trop profondément&#xa0;; le programme ne lit aucun fichier dont les éléments sont imbriqués sur plus de %n niveaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1 est en lecture seule&#xa0;: l&apos;enregistrement ne le remplace pas.</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1 se trouve hors du dossier du livre&#xa0;: l&apos;enregistrement n&apos;y écrit pas.</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Erreur&#xa0;: %1 introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Erreur&#xa0;: ce n&apos;est pas un livre à mise en page fixe</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Avertissement&#xa0;: %1 introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 a la valeur %2</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gestionnaire de polices</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Actualiser la liste des polices incorporées dans le livre</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Police de substitution</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Commandes du gestionnaire de polices</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>La feuille de style %1 est introuvable&#xa0;; ses polices ne sont pas listées.</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Actualisation de la liste des polices...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>La feuille de style %1 se trouve hors du dossier du livre et n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>La feuille de style %1 est introuvable&#xa0;; elle a été ignorée.</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>Impossible d&apos;écrire la feuille de style %1&#xa0;; elle est inchangée.</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le document de package.</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentative d&apos;ajout d&apos;un fichier de police non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>La page %1 n&apos;a pas pu être lue&#xa0;; les polices qu&apos;elle utilise peuvent manquer dans la liste.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>La feuille de style %1 n&apos;est pas lue&#xa0;: %2. Ses polices ne sont pas listées, et le gestionnaire de polices la laisse telle quelle.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>La feuille de style %1 n&apos;est pas lue&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>Avec la modification, la feuille de style %1 dépasserait ce que le programme lit&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>elle n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>Avec la modification, la feuille de style %1 ne peut pas être écrite&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Augmenter la taille de police</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Diminuer la taille de police</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>%1 ne peut pas être affichée telle quelle&#xa0;: son HTML n&apos;est pas du XHTML bien formé (ligne %2, colonne %3&#xa0;: %4). Votre texte reste dans la vue HTML pour que vous le corrigiez&#xa0;; d&apos;ici là, la page garde sa dernière version bien formée.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>La page %1 n&apos;est pas affichée&#xa0;: %2. Le livre la conserve telle quelle.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>La copie de %1 vers %2 a été interrompue (%3) et supprimée.</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>Les fichiers que nomme la page %1 ne sont pas copiés&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>Sélectionnez une image et cliquez sur le bouton «&#xa0;Remplacer l&apos;image&#xa0;» pour la remplacer    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Gestionnaire d&apos;images</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>Seules les images du dossier du livre peuvent être remplacées.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Choisir l&apos;image de remplacement</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Images (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Cette image a une résolution trop élevée. Remplacez-la par une image de résolution inférieure à 1200 x 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Cette image a des proportions différentes de celles de l&apos;image d&apos;origine. Cela peut poser des problèmes. Voulez-vous tout de même continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>Impossible de lire l&apos;image %1&#xa0;: %2. Choisissez un autre fichier image.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1 est affichée, mais ne peut pas être modifiée : l&apos;édition du programme n&apos;a pas démarré sur cette page.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Ajouter du texte à la page</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Ajouter une bulle</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Ajouter une bulle à la page</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Supprimer la bulle</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Supprimer la bulle et le texte</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Supprimer le texte</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Créer une bulle</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Détecter le texte automatiquement</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Détecter le texte dans la bulle</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifier le CSS</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>L&apos;éditeur de pages n&apos;a pas pu renvoyer la page %1&#xa0;; la page reste inchangée.</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Cette commande crée sur la page une zone que vos lecteurs touchent deux fois pour ouvrir une bulle de texte. La bulle contient un texte plus grand, plus facile à lire sur les petits appareils.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Pour ajouter du texte à la bulle, cliquez sur le bouton «&#xa0;Afficher la bulle&#xa0;».</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Indiquez un dossier vide.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Créer un livre pour enfants</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Informations sur le livre</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Indiquez les informations sur votre livre&#xa0;:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obligatoire</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>Quelle est la langue de votre livre&#xa0;?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Sélectionnez la langue du livre</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Où voulez-vous enregistrer votre livre&#xa0;?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Sélectionner le dossier du livre pour enfants</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>La langue de votre livre détermine les valeurs par défaut de plusieurs paramètres du livre.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Un caractère saisi n&apos;est pas pris en charge dans le titre d&apos;un livre. Ce caractère a été supprimé.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Métadonnées et paramètres</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Informations sur le livre</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Orientation et mise en page du livre</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Image de couverture</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Deux images côte à côte</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Une image à la fois</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Créer un livre pour enfants</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Mise en page du livre</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Votre livre est-il en orientation paysage ou portrait&#xa0;?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>Comment voulez-vous afficher vos images de page sur un Velbin&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>De quel côté voulez-vous la première image de page&#xa0;?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Ajouter du texte à la page</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Ajouter une bulle</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Ajouter une bulle à la page</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justifier</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsacien</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norvégien (bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornique</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corse</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frison</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frison septentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frison oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgeois</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Mannois</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norvégien (nynorsk)</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Écossais</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélique écossais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provençal</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Définir l&apos;agrandissement</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Niveau d&apos;agrandissement de la case</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125&#xa0;%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150&#xa0;%</translation>
    </message>
    <message>
        <source>250%</source>
        <translation>250&#xa0;%</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Aperçu HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Bandes dessinées</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Mode d&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>Aperçu du &amp;livre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barre d&apos;outils Fichier</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barre d&apos;outils Affichage</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nouvelle bande dessinée...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Nouveau livre pour enfants...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Nouveau livre pour enfants</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Ouvrir ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Enregistrer pour publication...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Enregistrer pour publication</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Fermer le livre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Gestionnaire de pages</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Afficher/masquer le gestionnaire de pages</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Afficher/masquer la console</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vue HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Afficher/masquer la vue HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Afficher/masquer l&apos;aperçu</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>Vue portrait</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vue portrait</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>Vue paysage</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vue paysage</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Paramètres de détection des cases</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>Détecter les cases Velbin dans toutes les pages</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Ajouter une police</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Créer un aperçu du livre...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Créer un aperçu du livre</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>À propos de Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Envoyer les statistiques d&apos;utilisation</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Activer ou désactiver l&apos;envoi des statistiques d&apos;utilisation</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>La détection des cases supprimera toutes les cases Velbin existantes dans le livre. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Détection des cases...</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>Fichiers de police (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>Commentaires sur %1 - %2</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Application&#xa0;: %1 

 Vos commentaires sont toujours les bienvenus.

 Si vous signalez un problème avec l&apos;application, décrivez les étapes que vous avez suivies lorsque le problème est survenu.</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>Aucun programme de messagerie n&apos;a pu être lancé pour envoyer vos commentaires à %1.</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>Veuillez écrire vous-même à cette adresse.</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>La police %1 n&apos;a pas été ajoutée&#xa0;: %2. Rien n&apos;a été modifié dans le livre.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barre d&apos;outils Manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Indiquez un dossier vide.</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Créer un livre</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Métadonnées et paramètres</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Métadonnées et image de couverture</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titre *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Auteur *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Image de couverture *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Où voulez-vous enregistrer votre nouveau livre&#xa0;?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Emplacement *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Table des matières HTML</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Épaisseur de bordure</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Cases Velbin</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Déplacement des cases virtuelles</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Cases virtuelles</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Le titre est obligatoire&#xa0;!</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>L&apos;auteur est obligatoire&#xa0;!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Indiquez une image de couverture</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Couleur non valide&#xa0;!</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Une image de couverture est requise. Vous pourrez la modifier plus tard si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Choisir l&apos;image de couverture</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Choisir la table des matières HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Sélectionner le dossier de la bande dessinée</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVERTISSEMENT&#xa0;: les styles de bordure ne fonctionnent qu&apos;avec les pages créées avec %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1 à la ligne %2, colonne %3</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Erreur d&apos;analyse OPF&#xa0;: %1 à la ligne %2, colonne %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Impossible d&apos;ouvrir %1. Aucun OPF valide trouvé.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>Le dossier %1 existe déjà et n&apos;est pas vide&#xa0;; le livre n&apos;y a donc pas été copié&#xa0;: il a été ouvert depuis %2.</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>Le livre n&apos;a pas pu être copié dans %1&#xa0;: il a été ouvert depuis %2.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barre d&apos;outils Page</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propriété de la page</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Modifiez pour changer l&apos;ordre des pages</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Modifiez pour changer le nom de la page dans le NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Sélectionnez pour changer les propriétés de la page dans le Spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Page par défaut</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Pages en vis-à-vis – gauche</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Pages en vis-à-vis – droite</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Double page – gauche</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Double page – droite</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Paramètres de détection des cases</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Remplacer le paramètre du livre</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur d&apos;arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Exclure de la détection des cases</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Marge gauche&#xa0;:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Marge droite</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Marge supérieure</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Marge inférieure</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Fusionner les rectangles qui se chevauchent</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Gestionnaire de cases</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Supprimer la case</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Supprimer toutes les cases</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Commandes du gestionnaire de cases</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Supprimer la vue de case et le texte</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>Numéro de case&#xa0;: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Supprimer la case</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Voulez-vous vraiment supprimer toutes les cases&#xa0;?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Supprimer toutes les cases</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>Voulez-vous vraiment supprimer cette case&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>Créer un livre</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Sélection des cases</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Quelle est la langue de votre livre&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recommandé) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>Voulez-vous créer des vues de case Velbin&#xa0;?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Non verrouillée</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Quelle est l&apos;orientation de votre livre&#xa0;?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>Quel est le sens de lecture de votre livre&#xa0;?</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Quelle est la taille du canevas de votre livre (résolution d&apos;origine)&#xa0;?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>L&#xa0;:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>H&#xa0;:</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Oui  (Cette fonctionnalité nécessite au moins 2 Go de RAM)</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Voulez-vous ajouter des images HD&#xa0;? </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Sélectionnez la langue du livre</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>La langue de votre livre détermine les valeurs par défaut de plusieurs paramètres du livre.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Pour le sens de lecture, sélectionnez «&#xa0;De gauche à droite&#xa0;» ou «&#xa0;De droite à gauche&#xa0;» selon le sens dans lequel vous voulez que vos lecteurs tournent les pages.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La résolution d&apos;origine correspond aux dimensions complètes de l&apos;image. Les valeurs par défaut sont largeur&#xa0;: 1200 px, hauteur&#xa0;: 1920 px. &lt;br/&gt;La valeur maximale autorisée pour chacun des deux paramètres est 1920 px. Si vos images dépassent 1920 px en largeur ou en hauteur, saisissez des valeurs réduites qui respectent les proportions de vos images. Velbin conservera les proportions de votre livre d&apos;après les valeurs saisies.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Vous pourrez utiliser des images HD lors de l&apos;ajout de pages à votre livre Velbin. Cette fonctionnalité nécessite au moins 2 Go de RAM</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vue de case&#xa0;:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Zone active&#xa0;:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barre d&apos;outils Case</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x (px)&#xa0;:</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y (px)&#xa0;:</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>largeur (px)&#xa0;:</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>hauteur (px)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>Impossible d&apos;ouvrir des livres&#xa0;: une partie de Storiola est absente ou ne peut pas être chargée (%1). Sans elle, une image d&apos;un livre pourrait amener Storiola à lire des fichiers hors du livre. Veuillez réinstaller Storiola.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>elle est vide</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>c&apos;est un fichier d&apos;icône&#xa0;; le programme ne lit que les images au format PNG, JPEG, TIFF, PPM, BMP et GIF</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>c&apos;est un dessin SVG&#xa0;; le programme ne lit que les images au format PNG, JPEG, TIFF, PPM, BMP et GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>c&apos;est une image WebP&#xa0;; le programme ne lit que les images au format PNG, JPEG, TIFF, PPM, BMP et GIF</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>c&apos;est un document PDF&#xa0;; le programme ne lit que les images au format PNG, JPEG, TIFF, PPM, BMP et GIF</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>elle est dans un autre format&#xa0;; le programme ne lit que les images au format PNG, JPEG, TIFF, PPM, BMP et GIF</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>elle ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>elle est trop volumineuse (%1)&#xa0;; le programme ne lit aucune image de plus de %2</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>elle se trouve hors du dossier du livre</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>elle mesure %1 × %2&#xa0;; le programme ne prend aucune image de page de plus de %n million de pixels</numerusform>
            <numerusform>elle mesure %1 × %2&#xa0;; le programme ne prend aucune image de page de plus de %n millions de pixels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>Ouvrir un livre avec&#xa0;: Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>Ce livre ne peut pas être affiché. %1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>Ce livre n&apos;a aucune page.</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>Cette page n&apos;a pas d&apos;image.</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>L&apos;image de cette page est illisible.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>L&apos;image de cette page n&apos;est pas affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>Cette page n&apos;est pas affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>elle ne peut pas être lue</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>%n image en ligne de la page non affichée</numerusform>
            <numerusform>%n images en ligne de la page non affichées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nouveau style</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Supprime l&apos;élément actuel</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barre d&apos;outils Propriétés</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nouveau style</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Livre pour enfants</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS propre à la page</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Commencer à ajouter des pages</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Voulez-vous vraiment annuler&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Erreur interne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Erreur&#xa0;: source introuvable dans %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Erreur&#xa0;: source introuvable&#xa0;!</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Ouverture du Quib&#xa0;: </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quib ouvert&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>il se trouve hors du dossier du livre</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>sa feuille de style %1 se trouve hors du dossier du livre</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>sa feuille de style %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>sa feuille de style %1 n&apos;est pas lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>il occuperait %1 tel que le programme l&apos;écrit&#xa0;; le programme ne lit aucun fichier de ce type de plus de %2</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>il est écrit en %1&#xa0;; le programme ne lit un fichier de ce type qu&apos;en UTF-8 ou UTF-16</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>son type de document déclare ses propres entités ou attributs, que le programme ne lit pas dans un fichier de ce type</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>sa déclaration nomme l&apos;encodage %1, qui ne lit pas ses propres premiers octets&#xa0;; le programme ne lit aucun fichier de ce genre</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>elle donne en ligne ce qui n&apos;est pas une image que le programme lit</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>elle nomme une instruction de feuille de style (xml-stylesheet), que le programme n&apos;applique à aucune page</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barre d&apos;outils Texte enrichi</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Famille de polices</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Insérer des images</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Fichiers image (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être copiée dans le livre&#xa0;; elle n&apos;a donc pas été insérée.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Veuillez patienter. Une image est encore en cours de traitement.</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Saisissez un mot-clé</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>c&apos;est une page, et le programme n&apos;affiche aucune page à l&apos;intérieur d&apos;une autre</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>elle mesure %1 × %2&#xa0;; le programme n&apos;affiche aucune image de plus de %n million de pixels</numerusform>
            <numerusform>elle mesure %1 × %2&#xa0;; le programme n&apos;affiche aucune image de plus de %n millions de pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>son en-tête n&apos;indique aucune taille&#xa0;; le programme n&apos;affiche aucune image dont il ne peut compter les pixels</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nom de la catégorie</translation>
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
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>Le livre ne contient pas ses fichiers source.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>Impossible de créer un dossier temporaire.</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>Les fichiers source du livre sont illisibles.</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>Les fichiers source du livre ne forment pas une archive ZIP.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>Les fichiers source du livre contiennent une entrée dangereuse&#xa0;: %1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>Les fichiers source du livre ne peuvent pas être décompressés.</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>Les fichiers source du livre sont endommagés.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>Les fichiers source du livre contiennent %1, qui une fois décompressé dépasse %2, le maximum que le programme accepte d&apos;un fichier de ce type.</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>Une fois décompressés, les fichiers source du livre dépassent %1 au total.</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>elle se trouve hors du dossier du livre</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Modifier la vue de case</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>Détection du texte dans la zone tactile...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Résultat de la détection de texte</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Générer la bulle automatiquement</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>Impossible de détecter le texte&#xa0;: le programme de reconnaissance de texte (%1) est introuvable.</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>Impossible de détecter le texte&#xa0;: aucun dossier temporaire.</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>Impossible de détecter le texte&#xa0;: l&apos;image n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>Impossible de détecter le texte&#xa0;: %1 n&apos;a pas démarré (%2).</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>Impossible de détecter le texte&#xa0;: %1 a échoué (%2).</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>Impossible de détecter le texte&#xa0;: %1 n&apos;a écrit aucun résultat.</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>Aucun texte n&apos;a été détecté dans la zone tactile.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>il s&apos;est arrêté brutalement</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>La détection de texte a pris trop de temps&#xa0;: %1 n&apos;a pas terminé en %n seconde. Cela ne signifie pas que la zone ne contient pas de texte&#xa0;; réessayez quand l&apos;ordinateur sera moins occupé, ou avec une zone tactile plus petite.</numerusform>
            <numerusform>La détection de texte a pris trop de temps&#xa0;: %1 n&apos;a pas terminé en %n secondes. Cela ne signifie pas que la zone ne contient pas de texte&#xa0;; réessayez quand l&apos;ordinateur sera moins occupé, ou avec une zone tactile plus petite.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Créer un livre pour enfants</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Prise en main</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Fichier introuvable&#xa0;: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Impossible d&apos;obtenir les informations du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Erreur lors de la fermeture du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>Impossible de créer le fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Impossible d&apos;écrire le fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>Écriture hors du dossier de destination refusée&#xa0;: </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>Entrée d&apos;archive non sûre ignorée&#xa0;: </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Impossible de créer le dossier&#xa0;: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Impossible de créer le dossier %1 dans %2</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>L&apos;extraction du fichier %1 a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>La taille du fichier diffère de celle indiquée dans l&apos;archive&#xa0;: </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>L&apos;entrée d&apos;archive apparaît plusieurs fois, seule sa première copie est utilisée&#xa0;: </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>Décompression interrompue&#xa0;: une fois décompressé, %1 dépasse %2 au total.</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>Décompression interrompue&#xa0;: %1 contient %2, qui une fois décompressé dépasse %3, le maximum que le programme accepte d&apos;un fichier de ce type.</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>une fois décompressés, ses fichiers dépassent %1 au total</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>son entrée %1 dépasse %2 une fois décompressée, le maximum que le programme accepte d&apos;un fichier de ce type</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Résultats de la validation</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Impossible de redimensionner ou de copier l&apos;image de couverture&#xa0;!</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>Impossible d&apos;ouvrir le livre %1&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le livre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>Le dernier enregistrement de ce livre a été interrompu avant de modifier le moindre fichier. Le livre s&apos;ouvre tel qu&apos;il était avant cet enregistrement&#xa0;; son journal %1 a été supprimé.</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>Le journal d&apos;enregistrement %1 ne peut pas provenir d&apos;un enregistrement de ce livre. Il a été supprimé sans qu&apos;aucun fichier ne soit modifié.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>%n entrée du journal d&apos;enregistrement désignait un fichier hors du livre ou aucun fichier d&apos;un enregistrement&#xa0;; elle a été ignorée.</numerusform>
            <numerusform>%n entrées du journal d&apos;enregistrement désignaient des fichiers hors du livre ou aucun fichier d&apos;un enregistrement&#xa0;; elles ont été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>%n fichier temporaire laissé par un enregistrement interrompu a été supprimé.</numerusform>
            <numerusform>%n fichiers temporaires laissés par un enregistrement interrompu ont été supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir le livre %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>Le dernier enregistrement de ce livre a été interrompu alors qu&apos;il mettait ses fichiers en place. Il vient d&apos;être achevé à partir de son journal %1&#xa0;: %n fichier a été mis en place maintenant&#xa0;; fichiers qu&apos;il avait mis en place avant l&apos;interruption&#xa0;: %2&#xa0;; fichiers supprimés&#xa0;: %3.</numerusform>
            <numerusform>Le dernier enregistrement de ce livre a été interrompu alors qu&apos;il mettait ses fichiers en place. Il vient d&apos;être achevé à partir de son journal %1&#xa0;: %n fichiers ont été mis en place maintenant&#xa0;; fichiers qu&apos;il avait mis en place avant l&apos;interruption&#xa0;: %2&#xa0;; fichiers supprimés&#xa0;: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>Impossible d&apos;ouvrir le livre %1&#xa0;: son paquet n&apos;a pas pu être lu (%2).</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Fichier CSS en lecture seule&#xa0;!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Fichier inaccessible ou inexistant&#xa0;!</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>Cette feuille de style se trouve hors du dossier du livre et n&apos;est pas affichée.</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>Cette feuille de style n&apos;est pas affichée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>Impossible d&apos;enregistrer la feuille de style du livre&#xa0;; le livre conserve ses modifications non enregistrées</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>La feuille de style du livre n&apos;a pas été enregistrée, car le programme ne la relirait pas&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>La page %1 n&apos;a pas pu être chargée</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>La page %1 n&apos;a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Page-%1</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVERTISSEMENT&#xa0;: résolution d&apos;origine non valide</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>Impossible d&apos;enregistrer complètement le livre&#xa0;; il conserve ses modifications non enregistrées</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>Le fichier de navigation %1 n&apos;a pas pu être lu (%2). Il a été recréé à partir des pages du livre&#xa0;; enregistrez le livre pour remplacer le fichier illisible.</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>Impossible d&apos;enregistrer la page %1&#xa0;: son balisage n&apos;a pas pu être obtenu.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Le journal du livre %1 est un lien ou se trouve hors du dossier du livre&#xa0;; le livre n&apos;écrit donc pas de journal propre. Le journal du programme contient tout.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Le journal du livre %1 n&apos;est pas un fichier ordinaire&#xa0;; le livre n&apos;écrit donc pas de journal propre. Le journal du programme contient tout.</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>il se trouve hors du dossier du livre</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1 a été enregistrée dans sa dernière version bien formée&#xa0;: votre modification du HTML n&apos;est pas du XHTML bien formé (ligne %2, colonne %3&#xa0;: %4). Corrigez-la dans la vue HTML, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>Impossible de lire l&apos;image de page convertie %1&#xa0;; le livre n&apos;a pas été enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>%n entrée de l&apos;ordre des pages du livre nomme une page déjà listée et a été omise, pour que chaque page ne soit listée qu&apos;une fois&#xa0;: %1</numerusform>
            <numerusform>%n entrées de l&apos;ordre des pages du livre nomment une page déjà listée et ont été omises, pour que chaque page ne soit listée qu&apos;une fois&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>la feuille de style des polices %1 du livre n&apos;est pas lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>avec elle, la feuille de style des polices %1 du livre dépasserait ce que le programme lit&#xa0;: %2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>elle n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>La page %1 n&apos;est pas affichée&#xa0;: %2. Le livre la conserve telle quelle, à sa place&#xa0;; il ne pourra pas être généré tant que la page ne sera pas réparée ou supprimée.</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>ce n&apos;est pas une police TrueType ou OpenType que le programme lit</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>La feuille de style %1 du livre n&apos;est pas lue&#xa0;: %2. Le livre la conserve telle quelle, à sa place, et ses pages sont affichées sans elle&#xa0;; il ne pourra pas être généré tant que la feuille de style ne sera pas réparée et le livre rouvert.</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>La table des matières %1 n&apos;est pas lue&#xa0;: %2. Le livre la conserve telle quelle, à sa place.</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>Le fichier de navigation %1 n&apos;a pas été enregistré&#xa0;: %2. Aucun fichier du livre n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>Le package %1 n&apos;a pas été enregistré&#xa0;: %2. Aucun fichier du livre n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>la feuille de style des polices %1 du livre ne peut pas recevoir sa règle&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A page of the book by the name the page list shows (&quot;Page-2&quot;), its file, and why the program does not read it.</extracomment>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Velbin::Grevlin::GrevlinBuilder</name>
    <message>
        <source>The book compiler stopped unexpectedly.</source>
        <translation>Le compilateur de livres s&apos;est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Impossible d&apos;enregistrer le fichier à l&apos;emplacement indiqué. Il a été enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Impossible de lire l&apos;image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image d&apos;origine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image redimensionnée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Impossible de charger %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Le redimensionnement de l&apos;image a échoué</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Impossible d&apos;enregistrer la miniature redimensionnée de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1 compte plus de %n million de pixels et ne peut pas servir d&apos;image de page</numerusform>
            <numerusform>%1 compte plus de %n millions de pixels et ne peut pas servir d&apos;image de page</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>sa largeur et sa hauteur sont inconnues</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>Impossible de copier le fichier sélectionné vers son nouvel emplacement&#xa0;; l&apos;image n&apos;a pas été remplacée.</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>L&apos;image a été remplacée, mais son ancienne miniature n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1 n&apos;a pas été déplacée&#xa0;: ses zones de texte n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>Les côtés de la page n&apos;ont pas été déplacés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>Le déplacement des côtés de la page s&apos;est arrêté à %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>Aucune page n&apos;a été modifiée.</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>Impossible de déterminer si %1 est vide&#xa0;: %2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>Impossible de lire les zones de texte de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>L&apos;éditeur de pages n&apos;a renvoyé aucun contenu de page utilisable&#xa0;; %1 conserve ses zones de texte.</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>L&apos;image de page %1 est dans un format que les appareils de lecture n&apos;affichent pas&#xa0;; la page affiche maintenant %2, créée à partir d&apos;elle. Enregistrez le livre pour conserver la modification.</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>La page %1 n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>La page %1 n&apos;a pas pu être chargée</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>l&apos;éditeur de pages des livres pour enfants n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>la page %1 n&apos;a pas pu être ouverte pour modification</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>la page %1 ne s&apos;est pas chargée à temps</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>le script de la page a échoué (%1)</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>la page %1 n&apos;a pas pu être chargée</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>l&apos;éditeur de pages n&apos;a renvoyé aucun contenu de page pour %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>son HTML n&apos;a pas l&apos;élément qui affiche l&apos;image de son côté droit (celui d&apos;id «&#xa0;%1&#xa0;» et de classe «&#xa0;%2&#xa0;») et n&apos;offre aucune place sûre pour le créer</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>son HTML n&apos;a pas l&apos;élément qui affiche l&apos;image de son côté gauche (celui d&apos;id «&#xa0;%1&#xa0;» et de classe «&#xa0;%2&#xa0;») et n&apos;offre aucune place sûre pour le créer</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>la page n&apos;est pas lue (%1)</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Le fichier image n&apos;existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>La feuille de style de page %1 fait référence à %2, qui se trouve hors du dossier du livre&#xa0;; elle est laissée telle quelle</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>La feuille de style %1 n&apos;est pas un fichier ordinaire et n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>La feuille de style %1 est trop volumineuse (%2) et n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>L&apos;image %1 n&apos;est pas affichée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Le contenu de la miniature est manquant</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Impossible d&apos;obtenir la miniature </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Le redimensionnement de la miniature a échoué</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>La page %1 n&apos;a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>L&apos;extraction des images du PDF a échoué</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>Impossible d&apos;enregistrer la page %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>Impossible d&apos;enregistrer la feuille de style de page %1</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>La page %1 n&apos;est pas lue, elle n&apos;est donc pas écrite&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1 n&apos;a pas été enregistrée&#xa0;: %2. Raccourcissez-la&#xa0;; d&apos;ici là, vos modifications restent dans le livre, non enregistrées.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>La feuille de style de %1 n&apos;a pas été enregistrée&#xa0;: %2. Raccourcissez-la&#xa0;; d&apos;ici là, vos modifications restent dans le livre, non enregistrées.</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1 a été enregistrée en XHTML&#xa0;: son fichier contenait du HTML, que le programme lit et écrit en XHTML.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>La feuille de style de %1 n&apos;a pas été enregistrée&#xa0;: %2. D&apos;ici là, vos modifications restent dans le livre, non enregistrées.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importation de l&apos;image %1 ...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Traitement des pages...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importation des images depuis %1 &lt;br/&gt; Veuillez patienter, cela peut prendre un certain temps...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Erreur lors de l&apos;importation du PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Erreur lors de l&apos;importation du TIFF %1</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Traitement de la page %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>Traitement de l&apos;image %1 sur %2</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Le fichier image n&apos;existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>la page est vide</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>le premier élément n&apos;est pas l&apos;élément html de XHTML</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoadsCheck</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A page of the book by the name the page list shows (&quot;Page-2&quot;), then its file.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 loads %2 in its markup: %3</source>
        <extracomment>A page, what it loads, why: the load is in the page&apos;s own markup.</extracomment>
        <translation>%1 charge %2 dans son balisage&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1 charge %2 dans la feuille de style %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>Retirez du balisage d&apos;une page ce qu&apos;elle charge, dans la vue HTML, ou supprimez la page dans le gestionnaire de pages.</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>Retirez d&apos;une feuille de style ce qu&apos;elle charge avec Modifier le CSS, qui liste les feuilles de style de la page affichée (la sienne comme CSS propre à la page), ou supprimez dans le gestionnaire de pages la page qui la lie.</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>Corrigez dans la vue HTML une page que le programme n&apos;affiche pas en entier, ou supprimez-la dans le gestionnaire de pages.</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>L&apos;extraction des images du TIFF a échoué</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Une mise à jour de %1 est disponible.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Voulez-vous installer cette mise à jour&#xa0;? Vous serez invité à enregistrer vos livres ouverts.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>Le programme d&apos;installation de la mise à jour n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>Vous pouvez le lancer vous-même une fois %1 fermé.</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Page en vis-à-vis ou double page correspondante introuvable. [ %1 ] redevient une page simple.</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>Velbin Previewer est introuvable sur votre ordinateur. Si vous devez l&apos;installer, rendez-vous sur &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; Si Velbin Previewer est installé, indiquez son emplacement avec la commande Préférences, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Ouvrir un livre existant...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Créer un livre pour enfants...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>Des albums illustrés, page après page</translation>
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
