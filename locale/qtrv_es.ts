<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>De la revisión: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Guardar para publicar</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Gestor de páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation type="unfinished">Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 unpacks to more than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 did not load within %2 seconds; the fonts it uses may be missing from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen image cannot be read. Choose another image file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation type="unfinished">Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>125%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Vista previa HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Cómics</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modo de dispositivo</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Vista previa del libro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra de archivo</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra de vista</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nuevo cómic...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Nuevo libro infantil...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Nuevo libro infantil</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Abrir ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Guardar para publicar...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Guardar para publicar</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Cerrar libro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Gestor de páginas</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Mostrar/ocultar gestor de páginas</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostrar/ocultar consola</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vista HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Añadir fuente</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Crear vista previa del libro...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Crear vista previa del libro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Enviar datos de uso</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>Archivos de fuente (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Comentarios</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished">Examinar</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Ajustes</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished">Vista previa</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velbin Previewer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not finish within %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 could not be read in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and was skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::Grevlin::GrevlinBuilder</name>
    <message>
        <source>The book compiler stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages after it are already moved; the side that was to move onto %1 (image %2) was not placed, and its text boxes are written to the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>Page %1 could not be read in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 could not be loaded in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Abrir un libro existente...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Crear un libro infantil...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
