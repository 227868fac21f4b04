<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>Acerca de Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revisión:</translation>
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
        <translation>Revisión: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Añadir páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; Al añadir una página, se reordenarán todas las páginas siguientes. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Antes de la página</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Después de la página</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Entre los dos lados de la página</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>Al principio del libro</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>Al final del libro</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Añadir una página en blanco</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>No se pudo guardar el libro en %1.</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>No se pudo guardar el libro. Compruebe que se puede escribir en su carpeta %1 y vuelva a guardarlo.</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>El libro tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>No se pudo crear el libro nuevo en %1.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Abrir libro</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>Archivos OPF (*.opf);;Archivos QUIB (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Si ha guardado cambios en el libro en este equipo, abra el archivo OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un carácter que escribió en la ruta no es compatible. Evite los signos de puntuación y otros caracteres especiales.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>No se puede abrir este libro</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>No se puede abrir este libro. No se creó con %1.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>El libro supera el tamaño máximo de 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Elimine páginas o reduzca el tamaño de las imágenes para poder seguir generando el libro.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>El equipo se está quedando sin memoria.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Cierre otras aplicaciones o amplíe la memoria del sistema.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Guardar para publicar</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>Libros electrónicos (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>El libro no se generó porque no se pudo guardar.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Espere. Se está generando el libro.</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>No se pudo iniciar el compilador de libros; la consola indica el motivo.</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>el compilador de libros informó de un error.</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>falta el libro compilado %1.</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>el libro compilado %1 es anterior a la generación.</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>no se pudo guardar en %1.</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>El libro no se generó: %1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validando el libro ...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publicar en Velbin:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;El libro está listo para JXN, el servicio de autopublicación de Velbin en &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publicarlo requiere tres pasos:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Inicie sesión en JXN con su cuenta de Marvok o cree una.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. Añada un título nuevo: introduzca los datos del libro, cargue el libro y su portada, elija los territorios donde se venderá y publíquelo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Llegue a los lectores con las herramientas de marketing de Velbin y consulte los programas de regalías, préstamo y promociones.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;Las editoriales que ya trabajan con Velbin envían sus libros a través del portal de proveedores en &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>Memoria insuficiente para generar el libro y ver la vista previa</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>No se pudo guardar el libro: %1

Sus cambios se conservan; vuelva a guardarlo cuando se haya resuelto.</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>Su edición del HTML de %1 no es XHTML bien formado y no se guardó.</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>Sus ediciones del HTML de %1 no son XHTML bien formado y no se guardaron.</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>La página se guardó en su última versión bien formada. Vuelva para corregir su edición en la vista HTML, o descártela y continúe.</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>Las páginas se guardaron en su última versión bien formada. Vuelva para corregir sus ediciones en la vista HTML, o descártelas y continúe.</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>Volver a editar</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>Descartar y continuar</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>El libro no se generó porque el programa no lee estos archivos del libro y el compilador de libros no los empaquetaría.</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>Páginas:
%1
Elimine esa página en el administrador de páginas, o repare su archivo y vuelva a abrir el libro.</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>Hojas de estilo:
%1
Repare esa hoja de estilo fuera del programa (un archivo normal en la carpeta del libro, no mayor de %2) y vuelva a abrir el libro.</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>Imágenes:
%1
Elimine la página que muestra esa imagen en el administrador de páginas, o repare el archivo de la imagen y vuelva a abrir el libro.</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>El libro no se generó porque el programa no muestra estas páginas completas y el compilador de libros no las empaquetaría.</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Índice</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Error desconocido al establecer la ruta de la carpeta: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Permiso denegado para acceder a %1</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un carácter que escribió en la ruta no es compatible. Evite los signos de puntuación y otros caracteres especiales.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 debe existir</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>Libro nuevo</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Administrador de páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Configuración de página</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Vista de iconos</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Añadir páginas</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Añadir páginas personalizadas</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Añadir página en blanco...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Añadir página en blanco</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Configuración de metadatos</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configuración de detección de viñetas</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doble página</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Establecer como doble página</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Páginas enfrentadas</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Establecer como páginas enfrentadas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Establecer todo como doble página</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Establecer todo como páginas enfrentadas</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Puede crear dobles páginas o páginas enfrentadas con el botón «Configuración de página».</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Las páginas se importaron correctamente&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Para enriquecer el libro con ventanas de texto, use los botones &lt;b&gt;Añadir ventana emergente&lt;/b&gt; y &lt;b&gt;Añadir texto&lt;/b&gt; de la barra de herramientas Texto.</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>Ya puede crear vistas de viñeta Velbin. Para añadir una vista de viñeta, haga clic con el botón derecho en cualquier parte de una imagen y elija «Nueva viñeta Velbin».</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Se omitieron una o varias imágenes porque podrían estar dañadas:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Se omitieron una o varias imágenes porque son menores de %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Añadiendo páginas ...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>¡No se pudo copiar la imagen de portada!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Eliminar página y guardar</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Eliminando la selección y actualizando el libro...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Añadiendo página en blanco...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>No se pudo copiar el índice %1 en el libro. El libro conserva su índice anterior.</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>Se canceló la importación. No se añadió ninguna página.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>¿Seguro que desea eliminar las páginas seleccionadas?</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
Se omitieron una o varias imágenes porque tienen más de %n millón de píxeles:

%1</numerusform>
            <numerusform>
Se omitieron una o varias imágenes porque tienen más de %n millones de píxeles:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>Se canceló la importación. Se añadió %n página de %1.</numerusform>
            <numerusform>Se canceló la importación. Se añadieron %n páginas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>Se omitió la imagen %1: %2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>No se añadió nada: las páginas posteriores a ese lugar moverían sus lados a través de %1, que no se lee (%2). Añada las páginas al final del libro o elimine primero %1.</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>No se añadió nada: el lado derecho de %1 se movería detrás de las páginas nuevas, pero %1 no se lee (%2). Añada las páginas en otro lugar o elimine primero %1.</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>No se añadió nada: un número impar de lados añadidos allí movería los lados de las páginas posteriores a ese lugar a través de %1, que no se lee (%2), y cuántos lados dan estos archivos solo se sabe al leerlos. Añada las páginas al final del libro o elimine primero %1.</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Cambiar el modo puede degradar las imágenes. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadatos y configuración</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>Demasiado largo para editarlo aquí (%n carácter): el libro conserva este texto tal como está.</numerusform>
            <numerusform>Demasiado largo para editarlo aquí (%n caracteres): el libro conserva este texto tal como está.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>No se pudieron guardar estas hojas de estilo:
%1

Sus cambios se conservan en este cuadro de diálogo.</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1 (fuera del libro)</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Estas hojas de estilo no se guardan:
%1

Sus cambios se conservan en este cuadro de diálogo.</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crear un nuevo libro infantil</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Portada y páginas</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Es el momento de añadir la portada y las páginas. Seleccione una de las opciones siguientes:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>Importar el libro completo, incluida la portada, desde un PDF.</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>La primera página del PDF será la portada del libro.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>Importar la portada desde un archivo de imagen independiente.</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> Después podrá empezar a añadir páginas.</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Elegir imagen de portada...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Reemplazar imagen de portada...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Crear libro desde PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Elegir imagen de portada...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>No se pudo leer la imagen; es posible que el archivo de imagen seleccionado esté dañado. La imagen de portada no se ha actualizado. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Portada: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Reemplazar imagen de portada...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importando imágenes de %1 &lt;br/&gt; Espere, esto puede tardar un poco...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>No se puede crear el libro porque el PDF seleccionado tiene una sola página. Haga clic en Aceptar si desea usar la página del PDF como portada del libro. Haga clic en Cancelar si desea elegir otro PDF para el libro.</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>El PDF seleccionado no se puede importar y puede estar dañado. Seleccione otro PDF.</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Ya puede empezar a añadir páginas al libro. Las páginas pueden proceder de archivos de imagen o de un archivo PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;CONSEJO&lt;/b&gt;: Si selecciona varias imágenes, se añadirán en orden alfabético por nombre de archivo. Para obtener los mejores resultados, numere las imágenes de forma correlativa (imagen 01, imagen 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>No se pudo abrir %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>La imagen %1 no se usó como imagen de portada: %2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Detectar viñetas</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Detectar viñetas automáticamente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configuración de detección de viñetas</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>Ordenar viñetas</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordenar viñetas</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Arrastrar zona táctil</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajuste automático de la vista de viñeta</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostrar/ocultar propiedades</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Editar viñeta</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Establecer factor de ampliación</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostrar viñeta</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Esta página no se creó con %1, por lo que al detectar viñetas se perderá parte de la información. La imagen se conservará.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Ya se detectaron viñetas en esta página.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>¿Desea descartar todas estas viñetas?</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra de herramientas de cómic</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando viñetas...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>No se pudieron detectar las viñetas: no se pudo leer la imagen de la página.</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>No se encontraron viñetas en esta página.</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importar cómic</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Página nueva</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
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
    <name>ContentGate</name>
    <message>
        <source>it holds markup that is no page (a drawing, a feed, a transform or the like), which no page of a book is given</source>
        <translation>contiene marcado que no es una página (un dibujo, un canal, una transformación o algo parecido), que no se entrega a ninguna página de un libro</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>no es una imagen, una fuente ni una hoja de estilos que el programa lea</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>escrita en %1, no se volvería a leer como el mismo texto</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>la codificación en la que se escribe, %1, no admite %2: escríbalos como secuencias de escape CSS (por ejemplo, %3) u omítalos</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>contiene una imagen o una fuente, no el texto de una hoja de estilo</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>contiene un carácter cero, que no es texto</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>algunos de sus bytes no son texto en %1, la codificación en la que se lee, y al guardar cambiarían</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;: El archivo se guardará después de eliminar la página y no podrá deshacer la acción.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Eliminar el archivo permanentemente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>¿Seguro que desea eliminar la página seleccionada?</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>La página seleccionada forma parte de páginas enfrentadas, con dos imágenes de página colocadas una al lado de la otra. ¿Desea eliminar los dos lados o solo uno?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Ambos lados</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Solo el lado izquierdo</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Solo el lado derecho</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  El archivo se guardará después de eliminar la página y no podrá deshacer la acción.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Eliminar página y guardar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  Al eliminar un lado de páginas enfrentadas, se reordenarán todas las páginas siguientes. Esta acción no se puede deshacer. Para recuperar la página, tendrá que volver a importarla.</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Esta página no se puede mostrar: su marcado no se pudo leer como XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>La página %1 no se puede mostrar: su marcado no se pudo leer como XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>La página %1 no se puede mostrar tal como está: su HTML no es XHTML bien formado (línea %2, columna %3: %4). Corríjalo en la vista HTML; mientras tanto, la página conserva su última versión bien formada.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>La página %1 no se muestra: %2. El libro la conserva tal como está, en su lugar; elimínela en el administrador de páginas o repare su archivo y vuelva a abrir el libro.</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>La página %1 no se muestra, por lo que sus hojas de estilo no se editan: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1 da %n imagen en línea, en su marcado; el programa no muestra una imagen dada así y muestra en su lugar su señal de imagen no mostrada.</numerusform>
            <numerusform>%1 da %n imágenes en línea, en su marcado; el programa no muestra una imagen dada así y muestra en su lugar su señal de imagen no mostrada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>No se encontró el archivo %1.</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>Ningún programa de este equipo pudo abrir el archivo %1.</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>Puede abrirlo usted mismo con el programa que prefiera.</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>Ningún programa de este equipo pudo abrir %1.</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>Puede abrir la dirección usted mismo en el programa que prefiera.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>NO se encontró el archivo OPF en %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>No se puede abrir container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>No se puede abrir el archivo EPUB. %1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>La entrada %1 del archivo comprimido no se extrajo: no es un nombre de archivo relativo seguro.</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>No se pudo extraer la entrada %1 del archivo comprimido.</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>La entrada %1 del archivo comprimido aparece más de una vez: solo se extrajo su primera copia.</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>No se pudieron extraer algunos archivos en %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>No se puede abrir el archivo EPUB. %1 no contiene ninguna copia utilizable de %2, que el libro necesita.</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>Archivos extraídos correctamente en %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>No se puede abrir el archivo EPUB. %1 no se descomprime: %2.</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1 no se muestra: %2. El libro la conserva tal como está.</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>el archivo es demasiado grande (%1); el programa no lee archivos de este tipo de más de %2</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>sus elementos están anidados a demasiada profundidad; el programa no lee archivos cuyos elementos se anidan en más de %n nivel</numerusform>
            <numerusform>sus elementos están anidados a demasiada profundidad; el programa no lee archivos cuyos elementos se anidan en más de %n niveles</numerusform>
        </translation>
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
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1 es de solo lectura: al guardar no se sustituye.</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1 está fuera de la carpeta del libro: al guardar no se escribe nada allí.</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Error: ¡no se encontró %1!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Error: no es un libro de diseño fijo</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Advertencia: ¡no se encontró %1!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 tiene el valor %2</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Administrador de fuentes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Actualizar la lista de fuentes incrustadas en el libro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar los cambios</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Fuente alternativa</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controles del administrador de fuentes</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>Falta la hoja de estilo %1; sus fuentes no se muestran.</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Actualizando la lista de fuentes...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>La hoja de estilo %1 está fuera de la carpeta del libro y no se modificó.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>Falta la hoja de estilo %1; se omitió.</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>No se pudo escribir la hoja de estilo %1; no se modificó.</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>No se pudo guardar el documento del paquete.</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Se intentó añadir un archivo de fuente no válido: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>No se pudo leer la página %1; es posible que las fuentes que usa no aparezcan en la lista.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>La hoja de estilo %1 no se lee: %2. Sus fuentes no se muestran y el administrador de fuentes la deja como está.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>La hoja de estilo %1 no se lee: %2. No se modificó nada.</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>Con el cambio, la hoja de estilo %1 superaría lo que el programa lee: %2. No se modificó nada.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>Con el cambio, la hoja de estilo %1 no se puede escribir: %2. No se modificó nada.</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar tamaño de fuente</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Reducir tamaño de fuente</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>%1 no se puede mostrar tal como está: su HTML no es XHTML bien formado (línea %2, columna %3: %4). Su texto se conserva en la vista HTML para que lo corrija; mientras tanto, la página conserva su última versión bien formada.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>La página %1 no se muestra: %2. El libro la conserva tal como está.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>La copia de %1 en %2 se interrumpió (%3) y se eliminó.</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>Los archivos que nombra la página %1 no se copian: %2.</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>Seleccione una imagen y haga clic en el botón «Reemplazar imagen» para reemplazarla    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Reemplazar imagen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Administrador de imágenes</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>Solo se pueden reemplazar las imágenes de la carpeta del libro.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Elegir la imagen de reemplazo</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Imágenes (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Esta imagen tiene una resolución demasiado alta. Reemplácela por una imagen con una resolución inferior a 1200 x 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Esta imagen tiene una relación de aspecto distinta de la de la imagen original. Puede causar problemas. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>No se puede leer la imagen %1: %2. Elija otro archivo de imagen.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1 se muestra, pero no se puede editar: la edición del programa no se inició en ella.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Añadir texto a la página</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Añadir ventana emergente</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Añadir ventana emergente a la página</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Eliminar ventana emergente</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Eliminar ventana emergente y texto</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Eliminar texto</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Crear ventana emergente</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Detectar texto automáticamente</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Detectar el texto de la ventana emergente</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>El editor de páginas no pudo devolver la página %1; la página se queda como estaba.</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Esto crea en la página un cuadro que los lectores tocan dos veces para abrir una ventana de texto. La ventana emergente contiene texto más grande para facilitar la lectura en dispositivos pequeños.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Para añadir texto a la ventana emergente, haga clic en el botón «Ver ventana emergente».</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Especifique una carpeta vacía.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crear un nuevo libro infantil</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Datos del libro</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Indique los datos del libro:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obligatorio</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editorial:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>¿En qué idioma está el libro?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Seleccione el idioma del libro</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>¿Dónde desea guardar el libro?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Seleccionar carpeta para el libro infantil</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>El idioma del libro determina los valores predeterminados de varias opciones de la configuración del libro.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Un carácter que escribió no se admite en el título de un libro. Se ha eliminado el carácter.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadatos y configuración</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Datos del libro</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Orientación y disposición del libro</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Imagen de portada</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Dos imágenes una al lado de la otra</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Una imagen cada vez</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crear un nuevo libro infantil</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Disposición del libro</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>¿El libro tiene orientación horizontal o vertical?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>¿Cómo desea que se muestren las imágenes de página en un Velbin?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>¿En qué lado desea la primera imagen de página?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Añadir texto a la página</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Añadir ventana emergente</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Añadir ventana emergente a la página</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikáans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaciano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Noruego (bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretón</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Córnico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisón</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frisón septentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frisón oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandés</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgués</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manés</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Noruego (nynorsk)</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Escocés</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélico escocés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galés</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzal</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Establecer ampliación</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Nivel de ampliación de la viñeta</translation>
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
        <translation>Vista previa del &amp;libro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra de herramientas Archivo</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra de herramientas Ver</translation>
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
        <translation>Administrador de páginas</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Mostrar/ocultar administrador de páginas</translation>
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
        <translation>Mostrar/ocultar vista HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostrar/ocultar vista previa</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>Vista vertical</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vista vertical</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>Vista horizontal</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vista horizontal</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configuración de detección de viñetas</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>Detectar viñetas Velbin en todas las páginas</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>Acerca de Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Enviar métricas de uso</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Activar o desactivar el envío de métricas de uso</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>Al detectar viñetas se quitarán todas las viñetas Velbin existentes en el libro. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando viñetas...</translation>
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
        <translation>Comentarios sobre %1 - %2</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Aplicación: %1 

 Sus comentarios siempre son bienvenidos.

 Si va a informar de un problema con la aplicación, describa los pasos que siguió cuando se produjo el problema.</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>No se pudo iniciar ningún programa de correo para enviar sus comentarios a %1.</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>Escriba usted mismo a esa dirección.</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>La fuente %1 no se añadió: %2. No se cambió nada del libro.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra de herramientas de manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Especifique una carpeta vacía.</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crear un nuevo libro</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadatos y configuración</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadatos e imagen de portada</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Título *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autor *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Imagen de portada *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>¿Dónde desea guardar el nuevo libro?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Ubicación *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Índice HTML</translation>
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
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Ancho del borde</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Viñetas Velbin</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Movimiento de las viñetas virtuales</translation>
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
        <translation>Viñetas virtuales</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>¡El título es obligatorio!</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>¡El autor es obligatorio!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Especifique una imagen de portada</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>¡Color no válido!</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Se requiere una imagen de portada. Si lo prefiere, puede cambiarla más adelante.</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Elegir imagen de portada</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Elegir índice HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Seleccionar carpeta para el cómic</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>ADVERTENCIA: Los estilos de borde solo funcionan con páginas creadas con %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>No se pudo abrir %1: no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1 en la línea %2, columna %3</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Error de análisis del OPF: %1 en la línea %2, columna %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>No se pudo abrir %1. No se encontró un OPF válido.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>La carpeta %1 ya existe y no está vacía, por lo que el libro no se copió allí: se abrió desde %2.</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>No se pudo copiar el libro en %1: se abrió desde %2.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>No se pudo abrir %1: no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra de herramientas de página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propiedad de la página</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Edite para cambiar el orden de las páginas</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Edite para cambiar el nombre de la página en el NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Seleccione para cambiar las propiedades de la página en el Spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Página predeterminada</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Páginas enfrentadas – izquierda</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Páginas enfrentadas – derecha</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doble página – izquierda</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doble página – derecha</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configuración de detección de viñetas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Reemplazar la configuración del libro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Excluir de la detección de viñetas</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margen izquierdo:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Combinar rectángulos superpuestos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Administrador de viñetas</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Eliminar viñeta</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Eliminar todas las viñetas</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controles del administrador de viñetas</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Eliminar vista de viñeta y texto</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>Número de viñeta: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Eliminar viñeta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>¿Seguro que desea eliminar todas las viñetas?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Eliminar todas las viñetas</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>¿Seguro que desea eliminar esta viñeta?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>Crear un nuevo libro</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Selección de viñetas</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>¿En qué idioma está el libro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recomendado) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>¿Desea crear vistas de viñeta Velbin?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sin bloquear</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>¿Qué orientación tiene el libro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>¿Cuál es la dirección de paso de página del libro?</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>¿Cuál es el tamaño del lienzo del libro (resolución original)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Sí  (Esta función requiere un mínimo de 2 GB de RAM)</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>¿Desea añadir imágenes HD? </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Seleccione el idioma del libro</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>El idioma del libro determina los valores predeterminados de varias opciones de la configuración del libro.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Como dirección de paso de página, seleccione «De izquierda a derecha» o «De derecha a izquierda» según la dirección en la que desee que los lectores pasen las páginas.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La resolución original refleja las dimensiones completas de la imagen. Los valores predeterminados son ancho: 1200 px, alto: 1920 px. &lt;br/&gt;El valor máximo permitido para ambos es 1920 px. Si las imágenes superan los 1920 px de ancho o de alto, introduzca valores reducidos con la relación de aspecto correcta de las imágenes. Velbin mantendrá la relación de aspecto del libro según los valores que introduzca.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Permite usar imágenes HD al añadir páginas al libro Velbin. Esta función requiere un mínimo de 2 GB de RAM</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vista de viñeta:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Área activa:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra de herramientas de viñetas</translation>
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
        <translation>ancho (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>alto (px):</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>No se pueden abrir libros: falta una parte de Storiola o no se puede cargar (%1). Sin ella, una imagen de un libro podría hacer que Storiola leyera archivos fuera del libro. Vuelva a instalar Storiola.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>está vacía</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es un archivo de icono; el programa solo lee imágenes en PNG, JPEG, TIFF, PPM, BMP y GIF</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es un dibujo SVG; el programa solo lee imágenes en PNG, JPEG, TIFF, PPM, BMP y GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es una imagen WebP; el programa solo lee imágenes en PNG, JPEG, TIFF, PPM, BMP y GIF</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>es un documento PDF; el programa solo lee imágenes en PNG, JPEG, TIFF, PPM, BMP y GIF</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>está en otro formato; el programa solo lee imágenes en PNG, JPEG, TIFF, PPM, BMP y GIF</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>es demasiado grande (%1); el programa no lee imágenes de más de %2</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>está fuera de la carpeta del libro</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>mide %1 × %2; el programa no usa imágenes de página de más de %n millón de píxeles</numerusform>
            <numerusform>mide %1 × %2; el programa no usa imágenes de página de más de %n millones de píxeles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>Abrir un libro con: Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>Este libro no se puede mostrar. %1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>Este libro no tiene páginas.</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>Esta página no tiene imagen.</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>La imagen de esta página no se puede leer.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>La imagen de esta página no se muestra: %1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>Esta página no se muestra: %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>%n imagen en línea de la página no mostrada</numerusform>
            <numerusform>%n imágenes en línea de la página no mostradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuevo estilo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Elimina el elemento actual</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra de herramientas de propiedades</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuevo estilo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Libro infantil</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS específico de la página</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Empezar a añadir páginas</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>¿Seguro que desea cancelar?</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Error interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Error: no se encontró el origen en %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Error: ¡no se encontró el origen!</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Abriendo Quib: </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quib abierto: %1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>está fuera de la carpeta del libro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>su hoja de estilo %1 está fuera de la carpeta del libro</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>su hoja de estilo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>su hoja de estilo %1 no se lee: %2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>ocuparía %1 tal como lo escribe el programa; el programa no lee ningún archivo de este tipo mayor que %2</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>está escrito en %1; el programa lee un archivo de este tipo solo en UTF-8 o UTF-16</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>su tipo de documento declara entidades o atributos propios, que el programa no lee en un archivo de este tipo</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>su declaración nombra la codificación %1, que no lee sus propios primeros bytes; el programa no lee un archivo así</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>da en línea algo que no es una imagen que el programa lea</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>nombra una instrucción de hoja de estilo (xml-stylesheet), que el programa no aplica a ninguna página</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra de herramientas de texto enriquecido</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Familia de fuentes</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Insertar imágenes</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Archivos de imagen (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>No se pudo copiar la imagen %1 en el libro, por lo que no se insertó.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>No se pudo abrir %1: no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Espere. Todavía se está procesando una imagen.</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Escriba una palabra clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>es una página, y el programa no muestra ninguna página dentro de otra</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>mide %1 × %2; el programa no muestra imágenes de más de %n millón de píxeles</numerusform>
            <numerusform>mide %1 × %2; el programa no muestra imágenes de más de %n millones de píxeles</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>su cabecera no indica ningún tamaño; el programa no muestra imágenes cuyos píxeles no puede contar</translation>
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
        <translation>Nombre de la categoría</translation>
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
        <translation>El libro no contiene sus archivos de origen.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>No se pudo crear una carpeta temporal.</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>No se pueden leer los archivos de origen del libro.</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>Los archivos de origen del libro no son un archivo ZIP.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>Los archivos de origen del libro contienen una entrada no segura: %1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>No se pueden descomprimir los archivos de origen del libro.</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>Los archivos de origen del libro están dañados.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>Los archivos de origen del libro contienen %1, que al descomprimirse ocupa más de %2, lo máximo que el programa admite de un archivo de su tipo.</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>Al descomprimirse, los archivos de origen del libro ocupan en total más de %1.</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>está fuera de la carpeta del libro</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Editar vista de viñeta</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>Detectando texto en la zona táctil...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Resultado de la detección de texto</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Generar ventana emergente automáticamente</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>No se pudo detectar el texto: no se encontró el programa de reconocimiento de texto (%1).</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>No se pudo detectar el texto: no hay ninguna carpeta temporal.</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>No se pudo detectar el texto: no se pudo escribir la imagen.</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>No se pudo detectar el texto: %1 no se inició (%2).</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>No se pudo detectar el texto: %1 falló (%2).</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>No se pudo detectar el texto: %1 no escribió ningún resultado.</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>No se detectó texto en la zona táctil.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>se bloqueó</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>Se agotó el tiempo de la detección de texto: %1 no terminó en %n segundo. Esto no significa que la zona no contenga texto; inténtelo de nuevo cuando el equipo esté menos ocupado o con una zona táctil más pequeña.</numerusform>
            <numerusform>Se agotó el tiempo de la detección de texto: %1 no terminó en %n segundos. Esto no significa que la zona no contenga texto; inténtelo de nuevo cuando el equipo esté menos ocupado o con una zona táctil más pequeña.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crear un nuevo libro infantil</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>No se encuentra el archivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>No se puede obtener la información del archivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>No se puede abrir el archivo: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Error al cerrar el archivo: </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>No se puede crear el archivo: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>No se puede escribir el archivo: </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>Se rechazó escribir fuera de la carpeta de destino: </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>Se omitió una entrada no segura del archivo comprimido: </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>No se puede crear la carpeta: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>No se puede crear la carpeta %1 en %2</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>¡Error al extraer el archivo %1!</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>El tamaño del archivo difiere del registrado en el archivo comprimido: </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>La entrada del archivo comprimido aparece más de una vez; solo se usa su primera copia: </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>Descompresión detenida: al descomprimirse, %1 ocupa en total más de %2.</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>Descompresión detenida: %1 contiene %2, que al descomprimirse ocupa más de %3, lo máximo que el programa admite de un archivo de su tipo.</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>al descomprimirse, sus archivos ocupan en total más de %1</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>su entrada %1 ocupa más de %2 al descomprimirse, lo máximo que el programa admite de un archivo de su tipo</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Resultados de la validación</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>¡No se pudo escalar ni copiar la imagen de portada!</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>No se puede abrir el libro %1: ese archivo no existe.</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>No se puede abrir el libro %1: %2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>El último guardado de este libro se interrumpió antes de cambiar ningún archivo. El libro se abre tal como estaba antes de ese guardado; su registro %1 se ha eliminado.</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>El registro de guardado %1 no puede proceder de un guardado de este libro. Se ha eliminado sin cambiar ningún archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>%n entrada del registro de guardado nombraba un archivo fuera del libro o ningún archivo de un guardado; se ha ignorado.</numerusform>
            <numerusform>%n entradas del registro de guardado nombraban archivos fuera del libro o ningún archivo de un guardado; se han ignorado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>Se eliminó %n archivo temporal que dejó un guardado interrumpido.</numerusform>
            <numerusform>Se eliminaron %n archivos temporales que dejó un guardado interrumpido.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>No se puede abrir el libro %1: no es un archivo normal.</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>El último guardado de este libro se interrumpió mientras colocaba sus archivos en su lugar. Se ha completado ahora a partir de su registro %1: se colocó ahora %n archivo en su lugar; archivos que había colocado antes de interrumpirse: %2; archivos eliminados: %3.</numerusform>
            <numerusform>El último guardado de este libro se interrumpió mientras colocaba sus archivos en su lugar. Se ha completado ahora a partir de su registro %1: se colocaron ahora %n archivos en su lugar; archivos que había colocado antes de interrumpirse: %2; archivos eliminados: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>No se puede abrir el libro %1: no se pudo leer su paquete (%2).</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>¡Archivo CSS de solo lectura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>¡El archivo no es accesible o no existe!</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>Esta hoja de estilo está fuera de la carpeta del libro y no se muestra.</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>Esta hoja de estilo no se muestra: %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>No se pudo guardar la hoja de estilo del libro; el libro conserva sus cambios sin guardar</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>La hoja de estilo del libro no se guardó, porque el programa no volvería a leerla: %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>No se pudo cargar la página %1</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>No se pudo leer la página %1</translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Página-%1</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>ADVERTENCIA: resolución original no válida</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>No se pudo guardar el libro por completo; conserva sus cambios sin guardar</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>No se pudo leer el archivo de navegación %1 (%2). Se ha vuelto a crear a partir de las páginas del libro; guarde el libro para sustituir el archivo ilegible.</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>No se pudo guardar la página %1: no se pudo obtener su marcado.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>El registro del libro %1 es un enlace o está fuera de la carpeta del libro, así que el libro no escribe un registro propio; el registro del programa lo contiene todo.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>El registro del libro %1 no es un archivo normal, así que el libro no escribe un registro propio; el registro del programa lo contiene todo.</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>está fuera de la carpeta del libro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1 se guardó en su última versión bien formada: su edición del HTML no es XHTML bien formado (línea %2, columna %3: %4). Corríjala en la vista HTML y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>No se pudo leer la imagen de página convertida %1; el libro no se ha guardado.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>%n entrada del orden de páginas del libro nombra una página ya listada y se omitió, para que cada página aparezca una sola vez: %1</numerusform>
            <numerusform>%n entradas del orden de páginas del libro nombran una página ya listada y se omitieron, para que cada página aparezca una sola vez: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>la hoja de estilo de fuentes %1 del libro no se lee: %2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>con ella, la hoja de estilo de fuentes %1 del libro superaría lo que el programa lee: %2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>La página %1 no se muestra: %2. El libro la conserva tal como está, en su lugar; no se podrá generar hasta que la página se repare o se elimine.</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>no es una fuente TrueType u OpenType que el programa lea</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>La hoja de estilo %1 del libro no se lee: %2. El libro la conserva tal como está, en su lugar, y sus páginas se muestran sin ella; no se podrá generar el libro hasta que la hoja de estilo se repare y el libro se vuelva a abrir.</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>El índice %1 no se lee: %2. El libro lo conserva tal como está, en su lugar.</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>El archivo de navegación %1 no se guardó: %2. No se escribió ningún archivo del libro.</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>El paquete %1 no se guardó: %2. No se escribió ningún archivo del libro.</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1 en %2: %3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>la hoja de estilo de fuentes %1 del libro no admite su regla: %2</translation>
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
        <translation>El compilador de libros se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>No se pudo guardar el archivo en la ubicación especificada. Se guardó en %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>No se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>No se pudo guardar la imagen original: %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>No se pudo guardar la imagen escalada: %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>No se pudo cargar %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Error al escalar la imagen</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>No se pudo guardar la miniatura escalada de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1 tiene más de %n millón de píxeles y no se usa como imagen de página</numerusform>
            <numerusform>%1 tiene más de %n millones de píxeles y no se usa como imagen de página</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>se desconocen su ancho y su alto</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>No se puede copiar el archivo seleccionado a su nueva ubicación; la imagen no se ha reemplazado.</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>La imagen se ha reemplazado, pero no se ha podido quitar su miniatura anterior.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Imágenes (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1 no se movió: no se pudieron leer sus cuadros de texto</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>Los lados de la página no se movieron: %1.</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>El movimiento de los lados de la página se detuvo en %1: %2.</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>No se modificó ninguna página.</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>No se pudo determinar si %1 está vacía: %2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>No se pudieron leer los cuadros de texto de %1: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>El editor de páginas no devolvió un contenido de página utilizable; %1 conserva sus cuadros de texto.</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>La imagen de página %1 tiene un formato que los dispositivos de lectura no muestran; la página muestra ahora %2, creada a partir de ella. Guarde el libro para conservar el cambio.</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>No se pudo leer la página %1</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>No se pudo cargar la página %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>el editor de páginas de libros infantiles no está disponible</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>la página %1 no se pudo abrir para editarla</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>la página %1 no se cargó a tiempo</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>el script de la página falló (%1)</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>no se pudo cargar la página %1</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>el editor de páginas no devolvió ningún contenido de página para %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>a su HTML le falta el elemento que muestra la imagen del lado derecho (uno con el id &quot;%1&quot; y la clase &quot;%2&quot;) y no deja un lugar seguro donde crearlo</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>a su HTML le falta el elemento que muestra la imagen del lado izquierdo (uno con el id &quot;%1&quot; y la clase &quot;%2&quot;) y no deja un lugar seguro donde crearlo</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>la página no se lee (%1)</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>El archivo de imagen no existe: %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>La hoja de estilo de página %1 hace referencia a %2, que está fuera de la carpeta del libro; se deja como está</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>La hoja de estilo %1 no es un archivo normal y no se leyó</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>La hoja de estilo %1 es demasiado grande (%2) y no se leyó</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>La imagen %1 no se muestra: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Falta el contenido de la miniatura</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>No se pudo obtener la miniatura </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Error al escalar la miniatura</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>No se pudo leer la página %1</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Error al extraer las imágenes del PDF</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>No se pudo guardar la página %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>No se pudo guardar la hoja de estilo de página %1</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>La página %1 no se lee, por lo que no se escribe: %2.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1 no se guardó: %2. Acórtela; hasta entonces, sus cambios permanecen en el libro sin guardar.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>La hoja de estilo de %1 no se guardó: %2. Acórtela; hasta entonces, sus cambios permanecen en el libro sin guardar.</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1 se guardó como XHTML: su archivo contenía HTML, que el programa lee y escribe como XHTML.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>La hoja de estilo de %1 no se guardó: %2. Hasta entonces, sus cambios permanecen en el libro sin guardar.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importando la imagen %1 ...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Procesando páginas...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importando imágenes de %1 &lt;br/&gt; Espere, esto puede tardar un poco...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Error al importar el PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Error al importar el TIFF %1</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Procesando la página %1 de %2: %3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>Procesando la imagen %1 de %2</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>El archivo de imagen no existe: %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>No se pudo abrir %1: no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>la página está vacía</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>el primer elemento no es el elemento html de XHTML</translation>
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
        <translation>%1 carga %2 en su marcado: %3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1 carga %2 en la hoja de estilo %3: %4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>Quite del marcado de una página lo que carga, en la vista HTML, o elimine la página en el administrador de páginas.</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>Quite de una hoja de estilo lo que carga con Editar CSS, que muestra las hojas de estilo de la página mostrada (la suya propia como CSS específico de la página), o elimine en el administrador de páginas la página que la enlaza.</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>Corrija en la vista HTML una página que el programa no muestra completa, o elimínela en el administrador de páginas.</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Error al extraer las imágenes del TIFF</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Hay una actualización disponible para %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>¿Desea instalar esta actualización? Se le pedirá que guarde los libros abiertos.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>No se pudo iniciar el instalador de la actualización: %1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>Puede iniciarlo usted mismo cuando %1 se haya cerrado.</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>No se encontró la página enfrentada o la doble página correspondiente. [ %1 ] vuelve a ser una página individual.</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>No se encuentra Velbin Previewer en este equipo. Si necesita instalarlo, visite &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; Si Velbin Previewer está instalado, indique su ubicación con el comando Preferencias y vuelva a intentarlo.</translation>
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
        <translation>Crear un nuevo libro infantil...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>Libros ilustrados, página a página</translation>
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
