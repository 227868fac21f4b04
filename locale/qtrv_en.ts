<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>About Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>From revision:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>From revision: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Add Pages</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Add Page</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Before Page</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>After Page</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Between the Two Sides of Page</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>At Beginning of Book</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>At End of Book</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Add a Blank Page</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>The book could not be saved to %1.</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Your book has unsaved changes.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>The new book could not be created in %1.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Open Book</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>OPF Files (*.opf);;QUIB Files (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>If you have saved changes to your book on this computer, please open the OPF file.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Save As..</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Opening %1...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Unable to open this book</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Unable to open this book. It was not created with %1.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Your book has exceeded the maximum book size of 650MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Please remove pages or decrease image sizes to continue building your book.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>Your computer is running low on memory.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Please close other applications or increase system memory.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Save for Publishing</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>Ebooks (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>The book was not built, because it could not be saved.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Please Wait. Building your book.</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>The book compiler could not be started; the console says why.</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>the book compiler reported a failure.</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>the compiled book %1 is missing.</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>the compiled book %1 is older than the build.</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>it could not be saved at %1.</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>The book was not built: %1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validating Book ...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>Insufficient Memory for Build &amp; Preview</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>Your HTML edit of %1 is not well-formed XHTML and was not saved.</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>Your HTML edits of %1 are not well-formed XHTML and were not saved.</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>Back to Editing</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>Drop and Continue</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Table of contents</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Unknown error while setting folder path: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Permissions denied to access %1</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 should exist</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>New Book</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Page Manager</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Add Page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Book Settings</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Page Settings</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Icon View</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Add Pages</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Add Custom Pages</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Add Blank Page...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Add Blank Page</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Metadata Settings</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Panel Detection Settings</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Double Page Spread</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Set Double Page Spread</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Facing Pages</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Set Facing Pages</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Set All Double Page Spread</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Set All Facing Pages</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
One or more images were skipped because they could be corrupt:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
One or more images were skipped because they are smaller than %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Adding Pages ...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Cover image could not be copied!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Delete Page and Save</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Deleting the selection and updating the book...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Adding Blank Page...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>The import was cancelled. No pages were added.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>Are you sure you want to delete the selected pages?</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
One or more images were skipped because they have more than %n million pixels:

%1</numerusform>
            <numerusform>
One or more images were skipped because they have more than %n million pixels:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>The import was cancelled. %n page of %1 was added.</numerusform>
            <numerusform>The import was cancelled. %n pages of %1 were added.</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>Image %1 was skipped: %2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Changing the mode may degrade the images. Do you want to continue?</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadata &amp; Settings</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>Too long to edit here (%n character): the book keeps this text as it is.</numerusform>
            <numerusform>Too long to edit here (%n characters): the book keeps this text as it is.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Edit CSS</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1 (outside the book)</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Create a New Kids&apos; Book</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Add Your Cover and Pages</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>It&apos;s time to add your cover and pages. Select one of the following options:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>Import your entire book, including the cover, from a PDF.</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>The first page of the PDF will be your book cover.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>Import your cover from a separate image file.</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> Once this is done, you can start adding pages.</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Choose Your Cover Image...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Replace Your Cover Image...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Create Book from PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Choose Your Cover image...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Could not read image - selected image file might be corrupt. Cover image is not updated. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Cover: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Replace Cover Image...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Could not open %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>Image %1 was not taken as the cover: %2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Detect Panels</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Auto Detect Panels</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Next Panel</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>PreviousPane</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Previous Panel</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Panel Detection Settings</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>SortPane</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Sort Panels</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Drag Tap Target</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Panel View Auto Adjust</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Show/Hide Properties</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Edit Panel</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Set Magnification Factor</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Show Panel</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Edit CSS</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Panel detection has already been done on this page.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Do you want discard all these?</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Comic Toolbar</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detecting Panels...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>Panels could not be detected: the page image could not be read.</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>No panels were found on this page.</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Import Comic</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>New Page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Delete Page</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Learn More</translation>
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
        <translation>it holds markup that is no page (a drawing, a feed, a transform or the like), which no page of a book is given</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>it is neither a picture, a font nor a stylesheet that the program reads</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>written in %1, it would not read back as the same text</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>it holds a picture or a font, not the text of a stylesheet</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>it holds a character zero, which is no text</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Delete Confirmation</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Delete File Permanently</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>Are you sure you want to delete the selected page?</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Both Sides</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>The Left Side Only</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>The Right Side Only</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Delete Page and Save</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>This page cannot be shown: its markup could not be read as XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>The page %1 cannot be shown: its markup could not be read as XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>The page %1 is not shown, so its stylesheets are not edited: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1 gives %n picture inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</numerusform>
            <numerusform>%1 gives %n pictures inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>The file %1 could not be found.</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>No program on this computer could open the file %1.</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>You can open it yourself with a program of your choice.</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>No program on this computer could open %1.</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>You can open the address yourself in a program of your choice.</translation>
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
        <translation>Don&apos;t show this again</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF file NOT found in %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Unable to open container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Unable to open epub file. %1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>Archive entry %1 was not extracted: it is not a safe relative file name.</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>Archive entry %1 could not be extracted.</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>Archive entry %1 appears more than once: only its first copy was extracted.</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>Some files could not be extracted to %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>Files successfully extracted to %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>Unable to open epub file. %1 is not unpacked: %2.</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1 is not shown: %2. The book keeps it as it is.</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>it is too large (%1); the program reads no file of its kind larger than %2</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>its elements are nested too deep; the program reads no file whose elements nest more than %n level deep</numerusform>
            <numerusform>its elements are nested too deep; the program reads no file whose elements nest more than %n levels deep</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1 is read-only: the save does not replace it.</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1 lies outside the book folder: the save does not write there.</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Error: %1 not found!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Error: Not a Fixed Layout Book</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Warning: %1 not found!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 is set to %2</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Font Manager</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Refresh list of fonts embedded in the book</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Font Face</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Fallback Font</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Font Manager Controls</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>The stylesheet %1 is missing; its fonts are not listed.</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>No Change</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Refreshing the list of fonts...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>The stylesheet %1 lies outside the book folder and was not changed.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>The stylesheet %1 is missing; skipped.</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>The stylesheet %1 could not be written; it is unchanged.</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>The package document could not be saved.</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Trying to add invalid font file %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>The page %1 could not be read; the fonts it uses may be missing from the list.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>The stylesheet %1 is not read: %2. Nothing was changed.</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>it could not be read</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Increase Font Size</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Decrease Font Size</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>The page %1 is not shown: %2. The book keeps it as it is.</translation>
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
        <translation>The copy of %1 to %2 was cut short (%3) and removed.</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>The files the page %1 names are not copied: %2.</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>Select an image and click on Replace button to replace the image    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Replace Image</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Image Manager</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>Only images inside the book folder can be replaced.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Choose Image to Replace</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Images (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>The image %1 cannot be read: %2. Choose another image file.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Add Text to Page</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Add Pop-Up</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Add Pop-up to Page</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Delete Pop-Up</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Delete Pop-Up and Text</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Delete Text</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Create Pop-up</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Auto Detect Text</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Detect text inside Pop -Up</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Edit CSS</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>The page editor could not give back page %1; the page is left as it was.</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>To add text to the pop-up, click the View Pop-Up button.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Please specify an empty folder.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Create a New Kids&apos; Book</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Provide Your Book Details</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Provide details about your book:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>required</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Publisher:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>What is the Language of your book?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Please select language of the book</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Where do you want to save your book?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Select Folder for Kids Book</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>The language of your book will determine defaults for various book settings.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>A character you typed is not supported in a book title. The character has been removed.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadata &amp; Settings</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Book Details</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Book Orientation &amp; Layout</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Cover Image</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Two images side-by-side</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>One image at a time</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Right side</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Left side</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Create a New Kids&apos; Book</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Choose Your Book Layout</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Is your book in landscape or portrait orientation?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>How do you want your page images displayed on a Velbin?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Do you want your first page image on the right side or the left side?</translation>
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
        <translation>Add Text</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Add text to page</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Add Pop-Up</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Add pop-up to page</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Align center</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Align justify</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsatian</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Bokmål Norwegian</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornish</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsican</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisian</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Northern Frisian</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Eastern Frisian</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irish</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgish</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Nynorsk Norwegian</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romansh</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Scottish Gaelic</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Icelandic</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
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
        <translation>Set Magnification</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Panel Magnification Level</translation>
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
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML Preview</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Device Mode</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Book Preview</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>File Toolbar</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>View Toolbar</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>New Comic Book...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>New Kids&apos; Book...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>New Kids&apos; Book</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Open ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Save for Publishing...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Save for Publishing</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Close Book</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Page Manager</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Toggle Page Manager</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Toggle Console</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Html View</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Show/Hide Html View</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Show/Hide Preview</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>viewPortrait</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Portrait View</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>viewLandscape</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Landscape View</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>PreviousPane</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Previous Panel</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>NextPane</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Next Panel</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Panel Detection Settings</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>Detect Velbin Panels in all Pages</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Add Font</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Create Book Preview...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Create Book Preview</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>About Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Send Feedback</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Report Usage Metrics</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Enable and Disable Usage Metrics Reporting</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detecting Panels...</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>Font Files (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Feedback</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>No mail program could be started to send your feedback to %1.</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>Please write to that address yourself.</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>The font %1 was not added: %2. Nothing of the book was changed.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Manga Toolbar</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Please specify an empty folder.</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Create a New Book</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadata &amp; Settings</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadata and Cover Image</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Title *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Author *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Cover Image *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Where would you like to save your new book?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Location *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML TOC</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Border Width</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Border Color</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Velbin Panels</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Virtual Panel Movement</translation>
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
        <translation>Virtual Panels</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Title is mandatory!</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Author is mandatory!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Please specify a cover image</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Invalid color!</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>A cover image is required. You can change the cover image later if you prefer.</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Choose Cover image</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Choose HTML TOC</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Select Folder for Comic</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>WARNING : Border Styles will work only with pages created with %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Could not open %1: it is not a regular file.</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1 on line %2 at column %3</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF parse error: %1 on line %2 at column %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Could not open %1. Valid OPF not found.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>The book could not be copied to %1: it was opened from %2.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Could not open %1: it is not a regular file.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Page Toolbar</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Page Property</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Edit to change page order</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Edit to change page name in NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Select to change page properties in Spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Default Page</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Facing Page Left</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Facing Page Right</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Double Page Spread - Left</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Double Page Spread - Right</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Panel Detection Settings</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Override Book level setting</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Background Color:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Exclude from Panel Detection</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Left Margin:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Right Margin</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Top Margin</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Bottom Margin</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Merge Overlapping  Rectangles</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Panel Manager</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Delete Panel</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Delete All Panels</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Panel Manager Controls</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Delete Panel View and Text</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>Panel Number: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Delete Panel</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Are you sure you want to delete all the panels?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Delete All Panels</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>Are you sure you want to delete this panel?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>Create a New Book</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Panel Selection</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>What is the Language of your Book?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recommended) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>Would you like to create Velbin Panel View?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>What is the orientation of your book?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Left-to-Right</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Right-to-Left</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>What is the page turn direction of your book?</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>What is the canvas size of your book (original resolution)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>w:</translation>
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
        <translation>Yes  (Minimum 2GB of RAM is required for this feature)</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Would you like to add HD Images? </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Please select language of the book</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>The language of your book will determine defaults for various book settings.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Panel View:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Active Area:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Panel Toolbar</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x(px) :</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y(px) :</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>width (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>height (px) :</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>it cannot be opened</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>it is too large (%1); the program reads no picture larger than %2</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>it lies outside the book folder</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>it measures %1 × %2; the program takes no page image of more than %n million pixels</numerusform>
            <numerusform>it measures %1 × %2; the program takes no page image of more than %n million pixels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>Open a book with: Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>This book cannot be shown. %1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>This book has no pages.</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>This page has no picture.</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>This page&apos;s picture is unreadable.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>This page&apos;s picture is not shown: %1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>This page is not shown: %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>%n picture that the page gives inline not shown</numerusform>
            <numerusform>%n pictures that the page gives inline not shown</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>New Class</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>New Style</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Deletes Current Item</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Properties Toolbar</translation>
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
        <translation>New Class</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>New Style</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>Comic Book</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Kids&apos; Book</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>Page Specific CSS</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Go Back</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Start Adding Pages</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Are you sure you want to cancel?</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Internal Error: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Error: Source Not Found in %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Error: Source not found!</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Opening Quib: </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quib Opened: %1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>it lies outside the book folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>its stylesheet %1 lies outside the book folder</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>its stylesheet %1 is not a regular file</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>its stylesheet %1 is not read: %2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>it gives inline what is no picture the program reads</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Rich Text Toolbar</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Font Family</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Insert Image</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Line Height</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Letter Spacing</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Insert Images</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Image Files (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>The image %1 could not be copied into the book, so it was not inserted.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Could not open %1: it is not a regular file.</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Please wait. An image is still being processed.</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Enter Keyword</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>it is a page, which the program shows inside no other page</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>it measures %1 × %2; the program shows no picture of more than %n million pixels</numerusform>
            <numerusform>it measures %1 × %2; the program shows no picture of more than %n million pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>its header tells no size; the program shows no picture whose pixels it cannot count</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Category Name</translation>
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
        <translation>General</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>The book carries no source.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>No temporary folder could be made.</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>The book&apos;s source cannot be read.</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>The book&apos;s source is no zip archive.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>The book&apos;s source holds an unsafe entry: %1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>The book&apos;s source cannot be unpacked.</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>The book&apos;s source is damaged.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>The book&apos;s source unpacks to more than %1 in all.</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>it lies outside the book folder</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Edit Panel View</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>Detecting text in the tap target&apos;s area...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Text Detection Result</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Auto generate popup</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>Text could not be detected: the text recognition program (%1) was not found.</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>Text could not be detected: no temporary folder.</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>Text could not be detected: the image could not be written.</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>Text could not be detected: %1 did not start (%2).</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>Text could not be detected: %1 failed (%2).</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>exit code %1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>Text could not be detected: %1 wrote no result.</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>No text was detected in the tap target&apos;s area.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>it crashed</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>Text detection ran out of time: %1 did not finish within %n second. This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</numerusform>
            <numerusform>Text detection ran out of time: %1 did not finish within %n seconds. This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Create a New Kids&apos; Book</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Getting Started</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Unable to locate File: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Unable to retrieve File Information: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Unable to retrieve Open File: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Error closing file: </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>Unable to create File: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Unable to write File: </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>Refused to write outside the output folder: </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>Unsafe archive entry skipped: </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Unable to create directory: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Unable to create directory %1 under %2</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Extracting File %1 failed!</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>File size differs from the archive&apos;s record: </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>Archive entry appears more than once, only its first copy is used: </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>Unpacking stopped: %1 unpacks to more than %2 in all.</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>its files unpack to more than %1 in all</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Validation Results</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Cover image could not be scaled or copied!</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>The book %1 cannot be opened: there is no such file.</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>The book %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>%n entry of the save journal named a file outside the book or no file of a save; it was ignored.</numerusform>
            <numerusform>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>%n temporary file left by a save that was cut short was removed.</numerusform>
            <numerusform>%n temporary files left by a save that was cut short were removed.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>The book %1 cannot be opened: it is not a regular file.</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file was put in place now; files it had put in place before it was cut short: %2; files removed: %3.</numerusform>
            <numerusform>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n files were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>The book %1 cannot be opened: its package could not be read (%2).</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Read Only CSS File!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>File inaccessible or does not exist!</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>This stylesheet lies outside the book&apos;s folder and is not shown.</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>This stylesheet is not shown: %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Page %1 could not be loaded</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Page %1 could not be read</translation>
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
        <translation>File Not Found: %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>WARNING: Invalid Original Resolution</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>The book could not be saved completely; it keeps its unsaved changes</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>Page %1 could not be saved: its markup could not be had.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>it lies outside the book folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>The converted page image %1 could not be read; the book was not saved.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>%n entry of the book&apos;s page order names a page already listed and was left out, so that each page is listed once: %1</numerusform>
            <numerusform>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>the book&apos;s font stylesheet %1 is not read: %2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>it could not be read</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>it is not a TrueType or OpenType font that the program reads</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>The navigation file %1 was not saved: %2. No file of the book was written.</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>The package %1 was not saved: %2. No file of the book was written.</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1 on %2: %3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>the book&apos;s font stylesheet %1 cannot take its rule: %2</translation>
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
        <translation>The book compiler stopped unexpectedly.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Couldn&apos;t save file at the specified location. Saved to %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Image cannot be read %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Failed to save actual image %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Failed to save scaled image %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Failed loading %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Image scaling failed</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Failed to save scaled thumb image of %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1 has more than %n million pixels and is not taken as a page image</numerusform>
            <numerusform>%1 has more than %n million pixels and is not taken as a page image</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>its width and height are unknown</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>Cannot copy the selected file to its new place; the image was not replaced.</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>The image was replaced, but its old thumbnail could not be removed.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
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
        <translation>PDF Files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1 was not moved: its text boxes could not be read</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>The page sides were not moved: %1.</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>Moving the page sides stopped at %1: %2.</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>No page was changed.</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>Could not tell whether %1 is empty: %2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>The text boxes of %1 could not be read: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>The page editor gave back no usable page body; %1 keeps its text boxes.</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Page %1 could not be read</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Page %1 could not be loaded</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>the children&apos;s page editor is not available</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>page %1 could not be opened for editing</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>page %1 did not load in time</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>the page script failed (%1)</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>page %1 could not be loaded</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>the page editor gave back no page body for %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>the page is not read (%1)</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Image file does not exist %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>Stylesheet %1 is not a regular file and was not read</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>Stylesheet %1 is too large (%2) and was not read</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>Image %1 is not shown: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Content for thumbnail is missing</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Failed to get thumbnail </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Thumbnail Scaling failed</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Page %1 could not be read</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>PDF Image Extraction failed</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>Page %1 could not be saved</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>Page stylesheet %1 could not be saved</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>Page %1 is not read, so it is not written: %2.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importing image %1 ...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Processing pages...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Cleaning up...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Error importing PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Error importing TIFF %1</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Processing page %1 of %2: %3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>Processing image %1 of %2</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Image file does not exist %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Could not open %1: it is not a regular file.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>the page is empty</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>the first element is not the XHTML html element</translation>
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
        <translation>%1 loads %2 in its markup: %3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1 loads %2 in the stylesheet %3: %4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>TIFF Image Extraction failed</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>An update for %1 is available.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Do you want to install this update? You will be prompted to save your open books.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>The installer of the update could not be started: %1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>You can start it yourself once %1 has closed.</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Open an Existing Book...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Create a New Kids&apos; Book...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>Picture books, page by page</translation>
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
